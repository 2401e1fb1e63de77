#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A colour with straight (not premultiplied) alpha.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;

  // Tints one colour by another.
  constexpr Color operator*(Color other) const {
    return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
  }

  constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

  // The channel value nearest below `value`; what lies outside 0..255 is clamped.
  static constexpr uint8_t channel(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 255.0f)) : 0;
  }

  static constexpr Color mix(Color from, Color to, float share) {
    const auto mixed = [share](int x, int y) { return channel(x + (y - x) * share + 0.5f); };
    return {mixed(from.r, to.r), mixed(from.g, to.g), mixed(from.b, to.b), mixed(from.a, to.a)};
  }

  static constexpr uint8_t scaled(uint8_t value, uint8_t factor) {
    return static_cast<uint8_t>((value * factor + 127) / 255);
  }
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace engine
