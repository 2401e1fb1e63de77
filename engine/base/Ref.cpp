#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Handle<Ref>>& pool() {
  // Never destroyed: destructors that run at exit may still pool objects.
  static auto& objects = *new std::vector<Handle<Ref>>;
  return objects;
}

}  // namespace

void Ref::release() {
  if (--_references == 0) delete this;
}

void autorelease(Ref* object) {
  pool().emplace_back(object);
}

void drainPool() {
  // A dying object may pool others.
  while (!pool().empty()) std::exchange(pool(), {}).clear();
}

}  // namespace engine
