/*
 * Checks the odds of the two equipment boxes, the gold amounts and the stock they draw from. The
 * odds test counts seeded draws from hand-made stocks, while the stock test changes which pieces
 * the save owns and asks again what is left.
 */
#include <map>
#include <set>

#include "data/DataCompute.h"
#include "engine/base/Random.h"
#include "menu/shared/BoxOdds.h"
#include "tests/support/Save.h"

namespace {

using namespace equipbox;
using testing::Contains;
using testing::Not;

using BoxOddsTest = SaveTest;

TEST_F(BoxOddsTest, SeededDrawsMatchTheOddsWhateverIsLeft) {
  constexpr int DRAWS = 100'000;
  const std::vector top = {0, 1}, first = {12, 13, 15}, second = {24, 25};
  // Shows where the share of a sold-out grade goes. In BOX_B the top grade's 1 percent passes to
  // the first grade, the first grade's 29 to the second and the second's 70 to the first. With
  // both gone, gold takes the 99.
  const struct {
    Box box;
    Stock stock;
    double top, first, second, gold;  // percent
  } cases[] = {
      {BOX_A, {top, first, second}, 30, 70, 0, 0}, {BOX_A, {top, {}, second}, 100, 0, 0, 0},
      {BOX_A, {{}, first, second}, 0, 100, 0, 0},  {BOX_B, {top, first, second}, 1, 29, 70, 0},
      {BOX_B, {{}, first, second}, 0, 30, 70, 0},  {BOX_B, {top, {}, second}, 1, 0, 99, 0},
      {BOX_B, {top, first, {}}, 1, 99, 0, 0},      {BOX_B, {top, {}, {}}, 1, 0, 0, 99}};

  engine::seedRandom(7);
  for (const auto& odds : cases) {
    SCOPED_TRACE(&odds - cases);
    std::map<int, int> drawn;
    for (int i = 0; i < DRAWS; ++i) ++drawn[odds.stock.draw(odds.box)];
    // For 30 percent over two prizes each is expected 15,000 times with a deviation of about 113,
    // so up to 452 off is accepted. At 0 percent the tolerance is 0 as well, and a single draw
    // fails. An empty list checks nothing.
    const auto expectEvenShares = [&](const std::vector<int>& prizes, double percent) {
      const double chance = percent / 100 / prizes.size();
      const double deviation = std::sqrt(DRAWS * chance * (1 - chance));
      for (const int prize : prizes) EXPECT_NEAR(drawn[prize], DRAWS * chance, 4 * deviation);
    };
    expectEvenShares(top, odds.top);
    expectEvenShares(first, odds.first);
    expectEvenShares(second, odds.second);
    expectEvenShares({GOLD_PRIZE}, odds.gold);
  }
}

TEST_F(BoxOddsTest, GoldComesInHundredsFrom5000To30000) {
  std::set<int> amounts;
  for (int i = 0; i < 10'000; ++i) amounts.insert(drawGold());
  // From 5000 to 30000 in steps of 100 makes 25000 / 100 + 1 = 251 amounts. At about 40 draws for
  // each, a missing one is very unlikely.
  EXPECT_EQ(amounts.size(), 251u);
  EXPECT_EQ(*amounts.begin(), 5000);
  EXPECT_EQ(*amounts.rbegin(), 30000);
}

TEST_F(BoxOddsTest, StockHoldsOnlyUnownedBoxPiecesAndBoxARunsOutFirst) {
  const Stock full = Stock::left();
  EXPECT_EQ(full.top.size(), 12u);
  EXPECT_THAT(full.first, Not(Contains(14)));  // it has another source

  const auto own = [](const std::vector<int>& pieces) {
    for (const int equip : pieces) DataCompute::setEquipLv(equip, 1);
  };
  // BOX_A sells the first and top grades only, so it is empty once both are owned, while BOX_B
  // still has the second grade.
  own(full.first);
  EXPECT_FALSE(Stock::left().isSoldOut(BOX_A));
  own(full.top);
  EXPECT_TRUE(Stock::left().isSoldOut(BOX_A));
  EXPECT_FALSE(Stock::left().isSoldOut(BOX_B));
  own(full.second);
  EXPECT_TRUE(Stock::left().isSoldOut(BOX_B));
}

}  // namespace
