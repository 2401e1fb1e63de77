/*
 * Checks widgets as a player meets them: a JSON screen is loaded into the fixture's scene, and
 * touches, keys and wheel turns go in through input at fixed points of the stage. Listeners append
 * the phases they hear to one shared list, so an extra entry betrays a widget that should have
 * stayed silent. Drags step a frame after each move, as the list's glide depends on time. The last
 * tests turn to access by id and to files that cannot be used.
 */
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace engine::ui {
namespace {

using enum TouchPhase;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The list is placed by its bottom left corner, buttons by their centre. The list thus covers 500
// to 700 across and 100 to 300 up; its items with their gaps are 150 + 10 + 150 + 10 + 680 = 1000
// high, which leaves 800 to scroll. The row lies over the right part of the pad.
constexpr std::string_view SCREEN = R"({ "type": "panel", "size": [1280, 720], "children": [
  { "type": "button", "name": "go", "tag": 7, "at": [100, 100], "size": [100, 60], "text": "前往",
    "key": ["Space", "Up"] },
  { "type": "field", "name": "nickname", "at": [100, 300], "size": [200, 40], "maxLength": 3 },
  { "type": "bar", "name": "bar", "from": [1, 1], "at": [-80, -20], "size": [100, 10] },
  { "type": "list", "name": "list", "at": [500, 100], "size": [200, 200], "gap": 10, "children": [
    { "type": "button", "name": "a", "size": [200, 150] },
    { "type": "button", "name": "b", "size": [100, 150] },
    { "type": "button", "name": "c", "size": [200, 680] } ] },
  { "type": "scroll", "name": "strip", "direction": "horizontal", "at": [800, 100],
    "size": [200, 200], "innerSize": [600, 200] },
  { "type": "panel", "name": "pad", "at": [800, 400], "size": [200, 100], "wheel": true },
  { "type": "button", "name": "row", "at": [960, 450], "size": [60, 40] } ] })";

constexpr Vec2 ON_BUTTON{100, 100};
constexpr Vec2 ON_FIELD{100, 300};
constexpr Vec2 ON_FIRST_ITEM{600, 200};
constexpr Vec2 ON_STRIP{900, 200};
constexpr Vec2 ON_PAD{900, 450};
constexpr Vec2 ON_PAD_ROW{960, 450};
constexpr Vec2 NOWHERE{1000, 600};

constexpr Vec2 TOWARD_PLAYER{0, -1};
constexpr float NOTCH = Input::NOTCH_POINTS;

class WidgetTest : public StageTest {
 protected:
  // The base class and the members below are initialised before this body runs, so scene and
  // layout are ready here.
  WidgetTest() { scene->addChild(layout.root()); }

  Widget* listenTo(WidgetId id) {
    Widget* widget = layout.get(id);
    widget->setTouchListener(
        [this](Widget*, TouchPhase phase, const Touch&) { heard.push_back(phase); });
    return widget;
  }

  // Leaves the finger down.
  void dragUp(Vec2 point, int frames) {
    input.touchDown(0, point);
    while (frames-- > 0) {
      // One move a frame gives the finger a steady speed of 20 points a frame; six frames make
      // 120.
      input.touchMove(0, point += {0, 20});
      stepFrames(1);
    }
  }

  // Must stay declared before layout, whose initialiser writes the screen into it.
  TempFolder folder;
  Layout layout = Layout::load(folder.write("screen.json", SCREEN));
  std::vector<TouchPhase> heard;
};

