#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file that is missing, cut short or garbled. Parsers throw it; the loader that called them logs
// it and goes on with a harmless stand-in, so it never reaches the game.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The folder "assets" beside the executable. Assets can be read on any thread.
const std::string& assetRoot();

// Where an asset lies on disk. An absolute path stays as it is.
std::string assetPath(std::string_view path);
bool assetExists(std::string_view path);

// The whole file. Throws a `FormatError` that names it.
std::string readAsset(std::string_view path);

// `name` as seen from the folder that holds `file`: ("a/b.tmx", "../c.png") gives "c.png".
std::string siblingPath(std::string_view file, std::string_view name);

}  // namespace engine
