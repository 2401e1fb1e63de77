#pragma once

#include <string_view>

namespace bake {

// How long a MIDI file of abc2midi's making plays, to the nearest beat. Throws a
// `std::runtime_error` if its tempo changes.
double secondsOfMidi(std::string_view bytes);

}  // namespace bake
