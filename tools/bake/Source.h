#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// One text file of the source folder.
class Source {
 public:
  Source(std::string path, std::string text);

  // `path` is relative to `folder`. Throws a `FormatError` when it cannot be read.
  static Source read(const std::string& folder, const std::string& path);

  const std::string& path() const { return _path; }
  const std::string& text() const { return _text; }

  // "file:line", the form in which every error says where it is.
  std::string placeOfLine(size_t line) const;
  std::string placeOfOffset(size_t offset) const;

 private:
  std::string _path;
  std::string _text;
  std::vector<size_t> _lineStarts;
};

// Rejects a source with a `FormatError`.
[[noreturn]] void fail(std::string_view place, std::string_view reason);

// The files below `folder`/`subfolder`, relative to `folder` and sorted. Hidden ones are left out.
std::vector<std::string> listFiles(const std::string& folder, const std::string& subfolder = "");

// Makes the folders on the way, and never leaves half a file.
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace bake
