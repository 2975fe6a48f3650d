// Composes previews at single resolution.
#include "painter/preview.h"

#include <algorithm>

#include <fmt/format.h>

#include "painter/draw/expander.h"
#include "painter/pack.h"
#include "painter/render/encode.h"
#include "world/details.h"

namespace painter {
namespace {

// Renders plans into captioned tiles and packs them into one contact sheet, with a separate
// picture of the place as at a new game. For each plan, Previewer goes through the pictures first,
// because AddView stores the bare backdrops that AddClip later lays behind its frames. German
// variants are left out throughout. The tiles of all plans gather in one list before ContactSheet
// arranges them.
constexpr int kSheetWidth = 2064, kGap = 4, kCaption = 16, kClipFrames = 4;
constexpr double kClipTile = 250;

struct Tile {
  std::string caption;
  Image image;
};

std::string Label(Vec at, const std::string& text, std::string_view colour) {
  return fmt::format(R"(<text x="{}" y="{}" font-family="DejaVu Sans" font-size="13" fill="{}" stroke="#000" )"
                     R"(stroke-width="3" paint-order="stroke">{}</text>)",
                     at.x, at.y, colour, Escaped(text));
}

std::string Marked(int row, std::span<const world::Point> outline) {
  std::string points;
  for (const world::Point point : outline) points += fmt::format("{},{} ", point.x, point.y);
  const world::Bounds bounds = world::BoundsOf(outline);
  // Staggers the numbers of neighbouring rows by 0, 12 or 24, so that labels of outlines close
  // together overlap less; row 7 is moved down by 12.
  return fmt::format(R"(<polygon points="{}" fill="none" stroke="#4f8"/>)", points) +
         Label({bounds.mean_x - 10, bounds.mean_y + row % 3 * 12.0}, std::to_string(row), "#4f8");
}

bool IsVariant(const Use& use) { return use.name.ends_with("_de"); }

class Previewer {
 public:
  explicit Previewer(const Plan& plan) : plan_(plan) {}

  // Answers the place as at a new game, if the plan has one.
  Image AddTiles(std::vector<Tile>& tiles) {
    Image place;
    for (const auto& [use, picture] : plan_.pictures) {
      if (IsVariant(use) || use.name.find("HOF") != std::string::npos) continue;
      if (use.role == Use::kBackdrop) {
        Image fresh = AddView(use.name, picture, tiles);
        // The first backdrop is the place that gets its own file; later ones appear only as tiles.
        if (place.pixels.empty()) place = std::move(fresh);
      } else if (use.role == Use::kOther) {
        Picture single = picture;
        // Shrinks a wide sheet to the contact sheet's width and never enlarges: 10 columns of
        // width 300 give 2064 / 3000, or about 0.69.
        single.scale = std::min(1.0, kSheetWidth / (picture.box.w * picture.columns));
        tiles.push_back({use.name, single.Render()});
      }
    }
    for (const auto& [use, clip] : plan_.clips) {
      if (!IsVariant(use)) AddClip(use, clip, tiles);
    }
    return place;
  }

 private:
  Image AddView(const std::string& name, const Picture& backdrop, std::vector<Tile>& tiles) {
    Image fresh = backdrop.RenderFrame(0, 1), all = fresh;
    // Stored before anything is drawn over it, so clips are previewed on the bare backdrop.
    backdrops_[name] = fresh;
    // The map sorts by name, which fixes the order in which overlays cover each other whatever
    // their order in the plan.
    std::map<std::string, const PlannedPicture*> in_row_order;
    for (const PlannedPicture& planned : plan_.pictures) {
      if (planned.use.view == name && !IsVariant(planned.use)) in_row_order[planned.use.name] = &planned;
    }
    std::string marks;
    for (const auto& [overlay_name, planned] : in_row_order) {
      // Overlays all go into `all`, but other pictures lying over this view only if they are shown
      // at a new game.
      if (planned->use.role != Use::kOverlay && !planned->use.shown) continue;
      const Box& box = planned->picture.box;
      const Image image = planned->picture.RenderFrame(0, 1);
      if (planned->use.shown) fresh.Draw(image, box);
      all.Draw(image, box);
      marks += fmt::format(
                   R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#f6c" stroke-dasharray="3 5"/>)",
                   box.x, box.y, box.w, box.h) +
               Label({box.x + 2, box.y + 13}, overlay_name.substr(overlay_name.size() - 3), "#f9d");
    }
    for (const auto& [use, clip] : plan_.clips) {
      if (use.view == name && use.shown && !IsVariant(use)) fresh.Draw(ClipRenderer(clip).Render(0), clip.box);
    }
    const bool is_closeup = name.starts_with("clup/");
    for (int row = 0; row < world::LD::NUMLOCDETS; ++row) {
      if (!is_closeup && plan_.outlines.contains(row)) marks += Marked(row, plan_.outlines.at(row));
    }
    for (int row = 0; const auto& detail : world::CD::CLUPDETS) {
      if (name == fmt::format("clup/CBG{:03}", detail.closeup))
        marks += Marked(row, std::span(detail.points).first(detail.point_count));
      ++row;
    }
    // Marks are drawn last, so that no overlay hides them.
    all.DrawSvg(marks, backdrop.box);
    tiles.push_back({name + " with every overlay", all});
    if (is_closeup) tiles.push_back({name + " at a new game", fresh});
    return fresh;
  }

  void AddClip(const Use& use, const Clip& clip, std::vector<Tile>& tiles) {
    ClipRenderer renderer(clip);
    const double scale = std::min(1.0, kClipTile / std::max(clip.box.w, clip.box.h));
    const int count =
        use.name.starts_with("lv") ? 2 : std::max<int>(kClipFrames, 2 * static_cast<int>(clip.shots.size()));
    for (int i = 0; i < count; ++i) {
      // Takes the middle of each of `count` equal parts: 48 frames and a count of 4 give frames 6,
      // 18, 30 and 42.
      const int frame = (2 * i + 1) * clip.frames / (2 * count);
      Image tile(clip.box, scale);
      if (const auto behind = backdrops_.find(use.view); behind != backdrops_.end()) {
        // Shifts the whole backdrop so that the part under the clip fills the tile: a clip at 200
        // 100 and a scale of 0.5 moves it by -100 -50.
        tile.Draw(behind->second, {-clip.box.x * scale, -clip.box.y * scale, behind->second.width * scale,
                                   behind->second.height * scale});
      }
      tile.Draw(renderer.Render(frame), {0, 0, 1.0 * tile.width, 1.0 * tile.height});
      tiles.push_back({fmt::format("{} {:.1f}s", use.name, 1.0 * frame / clip.fps), std::move(tile)});
    }
  }

  const Plan& plan_;
  std::map<std::string, Image> backdrops_;
};

Image ContactSheet(const std::vector<Tile>& tiles) {
  std::vector<Vec> places;
  int x = 0, y = 0, bottom = 0, right = 0;
  for (const Tile& tile : tiles) {
    // A tile that would pass the right edge starts a new row below the lowest tile so far. Widths
    // of 1000, 1000 and 500 put the third on a new row, as 2008 + 500 exceeds 2064. The test of x
    // lets a tile wider than the sheet stay at the start of its row.
    if (x > 0 && x + tile.image.width > kSheetWidth) x = 0, y = bottom;
    places.push_back({1.0 * x, 1.0 * y + kCaption});
    // Even a narrow image takes 100 pixels, to leave room for its caption.
    x += std::max(tile.image.width, 100) + kGap;
    right = std::max(right, x);
    bottom = std::max(bottom, y + kCaption + tile.image.height + kGap);
  }
  Image sheet(right, bottom);
  std::ranges::fill(sheet.pixels, 0xff34323c);
  std::string captions;
  for (size_t i = 0; i < tiles.size(); ++i) {
    sheet.Draw(tiles[i].image, places[i].x, places[i].y);
    captions += Label({places[i].x + 2, places[i].y - 4}, tiles[i].caption, "#ddd");
  }
  sheet.DrawSvg(captions, {0, 0, 1.0 * right, 1.0 * bottom});
  return sheet;
}

}  // namespace

void WritePreview(const std::vector<const Plan*>& plans, const std::filesystem::path& folder, const std::string& name) {
  std::vector<Tile> tiles;
  for (const Plan* plan : plans) {
    // A plan without a backdrop gives an empty image and so no file of its own, yet its tiles
    // still join the sheet.
    const Image place = Previewer(*plan).AddTiles(tiles);
    if (!place.pixels.empty()) WriteFile(folder / (name + ".png"), EncodePng(place));
  }
  if (!tiles.empty()) WriteFile(folder / (name + "-all.png"), EncodePng(ContactSheet(tiles)));
}

}  // namespace painter
