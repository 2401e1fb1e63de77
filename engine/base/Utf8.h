#pragma once

#include <string>
#include <string_view>

namespace engine {

// The characters of a UTF-8 text. Bytes that form no character are skipped.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
