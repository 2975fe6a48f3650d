// The text form of edge widths.
#include "engine/edges.h"

#include "engine/node.h"

namespace engine {

// Fills the four sides from a list of one, two or four numbers, and throws on any other count
// before the value is touched.
void Parse(std::string_view text, Edges& value) {
  std::vector<float> widths;
  Parse(text, widths);
  const std::size_t count = widths.size();
  if (count != 1 && count != 2 && count != 4) {
    throw std::invalid_argument("'" + std::string(text) + "' is not one, two or four numbers");
  }
  // The modulo repeats a short list: 3 and 5 give left 3, bottom 5, right 3, top 5.
  value = {widths[0], widths[1 % count], widths[2 % count], widths[3 % count]};
}

}  // namespace engine
