#pragma once

namespace vq {

// A number that runs from one value to another at constant speed. A plain value.
class VqCounter {
 public:
  static VqCounter create(float from, float to, float duration, float threshold);

  // A threshold strictly between the ends is reached after `duration`, and the count then goes on
  // at the same speed. Any other threshold is ignored.
  bool init(float from, float to, float duration, float threshold);

  void run(float dt);
  float getNumber() const;
  bool isComplete() const { return _duration <= _time; }

 private:
  float _time = 0;
  float _from = 0;
  float _to = 0;
  float _duration = 0;
};

}  // namespace vq
