#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The cells in the text of a TMX <data> element: csv, or base64 that is plain, zlib or gzip.
// Throws a `FormatError` unless they are exactly `cellCount`.
std::vector<uint32_t> decodeTileData(std::string_view text, std::string_view encoding,
                                     std::string_view compression, size_t cellCount);

}  // namespace engine
