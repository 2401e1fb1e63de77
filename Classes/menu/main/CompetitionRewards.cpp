/*
 * Runs the panel of the day's goals and pays out last week's rank. A press on the open button only
 * sets a flag, and serveRequest shows the panel when the menu's frame update calls it. Drawing and
 * claiming both go by isGoalClaimable from the rules, and each claim redraws the panel from the
 * save. The weekly payment is separate: it depends on a flag in the save and shows its own popup.
 */
#include "menu/main/CompetitionRewards.h"

#include <fmt/core.h>

#include <utility>

#include "core/MyKTPlay.h"
#include "core/bindButton.h"
#include "core/eff.h"
#include "data/Competition.h"
#include "data/SaveData.h"
#include "menu/main/Badges.h"
#include "menu/main/CompetitionRules.h"
#include "menu/shared/PayoutPopup.h"

using namespace engine;

namespace mainmenu {
namespace {

constexpr int TAG_OPEN = 48153;
constexpr int TAG_PANEL = 48179;
constexpr int TAG_CLOSE = 48199;

// Each is followed by the number of its goal.
constexpr std::string_view CLAIMED_MARK = "Image_229_";
constexpr std::string_view CLAIM_BUTTON = "Button_234_";
constexpr std::string_view UNMET_MARK = "Image_239_";
constexpr std::string_view GOAL_TEXT = "Label_213_";
constexpr std::string_view REWARD_TEXT = "reward_";

constexpr int TAG_WEEKLY_RANK = 11451;
constexpr int TAG_WEEKLY_ICON = 11453;
constexpr int TAG_WEEKLY_AMOUNT = 11456;
constexpr int TAG_WEEKLY_CLOSE = 4838;
constexpr int WEEKLY_Z = 5000;

// Builds a widget's name from its prefix and goal number: CLAIM_BUTTON with tier 2 gives
// "Button_234_2".
std::string ofTier(std::string_view name, int tier) {
  return fmt::format("{}{}", name, tier);
}

Node* weeklyPopup(int rank, Payout reward) {
  const bool isGold = reward.kind == Payout::GOLD;
  const auto popup = ui::Layout::load("ui/paihangjiangli.json");
  popup.setText(TAG_WEEKLY_RANK, fmt::format("第{}名", rank));
  popup.setImage(TAG_WEEKLY_ICON, iconOf(reward));
  popup.setText(TAG_WEEKLY_AMOUNT, fmt::format("{}{}个", isGold ? "金币" : "钻石", reward.amount));
  // Bound without the hub, so the popup can be closed even while the menu is busy. The handler
  // keeps the root node, because the local layout object is gone by then.
  bindButton(popup.get(TAG_WEEKLY_CLOSE), [root = popup.root()] { root->removeFromParent(); });
  return popup.root();
}

}  // namespace

void CompetitionRewards::build() {
  _hub.bind(TAG_OPEN, [this] { _pendingCompetitionReward = true; });
  _hub.bind(TAG_CLOSE, [this] { hide(); });
  for (int tier = 0; tier < COMPETITION_TIER_COUNT; ++tier) {
    _hub.ui.setText(ofTier(REWARD_TEXT, tier), COMPETITION_TIER_REWARD[tier]);
    _hub.bind(ofTier(CLAIM_BUTTON, tier), [this, tier] { claim(tier); });
  }
}

void CompetitionRewards::hide() {
  _pendingCompetitionReward = false;
  _hub.ui.setVisible(TAG_PANEL, false);
}

void CompetitionRewards::serveRequest() {
  if (std::exchange(_pendingCompetitionReward, false)) showCompetitionReward();
}

void CompetitionRewards::payWeeklyRank() {
  const int rank = MyKTPlay::getLastWeekRank();
  // A negative rank leaves the flag set, so a later call tries again.
  if (!SaveData::_isTopReward || rank < 0) return;
  // Cleared before the reward is looked up. The menu calls this on every idle frame, and the
  // cleared flag is what stops a second payment. A rank that earns nothing uses up the flag too.
  SaveData::setIsTopReward(false);
  const std::optional<Payout> reward = rewardOfWeeklyRank(rank);
  if (!reward) return;
  reward->grant();
  _hub.screen.addChild(weeklyPopup(rank, *reward), WEEKLY_Z, "jingdianpaihangjiangli");
}

void CompetitionRewards::showCompetitionReward() {
  const ui::Layout& ui = _hub.ui;
  ui.setVisible(TAG_PANEL, true);
  for (int tier = 0; tier < COMPETITION_TIER_COUNT; ++tier) {
    // _topReward counts the goals already claimed. At 1, goal 0 carries the claimed mark, goal 1
    // has the button if its score is reached, and goal 2 is unmet whatever the score.
    const bool isClaimed = tier < SaveData::_topReward;
    const bool isClaimable = isGoalClaimable(tier);
    ui.setVisible(ofTier(CLAIMED_MARK, tier), isClaimed);
    ui.setVisible(ofTier(CLAIM_BUTTON, tier), isClaimable);
    ui.setVisible(ofTier(UNMET_MARK, tier), !isClaimed && !isClaimable);
    ui.setText(ofTier(GOAL_TEXT, tier),
               fmt::format("达到{}{}", goalOfToday(tier), COMPETITION_UNIT[getWeekday()]));
    if (isClaimable) eff::setReceiveButtonEffectC(ui.get(ofTier(CLAIM_BUTTON, tier)));
  }
}

void CompetitionRewards::claim(int tier) {
  // claimGoal checks the goal again and adds the gold itself, so a press that no longer applies
  // brings no popup.
  if (claimGoal(tier)) {
    showPayout(&_hub.screen, Payout::gold(COMPETITION_TIER_REWARD[tier]), "*");
  }
  showCompetitionReward();
  reloadReceiveIcon(_hub.ui);
}

}  // namespace mainmenu
