// Finding a point to click on.
#include "harness/aim.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "game/game_controller.h"

namespace harness {
namespace {

using engine::Vec2;
using game::GameController;

// A point near `middle` that is good, with a little room on every side.
std::optional<Vec2> SearchOutwards(Vec2 middle, const std::function<bool(Vec2)>& good) {
  // Every one of these offsets must be good too, so a click still hits if its position is rounded
  // or shifted by up to two pixels.
  constexpr std::array<Vec2, 7> kRoom{{{0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 2}, {-2, -2}, {2, -2}, {-2, 2}}};
  // The squares grow by 2, so a point close to the middle is found before one further out.
  for (int reach = 0; reach < 300; reach += 2) {
    for (int down = -reach; down <= reach; down += 2) {
      // The top and bottom rows are walked in full, the rows between only at both ends: with reach
      // 4 those try just -4 and 4. At reach 0 the first case applies, which avoids a stride of 0
      // that would never end.
      const int stride = down == -reach || down == reach ? 2 : 2 * reach;  // round the edge of a square
      for (int across = -reach; across <= reach; across += stride) {
        const Vec2 point = glm::floor(middle) + Vec2(across, down);
        if (std::ranges::all_of(kRoom, [&](Vec2 offset) { return good(point + offset); })) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool DetailIsShown(const GameController& gc, int row) {
  return gc.IsCloseupActive() ? gc.progress.cdetshow[row] : gc.progress.ldetshow[row];
}

bool DetailHolds(const GameController& gc, int row, Vec2 point) {
  const bool in_closeup = gc.IsCloseupActive();
  // Outlines of a closeup are measured from its upper left corner.
  if (in_closeup) point -= gc.closeup.curclupUL;
  return world::PointInPolygon(in_closeup ? gc.outlines.CDetPoly[row] : gc.outlines.LDetPoly[row],
                               {static_cast<int>(point.x), static_cast<int>(point.y)});
}

// The first match in list order wins, and hidden details let the click through to those behind.
// Returns -1 if nothing is hit.
int DetailAt(const GameController& gc, Vec2 point) {
  for (const int row : gc.IsCloseupActive() ? gc.closeup.curclupdetidx : gc.view.curlocdetidx) {
    if (DetailIsShown(gc, row) && DetailHolds(gc, row, point)) return row;
  }
  return -1;
}

Vec2 PointOnDetail(const GameController& gc, int row) {
  const Vec2 middle = gc.IsCloseupActive() ? gc.closeup.DetailCentre(row) : gc.view.DetailCentre(row);
  // Asking DetailAt and not just the outline rejects points where another detail would take the
  // click.
  const auto point = SearchOutwards(middle, [&](Vec2 at) { return DetailAt(gc, at) == row; });
  if (!point) {
    throw std::runtime_error(fmt::format("Detail {} cannot be clicked in location {}, closeup {}", row,
                                         gc.progress.curloc, gc.progress.curclup));
  }
  return *point;
}

Vec2 PointOnObject(const GameController& gc, int object) {
  const auto covers = [&](int n, Vec2 point) {
    const media::Sprite sprite = gc.hidden_objects.HiddenSprite(n);
    return sprite->isEnabled() && game::Pointer::IsOpaqueAt(sprite, point - sprite->m_Pos);
  };
  const auto reaches = [&](Vec2 point) {
    // The lowest numbered object that covers the point gets the click, so the wanted one must not
    // be hidden under an earlier one. Transparent pixels do not count as covered.
    int first = 0;
    while (first < object && !covers(first, point)) ++first;
    return first == object && covers(object, point);
  };
  const media::Sprite sprite = gc.hidden_objects.HiddenSprite(object);
  const auto point = SearchOutwards(sprite->m_Pos + Vec2(sprite->m_Width, sprite->m_Height) / 2.f, reaches);
  if (!point) {
    throw std::runtime_error(fmt::format("Object {} cannot be clicked in scene {}", object, gc.progress.curhos));
  }
  return *point;
}

}  // namespace harness
