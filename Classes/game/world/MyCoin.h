#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/VqNode.h"
#include "engine/tilemap/MapInfo.h"

// Every small collectible of a run. Pieces and tickets are rationed: `create` answers null when
// their draw grants nothing.
//
// Coins are recycled. Each stays in a pool until `initCoins`, and is free while it has no parent.
class MyCoin : public vq::VqNode {
 public:
  // Gold, silver and copper give points; the big and small gold coins are money.
  enum Kind {
    COIN_GOLD,
    COIN_SILVER,
    COIN_COPPER,
    COIN_DIAMOND,
    COIN_BGOLD,
    COIN_SGOLD,
    COIN_CHARACTER,
    COIN_PET,
    COIN_TICKET,
    COIN_GOLD1,  // from here on, the smaller sizes
    COIN_SILVER1,
    COIN_COPPER1,
    COIN_DIAMOND1,
    COIN_BGOLD1,
    COIN_SGOLD1,
    KIND_COUNT
  };

  static constexpr int NO_PIECE = -1;

  // By kind: the object group in a chunk file, the box, and the points or the amount that it gives.
  static const std::array<std::string_view, KIND_COUNT> TYPE_NAME;
  static const std::array<engine::Size, KIND_COUNT> TYPE_SIZE;
  static const std::array<int, KIND_COUNT> TYPE_SCORE;

  static MyCoin* create(int kind, engine::Vec2 position);
  static MyCoin* create(int kind, const engine::MapObject& record);

  // Empties the pool and resets the odds of pieces, for a new run.
  static void initCoins();

  // Its picture in the item sheet.
  static std::string frameOf(int kind, int piece = NO_PIECE);

  virtual bool init(int kind, engine::Vec2 position);
  virtual bool reinit(int kind, engine::Vec2 position);
  void setType(int kind, bool withEffect);
  void addImg() override;

  // The draws. The first two store what they grant in `pieceId`.
  bool setCharacterType();
  bool setPetType();
  static bool isTicketAppear();
  static void resetprobability(bool hit);

  bool attracted = false;  // the scene is pulling it toward the hero
  int pieceId = NO_PIECE;  // the hero or pet of a piece

 private:
  bool isPiece() const { return type == COIN_CHARACTER || type == COIN_PET; }
  bool isEmptyPiece() const { return isPiece() && pieceId == NO_PIECE; }
  void become(int kind);
  void drawPiece();
};
