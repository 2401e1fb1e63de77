/*
 * Turns the text of a tile layer into one 32-bit number per cell. `decodeTileData` picks the route
 * by encoding: csv is parsed directly, while base64 becomes bytes, is inflated if compressed, and
 * is then joined into cells. Both routes end at the same check of the cell count, which callers
 * rely on when they index by column and row.
 */
#include "engine/tilemap/TileData.h"

#include <fmt/core.h>
#include <zlib.h>

#include <cctype>
#include <charconv>
#include <string>

#include "engine/base/Files.h"

namespace engine {
namespace {

constexpr size_t BYTES_PER_CELL = 4;

// Commas and whitespace in any number separate the cells, so line ends and a trailing comma are
// fine. A sign, a letter or a number above 32 bits throws.
std::vector<uint32_t> parseCsv(std::string_view text) {
  std::vector<uint32_t> cells;
  for (const char* next = text.begin(); next != text.end();) {
    if (*next == ',' || std::isspace(static_cast<uint8_t>(*next))) {
      ++next;
      continue;
    }
    const auto [end, error] = std::from_chars(next, text.end(), cells.emplace_back());
    if (error != std::errc()) throw FormatError("a tile layer holds what is no tile number");
    next = end;
  }
  return cells;
}

// Each digit adds 6 bits, and a byte is taken once 8 are waiting. "AQ==" gives 12 bits: the first
// 8 make the byte 1, and the 4 left over are dropped.
std::vector<uint8_t> decodeBase64(std::string_view text) {
  constexpr std::string_view DIGITS =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    if (character == '=' || std::isspace(static_cast<uint8_t>(character))) continue;
    const size_t digit = DIGITS.find(character);
    if (digit == std::string_view::npos) throw FormatError("a tile layer is not valid base64");
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (bitCount -= 8)));
  }
  return bytes;
}

// Adding 32 to the window bits lets zlib tell its own header from a gzip one. The buffer is as
// large as the result may be, so a stream that would unpack to more never reaches `Z_STREAM_END`
// and throws.
std::vector<uint8_t> inflated(std::vector<uint8_t> packed, size_t largestSize) {
  constexpr int ZLIB_OR_GZIP = MAX_WBITS + 32;
  std::vector<uint8_t> bytes(largestSize);
  z_stream stream{.next_in = packed.data(),
                  .avail_in = static_cast<uInt>(packed.size()),
                  .next_out = bytes.data(),
                  .avail_out = static_cast<uInt>(bytes.size())};
  const bool isWhole =
      inflateInit2(&stream, ZLIB_OR_GZIP) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  bytes.resize(stream.total_out);
  // Comes before the throw so that zlib's state is freed on failure too.
  inflateEnd(&stream);
  if (!isWhole) throw FormatError("a tile layer cannot be unpacked");
  return bytes;
}

std::vector<uint32_t> parseBase64(std::string_view text, std::string_view compression,
                                  size_t cellCount) {
  std::vector<uint8_t> bytes = decodeBase64(text);
  if (compression == "zlib" || compression == "gzip") {
    bytes = inflated(std::move(bytes), cellCount * BYTES_PER_CELL);
  } else if (!compression.empty()) {
    throw FormatError(fmt::format("the compression \"{}\" is not supported", compression));
  }
  std::vector<uint32_t> cells(bytes.size() / BYTES_PER_CELL);
  for (size_t i = 0; i < cells.size() * BYTES_PER_CELL; ++i) {
    // The lowest byte comes first, whatever the machine's own order: 1, 2, 0, 0 make 1 + 2 * 256 =
    // 513.
    cells[i / BYTES_PER_CELL] |= uint32_t{bytes[i]} << i % BYTES_PER_CELL * 8;
  }
  return cells;
}

}  // namespace

std::vector<uint32_t> decodeTileData(std::string_view text, std::string_view encoding,
                                     std::string_view compression, size_t cellCount) {
  if (encoding != "csv" && encoding != "base64") {
    throw FormatError(fmt::format("the encoding \"{}\" is not supported", encoding));
  }
  std::vector<uint32_t> cells =
      encoding == "csv" ? parseCsv(text) : parseBase64(text, compression, cellCount);
  if (cells.size() != cellCount) {
    throw FormatError(fmt::format("a tile layer has {} cells, not {}", cells.size(), cellCount));
  }
  return cells;
}

}  // namespace engine
