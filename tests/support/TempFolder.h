#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/drive/ScratchFolder.h"

// A scratch folder for the files that a test writes.
class TempFolder : public drive::ScratchFolder {
 public:
  // Answers the file's absolute path, which the engine also accepts as an asset path.
  std::string write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
};
