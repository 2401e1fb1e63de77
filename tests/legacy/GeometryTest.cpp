/*
 * Checks the legacy random ranges, angles, polygons, collisions and lines against cases small
 * enough to work out by hand. Most shapes come from SQUARE, ten units wide with a corner at the
 * origin, and y points up.
 */
#include <gmock/gmock.h>

#include <set>

#include "legacy/math/MathTool.h"

namespace legacy {
namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;

constexpr Rect SQUARE{{}, {10, 10}};

// randomRange leaves out its upper bound and getRand includes it. With 500 draws, missing one of
// three values is practically impossible.
TEST(LegacyGeometry, RandomNumbersFillTheirRanges) {
  std::set<int> halfOpen, closed;
  for (int i = 0; i < 500; ++i) {
    halfOpen.insert(randomRange(6, 9));
    closed.insert(MathTool::getRand(1, 3));
  }
  EXPECT_THAT(halfOpen, ElementsAre(6, 7, 8));
  EXPECT_THAT(closed, ElementsAre(1, 2, 3));
}

// Up and to the left gives 225 rather than -135, so the jump in the angle lies between there and
// straight up, at -90.
TEST(LegacyGeometry, AnglesRunClockwiseFromTheRight) {
  for (const auto& [to, degrees] : {std::pair{Vec2{0, 10}, -90.0},
                                    {{10, 0}, 0},
                                    {{0, -10}, 90},
                                    {{-10, 0}, 180},
                                    {{-10, 10}, 225}}) {
    EXPECT_NEAR(MathTool::getAngle({}, to), degrees, 1e-9);
  }
}

TEST(LegacyGeometry, APolygonOwnsItsLeftAndBottomEdges) {
  CCPolygon* square = MathTool::getPolygon(SQUARE);
  for (const auto& [point, isInside] : {std::pair{Vec2{5, 5}, true},
                                        {{0, 5}, true},
                                        {{5, 0}, true},
                                        {{10, 5}, false},
                                        {{5, 10}, false}}) {
    EXPECT_EQ(square->containsPoint(point), isInside) << point.x << ", " << point.y;
  }
  // A polygon turns counterclockwise, against the sense of getAngle: at 90 the square covers x
  // from -10 to 0. Moved by 100 it covers 90 to 100, hence the point at 95.
  square->setAngle(90);
  EXPECT_TRUE(square->containsPoint({-5, 5}));
  EXPECT_TRUE(MathTool::getRealPolygon({100, 0}, 0, square)->containsPoint({95, 5}));
}

TEST(LegacyGeometry, CollisionsSeeRotationAndShapesInsideOthers) {
  constexpr Rect SPECK{{}, {1, 1}};
  EXPECT_TRUE(MathTool::isCollision({}, 0, SQUARE, {4, 4}, 0, SPECK));
  EXPECT_TRUE(MathTool::isCollision({4, 4}, 0, SPECK, {}, 0, SQUARE));
  // The bar crosses the square from side to side with no corner of either inside the other, so
  // testing corners alone would miss it.
  EXPECT_TRUE(MathTool::isCollision({}, 0, SQUARE, {-5, 4}, 0, {{}, {20, 1}}));
  EXPECT_FALSE(MathTool::isCollision({}, 0, SQUARE, {0, 12}, 0, SPECK));
  // Turned by 45 degrees the square's top corner reaches y 14.1, so it meets the speck at 12 that
  // it missed with its top at 10.
  EXPECT_TRUE(MathTool::isCollision({}, 45, SQUARE, {0, 12}, 0, SPECK));
}

TEST(LegacyGeometry, LinesAnswerTruly) {
  const CCPolygon* square = MathTool::getPolygon(SQUARE);
  const Line* diagonal = Line::create({2, 2}, {4, 4});
  EXPECT_FLOAT_EQ(diagonal->getAngle(), 45);
  // The diagonal lies wholly inside and crosses no edge, yet counts as intersecting.
  EXPECT_TRUE(square->intersectLine(diagonal));
  EXPECT_TRUE(square->intersectLine(Line::create({-5, 5}, {15, 5})));
  EXPECT_FALSE(square->intersectLine(Line::create({11, 0}, {20, 0})));
  EXPECT_TRUE(diagonal->parallelLine(Line::create({9, 0}, {8, -1})));
  EXPECT_FALSE(diagonal->parallelLine(square->getLine(3)));
  EXPECT_TRUE(square->getLine(0)->intersectLine(square->getLine(1)));
  // Both lie on the same straight line, but the first ends at 4 and the second begins at 5.
  EXPECT_FALSE(diagonal->intersectLine(Line::create({5, 5}, {6, 6})));
}

}  // namespace
}  // namespace legacy
