#pragma once

#include "engine/base/Store.h"

// A spare data manager that marks the store once. Nothing asks for it.
class DataMgr1 {
 public:
  static DataMgr1* sharedDataMgr1() {
    static DataMgr1 instance;
    return &instance;
  }

  bool init() {
    engine::store::setInt("startDay1231", 123);
    return true;
  }

 private:
  DataMgr1() { init(); }
};
