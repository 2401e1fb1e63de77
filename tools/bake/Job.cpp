/*
 * Wraps products that already exist as a job whose inputs are their own paths and bytes.
 */
#include "tools/bake/Job.h"

namespace bake {

Job Job::finished(Products products) {
  std::string inputs;
  for (const auto& [path, bytes] : products) inputs += path + bytes;
  return {std::move(inputs), [products = std::move(products)] { return products; }};
}

}  // namespace bake
