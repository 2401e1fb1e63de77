/*
 * Keeps the host's methods in one map by name, where callHost looks them up.
 */
#include "engine/base/HostBridge.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, HostMethod, std::less<>> methods;

}  // namespace

void setHostMethod(std::string name, HostMethod method) {
  methods[std::move(name)] = std::move(method);
}

std::string callHost(std::string_view name) {
  const auto found = methods.find(name);
  // A withdrawn method stays in the map as an empty function, which would throw if called.
  return found != methods.end() && found->second ? found->second() : std::string();
}

}  // namespace engine
