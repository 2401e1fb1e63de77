/*
 * Works out how long a MIDI file plays by walking its tracks, adding up the ticks between events
 * and noting each tempo. A Reader gives up its bytes from the front as they are read, so the order
 * of the calls is the order of the file format.
 */
#include "tools/bake/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

constexpr size_t DIVISION_OFFSET = 12;
constexpr uint32_t META_EVENT = 0xff;
constexpr uint32_t TEMPO = 0x51;
constexpr uint32_t PROGRAM_CHANGE = 0xc0;
constexpr uint32_t CHANNEL_PRESSURE = 0xd0;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  bool isAtEnd() const { return _bytes.empty(); }

  // Every read passes through this length check. The result is a view of the same bytes, which
  // must outlive it.
  Reader take(size_t count) {
    if (count > _bytes.size()) throw std::runtime_error("its MIDI file is cut short");
    const Reader taken(_bytes.substr(0, count));
    _bytes.remove_prefix(count);
    return taken;
  }

  // Big-endian, as MIDI stores its numbers. Holds four bytes at most.
  uint32_t number(size_t size) {
    uint32_t value = 0;
    for (const unsigned char byte : take(size)._bytes) value = value << 8 | byte;
    return value;
  }

  // Seven bits a byte; the top bit says that more follow.
  uint32_t variableNumber() {
    // The bytes 0x81 0x48 give 1 << 7 | 0x48, which is 200.
    for (uint32_t value = 0;;) {
      const uint32_t byte = number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

 private:
  std::string_view _bytes;
};

// Answers the track's length in ticks. abc2midi gives every event its status byte.
uint32_t readTrack(Reader track, std::set<uint32_t>& tempos) {
  uint32_t ticks = 0;
  while (!track.isAtEnd()) {
    ticks += track.variableNumber();
    const uint32_t status = track.number(1);
    if (status == META_EVENT) {
      const uint32_t type = track.number(1);
      // Taking the whole event first skips the data of the types that are not read.
      Reader data = track.take(track.variableNumber());
      if (type == TEMPO) tempos.insert(data.number(3));
    } else {
      // The low four bits are the channel.
      const uint32_t kind = status & 0xf0;
      track.take(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
    }
  }
  return ticks;
}

}  // namespace

double secondsOfMidi(std::string_view bytes) {
  Reader file(bytes);
  // The division follows the chunk's name and length (8 bytes), the format and the track count (2
  // each).
  file.take(DIVISION_OFFSET);
  const double ticksPerBeat = file.number(2);
  std::set<uint32_t> tempos;  // microseconds a beat
  uint32_t ticks = 0;
  while (!file.isAtEnd()) {
    file.take(4);  // "MTrk"
    // Tracks play together, so the longest one counts, not their sum.
    ticks = std::max(ticks, readTrack(file.take(file.number(4)), tempos));
  }
  if (tempos.size() != 1) throw std::runtime_error("a tune that loops keeps one tempo");
  // 1920 ticks at 480 a beat are 4 beats; at 500,000 microseconds each they last 2 seconds.
  return std::round(ticks / ticksPerBeat) * *tempos.begin() / 1e6;
}

}  // namespace bake
