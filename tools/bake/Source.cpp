/*
 * Reads and lists files of a folder, turns offsets in a text into line numbers for errors, and
 * writes results by way of a draft.
 */
#include "tools/bake/Source.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"

namespace bake {

namespace fs = std::filesystem;

Source::Source(std::string path, std::string text)
    : _path(std::move(path)), _text(std::move(text)), _lineStarts{0} {
  for (size_t at = _text.find('\n'); at != std::string::npos; at = _text.find('\n', at + 1)) {
    _lineStarts.push_back(at + 1);
  }
}

Source Source::read(const std::string& folder, const std::string& path) {
  return {path, engine::readAsset(fs::absolute(fs::path(folder) / path).string())};
}

std::string Source::placeOfLine(size_t line) const {
  return fmt::format("{}:{}", _path, line);
}

std::string Source::placeOfOffset(size_t offset) const {
  return placeOfLine(std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin());
}

void fail(std::string_view place, std::string_view reason) {
  throw engine::FormatError(fmt::format("{}: {}", place, reason));
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& subfolder) {
  const fs::path start = fs::path(folder) / subfolder;
  std::vector<std::string> paths;
  // A folder that does not exist counts as an empty one.
  if (!fs::is_directory(start)) return paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    paths.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no set order; sorting gives the same list every time.
  std::ranges::sort(paths);
  return paths;
}

void writeFile(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  const std::string draft = path + ".part";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  // Checked after closing, because buffered bytes may fail to reach the disk only then. The target
  // is still untouched at this point.
  if (!file) fail(path, "cannot be written");
  fs::rename(draft, path);
}

}  // namespace bake
