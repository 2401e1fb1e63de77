/*
 * Plays one script of taps, keys, typing and drags through the showcase, where a tap and a key
 * bring the count to 2, and finally saves a picture.
 */
#include "tools/showcase/Showcase.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

TEST(Showcase, DrawsEveryFeatureAndAnswersTouchesKeysAndText) {
  const TempFolder folder;
  drive::Driver driver({.application = showcase::start});
  driver.run(R"(
    launch
    wait 1
    tap button
    key space
    expect text count == 2
    tap field
    type 疾风x
    key backspace
    expect text field == 疾风
    drag list 0 400
    tap row8
    drag strip -100 0
  )");
  driver.saveShot(folder.path() / "showcase.png");
}
