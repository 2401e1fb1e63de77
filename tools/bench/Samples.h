/*
 * Keeps measurements in the order they come and sorts a copy for each quantile.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace bench {

// Measurements of one kind. Without any, every answer is 0.
class Samples {
 public:
  void add(double value) { _values.push_back(value); }
  size_t count() const { return _values.size(); }

  double median() const { return quantile(0.5); }
  double most() const { return quantile(1); }

  double quantile(double share) const {
    if (_values.empty()) return 0;
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Rounds the index down and caps it at the last: of 4 values, a share of 0.5 takes index 2 and
    // 1 takes index 3.
    return sorted[std::min<size_t>(share * count(), count() - 1)];
  }

  double mean() const {
    return std::accumulate(_values.begin(), _values.end(), 0.0) / std::max<size_t>(count(), 1);
  }

 private:
  std::vector<double> _values;
};

}  // namespace bench
