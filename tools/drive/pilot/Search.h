#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace drive {

// What the player does at the start of a frame. `Hold` and `LetGo` mean the hook's button on foot,
// and the flight button as a dragon.
enum class Move : uint8_t { None, Jump, Hold, LetGo };

// Equal for states that are so much alike that the search need follow only one of them.
class Likeness {
 public:
  Likeness& add(float value, float grain = 1) {
    constexpr uint64_t PRIME = 1'000'003;
    constexpr float LIFT = 4096;  // so that the cast rounds all values the same way
    _hash = _hash * PRIME + static_cast<uint64_t>(value / grain + LIFT);
    return *this;
  }
  uint64_t hash() const { return _hash; }

 private:
  uint64_t _hash = 0;
};

// A chain of bars opens many thousands of ways, of which the richest are enough.
inline constexpr size_t MOST_WAYS = 300;

template <class Way>
void dropPoorest(std::vector<Way>& ways) {
  if (ways.size() <= MOST_WAYS) return;
  std::ranges::nth_element(ways, ways.begin() + MOST_WAYS, std::greater{}, &Way::worth);
  ways.erase(ways.begin() + MOST_WAYS, ways.end());
}

// Finds the most rewarding moves, one for each turn; fewer if no way lasts that long. It goes
// through all ways side by side, and keeps the best of those that have become alike. A model has
//
//   bool allows(const State&, Move, int turn)
//   std::optional<float> play(State&, Move, int turn)   what the turn gains; none ends the way
//   Likeness likeness(const State&)
template <class Model, class State>
std::vector<Move> searchMoves(const Model& model, const State& start, int turns) {
  struct Link {
    int previous;
    Move move;
  };
  struct Way {
    State state;
    float worth;
    Link last;
  };
  std::vector<Link> links;
  std::vector<Way> ways{{start, 0, {-1, Move::None}}}, longer;
  std::unordered_map<uint64_t, size_t> slots;

  const auto keep = [&](const Way& way) {
    const auto [slot, isNew] = slots.try_emplace(model.likeness(way.state).hash(), longer.size());
    if (isNew) return longer.push_back(way);
    if (way.worth > longer[slot->second].worth) longer[slot->second] = way;
  };
  const auto extend = [&](const Way& way, int turn) {
    links.push_back(way.last);
    for (const Move move : {Move::None, Move::Jump, Move::Hold, Move::LetGo}) {
      if (move != Move::None && !model.allows(way.state, move, turn)) continue;
      Way next{way.state, way.worth, {static_cast<int>(links.size()) - 1, move}};
      const std::optional<float> gain = model.play(next.state, move, turn);
      if (!gain) continue;
      next.worth += *gain;
      keep(next);
    }
  };
  for (int turn = 0; turn < turns; ++turn) {
    for (const Way& way : ways) extend(way, turn);
    if (longer.empty()) break;
    dropPoorest(longer);
    ways.swap(longer);
    longer.clear();
    slots.clear();
  }

  std::vector<Move> moves;
  Link link = std::ranges::max_element(ways, {}, &Way::worth)->last;
  for (; link.previous >= 0; link = links[link.previous]) moves.push_back(link.move);
  std::ranges::reverse(moves);
  return moves;
}

}  // namespace drive
