/*
 * Runs the lucky draw from payment to reward. A press, or the end of the lesson's help, only sets
 * _drawRequest; the next update turns it into a spin whose winner is already chosen, and the end
 * of the spin opens the reward popup. When the popup closes, the won slot gets a new prize and the
 * board is free again. The prizes themselves are kept in the save and handled by prizepool, so the
 * ring is redrawn after every change to them.
 */
#include "menu/draw/MyDraw.h"

#include <fmt/format.h>

#include "core/gamemenu.h"
#include "data/DataCompute.h"
#include "data/Numbers.h"
#include "data/Random.h"
#include "data/SaveData.h"
#include "data/task.h"
#include "engine/anim/Armature.h"
#include "menu/draw/PrizePool.h"
#include "menu/draw/Prizes.h"
#include "menu/shared/DailyLimit.h"
#include "menu/shared/MyReward.h"
#include "menu/shared/Nodes.h"
#include "menu/shared/PrizeFrame.h"

using namespace engine;

namespace {

constexpr int CLOSE = 14398;
constexpr int REFRESH = 10626;
constexpr int DRAW = 10636;
constexpr int DIAMOND_PRICE_GROUP = 10637;
constexpr int TICKET_PRICE_GROUP = 10642;
constexpr int TICKET_COUNT = 10645;
constexpr int COUNTDOWN = 10646;
constexpr const char* DRAW_PRICE_TEXT = "drawPrice";
constexpr const char* REFRESH_PRICE_TEXT = "refreshPrice";
constexpr const char* STALL = "stall";

constexpr Price DRAW_PRICE = Price::diamonds(58);
constexpr Price REFRESH_PRICE = Price::gold(500);
// randomInt includes its upper bound, so a spin gets 0 to 3 extra steps.
constexpr int MOST_EXTRA_FAST_STEPS = 3;

constexpr Vec2 RING_CENTRE{640, 295};
// From a slot's bottom left corner to its middle: the first slot's highlight sits at (-416 + 93.5,
// 88.5 + 69.5) = (-322.5, 158) within the ring.
constexpr Vec2 SLOT_CENTRE{93.5f, 69.5f};

// Their bottom left corners, clockwise from the top left.
// clang-format off
constexpr std::array<Vec2, DRAW_SLOT_COUNT> SLOT_POSITIONS = {{
    {-416, 88.5f}, {-201, 88.5f}, {14, 88.5f}, {229, 88.5f},
    {229, -69.5f},
    {229, -227.5f}, {14, -227.5f}, {-201, -227.5f}, {-416, -227.5f},
    {-416, -69.5f}}};
// clang-format on

Sprite* createPrizeIcon(const Prize& prize) {
  const auto [frame, scale] = prize.icon();
  return newScaledSprite(frame, scale);
}

void setPrizeBar(Node* slot, int code) {
  const Prize prize = Prize::of(code);
  Sprite* icon = createPrizeIcon(prize);
  icon->setPosition(isHighTier(code) ? prizeframe::ICON_PLACE : SLOT_CENTRE);
  prizeframe::fill(slot, prize.text(), icon, isHighTier(code));
}

}  // namespace

bool MyDraw::init() {
  if (!SubScreen::init()) return false;
  _ui = ui::Layout::load("ui/draw.json");
  addChild(_ui.root(), 0, "ui");
  _ui.setText(DRAW_PRICE_TEXT, floatToText(DRAW_PRICE.amount));
  _ui.setText(REFRESH_PRICE_TEXT, floatToText(REFRESH_PRICE.amount));

  bind(_ui.get(CLOSE), [this] { closeDraw(); });
  bind(_ui.get(DRAW), [this] { pressDraw(); });
  bind(_ui.get(REFRESH), [this] { pressRefresh(); });
  buildRing();
  return true;
}

void MyDraw::buildRing() {
  _prizeRing = Node::create();
  _prizeRing->setPosition(RING_CENTRE);
  addChild(_prizeRing, 1, "prizeRing");
  for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) {
    Node* frame = ui::loadLayout(prizeframe::LAYOUT);
    frame->setPosition(SLOT_POSITIONS[slot]);
    _prizeRing->addChild(frame, 0, slot);
  }
  _moveFrame = Sprite::createWithSpriteFrameName("draw_02_02.png");
  _prizeRing->addChild(_moveFrame, 0, "moveFrame");
}

// The music stays that of the screen below.
void MyDraw::reinit(int /*menuType*/, std::function<void()> callback) {
  _back = std::move(callback);
  // A draw left over from an earlier showing must not go on in this one.
  _busy = _drawRequest = _spinning = false;
  _moveFrame->setVisible(false);
  // This may store new prizes, so it has to come before showPrizes reads them.
  prizepool::bringUpToDate();
  showPrizes();
  resetDrawCost();
  runCountdown();
  if (SaveData::_isHelp_05) {
    // The lesson lends a ticket, which startTutorialDraw takes back when the help closes, so the
    // first draw costs the player nothing.
    SaveData::setTicketOffset(1);
    gamemenu::showOverlay(
        this, gamemenu::MENU_HELP_05, [this] { startTutorialDraw(); }, gamemenu::HELP_OVERLAY);
  }
  scheduleUpdate();
}

