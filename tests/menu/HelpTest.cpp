/*
 * Checks the help pages that lie over other screens: where they take touches, which saved flag
 * they clear, and that they point at the right widgets. A page is opened as an overlay on an empty
 * scene, and its closing is counted through the callback in handBacks. Spotlights and the guide
 * are compared in world space with layouts loaded separately, so the screens themselves need not
 * run.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Screens.h"
#include "data/Equipment.h"
#include "engine/anim/Armature.h"
#include "menu/MyHelp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Save.h"

namespace {

using namespace gamemenu;
using engine::Node;

class HelpTest : public SaveTest {
 protected:
  HelpTest() {
    setFactories(gameFactories());
    show(opener);
  }
  ~HelpTest() override { gamemenu::end(); }

  Node* open(int menuType) {
    return showOverlay(opener, static_cast<MenuType>(menuType), [this] { ++handBacks; });
  }

  void tapWhereTheFingerPoints(Node* help) {
    // The finger hangs on this holder, so the holder's own origin in world space is the spot to
    // tap. A failed ASSERT leaves this helper but not the test that called it.
    const Node* holder = engine::ui::Layout(help).get("2_1");
    ASSERT_EQ(holder->getChildren().size(), 1u);
    tap(holder->convertToWorldSpace({}));
  }

  engine::Handle<engine::Scene> opener = engine::Scene::create();
  int handBacks = 0;
};

TEST_F(HelpTest, APageClosesOnlyWhereItPointsAndClearsOnlyItsOwnFlag) {
  // Pages 2, 3 and 7 are left out and stay unread; their flags are checked after the loop to show
  // that no other page cleared them.
  for (const int page : {1, 4, 5, 6, 8, 9, 10, 11, 12, 13}) {
    SCOPED_TRACE(page);
    handBacks = 0;
    Node* help = open(MENU_HELP_01 + page - 1);
    // A tap at the bottom edge, away from the finger, must leave both the page and its flag as
    // they were.
    tap({640, 8});
    EXPECT_TRUE(SaveData::isHelp.get(page) && help->getParent());

    tapWhereTheFingerPoints(help);
    EXPECT_FALSE(SaveData::isHelp.get(page) || help->getParent());
    EXPECT_EQ(handBacks, 1);
  }
  EXPECT_TRUE(SaveData::_isHelp_02 && SaveData::_isHelp_03 && SaveData::_isHelp_07);
}

TEST_F(HelpTest, EachSpotlightLiesOverTheWidgetThatItStandsFor) {
  struct Case {
    int page;
    const char* screen;
    engine::ui::WidgetId widget;
  };
  constexpr const char *MENU = "ui/ui_main_menu.json", *DRAW = "ui/draw.json",
                       *EQUIP = "ui/ui_iteams.json", *HUD = "ui/game_ui_1.json";
  constexpr Case CASES[] = {{1, MENU, 106},   {2, MENU, 4953},  {4, MENU, 29},
                            {5, DRAW, 10636}, {6, DRAW, 14398}, {7, MENU, 46},
                            {9, EQUIP, 357},  {10, EQUIP, 274}, {11, MENU, "Image_85_0"},
                            {12, HUD, 14733}, {13, HUD, 14737}};
  const auto centreOf = [](const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().centre());
  };
  for (const auto& [page, screen, widget] : CASES) {
    open(MENU_HELP_01 + page - 1);
    const engine::Vec2 place = centreOf(engine::ui::Layout::load(screen).get(widget));
    // The touch target found at the widget's centre must itself be centred within 10 units of it,
    // so a large panel that merely covers the spot does not pass.
    EXPECT_LT(centreOf(input.targetAt(place)).distanceTo(place), 10) << "page " << page;
  }
}

// Page 9 lies over a piece's details, whose name the player must still read.
TEST_F(HelpTest, TheGuideAndHerPanelLeaveThePiecesNameInView) {
  constexpr int PIECE_NAME = 371;
  // Her picture, from her feet: 170 to either side and 320 up.
  constexpr engine::Rect GUIDE_ART{{-170, -10}, {340, 330}};
  // Both corners go through the node's transform, so a scaled node is measured at its size on
  // screen. This holds for nodes that are not rotated.
  const auto worldBox = [](const Node& node, engine::Rect box) {
    const engine::Vec2 corner = node.convertToWorldSpace(box.origin);
    const engine::Vec2 across =
        node.convertToWorldSpace(box.origin + engine::Vec2{box.size.width, box.size.height});
    return engine::Rect{corner, {across.x - corner.x, across.y - corner.y}};
  };
  const engine::ui::Layout details = engine::ui::Layout::load("ui/zhuangbeixinxi.json");
  details.setText(PIECE_NAME, EQUIP_NAME[LESSON_EQUIP]);
  const Node& name = *details.get(PIECE_NAME);
  const engine::Rect nameBox = worldBox(name, {{}, name.getContentSize()});
  // An empty name box would intersect nothing and let the checks below pass without meaning.
  ASSERT_GT(nameBox.size.width, 100);

  const Node* guide = nullptr;
  const std::function<void(const Node&)> findGuide = [&](const Node& node) {
    // The armature must have a parent, because that parent is then measured as the panel.
    if (dynamic_cast<const engine::Armature*>(&node) && node.getParent()) guide = &node;
    for (const Node* child : node.getChildren()) findGuide(*child);
  };
  findGuide(*open(MENU_HELP_09));
  ASSERT_NE(guide, nullptr);
  const Node& panel = *guide->getParent();
  EXPECT_FALSE(worldBox(*guide, GUIDE_ART).intersects(nameBox));
  EXPECT_FALSE(worldBox(panel, {{}, panel.getContentSize()}).intersects(nameBox));
}

TEST_F(HelpTest, ANumberOutsideThePagesIsAnErrorAndShowsNothing) {
  open(MENU_HELP_05);
  // Capturing starts after page 5 is open, so the one expected error can come only from the bad
  // number.
  const LogCapture log;
  EXPECT_THAT(open(MENU_HELP_13 + 1)->getChildren(), testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("43")));
  // Page 5, opened before, must not be left behind to take touches either.
  EXPECT_EQ(input.targetAt({640, 360}), nullptr);
}

}  // namespace
