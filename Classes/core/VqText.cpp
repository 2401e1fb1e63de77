/*
 * Walks UTF-8 text from the front, judging each character's length by its first byte: one byte for
 * ASCII, otherwise three. Splitting and measuring share this step, so they agree on what a
 * character is.
 */
#include "core/VqText.h"

#include <algorithm>

#include "data/GameLog.h"

namespace vq {
namespace {

bool startsWide(std::string_view text) {
  // Plain char may be signed, and then no byte would compare as 0x80 or more without the cast. The
  // text must not be empty.
  return static_cast<unsigned char>(text.front()) >= 0x80;
}

void dropCharacter(std::string_view& text) {
  // The minimum keeps a character cut short at the end from taking the view past its end.
  text.remove_prefix(std::min<size_t>(startsWide(text) ? 3 : 1, text.size()));
}

// Drops at most `most` characters, and answers how many there were.
int dropCharacters(std::string_view& text, int most) {
  int count = 0;
  for (; count < most && !text.empty(); ++count) dropCharacter(text);
  return count;
}

void logPiece(size_t start, std::string_view piece) {
  gameLog.debug("1111111111111111111111111111111111111{}", start);
  gameLog.debug("2222222222222222222222222222222222222{}", piece.size());
  gameLog.debug("3333333333333333333333333333333333333{}", piece);
}

}  // namespace

// `out` needs room for `mostPieces` strings. Eight characters in pieces of three, at most two,
// give three and then the remaining five.
int splitStr(std::string_view text, int pieceLength, std::string* out, int mostPieces) {
  const size_t wholeSize = text.size();
  for (int piece = 0; piece < mostPieces - 1; ++piece) {
    const std::string_view start = text;
    const int count = dropCharacters(text, pieceLength);
    gameLog.debug("00000000000000000000000000000000000{}", count);
    if (count == 0) return piece;
    // The bytes consumed are the difference of the two sizes: an ASCII and a wide character make a
    // piece of 4 bytes.
    out[piece] = start.substr(0, start.size() - text.size());
    logPiece(wholeSize - start.size(), out[piece]);
  }
  out[mostPieces - 1] = text;
  return mostPieces;
}

// Two ASCII characters and one wide one measure 0.5 + 0.5 + 1 = 2.
float getStrLength(std::string_view text) {
  float width = 0;
  for (; !text.empty(); dropCharacter(text)) width += startsWide(text) ? 1.0f : 0.5f;
  return width;
}

}  // namespace vq
