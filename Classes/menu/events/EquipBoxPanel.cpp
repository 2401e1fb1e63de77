// The events tab that sells equipment boxes. An action is a prize that has been paid for.

#include "menu/events/MyEvent.h"
#include "menu/shared/EquipBox.h"

using equipbox::Offer;

namespace {

constexpr std::array OFFERS = {
    Offer{equipbox::BOX_A, dailycap::EVENT_BOX_A, 81093, 81098},
    Offer{equipbox::BOX_B, dailycap::EVENT_BOX_B, 55797, 55802},
};

}  // namespace

void MyEvent::initEquipBox() {
  static_assert(NO_ACTION == equipbox::NO_PRIZE);
  const engine::ui::Layout panel = layoutOf(TAB_EQUIP_BOX);
  for (const Offer& offer : OFFERS) {
    panel.sub(offer.button).setText("price", static_cast<int>(equipbox::priceOf(offer.box).amount));
    bind(panel.get(offer.button), [this, offer] { _panelAction = equipbox::buy(offer, this); });
  }
}

void MyEvent::reloadEquipBox() {
  equipbox::showSoldOutMarks(layoutOf(TAB_EQUIP_BOX), OFFERS);
}

void MyEvent::runEquipBox() {
  const int prize = takeAction();
  if (prize == NO_ACTION) return;
  equipbox::handOver(prize, this);
  if (!isEventOpen(TAB_EQUIP_BOX)) return showFirstOpenTab();
  reloadEquipBox();
  reloadReceiveIcon();  // the piece may have completed a growth task
}
