#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The non-empty stretches between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

// Nothing unless the whole text is one finite number.
std::optional<double> toNumber(std::string_view text);

// Whether the text is made of letters, digits, '_' and '-'.
bool isName(std::string_view text);

// The text with every `{name}` replaced by what `valueOf` gives for the name.
std::string fillPlaceholders(std::string_view text,
                             const std::function<std::string(const std::string&)>& valueOf);

}  // namespace bake
