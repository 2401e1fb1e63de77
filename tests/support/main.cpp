#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "engine/scene/Director.h"

namespace {

void failOnError(engine::LogLevel level, std::string_view tag, std::string_view text) {
  if (level == engine::LogLevel::Error) ADD_FAILURE() << "logged error: " << tag << ": " << text;
}

// All tests share one process, so each begins where a process of its own would: an empty stage
// and an empty store in memory, with a logged error failing it.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    engine::Director::get().reset();
    engine::store::close();
    engine::setLogSink(failOnError);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
