// A location service scripted by the test: the player's switch, what the status turns to after a
// given number of status reads (or never), the fix, and every start and stop.
#pragma once

#include "platform/Location.h"

namespace testing_support {

class TestLocation : public platform::Location {
 public:
  bool switchedOn = true;
  // After Start the status reads initializing this many times, then `settlesTo`; -1: forever.
  int initializingReads = 0;
  platform::LocationStatus settlesTo = platform::LocationStatus::running;
  platform::LocationFix fix{21.0285, 105.8542};
  int starts = 0;
  int stops = 0;

  bool IsEnabledByUser() const override { return switchedOn; }
  void Start() override {
    ++starts;
    status_ = platform::LocationStatus::initializing;
    readsLeft_ = initializingReads;
  }
  void Stop() override {
    ++stops;
    status_ = platform::LocationStatus::stopped;
  }
  platform::LocationStatus Status() const override {
    if (status_ == platform::LocationStatus::initializing && readsLeft_ >= 0) {
      if (readsLeft_ == 0) status_ = settlesTo;
      else --readsLeft_;
    }
    return status_;
  }
  platform::LocationFix LastFix() const override { return fix; }
  bool Running() const { return starts > stops; }

 private:
  mutable platform::LocationStatus status_ = platform::LocationStatus::stopped;
  mutable int readsLeft_ = 0;
};

}  // namespace testing_support
