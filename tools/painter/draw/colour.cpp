// Parses colours and writes gradients.
#include "painter/draw/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace painter {
namespace {

// Turns colour expressions into RGB values and writes them out as SVG gradients. A Palette
// resolves names and hex codes, then applies the shades and mixtures that follow them in the text.
// Gradient takes such a colour and a named shading, whose stops say how much lighter, darker or
// more transparent the colour is at each offset. An unknown colour or shading, or a missing
// number, throws.
struct Stop {
  double offset, shade, opacity = 1;
};

// geometry holds further attributes for the element, and is empty where SVG's defaults will do.
struct Shading {
  std::string_view name, element, geometry;
  std::vector<Stop> stops;
};

const Shading& FindShading(std::string_view name) {
  constexpr std::string_view kLinear = "linearGradient", kRadial = "radialGradient";
  static const std::vector<Stop> kFade{{0, 0, 1}, {0.45, 0, 0.38}, {1, 0, 0}};
  static const std::vector<Stop> kRound{{0, -22}, {0.28, 26}, {0.55, 0}, {1, -48}};
  // Static, so the reference that is answered stays valid after the call.
  static const std::vector<Shading> kShadings{
      {"v", kLinear, R"(x2=".25" y2="1")", {{0, 12}, {0.45, 0}, {1, -26}}},
      {"icon", kRadial, R"(cx=".32" cy=".2" r=".95")", {{0, 24}, {0.45, 0}, {1, -42}}},
      {"h", kLinear, "", kRound},
      {"p", kLinear, R"(x2="0" y2="1")", kRound},
      {"r", kRadial, R"(cx=".36" cy=".3" r=".75")", {{0, 36}, {0.45, 0}, {1, -48}}},
      {"m", kLinear, R"(x2="1" y2="1")", {{0, 10}, {0.25, 48}, {0.45, -8}, {0.7, 14}, {1, -45}}},
      {"lit", kRadial, R"(cy=".65" r=".75")", {{0, 65}, {0.55, 5}, {1, -22}}},
      {"glow", kRadial, "", {{0, 0, 1}, {0.2, 0, 0.62}, {0.45, 0, 0.26}, {0.72, 0, 0.07}, {1, 0, 0}}},
      {"soft", kRadial, "", {{0, 0, 1}, {0.4, 0, 0.8}, {0.75, 0, 0.25}, {1, 0, 0}}},
      {"rim", kRadial, R"(r=".72")", {{0.45, 0, 0}, {0.75, 0, 0.35}, {1, 0, 1}}},
      {"band", kLinear, R"(x2="0" y2="1")", {{0, 0, 0}, {0.2, 0, 0.3}, {0.5, 0, 1}, {0.8, 0, 0.3}, {1, 0, 0}}},
      {"down", kLinear, R"(x2="0" y2="1")", kFade},
      {"up", kLinear, R"(y1="1" x2="0")", kFade},
      {"right", kLinear, "", kFade},
      {"left", kLinear, R"(x1="1" x2="0")", kFade},
  };
  const auto found = std::ranges::find(kShadings, name, &Shading::name);
  if (found == kShadings.end()) throw std::runtime_error(fmt::format("unknown shading ':{}'", name));
  return *found;
}

// Reads a number off the front and leaves the rest: from "12~#fff" it takes 12 and leaves "~#fff".
double TakeNumber(std::string_view& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc()) throw std::runtime_error(fmt::format("a colour needs a number before '{}'", text));
  text = {end, text.end()};
  return value;
}

}  // namespace

Colour Colour::Mixed(const Colour& other, double percent) const {
  // The clamp keeps the result between the two colours even when the percentage is beyond 0 to
  // 100.
  const double share = std::clamp(percent / 100, 0.0, 1.0);
  return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share)};
}

// Negative values mix in a dark violet. Positive ones multiply the channels first and then mix in
// a warm white, by a share that grows faster than the percentage: 26 gives a gain of 1.2 and a
// share of about 14.5 percent. Zero leaves the colour as it is.
Colour Colour::Shaded(double percent) const {
  if (percent < 0) return Mixed({12, 7, 22}, -percent);
  const double gain = 1 + percent / 130;
  const Colour brighter{std::min(255.0, r * gain), std::min(255.0, g * gain), std::min(255.0, b * gain)};
  return brighter.Mixed({255, 244, 214}, percent * (0.4 + percent * 0.006));
}

std::string Colour::Hex() const {
  return fmt::format("#{:02x}{:02x}{:02x}", std::lround(r), std::lround(g), std::lround(b));
}

bool Palette::Add(const std::string& name, std::string_view colour) {
  // A name that is already taken keeps its colour, and the answer is false. The text is parsed in
  // either case, so it can refer to names added earlier, and bad text throws even for a taken
  // name.
  return colours_.emplace(name, Parse(colour)).second;
}

Colour Palette::TakeBase(std::string_view& text) const {
  // The name ends at the first operator, so a name that contains one of these characters cannot be
  // looked up.
  const std::string_view name = text.substr(0, text.find_first_of("+-~*"));
  text.remove_prefix(name.size());
  if (const auto found = colours_.find(name); found != colours_.end()) return found->second;
  unsigned bits = 0;
  // The end must be reached, or a stray character after some valid digits would pass.
  if (name.starts_with('#') && std::from_chars(name.begin() + 1, name.end(), bits, 16).ptr == name.end()) {
    // A short code doubles its digits, which is a factor of 17: #f80 becomes 255, 136, 0.
    if (name.size() == 4) return {17.0 * (bits >> 8), 17.0 * (bits >> 4 & 15), 17.0 * (bits & 15)};
    if (name.size() == 7) return {1.0 * (bits >> 16), 1.0 * (bits >> 8 & 255), 1.0 * (bits & 255)};
  }
  throw std::runtime_error(fmt::format("unknown colour '{}'", name));
}

Colour Palette::Parse(std::string_view text) const {
  Colour colour = TakeBase(text);
  // Operations apply strictly from left to right: "red+20~blue*25" lightens red by 20 and then
  // mixes in 25 percent of blue. The second colour is a plain base, so a shade written after it
  // applies to the mixture.
  while (!text.empty()) {
    const char operation = text.front();
    text.remove_prefix(1);
    if (operation == '~') {
      const Colour other = TakeBase(text);
      const bool has_share = text.starts_with('*');
      // Removes one character if the star is there and none otherwise.
      text.remove_prefix(has_share);
      colour = colour.Mixed(other, has_share ? TakeNumber(text) : 50);
    } else {
      colour = colour.Shaded(operation == '-' ? -TakeNumber(text) : TakeNumber(text));
    }
  }
  return colour;
}

bool IsSolidShading(std::string_view shading) {
  // Solid means that no stop lets the background through: "v" is solid, while "glow" fades to
  // nothing.
  return std::ranges::all_of(FindShading(shading).stops, [](const Stop& stop) { return stop.opacity == 1; });
}

std::string Gradient(std::string_view id, const Colour& colour, std::string_view shading) {
  const Shading& found = FindShading(shading);
  std::string svg = fmt::format(R"(<{} id="{}" {}>)", found.element, id, found.geometry);
  for (const Stop& stop : found.stops) {
    // The shade is worked into the stop's colour here, so the SVG carries finished hex values.
    svg += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", stop.offset,
                       colour.Shaded(stop.shade).Hex(), stop.opacity);
  }
  return svg + fmt::format("</{}>", found.element);
}

}  // namespace painter
