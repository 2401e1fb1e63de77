/*
 * Times drawing into an offscreen window, and offers a fixed piece of work and the peak memory to
 * set beside it. Each Meter measurement goes through draw(), which times the submitting and then
 * the wait for the finished picture. layerMillis() compares two such frames to find the cost of a
 * single layer.
 */
#include "tools/bench/Meter.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/scene/Director.h"

namespace bench {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr engine::Size SCREEN{WIDTH, HEIGHT};
constexpr int EXTRA_LAYERS = 8;  // the more, the less a measurement's own noise counts
constexpr size_t REFERENCE_NUMBERS = 4096;
constexpr uint32_t HASH_FACTOR = 31;

volatile uint32_t referenceResult = 0;  // so that the reference work is not left out

// Translucent, and with a texel for each pixel of the window.
engine::Texture* createLayerTexture() {
  constexpr uint8_t HALF = 128;
  engine::Image image(WIDTH, HEIGHT);
  std::ranges::fill(image.bytes, HALF);
  auto* texture = engine::make<engine::Texture>(WIDTH, HEIGHT);
  texture->write(0, 0, image);
  return texture;
}

}  // namespace

double millisOf(const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double referenceMillis() {
  // Built on the first call, before the clock starts, so the filling is never timed.
  static const std::vector<uint32_t> numbers = [] {
    std::vector<uint32_t> all(REFERENCE_NUMBERS);
    std::iota(all.begin(), all.end(), 1);
    return all;
  }();
  return millisOf([] {
    uint32_t hash = 0;
    // The sum wraps around at 32 bits, which is well defined for unsigned numbers.
    for (const uint32_t number : numbers) hash = hash * HASH_FACTOR + number;
    referenceResult = hash;
  });
}

double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  // Without the file or the label the stream ends up failed, the next read leaves 0, and so the
  // result is 0.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// The frame drawn here has no layers, so it does not touch `_layer`, which is still null.
Meter::Meter() : _canvas(engine::Canvas::openOffscreen(WIDTH, HEIGHT)) {
  millisOfLayers(0);  // a window has no pixels before its first frame
}

Meter::Drawing Meter::drawStage() {
  return draw([this] { engine::Director::get().draw(_canvas->renderer(), WIDTH, HEIGHT); });
}

double Meter::layerMillis() {
  if (!_layer) _layer = createLayerTexture();
  const double ofOne = millisOfLayers(1);
  // The difference cancels what a frame costs apart from its layers. If one layer takes 2 ms and
  // nine take 6 ms, a layer costs (6 - 2) / 8 = 0.5 ms.
  return (millisOfLayers(1 + EXTRA_LAYERS) - ofOne) / EXTRA_LAYERS;
}

// `_layer` must be set unless `count` is 0.
double Meter::millisOfLayers(int count) {
  const auto submit = [count, this] {
    engine::Renderer& renderer = _canvas->renderer();
    renderer.beginFrame(SCREEN, WIDTH, HEIGHT);
    for (int layer = 0; layer < count; ++layer) {
      renderer.drawArea(*_layer, {0, 0, WIDTH, HEIGHT}, {{}, SCREEN}, {});
    }
    renderer.endFrame();
  };
  return draw(submit).millis();
}

Meter::Drawing Meter::draw(const std::function<void()>& submit) {
  // Braced initializers run in order, so the submitting is over before the wait is timed, and the
  // draw calls are read last.
  return {.submitMillis = millisOf(submit),
          .waitMillis = millisOf([this] { _canvas->finish(); }),
          .drawCalls = _canvas->renderer().statistics().drawCalls};
}

}  // namespace bench
