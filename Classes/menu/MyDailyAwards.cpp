/*
 * Shows a panel for each day of the cycle and pays out today's. `init` writes the texts that stay
 * the same, `reinit` chooses and marks the panels at each visit, and `getRewards` pays and records
 * the claim. The day comes from the login count in `SaveData`. Showing and paying both ask
 * `bringsGift`, so the panel shown matches what is paid as long as the player's levels do not
 * change in between.
 */
#include "menu/MyDailyAwards.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "menu/shared/EquipTile.h"
#include "menu/shared/MyReward.h"
#include "menu/shared/Nodes.h"

using namespace engine;

namespace {

constexpr int TAG_CLAIM = 11469;
constexpr const char* GIFT_EQUIP_HOLDER = "giftEquip";

// In each day's panel
constexpr std::array TODAY_MARKS{"Image_15_0", "Image_22_0", "AtlasLabel_23_0", "Image_28"};
constexpr const char* RECEIVED_MARK = "Image_15_1";
constexpr const char* AWARD_TEXT = "award";

struct Award {
  // Called with `amount` when the award is paid, so a new kind of award needs only a function of
  // this form and a row in the table.
  void (*add)(int amount);
  int amount;
  std::string_view name;
  std::string_view icon;
  float iconScale = 1;
};

constexpr Award gold(int amount) {
  return {SaveData::setGoldOffset, amount, "金币", "money_50_00.png"};
}

constexpr Award diamonds(int amount) {
  return {SaveData::setDiamondOffset, amount, "钻石", "diamond_05_00.png"};
}

constexpr int CYCLE_DAYS = 7;
constexpr std::array<Award, CYCLE_DAYS> AWARDS{{
    gold(2000),
    gold(4888),
    diamonds(58),
    {SaveData::setCountChaoJiFuTiOffset, 2, "超级扶梯", "prepare_icon_10.png", 1.2f},
    gold(8888),
    {SaveData::setCountChaoJiFeiXingOffset, 2, "超级飞行", "prepare_icon_09.png", 0.6f},
    diamonds(128),
}};

// On two days, a player who lacks the gift gets it in place of the award.
constexpr int EQUIP_DAY = 2;
constexpr int GIFT_EQUIP = 17;
constexpr int PET_DAY = 4;
constexpr int GIFT_PET = PET_CAT;
constexpr std::string_view GIFT_PET_PICTURE = "pet_01.png";
constexpr float GIFT_PET_SCALE = 1.5f;

bool bringsGift(int day) {
  // A level below 0 stands for a piece not owned. Paying the gift sets level 1, so when the cycle
  // returns to that day the ordinary award is paid.
  return (day == EQUIP_DAY && DataCompute::getEquipLv(GIFT_EQUIP) < 0) ||
         (day == PET_DAY && DataCompute::getPetLv(GIFT_PET) < 0);
}

int cycleDay() {
  // Login days count from 1 and the result from 0: day 1 gives 0, day 7 gives 6 and day 8 starts
  // over at 0. A count of 0 is raised to 1, since -1 would index outside `AWARDS`.
  return (std::max(SaveData::_loginDays, 1) - 1) % CYCLE_DAYS;
}

std::string panelName(int day, bool withGift) {
  // Names count from 1: day 2 is "day_3", and its gift panel "day_3_0".
  return "day_" + std::to_string(day + 1) + (withGift ? "_0" : "");
}

void pay(int day, MyReward& popup) {
  if (!bringsGift(day)) {
    const Award& award = AWARDS[day];
    award.add(award.amount);
    Sprite* icon = newScaledSprite(award.icon, award.iconScale);
    popup.addReward(fmt::format("{}*{}", award.name, award.amount), icon, false, true);
  } else if (day == EQUIP_DAY) {
    DataCompute::setEquipLv(GIFT_EQUIP, 1);
    popup.addReward(EQUIP_NAME[GIFT_EQUIP], getEquipIcon(GIFT_EQUIP), false, true);
  } else {
    DataCompute::setPetLv(GIFT_PET, 1);
    popup.addReward(newScaledSprite(GIFT_PET_PICTURE, GIFT_PET_SCALE));
  }
}

}  // namespace

bool MyDailyAwards::init() {
  if (!VqScene::init()) return false;
  _ui = ui::Layout::load("ui/Daily.json");
  addChild(_ui.root(), 0, "ui");
  _ui.get(GIFT_EQUIP_HOLDER)->addChild(getEquipIcon(GIFT_EQUIP));
  for (int day = 0; day < CYCLE_DAYS; ++day) {
    const Award& award = AWARDS[day];
    // Gift days get this text as well, because which of their two panels shows is settled only in
    // `reinit`.
    _ui.sub(panelName(day, false))
        .setText(AWARD_TEXT, fmt::format("{} ×{}", award.name, award.amount));
  }
  _ui.sub(panelName(PET_DAY, true)).setText(AWARD_TEXT, PET_NAME[GIFT_PET]);
  _ui.sub(panelName(EQUIP_DAY, true)).setText(AWARD_TEXT, EQUIP_NAME[GIFT_EQUIP]);
  bindButton(_ui.get(TAG_CLAIM), [this] { getRewards(); });
  return true;
}

void MyDailyAwards::reinit(int menuType, std::function<void()> callback) {
  VqScene::reinit(menuType, std::move(callback));
  for (int day = 0; day < CYCLE_DAYS; ++day) {
    const bool withGift = bringsGift(day);
    // Most days have no gift panel, so the other one may not exist. On a gift day it must be
    // hidden again, since the choice can differ from the last visit.
    if (Node* other = _ui.find(panelName(day, !withGift))) other->setVisible(false);
    const ui::Layout panel = _ui.sub(panelName(day, withGift));
    panel.root()->setVisible(true);
    for (const char* mark : TODAY_MARKS) panel.setVisible(mark, day == cycleDay());
    // With `cycleDay` at 3, days 0 to 2 carry this mark and day 3 has the marks of today.
    panel.setVisible(RECEIVED_MARK, day < cycleDay());
  }
}

void MyDailyAwards::getRewards() {
  // A second tap on the button, which stays bound, ends here.
  if (SaveData::_isAwardsReceived) return;
  // The popup is put up first because `pay` fills it. Its callback leads back to the main menu.
  pay(cycleDay(), *MyReward::showOver(this, [] { gamemenu::replaceScene(gamemenu::MENU_MAIN); }));
  SaveData::setIsAwardsReceived(true);
}
