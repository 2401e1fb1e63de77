#pragma once

#include <string_view>

#include "tools/bake/Source.h"

namespace bake {

// How much a source may write out. Repeats, templates and pieces multiply when they nest, so a few
// lines could otherwise ask for more than fits into memory.
class Budget {
 public:
  explicit Budget(size_t amount) : _left(amount) {}

  // Rejects the source at `place` once all is spent.
  void spend(size_t amount, std::string_view place) {
    if (amount > _left) fail(place, "it asks for too many copies");
    _left -= amount;
  }

 private:
  size_t _left;
};

}  // namespace bake
