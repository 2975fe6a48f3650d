// Reading the outlines and the hidden objects' places.
#include "world/outlines.h"

#include <gmock/gmock.h>

#include "support/app.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Feeds the reader one sound row beside faulty ones, and checks that the faults are logged while
// the sound rows arrive whole.
TEST(Outlines, ABadRowIsReportedAndCostsOnlyItself) {
  support::App app;
  const Outlines outlines = ReadOutlines(R"(<Outlines>
        <Detail row="1" points="0 0 9 0 9 9"/>
        <Detail row="290" points="0 0 9 0 9 9 0 9"/>
        <Detail row="0" points="248 496 0 500 0 299 256 302"/>
      </Outlines>)",
                                         R"(<Pieces>
        <Piece scene="0" object="16" found="1 1 1 1" hidden="1 1 1 1"/>
        <Piece scene="0" object="1" found="58 99 507 468" hidden="51 86 517 460"/>
      </Pieces>)");

  // Row 1 has three points instead of four; row 290 is well formed but lies outside the table, as
  // does object 16.
  EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("detail 1 needs 4 points"), HasSubstr("there is no row 290"),
                                        HasSubstr("there is no object 16")));
  // Rows that were not given are summed up in one warning for each kind.
  EXPECT_THAT(app.Warnings(), ElementsAre(HasSubstr("285 location details"), HasSubstr("15 hidden-object scenes")));
  EXPECT_TRUE(outlines.LDetPoly[1].empty());
  // The mean of the four x values: (248 + 0 + 0 + 256) / 4.
  EXPECT_EQ(outlines.LDetBounds[0].mean_x, 126);
  EXPECT_EQ(outlines.LDetBounds[0].min_y, 299);
  EXPECT_EQ(outlines.HOSPIECES[0][1].hidden.y, 460);
  // Neither text mentions this polygon, yet it must be there.
  EXPECT_THAT(outlines.CDetPoly[2], ElementsAre(Point{136, 170}, Point{136, 103}, Point{227, 103}, Point{227, 171}));
}

}  // namespace
}  // namespace world
