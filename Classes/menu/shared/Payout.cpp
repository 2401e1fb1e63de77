/*
 * Credits a payout by switching on its kind and passing the amount to the matching save or piece
 * setter.
 */
#include "menu/shared/Payout.h"

#include "data/DataCompute.h"
#include "data/SaveData.h"

void Payout::grant() const {
  switch (kind) {
    case GOLD: return SaveData::setGoldOffset(amount);
    case DIAMONDS: return SaveData::setDiamondOffset(amount);
    case TICKETS: return SaveData::setTicketOffset(amount);
    case FOX_PIECES: return DataCompute::setPetPiece(PET_FOX, amount);
  }
}
