/*
 * Holds stereo sound as interleaved floats, edits it in place and encodes it by way of sox and
 * lame. Lengths and positions are counted in samples, two to a frame, and every edit has to keep
 * to whole frames, or left and right would change places.
 */
#include "tools/bake/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "tools/bake/sound/Program.h"

namespace bake {
namespace {

constexpr size_t CHANNELS = 2;
constexpr double FRAMES_PER_SECOND = 44100;
constexpr double PEAK_LEVEL = -4;      // leaves room for what plays at the same time
constexpr double SILENCE_LEVEL = -48;  // below the sound's own peak

// Amplitude, not power, so 20 dB is a factor of ten: -20 gives 0.1.
double amplitudeOf(double level) {
  return std::pow(10, level / 20);
}

size_t samplesIn(double seconds) {
  // Rounds to frames before it doubles, so the result is even: 0.5 seconds are 22,050 frames and
  // 44,100 samples.
  return CHANNELS * std::lround(seconds * FRAMES_PER_SECOND);
}

std::string convert(const Wave& wave, const char* type, const char* option, const char* value) {
  return runProgram({"sox", "-R", "-t", "f32", "-r", Wave::RATE, "-c", "2", INPUT_FILE, "-t", type,
                     option, value, PRODUCT_FILE},
                    wave.bytes())
      .requireProduct();
}

}  // namespace

Wave::Wave(std::string_view bytes) : _samples(bytes.size() / sizeof(float)) {
  // Copied, since the bytes may not be aligned for floats. Bytes left over after the last whole
  // float are dropped.
  if (!_samples.empty()) std::memcpy(_samples.data(), bytes.data(), this->bytes().size());
}

std::string_view Wave::bytes() const {
  return {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)};
}

void Wave::add(const Wave& other, double startSeconds) {
  const size_t start = samplesIn(startSeconds);
  // A start past the end leaves silence in between.
  _samples.resize(std::max(_samples.size(), start + other._samples.size()));
  for (size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += other._samples[i];
}

void Wave::foldInto(double seconds) {
  const size_t length = samplesIn(seconds);
  if (length == 0) throw std::runtime_error("it is too short to loop");
  // An even length keeps each sample in its channel. A tail longer than the loop wraps around more
  // than once: with a length of 4, sample 9 lands on 1.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

void Wave::trim() {
  const double silence = peak() * amplitudeOf(SILENCE_LEVEL);
  const auto isHeard = [silence](float sample) { return std::abs(sample) > silence; };
  const size_t end = _samples.rend() - std::find_if(_samples.rbegin(), _samples.rend(), isHeard);
  // Rounds outwards to whole frames here and below: an end of 5 becomes 6, a start of 7 becomes 6.
  // If all is silent, no sample exceeds 0 and nothing is left.
  _samples.resize(end + end % CHANNELS);
  const size_t start = std::ranges::find_if(_samples, isHeard) - _samples.begin();
  _samples.erase(_samples.begin(), _samples.begin() + (start - start % CHANNELS));
}

void Wave::normalise(double level, double stretchSeconds) {
  if (peak() == 0) throw std::runtime_error("it is silent");
  // The smaller gain wins. For a level of -20, an RMS of 0.05 asks for a gain of 2, but a peak of
  // 0.5 allows only 0.631 / 0.5, about 1.26.
  const double gain = std::min(amplitudeOf(level) / loudestRms(samplesIn(stretchSeconds)),
                               amplitudeOf(PEAK_LEVEL) / peak());
  for (float& sample : _samples) sample = static_cast<float>(sample * gain);
}

std::string Wave::encodeOgg() const {
  return convert(*this, "ogg", "-C", "5");
}

std::string Wave::encodeMp3() const {
  return runProgram({"lame", "--quiet", "-V", "4", INPUT_FILE, PRODUCT_FILE},
                    convert(*this, "wav", "-b", "16"))
      .requireProduct();
}

float Wave::peak() const {
  float peak = 0;
  for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Wave::loudestRms(size_t stretch) const {
  const auto energyAt = [this](size_t i) { return static_cast<double>(_samples[i]) * _samples[i]; };
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < _samples.size(); ++i) {
    // A sliding window: each sample enters once and leaves after stretch steps. A sound shorter
    // than the stretch is still divided by all of it, and so counts as quieter.
    energy += energyAt(i) - (i >= stretch ? energyAt(i - stretch) : 0);
    most = std::max(most, energy);
  }
  return std::sqrt(most / stretch);
}

}  // namespace bake
