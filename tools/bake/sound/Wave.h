#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Stereo sound at 44.1 kHz, while it is being worked on. Levels are in dB below full scale.
class Wave {
 public:
  static constexpr const char* RATE = "44100";

  Wave() = default;

  // Interleaved 32-bit floats.
  explicit Wave(std::string_view bytes);
  std::string_view bytes() const;

  void add(const Wave& other, double startSeconds);

  // Cuts it to this length and lays what rings on over its start, so that it loops without a seam.
  void foldInto(double seconds);

  // Drops the silence at both ends.
  void trim();

  // Brings its loudest stretch of that length to an RMS level, as far as its peaks leave room.
  // Throws a `std::runtime_error` if it is silent.
  void normalise(double level, double stretchSeconds);

  std::string encodeOgg() const;
  std::string encodeMp3() const;

 private:
  float peak() const;
  double loudestRms(size_t stretch) const;

  std::vector<float> _samples;
};

}  // namespace bake
