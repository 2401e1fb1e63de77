/*
 * Turns payouts into lines and pictures for the reward popup, through one table indexed by the
 * payout's kind. A single payout and a list of heaps take different pictures from the same row.
 */
#include "menu/shared/PayoutPopup.h"

#include <fmt/core.h>

#include <array>

#include "menu/shared/MyReward.h"
#include "menu/shared/Nodes.h"

using engine::Node;
using engine::Sprite;

namespace {

struct Picture {
  std::string_view frame;
  float scale = 1;

  Sprite* create() const { return newScaledSprite(frame, scale); }
};

struct Look {
  std::string_view name;
  Picture single;
  Picture heap;
};

constexpr Picture TICKET{"draw_free.png", 1.2f};
constexpr Picture FOX_PIECE{"chip_22.png", 0.65f};

// By `Payout::Kind`.
constexpr std::array LOOKS = {
    Look{"金币", {"ui_frame_11.png"}, {"money_50_02.png", 0.8f}},
    Look{"钻石", {"ui_frame_12.png"}, {"diamond_05_00.png", 0.8f}},
    Look{"抽奖券", TICKET, TICKET},
    Look{"宠物碎片", FOX_PIECE, FOX_PIECE},
};

}  // namespace

void showPayout(Node* screen, Payout payout, std::string_view sign, std::string_view suffix) {
  // The index is not checked, so a new kind needs its own row at the same position in the table.
  const Look& look = LOOKS[payout.kind];
  const std::string line = fmt::format("{}{}{}{}", look.name, sign, payout.amount, suffix);
  MyReward::showOver(screen)->addReward(line, look.single.create(), false, true);
}

void showHeaps(Node* screen, std::span<const Payout> payouts) {
  MyReward* popup = MyReward::showOver(screen);
  // Cleared once before the loop, since clearing inside it would drop the heaps already added.
  popup->cleanReward();
  for (const Payout& payout : payouts) {
    const Look& look = LOOKS[payout.kind];
    const std::string line = fmt::format("{}*{}", look.name, payout.amount);
    popup->addReward(line, look.heap.create(), false, false);
  }
}

// The view points at a literal in the constant table, so it stays valid after the call.
std::string_view iconOf(Payout payout) {
  return LOOKS[payout.kind].single.frame;
}
