#include "core/VqText.h"

#include <algorithm>

namespace vq {
namespace {

bool startsWide(std::string_view text) {
  return static_cast<unsigned char>(text.front()) >= 0x80;
}

void dropCharacter(std::string_view& text) {
  text.remove_prefix(std::min<size_t>(startsWide(text) ? 3 : 1, text.size()));
}

}  // namespace

int splitStr(std::string_view text, int pieceLength, std::string* out, int mostPieces) {
  for (int piece = 0; piece < mostPieces - 1; ++piece) {
    const std::string_view start = text;
    for (int i = 0; i < pieceLength && !text.empty(); ++i) dropCharacter(text);
    if (text.size() == start.size()) return piece;
    out[piece] = start.substr(0, start.size() - text.size());
  }
  out[mostPieces - 1] = text;
  return mostPieces;
}

float getStrLength(std::string_view text) {
  float width = 0;
  for (; !text.empty(); dropCharacter(text)) width += startsWide(text) ? 1.0f : 0.5f;
  return width;
}

}  // namespace vq
