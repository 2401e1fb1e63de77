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

// Goes through all ways side by side, turn by turn, and keeps the best of those that have become
// alike. A model has
//
//   bool allows(const State&, Move, int turn)
//   std::optional<float> play(State&, Move, int turn)   what the turn gains; none ends the way
//   Likeness likeness(const State&)
template <class Model, class State>
class Search {
 public:
  Search(const Model& model, const State& start) : _model(model), _ways{{start, 0, {-1}}} {}

  // Answers false when no way lasts through the turn, and keeps the ways as they were.
  bool takeTurn(int turn) {
    for (const Way& way : _ways) extend(way, turn);
    if (_longer.empty()) return false;
    dropPoorest();
    _ways.swap(_longer);
    _longer.clear();
    _slots.clear();
    return true;
  }

  // The moves of the richest way, one for each turn that it has lasted.
  std::vector<Move> bestMoves() const {
    std::vector<Move> moves;
    Link link = std::ranges::max_element(_ways, {}, &Way::worth)->last;
    for (; link.previous >= 0; link = _links[link.previous]) moves.push_back(link.move);
    std::ranges::reverse(moves);
    return moves;
  }

 private:
  // The last move of a way, and the link before it.
  struct Link {
    int previous;
    Move move = Move::None;
  };
  struct Way {
    State state;
    float worth;
    Link last;
  };

  void extend(const Way& way, int turn) {
    _links.push_back(way.last);
    for (const Move move : {Move::None, Move::Jump, Move::Hold, Move::LetGo}) {
      if (move != Move::None && !_model.allows(way.state, move, turn)) continue;
      Way next{way.state, way.worth, {static_cast<int>(_links.size()) - 1, move}};
      const std::optional<float> gain = _model.play(next.state, move, turn);
      if (!gain) continue;
      next.worth += *gain;
      keep(next);
    }
  }

  // Among ways that are alike, the richest.
  void keep(const Way& way) {
    const auto [slot, isNew] =
        _slots.try_emplace(_model.likeness(way.state).hash(), _longer.size());
    if (isNew) return _longer.push_back(way);
    if (way.worth > _longer[slot->second].worth) _longer[slot->second] = way;
  }

  void dropPoorest() {
    if (_longer.size() <= MOST_WAYS) return;
    std::ranges::nth_element(_longer, _longer.begin() + MOST_WAYS, std::greater{}, &Way::worth);
    _longer.erase(_longer.begin() + MOST_WAYS, _longer.end());
  }

  const Model& _model;
  std::vector<Link> _links;
  std::vector<Way> _ways;
  std::vector<Way> _longer;                     // by one turn
  std::unordered_map<uint64_t, size_t> _slots;  // in `_longer`, by likeness
};

// Finds the most rewarding moves, one for each turn; fewer if no way lasts that long.
template <class Model, class State>
std::vector<Move> searchMoves(const Model& model, const State& start, int turns) {
  Search<Model, State> search(model, start);
  for (int turn = 0; turn < turns; ++turn) {
    if (!search.takeTurn(turn)) break;
  }
  return search.bestMoves();
}

}  // namespace drive
