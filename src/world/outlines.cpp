// Reads the outlines and the hidden objects' places, and checks them against the tables.
#include "world/outlines.h"

#include <algorithm>
#include <span>
#include <string>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/node.h"

namespace world {
namespace {

// Fills one Outlines value from two sources: polygons copied out of CD::CLUPDETS, and rows parsed
// from two XML texts. ReadOutlines passes each text to ReadRows with the reader for its kind of
// row, and that reader checks indices and number counts before it stores anything. A ContentError
// ends up in the log instead of reaching the caller, so the result can have gaps, which ReportGaps
// counts once both texts are read.
int RequireIndex(const engine::Node& node, std::string_view attribute, int count) {
  const int index = node.Require<int>(attribute);
  if (index < 0 || index >= count) node.Fail(fmt::format("there is no {} {}", attribute, index));
  return index;
}

void ReadDetail(const engine::Node& node, Outlines& outlines) {
  const int row = RequireIndex(node, "row", LD::NUMLOCDETS);
  const auto numbers = node.Require<std::vector<int>>("points");
  const int count = LD::LOCDETS[row].point_count;
  // Points come as flat x, y pairs, so a point_count of 4 needs exactly 8 numbers; an odd list can
  // never match.
  if (std::ssize(numbers) != 2 * count) node.Fail(fmt::format("detail {} needs {} points", row, count));

  std::vector<Point>& polygon = outlines.LDetPoly[row];
  // A second entry for the same row replaces the first instead of adding to its points.
  polygon.clear();
  for (std::size_t i = 0; i < numbers.size(); i += 2) polygon.push_back({numbers[i], numbers[i + 1]});
  outlines.LDetBounds[row] = BoundsOf(polygon);
}

PieceRect RequireRect(const engine::Node& node, std::string_view attribute) {
  const auto numbers = node.Require<std::vector<float>>(attribute);
  if (numbers.size() != 4) node.Fail(fmt::format("{} needs a width, a height, an x and a y", attribute));
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadPiece(const engine::Node& node, Outlines& outlines) {
  const int scene = RequireIndex(node, "scene", HOS::NUMHOS);
  const int object = RequireIndex(node, "object", HOS::MAXHO);
  // Both rectangles are read before the assignment, so an error in either leaves the stored piece
  // as it was.
  outlines.HOSPIECES[scene][object] = {RequireRect(node, "found"), RequireRect(node, "hidden")};
}

// A bad row costs only itself.
void ReadRows(std::string_view xml, std::string_view file, void (*read)(const engine::Node&, Outlines&),
              Outlines& outlines) {
  const auto reporting = [](const auto& work) {
    try {
      work();
    } catch (const engine::ContentError& error) {
      engine::log::Error("{}", error.what());
    }
  };
  if (xml.empty()) return;
  // The outer call catches a text that fails to parse, the inner one a single bad row, after which
  // the loop goes on.
  reporting([&] {
    const engine::Node root = engine::Node::FromText(xml, std::string(file));
    for (const engine::Node& row : root.children) reporting([&] { read(row, outlines); });
  });
}

void ReportGaps(const Outlines& outlines) {
  int details = 0;
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    // Rows with a negative location are not counted as gaps.
    if (LD::LOCDETS[row].location >= 0 && outlines.LDetPoly[row].empty()) ++details;
  }
  if (details > 0) engine::log::Warning("The content pack has no outline for {} location details", details);

  const auto scenes = std::ranges::count_if(outlines.HOSPIECES, [](const auto& pieces) {
    // Width stays 0 until a piece is read, so one placed object is enough to keep its scene out of
    // the count.
    return std::ranges::all_of(pieces, [](const Piece& piece) { return piece.hidden.width <= 0; });
  });
  if (scenes > 0) engine::log::Warning("The content pack places no objects in {} hidden-object scenes", scenes);
}

}  // namespace

Outlines ReadOutlines(std::string_view outlines_xml, std::string_view pieces_xml) {
  Outlines outlines;
  for (int row = 0; row < CD::NUMCLUPDETS; ++row) {
    const auto points = std::span(CD::CLUPDETS[row].points).first(CD::CLUPDETS[row].point_count);
    outlines.CDetPoly[row].assign(points.begin(), points.end());
    outlines.CDetBounds[row] = BoundsOf(points);
  }
  ReadRows(outlines_xml, "world/outlines.xml", ReadDetail, outlines);
  ReadRows(pieces_xml, "world/pieces.xml", ReadPiece, outlines);
  ReportGaps(outlines);
  return outlines;
}

}  // namespace world
