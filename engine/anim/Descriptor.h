#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

// Parses an armature or particle file and adds the sheets that it lists. A bad file logs an error
// and gives empty data.
template <class Data>
std::shared_ptr<const Data> loadDescriptor(std::string_view path) {
  try {
    auto data = std::make_shared<const Data>(Data::parse(Json::load(path)));
    for (const std::string& sheet : data->sheets) frames::addSheet(sheet);
    return data;
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
    return std::make_shared<const Data>();
  }
}

}  // namespace engine
