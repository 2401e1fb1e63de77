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

// The folder of baked assets. Set it before the first worker thread starts; reading is then safe
// on any thread. Unless set, it is "assets" beside the executable, or else the installed folder.
void setAssetRoot(std::string folder);
const std::string& assetRoot();

// Where an asset lies on disk. An absolute path stays as it is.
std::string assetPath(std::string_view path);
bool assetExists(std::string_view path);

// The whole file. Throws a `FormatError` that names it.
std::string readAsset(std::string_view path);

// `name` as seen from the folder that holds `file`: ("a/b.tmx", "../c.png") gives "c.png".
std::string siblingPath(std::string_view file, std::string_view name);

}  // namespace engine
