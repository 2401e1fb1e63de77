/*
 * Keeps one stored counter for each kind of use, which grows by one at a time until `resetAll`
 * puts them all back to zero.
 */
#include "data/DailyCap.h"

#include <string>

#include "data/Numbers.h"
#include "engine/base/Store.h"

namespace dailycap {
namespace {

// The enum's number is part of the key, so reordering `Use` would mix up saved counts.
std::string keyOf(int use) {
  return "count" + std::to_string(use);
}

}  // namespace

int usesToday(Use use) {
  return engine::store::getInt(keyOf(use));
}

void count(Use use) {
  engine::store::setInt(keyOf(use), saturatedSum(usesToday(use), 1));
}

void resetAll() {
  for (int use = 0; use < USE_COUNT; ++use) engine::store::setInt(keyOf(use), 0);
}

}  // namespace dailycap
