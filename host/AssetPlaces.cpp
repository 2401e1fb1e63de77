#include "host/AssetPlaces.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* BUILT_ASSETS = "assets";
constexpr std::string_view DEFAULT_DATA_DIRS = "/usr/local/share:/usr/share";

std::vector<std::string_view> entriesOf(std::string_view list) {
  std::vector<std::string_view> entries;
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    entries.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

// The XDG rules ignore a folder that is not an absolute path, and an empty variable.
std::vector<fs::path> absoluteFoldersIn(std::string_view list) {
  std::vector<fs::path> folders;
  for (const std::string_view entry : entriesOf(list)) {
    if (fs::path(entry).is_absolute()) folders.emplace_back(entry);
  }
  return folders;
}

// As a shell found it: a name without a folder comes from the first folder of the PATH that holds
// a program of that name.
fs::path programAsStarted(std::string_view startedAs, const Variables& variables) {
  if (startedAs.empty() || startedAs.find('/') != startedAs.npos) return fs::path(startedAs);
  const std::string path = variables("PATH").value_or("");
  for (const std::string_view folder : entriesOf(path)) {
    const fs::path program = fs::path(folder.empty() ? "." : folder) / startedAs;
    if (::access(program.c_str(), X_OK) == 0) return program;
  }
  return {};
}

// Below the folder that the path names, as written: the folder that the program lies in may be a
// link elsewhere, and its ".." is then not the prefix's.
void addPlacesBeside(const fs::path& program, std::vector<fs::path>& places) {
  if (program.empty()) return;
  const fs::path folder = fs::absolute(program).lexically_normal().parent_path();
  places.push_back(folder / BUILT_ASSETS);
  places.push_back((folder / INSTALLED_ASSETS).lexically_normal());
}

std::optional<fs::path> absoluteFolder(const std::optional<std::string>& value) {
  if (!value || !fs::path(*value).is_absolute()) return std::nullopt;
  return *value;
}

std::vector<fs::path> dataFolders(const Variables& variables) {
  std::vector<fs::path> folders;
  if (const auto home = absoluteFolder(variables("XDG_DATA_HOME"))) {
    folders.push_back(*home);
  } else if (const auto home = absoluteFolder(variables("HOME"))) {
    folders.push_back(*home / ".local/share");
  }
  const std::string systems = variables("XDG_DATA_DIRS").value_or("");
  std::ranges::move(absoluteFoldersIn(systems.empty() ? DEFAULT_DATA_DIRS : systems),
                    std::back_inserter(folders));
  return folders;
}

}  // namespace

std::optional<std::string> variableOf(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<fs::path> assetPlaces(std::string_view startedAs, const fs::path& resolved,
                                  const Variables& variables) {
  std::vector<fs::path> places;
  addPlacesBeside(programAsStarted(startedAs, variables), places);
  addPlacesBeside(resolved, places);
  for (const fs::path& folder : dataFolders(variables)) {
    places.push_back((folder / DATA_ASSETS).lexically_normal());
  }
  std::vector<fs::path> unique;
  for (fs::path& place : places) {
    if (std::ranges::find(unique, place) == unique.end()) unique.push_back(std::move(place));
  }
  return unique;
}

}  // namespace host
