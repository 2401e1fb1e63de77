#include "engine/base/Files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Beside the executable in a build; where the install put them, relative to the executable, once
// installed.
std::string defaultRoot() {
  std::error_code ignored;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programs / "assets";
  const fs::path installed = (programs / INSTALLED_ASSETS).lexically_normal();
  return !fs::is_directory(built, ignored) && fs::is_directory(installed, ignored) ? installed
                                                                                   : built;
}

std::string& root() {
  // Never destroyed: detached threads may read assets while the process exits.
  static auto& folder = *new std::string(defaultRoot());
  return folder;
}

}  // namespace

void setAssetRoot(std::string folder) {
  root() = std::move(folder);
}

const std::string& assetRoot() {
  return root();
}

std::string assetPath(std::string_view path) {
  return fs::path(root()) / path;
}

bool assetExists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(assetPath(path), ignored);
}

std::string readAsset(std::string_view path) {
  std::ifstream file(assetPath(path), std::ios::binary);
  if (!file || !assetExists(path)) throw FormatError(fmt::format("{}: cannot be read", path));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string siblingPath(std::string_view file, std::string_view name) {
  return (fs::path(file).parent_path() / name).lexically_normal();
}

}  // namespace engine
