#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// Things by name, looked up without copying the name. An entry keeps its address.
template <class T>
using Cache = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// The entry of that name, made by `load` the first time it is asked for.
template <class T, class Load>
T& cached(Cache<T>& cache, std::string_view name, Load load) {
  const auto found = cache.find(name);
  return found != cache.end() ? found->second : cache.emplace(name, load()).first->second;
}

}  // namespace engine
