#pragma once

#include <string>
#include <string_view>

// For the game's own texts, which hold only ASCII and three-byte characters.
namespace vq {

// Cuts the text into at most `mostPieces` pieces of `pieceLength` characters, the last of which
// takes all the rest. Answers how many it wrote to `out`.
int splitStr(std::string_view text, int pieceLength, std::string* out, int mostPieces);

// The width in wide characters; an ASCII character is half of one.
float getStrLength(std::string_view text);

}  // namespace vq
