/*
 * Splits, checks and fills in short pieces of text, without any state of its own.
 */
#include "tools/bake/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  size_t start = text.find_first_not_of(separators);
  while (start != text.npos) {
    const size_t end = text.find_first_of(separators, start);
    // For the last word `end` is `npos`; `substr` cuts the length to what is left, and the next
    // search then ends the loop.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::optional<double> toNumber(std::string_view text) {
  // `from_chars` does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12px" is refused because reading stops at the p, and "inf" because it parses but is not
  // finite.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool isName(std::string_view text) {
  // `isalnum` is undefined for negative values, which a plain `char` may hold, hence the unsigned
  // parameter.
  const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  return !text.empty() && std::ranges::all_of(text, fits);
}

std::string fillPlaceholders(std::string_view text,
                             const std::function<std::string(const std::string&)>& valueOf) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    const size_t close = text.find('}');
    if (close != text.npos && isName(text.substr(0, close))) {
      result += valueOf(std::string(text.substr(0, close)));
      text.remove_prefix(close + 1);
    } else {
      // Only the brace is kept and the search resumes right after it, so "{a {b}" still has its
      // {b} filled. Inserted values are not searched again.
      result += '{';
    }
  }
  return result += text;
}

}  // namespace bake