TEST_F(WidgetTest, AReleaseEndsOnTheWidgetAndCancelsOffIt) {
  Widget* button = listenTo("go");
  tap(ON_BUTTON);
  input.touchDown(0, ON_BUTTON);
  EXPECT_TRUE(button->isPressed());
  // Leaving the button ends its pressed look at once, yet the touch still belongs to it: it hears
  // Moved now and Cancelled at the release.
  input.touchMove(0, NOWHERE);
  EXPECT_FALSE(button->isPressed());
  input.touchUp(0, NOWHERE);
  EXPECT_THAT(heard, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

TEST_F(WidgetTest, KeysPressItUntilItIsDisabled) {
  Widget* button = listenTo("go");
  input.keyDown("Up");
  input.keyUp("Up");
  input.touchDown(0, ON_BUTTON);
  // Disabling cuts the press short with Cancelled; the release, the tap and the key that follow
  // add nothing.
  button->setEnabled(false);
  input.touchUp(0, ON_BUTTON);
  tap(ON_BUTTON);
  input.keyDown("Space");
  EXPECT_THAT(heard, ElementsAre(Began, Ended, Began, Cancelled));
  // Even disabled it remains the target, so a touch does not fall through to what is behind it.
  EXPECT_EQ(input.targetAt(ON_BUTTON), button);
}

TEST_F(WidgetTest, AButtonThatLeftTheStagePressedComesBackReleased) {
  input.touchDown(0, ON_BUTTON);
  layout.root()->removeFromParent();
  scene->addChild(layout.root());
  EXPECT_FALSE(layout.get("go")->isPressed());
}

TEST_F(WidgetTest, AListLinesUpItsVisibleItemsFromTheTop) {
  auto* list = layout.get<ListView>("list");
  const auto topLeftOf = [&](WidgetId id) { return layout.get(id)->convertToWorldSpace({0, 150}); };
  // The item b is centred, so its left edge is at 600 - 100 / 2 = 550, and its top is at 300 - 150
  // - 10 = 140.
  EXPECT_EQ(topLeftOf("b"), (Vec2{550, 140}));
  EXPECT_EQ(list->maxOffset(), 800);
  // The item b reaches down to 140 - 150 = -10, so the point is on b but below the list's edge at
  // 100.
  EXPECT_EQ(input.targetAt({600, 50}), nullptr) << "the list clips touches";

  list->setOffset(5000);
  EXPECT_EQ(list->getOffset(), 800);
  // With c gone and a hidden, the rest fits into the list, so the offset falls back from 800 to 0
  // and b starts at the top edge, 300.
  list->removeItem(layout.get("c"));
  layout.setVisible("a", false);
  list->refresh();
  EXPECT_EQ(topLeftOf("b"), (Vec2{550, 300}));

  // The handle keeps b alive while it belongs to no list.
  const Handle<Widget> kept = layout.get("b");
  list->clearItems();
  list->appendItem(kept);
  EXPECT_EQ(input.targetAt(ON_FIRST_ITEM), kept.get());
}

TEST_F(WidgetTest, AListTakesADragFromAButtonAndGlidesOn) {
  auto* list = layout.get<ListView>("list");
  listenTo("a");
  dragUp(ON_FIRST_ITEM, 6);
  EXPECT_THAT(heard, ElementsAre(Began, Moved, Cancelled));
  // The item hears the first move of 20, then the list takes over and cancels it: the other five
  // moves give 5 * 20 = 100.
  EXPECT_EQ(list->getOffset(), 100);

  input.touchUp(0, ON_FIRST_ITEM + Vec2{0, 120});
  stepSeconds(2);
  const float rest = list->getOffset();
  // More than 150 of this comes from the glide after the release, which has ended by now.
  EXPECT_GT(rest, 250);
  stepSeconds(1);
  EXPECT_EQ(list->getOffset(), rest);
}

TEST_F(WidgetTest, AListStaysWhereARestingFingerLeavesIt) {
  dragUp(ON_FIRST_ITEM, 6);
  stepSeconds(0.3f);
  input.touchUp(0, ON_FIRST_ITEM + Vec2{0, 120});
  stepSeconds(1);
  EXPECT_EQ(layout.get<ListView>("list")->getOffset(), 100);
}

TEST_F(WidgetTest, ANotchOverAButtonScrollsItsListAndPressesNothing) {
  auto* list = layout.get<ListView>("list");
  listenTo("a");
  const Widget* held = listenTo("go");
  // Finger 1 holds another button during the turn. The list of phases is shared, so its two
  // entries also prove that item a heard nothing.
  input.touchDown(1, ON_BUTTON);
  input.scroll(ON_FIRST_ITEM, TOWARD_PLAYER);
  EXPECT_EQ(list->getOffset(), NOTCH);
  stepSeconds(1);
  EXPECT_EQ(list->getOffset(), NOTCH) << "a notch flings nothing";
  EXPECT_TRUE(held->isPressed()) << "nor lets go of a finger elsewhere";
  input.touchUp(1, ON_BUTTON);
  EXPECT_THAT(heard, ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, TheWheelStopsAtTheBoundsOfADrag) {
  auto* list = layout.get<ListView>("list");
  // Each turn starts from the offset the last one left, so the order of the rows matters.
  const std::pair<Vec2, float> turns[] = {
      {{0, 1}, 0},                              // already at the top
      {{0, -0.5f}, NOTCH / 2},                  // a touchpad's fraction of a notch
      {{0, -100}, list->maxOffset()},           // far past the end
      {{0, 2}, list->maxOffset() - 2 * NOTCH},  // back from the end, not from past it
      {{1, 0}, list->maxOffset() - 2 * NOTCH},  // sideways, which a vertical list ignores
  };
  for (const auto& [notches, offset] : turns) {
    input.scroll(ON_FIRST_ITEM, notches);
    EXPECT_EQ(list->getOffset(), offset) << notches.x << ", " << notches.y;
  }
}

TEST_F(WidgetTest, TheWheelMovesOnlyWhatADragThereWould) {
  auto* list = layout.get<ListView>("list");
  const auto* strip = layout.get<ScrollView>("strip");
  listenTo("go");
  input.scroll(ON_BUTTON, TOWARD_PLAYER);
  input.scroll(NOWHERE, TOWARD_PLAYER);
  input.scroll(ON_STRIP, TOWARD_PLAYER);
  list->setEnabled(false);
  input.scroll(ON_FIRST_ITEM, TOWARD_PLAYER);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(list->getOffset(), 0);
  EXPECT_EQ(strip->getOffset(), 0);

  input.scroll(ON_STRIP, {1, 0});
  EXPECT_EQ(strip->getOffset(), NOTCH) << "to the right, as the finger goes left";

  // Overwritten at each phase, so the value compared below comes from the last one, Cancelled. Its
  // positive y shows that a turn toward the player acts as an upward drag.
  Vec2 way;
  layout.get("pad")->setTouchListener([&](Widget*, TouchPhase phase, const Touch& touch) {
    heard.push_back(phase);
    way = touch.position - touch.previous;
  });
  input.scroll(ON_PAD, TOWARD_PLAYER);
  EXPECT_THAT(heard, ElementsAre(Began, Moved, Cancelled)) << "a drag that is never lifted";
  EXPECT_EQ(way, (Vec2{0, NOTCH}));
}

TEST_F(WidgetTest, TheWheelPassesOverAButtonButNotOverACover) {
  Widget* pad = listenTo("pad");
  Widget* row = layout.get("row");
  // Adds an entry at any phase, so a single touch event on the row would spoil the expected list.
  row->setTouchListener([this](Widget*, TouchPhase, const Touch&) { heard.push_back(Ended); });
  input.scroll(ON_PAD_ROW, TOWARD_PLAYER);
  EXPECT_THAT(heard, ElementsAre(Began, Moved, Cancelled)) << "the pad's drag, and no press";

  heard.clear();
  auto* cover = make<Widget>();
  cover->setContentSize({1280, 720});
  // Anchored at its corner, the cover fills the stage from (0, 0). It has no use for the wheel
  // itself, and still keeps it from the pad below.
  cover->setAnchorPoint({});
  cover->setTouchEnabled(true);
  scene->addChild(cover);
  input.scroll(ON_PAD_ROW, TOWARD_PLAYER);
  input.scroll(ON_PAD, TOWARD_PLAYER);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_FALSE(pad->isPressed());
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersWhileItHasTheFocus) {
  tap(ON_FIELD);
  // The line break and the stray byte are dropped, and the limit of 3 counts characters, not
  // bytes, so 龟 no longer fits.
  input.typeText("a\n忍\xff者龟");
  EXPECT_EQ(layout.getText("nickname"), "a忍者");
  // Takes away 者 whole, though it is three bytes in UTF-8. Enter then ends the focus, so the z is
  // lost.
  input.keyDown(keys::BACKSPACE);
  input.keyDown(keys::ENTER);
  input.typeText("z");
  EXPECT_EQ(layout.getText("nickname"), "a忍");
}

TEST_F(WidgetTest, TheViewReachesWidgetsByTagAndName) {
  EXPECT_EQ(layout.getText(7), "前往");
  layout.setText("go", 12);
  EXPECT_EQ(layout.get<Button>(7)->title()->getString(), "12");
  EXPECT_EQ(layout.sub("list").find("go"), nullptr);

  const Bar* bar = layout.get<Bar>("bar");
  // The bar is placed from the top right corner: 1280 - 80 = 1200 and 720 - 20 = 700.
  EXPECT_EQ(bar->getPosition(), (Vec2{1200, 700}));
  layout.setPercent("bar", 250);
  EXPECT_EQ(bar->getPercent(), 100);
  layout.setPercent("bar", NAN);
  EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(WidgetTest, AWrongIdIsNamedAndHarmless) {
  LogCapture log;
  layout.sub("list").setText(99, "lost");
  layout.setPercent("go", 50);
  EXPECT_THAT(log.errors,
              ElementsAre(AllOf(HasSubstr("99 is missing"), HasSubstr("screen.json/list")),
                          HasSubstr("go is of another type")));
}

TEST_F(WidgetTest, AFileIsReadOnceAndEachLoadIsATreeOfItsOwn) {
  // The path now holds text that is no JSON, so this load can succeed just by using what was read
  // before.
  const Layout second = Layout::load(folder.write("screen.json", "garbled since"));
  second.setText("go", "领取");
  EXPECT_EQ(layout.getText("go"), "前往");
}

TEST_F(WidgetTest, ABadFileIsNamedAndGivesAnEmptyPanel) {
  std::string tooDeep = R"({"type": "panel"})";
  // Wraps the panel 500 times, which makes 501 levels.
  for (int i = 0; i < 500; ++i) tooDeep = R"({"type": "panel", "children": [)" + tooDeep + "]}";
  const std::pair<std::string, std::string> cases[] = {
      {std::string(SCREEN.substr(0, SCREEN.size() / 2)), "parse error"},
      {"[]", "expected an object"},
      {R"({"type": "slider"})", "slider"},
      {R"({"type": "particles", "file": "x"})", "root"},
      {R"({"type": "panel", "percent": 5})", "percent"},
      {R"({"type": "panel", "children": [{"type": "image", "at": [1]}]})", "at"},
      {R"({"type": "text", "fontSize": 1e6})", "fontSize"},
      {R"({"type": "number"})", "digits"},
      {tooDeep, "too deeply"},
  };
  for (const auto& [text, reason] : cases) {
    LogCapture log;
    // The path is the same in each round, so a failure must not be remembered: the next round has
    // to read the new text.
    EXPECT_TRUE(loadLayout(folder.write("bad.json", text))->getChildren().empty());
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace engine::ui
