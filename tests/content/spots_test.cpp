// Every spot can be hit by a finger, and a click where a hint points reaches it.
#include <algorithm>

#include "content/shipped_pack.h"

namespace {

using namespace world;

// Rows that are never active together, so that they may lie over one another.
const std::vector<std::vector<int>> kTakeTurns{// One spot in the place of another.
                                               {47, 105},
                                               {136, 137},
                                               {138, 139},
                                               {247, 248},
                                               {234, 239},
                                               {148, 149, 242},
                                               {101, 102, 115},
                                               {162, 168},
                                               {167, 170, 174},
                                               {171, 173},
                                               {30, 36},
                                               {190, 191},
                                               // An obstacle, and what clearing it lays open.
                                               {21, 22, 101, 102, 115},
                                               {195, 196},
                                               {197, 198},
                                               {217, 218},
                                               {236, 237},
                                               {77, 80, 81},
                                               {93, 12},
                                               {95, 13},
                                               {99, 98},
                                               {126, 127},
                                               {140, 128},
                                               {156, 157},
                                               {164, 172},
                                               {165, 166},
                                               {103, 59},
                                               {89, 94},
                                               {31, 33},
                                               {131, 132},
                                               {110, 111},
                                               {233, 267},
                                               {4, 19},
                                               {175, 6},
                                               {231, 232},
                                               {228, 141},
                                               {262, 269, 270, 271},
                                               {263, 264},
                                               {263, 265},
                                               {285, 286, 287},
                                               {97, 106}};

// Rows that are active together: the first must leave the others clear.
const std::vector<std::pair<int, std::vector<int>>> kKeepClear{{10, {68}},
                                                               {37, {117}},
                                                               {74, {75}},
                                                               {47, {48, 49, 183}},
                                                               {112, {114}},
                                                               {88, {108, 123}},
                                                               {245, {246}},
                                                               {163, {165}},
                                                               {169, {171}},
                                                               {247, {250, 251, 252}},
                                                               {248, {250, 251, 252}},
                                                               {166, {168, 169, 170, 171, 173, 174}},
                                                               {249, {252}},
                                                               {240, {241}},
                                                               {262, {263}},
                                                               {263, {269, 270, 271}},
                                                               {264, {269, 270, 271}},
                                                               {265, {269, 270, 271}}};

// Both rows must stand in the same group; groups are not chained. 263 shares one with 264 and
// another with 265, yet 264 and 265 do not take turns. The order of the arguments makes no
// difference.
bool TakeTurns(int a, int b) {
  return std::ranges::any_of(
      kTakeTurns, [&](const auto& rows) { return std::ranges::count(rows, a) && std::ranges::count(rows, b); });
}

class Spots : public ShippedPack {
 protected:
  // Cuts the fractions off, so a mean of 412.9 becomes 412. The tests below use this whole-pixel
  // point for the place of a click.
  Point Mean(int row) const {
    return {static_cast<int>(outlines_.LDetBounds[row].mean_x), static_cast<int>(outlines_.LDetBounds[row].mean_y)};
  }

  // The share of one spot that lies under another.
  double Covered(int row, int by) const {
    // Samples every second pixel each way within the bounds of the row, about a quarter of the
    // points. The result depends on the order: it is the share of row that lies under by, so a
    // small spot can be wholly covered by a large one that is itself hardly touched.
    const Bounds& bounds = outlines_.LDetBounds[row];
    int inside = 0, covered = 0;
    for (int y = bounds.min_y; y <= bounds.max_y; y += 2) {
      for (int x = bounds.min_x; x <= bounds.max_x; x += 2) {
        // The bounds are a box around the outline, so points in its corners may lie outside the
        // spot and must not count towards the share.
        if (!PointInPolygon(outlines_.LDetPoly[row], {x, y})) continue;
        ++inside;
        // The bool adds 0 or 1. With 200 points inside and 40 of them under the other spot, the
        // result is 0.2.
        covered += PointInPolygon(outlines_.LDetPoly[by], {x, y});
      }
    }
    // The 1.0 keeps this from being a whole-number division, and the max turns an outline that no
    // sampled point falls into into a share of 0.
    return 1.0 * covered / std::max(1, inside);
  }

  // Members of the base class are set up first, so app_ has already opened the pack when
  // LoadOutlines reads from it.
  const Outlines outlines_ = LoadOutlines();
};

TEST_F(Spots, AreLargeEnoughOnScreenAndHoldTheirMeanPoint) {
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    // A negative location marks a row that is not in use as a spot.
    if (LD::LOCDETS[row].location < 0) continue;
    SCOPED_TRACE(testing::Message() << "detail " << row << " of location " << LD::LOCDETS[row].location);
    // An empty outline has no bounds or mean worth checking, so it gets this one failure and the
    // loop goes on to the next row.
    if (outlines_.LDetPoly[row].empty()) {
      ADD_FAILURE() << "has no outline";
      continue;
    }
    const Bounds& bounds = outlines_.LDetBounds[row];
    const Point mean = Mean(row);
    // The shorter side of the bounding box counts: a spot 60 wide and 40 high fails. The area
    // within the outline itself is not measured.
    EXPECT_GE(std::min(bounds.max_x - bounds.min_x, bounds.max_y - bounds.min_y), 44);
    EXPECT_TRUE(bounds.min_x >= 0 && bounds.min_y >= 0 && bounds.max_x <= 1024 && bounds.max_y <= 600)
        << "is off screen";
    // The strip spans 300 pixels around the middle, 512, at the bottom of the 600 high screen. The
    // mean point alone must stay out of it; the rest of the spot may reach in.
    EXPECT_FALSE(mean.y >= 578 && mean.x >= 362 && mean.x <= 662) << "lies under the go-back strip";
    // This is not a given: the mean of a crescent or an L shape can fall outside it, and a click
    // there would miss.
    EXPECT_TRUE(PointInPolygon(outlines_.LDetPoly[row], mean));
  }
}

TEST_F(Spots, AreNotBuriedAtTheirMeanPointByALowerRow) {
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    // Just the lower rows are tried, so a higher row may lie over this one's mean point without a
    // failure. The order of the rows in the table therefore matters.
    for (int lower = 0; lower < row; ++lower) {
      // Spots in different places cannot cover each other, and those that take turns are never
      // there together.
      if (LD::LOCDETS[lower].location != LD::LOCDETS[row].location || TakeTurns(lower, row)) continue;
      EXPECT_FALSE(PointInPolygon(outlines_.LDetPoly[lower], Mean(row)))
          << lower << " buries " << row << " in location " << LD::LOCDETS[row].location;
    }
  }
}

TEST_F(Spots, ThatTheStoryNeedsTogetherLeaveEachOtherClear) {
  // The test above looks at a single point, this one at the area. In each pair the first row has
  // the lower number, the side that counts there as lying on top.
  for (const auto& [first, others] : kKeepClear) {
    // The other spot comes first in the call, since it is the one whose covered share is wanted.
    // With 100 sampled points, 24 may be covered but not 25.
    for (const int other : others) EXPECT_LT(Covered(other, first), 0.25) << first << " covers " << other;
  }
}

// The two rows take turns in one place, and their outlines must agree point for point, so a change
// to one has to be made to the other.
TEST_F(Spots, OfTheClerkAreOne) { EXPECT_EQ(outlines_.LDetPoly[47], outlines_.LDetPoly[105]); }

}  // namespace
