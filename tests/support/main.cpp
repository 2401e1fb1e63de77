#include <gmock/gmock.h>

#include "engine/base/Log.h"

namespace {

void failOnError(engine::LogLevel level, std::string_view tag, std::string_view text) {
  if (level == engine::LogLevel::Error) ADD_FAILURE() << "logged error: " << tag << ": " << text;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::setLogSink(failOnError);
  return RUN_ALL_TESTS();
}