void MyDraw::update(float dt) {
  // The countdown goes first: if the hour ends in the frame in which a draw starts, the pool is
  // rolled before initDraw picks a winner from it.
  runCountdown();
  if (_drawRequest) initDraw();
  if (_spinning) runDraw(dt);
}

void MyDraw::showPrizes() const {
  for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) {
    setPrizeBar(_prizeRing->getChildByTag(slot), DataCompute::getDrawBar(slot));
  }
}

void MyDraw::resetDrawCost() const {
  _ui.setVisible(DIAMOND_PRICE_GROUP, SaveData::_ticket <= 0);
  _ui.setVisible(TICKET_PRICE_GROUP, SaveData::_ticket > 0);
  _ui.setText(TICKET_COUNT, SaveData::_ticket);
}

void MyDraw::drawBarUpdate() const {
  // The new time restarts the hour. Without it secondsLeft would stay at 0 and runCountdown would
  // roll again in each frame.
  DataCompute::setLastDrawTime();
  prizepool::roll();
  showPrizes();
}

void MyDraw::runCountdown() const {
  const int left = prizepool::secondsLeft();
  // During a draw the roll waits, because _winner is only a slot number and setReword reads the
  // prize from that slot after the spin. 125 seconds left are shown as 2:05.
  if (left == 0 && !_busy) drawBarUpdate();
  _ui.setText(COUNTDOWN, fmt::format("距离奖池下次刷新时间还有：{}:{:02}", left / 60, left % 60));
}

void MyDraw::pressDraw() {
  if (!takeDailyUse(dailycap::DRAW, this)) return;
  const bool hasTicket = SaveData::_ticket > 0;
  if (hasTicket) SaveData::setTicketOffset(-1);
  // A ticket goes before diamonds: with one in hand, spend is not called at all. If the diamonds
  // cannot be spent, no draw is requested.
  _drawRequest = hasTicket || DataCompute::spend(DRAW_PRICE);
}

void MyDraw::pressRefresh() {
  if (!takeDailyUse(dailycap::DRAW_REFRESH, this)) return;
  if (DataCompute::spend(REFRESH_PRICE)) drawBarUpdate();
}

void MyDraw::closeDraw() {
  removeChildrenByTag(DataCompute::TOAST_TAG);
  closeOverlay();
}

void MyDraw::startTutorialDraw() {
  _drawRequest = true;
  SaveData::setTicketOffset(-1);
}

void MyDraw::initDraw() {
  _drawRequest = false;
  _spinning = _busy = true;
  _moveFrame->setVisible(true);
  // The winner is settled before the light moves; the spin only acts it out.
  _winner = prizepool::pickWinner(prizepool::stored());
  resetDrawCost();
  _spin = Spin(_winner, randomInt(MOST_EXTRA_FAST_STEPS));
  _ui.get<Armature>(STALL)->play("spin");

  task::setTaskProgress(EVENT_DRAWS, 1);
  task::setAchievementProgress(ACH_DRAWS, 1);
  task::setGrowTaskProgress(GROW_DRAWS, 1);
  // Counted after pickWinner, which takes a count of 4 to mean that this is the fifth draw.
  SaveData::setDrawCountOffset(1);
}

void MyDraw::runDraw(float dt) {
  _spinning = !_spin.advance(dt);
  // Also done in the last step, before the return, so that the highlight reaches the slot where
  // the spin ends.
  _moveFrame->setPosition(SLOT_POSITIONS[_spin.slot()] + SLOT_CENTRE);
  if (_spinning) return;
  _ui.get<Armature>(STALL)->play("idle");
  setReword(DataCompute::getDrawBar(_winner));
}

void MyDraw::setReword(int code) {
  ui::Widget* frame = ui::loadLayout(prizeframe::LAYOUT);
  setPrizeBar(frame, code);
  MyReward::showOver(this, [this] { afterReward(); })->addReward(frame, true);
  // The prize is granted as the popup opens, without waiting for it to close. It may be tickets,
  // so the cost is shown anew afterwards.
  Prize::of(code).grant();
  resetDrawCost();
}

void MyDraw::afterReward() {
  _moveFrame->setVisible(false);
  _busy = false;
  // Only now does the won slot change; until here the board still shows what was won.
  prizepool::replace(_winner);
  showPrizes();
  if (SaveData::_isHelp_06) {
    gamemenu::showOverlay(
        this, gamemenu::MENU_HELP_06, [this] { closeDraw(); }, gamemenu::HELP_OVERLAY);
  }
}
