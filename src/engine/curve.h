// A value that runs through keys.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// Written "time: value; time: value", in rising time; a lone value needs no time. A value is up to four numbers (one
// number stands for all four), a colour, true or false. Between keys it is linear; outside them it holds.
struct Curve {
  struct Key {
    float time = 0;
    glm::vec4 value{0};
  };
  enum class Ease { Linear, Smooth, In, Out, Step };

  // 0 without keys.
  glm::vec4 Sample(float time, Ease ease = Ease::Linear) const;
  float Evaluate(float time) const { return Sample(time).x; }
  float length() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Key> keys;
};

void Parse(std::string_view text, Curve& value);

}  // namespace engine
