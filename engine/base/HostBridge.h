#pragma once

#include <functional>
#include <string>
#include <string_view>

// The game's way to call its host by name. Main thread only.
namespace engine {

// A host method takes no arguments; one without a result answers the empty text.
using HostMethod = std::function<std::string()>;

// Offers a method to the game; an empty one withdraws it.
void setHostMethod(std::string name, HostMethod method);

// Calls the method if the host offers it; otherwise does nothing and answers the empty text.
std::string callHost(std::string_view name);

}  // namespace engine
