// The part of the world that belongs with the pictures: the outlines of the details and the hidden objects' places.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "world/details.h"
#include "world/hidden_objects.h"
#include "world/point.h"

namespace world {

struct PieceRect {
  float width = 0, height = 0;
  float x = 0, y = 0;  // the upper-left corner in the scene
};

struct Piece {
  PieceRect found;   // the picture that flies to the list
  PieceRect hidden;  // the picture that lies in the scene
};

// A row that the pack lacks or has wrong stays empty: such a detail cannot be clicked, and such an object has no size.
struct Outlines {
  std::array<std::vector<Point>, LD::NUMLOCDETS> LDetPoly;
  std::array<std::vector<Point>, CD::NUMCLUPDETS> CDetPoly;
  std::array<Bounds, LD::NUMLOCDETS> LDetBounds;
  std::array<Bounds, CD::NUMCLUPDETS> CDetBounds;
  std::array<std::array<Piece, HOS::MAXHO>, HOS::NUMHOS> HOSPIECES;
};

// Takes the texts of the pack's "world/outlines" and "world/pieces"; logs what is wrong with them.
Outlines ReadOutlines(std::string_view outlines_xml, std::string_view pieces_xml);

}  // namespace world
