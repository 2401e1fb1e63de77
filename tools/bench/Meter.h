#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/Canvas.h"

namespace bench {

// How long `work` takes.
double millisOf(const std::function<void()>& work);

// A fixed piece of work, about as long as a run's logic in one frame. Timed beside that logic, it
// tells how fast the machine runs at the moment.
double referenceMillis();

// The most memory that this process has had resident so far.
double peakMegabytes();

// An offscreen window that times what is drawn into it.
class Meter {
 public:
  struct Drawing {
    double submitMillis = 0;  // this thread's work: the tree, uploads, new glyphs
    double waitMillis = 0;    // from then until the picture is finished
    int drawCalls = 0;

    double millis() const { return submitMillis + waitMillis; }
  };

  Meter();

  // What the game shows now.
  Drawing drawStage();

  // One measurement of the unit: what one more blended, textured quad over the whole window adds
  // to a finished frame.
  double layerMillis();

 private:
  Drawing draw(const std::function<void()>& submit);
  double millisOfLayers(int count);

  std::unique_ptr<engine::Canvas> _canvas;
  engine::Handle<engine::Texture> _layer;
};

}  // namespace bench
