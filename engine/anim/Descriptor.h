#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

template <class Data>
using Parsed = std::shared_ptr<const Data>;

// Parses an armature or particle file; safe on any thread. A bad file logs an error and gives empty
// data.
template <class Data>
Parsed<Data> parseDescriptor(std::string_view path) {
  try {
    return std::make_shared<const Data>(Data::parse(Json::load(path)));
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
    return std::make_shared<const Data>();
  }
}

// Adds the sheets that the data lists.
template <class Data>
Parsed<Data> withSheets(Parsed<Data> data) {
  for (const std::string& sheet : data->sheets) frames::addSheet(sheet);
  return data;
}

template <class Data>
Parsed<Data> loadDescriptor(std::string_view path) {
  return withSheets(parseDescriptor<Data>(path));
}

}  // namespace engine
