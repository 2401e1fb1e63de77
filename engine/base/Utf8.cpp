/*
 * Converts between UTF-8 bytes and whole code points, six payload bits per continuation byte.
 */
#include "engine/base/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr int PAYLOAD_BITS = 6;
constexpr uint8_t PAYLOAD_MASK = 0x3f;
constexpr uint8_t CONTINUATION = 0x80;

int continuationsFor(char32_t character) {
  if (character < 0x80) return 0;
  if (character < 0x800) return 1;
  return character < 0x10000 ? 2 : 3;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  char32_t pending = 0;
  int awaited = 0;
  for (const uint8_t byte : text) {
    // The count of leading ones tells the byte's role: 0 is ASCII, 1 a continuation, 2 to 4 the
    // length of a sequence.
    const int marker = std::countl_one(byte);
    if (marker == 0) {
      characters += byte;
      awaited = 0;
    } else if (marker > 1) {
      // Keeps the payload of the first byte: for c3 a9 that is 3, and the next byte makes it 3 <<
      // 6 | 0x29, or e9.
      pending = byte & (0x7f >> marker);
      awaited = marker <= 4 ? marker - 1 : 0;
    } else if (awaited > 0) {
      pending = pending << PAYLOAD_BITS | (byte & PAYLOAD_MASK);
      if (--awaited == 0) characters += pending;
    }
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int left = continuationsFor(character);
    // The cast below keeps the low byte: c0, e0 or f0 for one, two or three continuations.
    const unsigned marker = left == 0 ? 0 : 0xff80 >> left;
    text += static_cast<char>(marker | character >> left * PAYLOAD_BITS);
    while (left-- > 0) {
      text += static_cast<char>(CONTINUATION | (character >> left * PAYLOAD_BITS & PAYLOAD_MASK));
    }
  }
  return text;
}

}  // namespace engine
