#pragma once

namespace engine {

// How a change is spread over its time.
enum class Ease {
  Linear,
  In,       // starts slowly
  Out,      // ends slowly
  InOut,    // both, along a sine
  Back,     // overshoots the end and settles
  Bounce,   // bounces off the end
  Elastic,  // swings about the end and settles
  Hold      // stays at the start until the end
};

// The share of the change that is done at `progress`, which runs from 0 to 1.
float eased(Ease ease, float progress);

}  // namespace engine
