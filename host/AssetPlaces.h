#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The environment's variables, by name; none for one that is not set.
using Variables = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> variableOf(std::string_view name);

// The folders, first first, that may hold the assets of a program started as `startedAs` (its
// argv[0]): beside the program as it was started, which a shell finds on the PATH when it names no
// folder; beside the file that it resolves to, where that differs; then below the user's data
// folder and each of the system's, as XDG names them.
std::vector<std::filesystem::path> assetPlaces(std::string_view startedAs,
                                               const std::filesystem::path& resolved,
                                               const Variables& variables = variableOf);

}  // namespace host
