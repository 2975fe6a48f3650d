// The tables' totals and cross-references, and the polygon test.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "world/animations.h"
#include "world/details.h"
#include "world/hidden_objects.h"
#include "world/images.h"
#include "world/locations.h"
#include "world/walkthrough.h"

namespace world {
namespace {

using std::ranges::count;
using std::ranges::count_if;

// Guards the world's tables against accidental changes, by their totals and by the references
// between them, and tests the polygon check that works on outlines. Histogram counts the rows by
// the value of one column: entry n is the number of rows with value n, and the list ends at the
// largest value met. The column must not hold negative values, since they serve as indexes.
template <class Table, class Column>
std::vector<long> Histogram(const Table& table, Column column) {
  std::vector<long> counts;
  for (const auto& row : table) {
    const auto value = static_cast<std::size_t>(row.*column);
    counts.resize(std::max(counts.size(), value + 1));
    ++counts[value];
  }
  return counts;
}

TEST(Tables, HoldTheWholeWorld) {
  using Counts = std::vector<long>;
  EXPECT_EQ(Histogram(LD::LOCDETS, &LD::LocationDetail::type), (Counts{56, 13, 7, 3, 12, 19, 7, 65, 5, 68, 35}));
  // The leading zeros are part of the claim: no close-up detail has a type below 7.
  EXPECT_EQ(Histogram(CD::CLUPDETS, &CD::CloseupDetail::type), (Counts{0, 0, 0, 0, 0, 0, 0, 22, 1, 20}));
  EXPECT_EQ(Histogram(AC::ACTION, &AC::WalkthroughStep::kind), (Counts{107, 67, 48, 20, 1}));
  EXPECT_EQ(count_if(LD::LOCDETS, &LD::LocationDetail::shown), 202);
  EXPECT_EQ(count_if(LI::LOCIMGS, &LI::LocationImage::shown), 110);
  EXPECT_EQ(count(LD::LOCDETS, -1, &LD::LocationDetail::location), 4);
  EXPECT_EQ(count(LD::LOCDETS, 61, &LD::LocationDetail::location), 17);
  EXPECT_EQ(count(LI::LOCIMGS, 94, &LI::LocationImage::location), 17);
  // Entries of -1 are left out, so this counts the locations that have a value.
  EXPECT_EQ(LOC::NUMLOCS - count(LOC::LOCMG, -1), 20);
  EXPECT_EQ(AC::AC_USE_047_137, 152);
}

TEST(Tables, EveryStepNamesADetailOfItsOwnPlace) {
  for (int i = 0; i < AC::NUMACTIONS; ++i) {
    const AC::WalkthroughStep& step = AC::ACTION[i];
    // Steps without a detail have nothing to look up, and minigame steps are exempt from the rule.
    if (step.detail < 0 || step.kind == AC::StepKind::Minigame) continue;
    // The close-up decides which table the detail's number points into: negative means the
    // location's details, otherwise those of the close-ups.
    if (step.closeup < 0) {
      EXPECT_EQ(LD::LOCDETS[step.detail].location, step.location) << i;
    } else {
      EXPECT_EQ(CD::CLUPDETS[step.detail].closeup, step.closeup) << i;
    }
  }
}

TEST(PointInPolygon, CountsEdgesAndVerticesAsInside) {
  const std::vector<Point> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (const Point p : {Point{5, 5}, {10, 5}, {0, 5}, {0, 0}, {5, 0}}) EXPECT_TRUE(PointInPolygon(square, p));
  // The point at -1, 0 lies in line with an edge but beyond its end, which must not count as
  // touching it.
  for (const Point p : {Point{11, 5}, {-1, 5}, {5, 11}, {-1, 0}, {-1, -1}}) EXPECT_FALSE(PointInPolygon(square, p));

  const std::vector<Point> triangle = {{5, 0}, {10, 10}, {0, 10}};
  EXPECT_FALSE(PointInPolygon(triangle, {0, 0})) << "the ray only touches the apex";
  // At y 4 the right side is at x = 5 + 4 / 2 = 7, so this point is on the edge and the next one
  // is just outside.
  EXPECT_TRUE(PointInPolygon(triangle, {7, 4}));
  EXPECT_FALSE(PointInPolygon(triangle, {8, 4}));
  EXPECT_FALSE(PointInPolygon({}, {0, 0}));
}

}  // namespace
}  // namespace world
