/*
 * Refills a frame that has two icon holders, one for the top grade and one plain, and shows only
 * the one the grade calls for.
 */
#include "menu/shared/PrizeFrame.h"

namespace prizeframe {
namespace {

constexpr int TAG_TOP_HOLDER = 10648;
constexpr int TAG_PLAIN_HOLDER = 10650;
constexpr int TAG_TEXT = 10667;
constexpr int TAG_TOP_DECORATION = 10668;

}  // namespace

void fill(const engine::ui::Layout& frame, std::string_view text, engine::Node* icon,
          bool topGrade) {
  engine::Node* holder = frame.get(topGrade ? TAG_TOP_HOLDER : TAG_PLAIN_HOLDER);
  // Only the chosen holder is emptied. The other may keep an earlier icon, but it is hidden below.
  holder->removeChildrenByName("icon");
  holder->addChild(icon, 0, "icon");
  frame.setVisible(TAG_PLAIN_HOLDER, !topGrade);
  frame.setVisible(TAG_TOP_HOLDER, topGrade);
  frame.setVisible(TAG_TOP_DECORATION, topGrade);
  frame.setText(TAG_TEXT, text);
}

}  // namespace prizeframe
