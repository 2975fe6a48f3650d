// Echo, loops, loudness and endings.
#include "painter/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace painter::sound {
namespace {

// Works on whole stereo sounds in place: adds a room's echo, removes low frequencies, folds a tail
// over a loop's start, sets the level and trims the end. Room is built from these ring buffers,
// whose oldest value must be read with out before Push overwrites it. AddEcho lengthens a sound,
// and CloseLoop can fold that length back. Both change the peak, so SetLevel's limit holds only if
// it runs after them.
class Delay {
 public:
  explicit Delay(size_t frames) : line_(frames) {}

  float out() const { return line_[place_]; }
  void Push(float in) {
    line_[place_] = in;
    if (++place_ == line_.size()) place_ = 0;
  }

 private:
  std::vector<float> line_;
  size_t place_ = 0;
};

// Eight delays that feed one another through a reflection, behind three all-pass stages that smear the first echoes.
class Room {
 public:
  explicit Room(double seconds) {
    for (const size_t frames : {1009, 1249, 1481, 1733, 2053, 2381, 2741, 3163}) {
      // The loss per pass that brings an echo down to a thousandth after `seconds`. A delay
      // lasting a tenth of that time keeps about 0.5.
      walls_.push_back({Delay(frames), static_cast<float>(std::pow(1e-3, frames / (seconds * kSampleRate)))});
    }
  }

  Frame Echo(float in) {
    for (Delay& stage : diffusers_) {
      const float fed = in + 0.6f * stage.out();
      in = stage.out() - 0.6f * fed;
      // Both lines above need the same old value, so the push comes last.
      stage.Push(fed);
    }
    float sum = 0;
    for (Wall& wall : walls_) {
      // Moves only part of the way to the new value, so high notes die away faster than low ones.
      wall.dulled += 0.55f * (wall.delay.out() * wall.kept - wall.dulled);
      sum += wall.dulled;
    }
    Frame out{};
    for (size_t i = 0; i < walls_.size(); ++i) {
      // Taking off twice the mean mixes the walls without adding energy. It needs the finished
      // sum, hence the second loop.
      walls_[i].delay.Push(in + walls_[i].dulled - sum * 2 / walls_.size());
      out[i % 2] += (i & 2 ? -0.5f : 0.5f) * walls_[i].dulled;
    }
    return out;
  }

 private:
  struct Wall {
    Delay delay;
    float kept;
    float dulled = 0;
  };

  std::array<Delay, 3> diffusers_ = {Delay(149), Delay(347), Delay(557)};
  std::vector<Wall> walls_;
};

float Peak(const Frame& frame) { return std::max(std::abs(frame[0]), std::abs(frame[1])); }

void HighPass(Samples& samples, double frequency) {
  const double share = 1 - std::exp(-2 * std::numbers::pi * frequency / kSampleRate);
  double low[2] = {};
  for (Frame& frame : samples) {
    // `low` follows the slow part of the signal, and what is left after subtracting it is the high
    // part.
    for (const int side : {0, 1}) frame[side] -= static_cast<float>(low[side] += share * (frame[side] - low[side]));
  }
}

// The ear makes little of the bass, and so does this.
double Loudness(Samples samples) {
  HighPass(samples, 150);
  const size_t window = FrameCount(0.2);
  const auto power = [&](size_t i) { return (samples[i][0] * samples[i][0] + samples[i][1] * samples[i][1]) / 2.0; };
  double sum = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A running sum: each step adds the newest frame and drops the one that left the window.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, sum);
  }
  // Divides by the full window even for a shorter sound, which therefore counts as quieter.
  return std::sqrt(most / window);
}

}  // namespace

void AddEcho(Samples& samples, double share, double seconds) {
  samples.resize(samples.size() + FrameCount(seconds));
  Room room(seconds);
  for (Frame& frame : samples) {
    const Frame echo = room.Echo((frame[0] + frame[1]) / 2);
    for (const int side : {0, 1}) frame[side] += static_cast<float>(share) * echo[side];
  }
}

void CutRumble(Samples& samples) { HighPass(samples, 30); }

void CloseLoop(Samples& samples, double seconds) {
  const size_t count = FrameCount(seconds);
  for (size_t i = count; i < samples.size(); ++i) {
    // The remainder lets a tail longer than the loop wrap repeatedly: with 100 frames, frame 250
    // lands on 50.
    for (const int side : {0, 1}) samples[i % count][side] += samples[i][side];
  }
  samples.resize(count);
}

void SetLevel(Samples& samples, double decibels) {
  float peak = 0;
  for (const Frame& frame : samples) peak = std::max(peak, Peak(frame));
  // Silence has no loudness to divide by.
  if (peak == 0) return;
  // For -20 dB the target is 0.1; a loudness of 0.05 asks for a gain of 2, but a peak of 0.4
  // allows only 1.25.
  const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20) / Loudness(samples)), kHighestPeak / peak);
  for (Frame& frame : samples) frame = {frame[0] * gain, frame[1] * gain};
}

void TrimTail(Samples& samples) {
  constexpr float kInaudible = 0.001f;
  const size_t fade = FrameCount(0.05);
  size_t audible = samples.size();
  while (audible > 0 && Peak(samples[audible - 1]) < kInaudible) --audible;
  // The fade falls on the frames after the last audible one, and this lengthens the sound if too
  // few are there.
  samples.resize(audible + fade);
  for (size_t i = 0; i < fade; ++i) {
    // Counts back from the end, so the very last frame is multiplied by zero.
    for (float& sample : samples[samples.size() - 1 - i]) sample *= static_cast<float>(i) / fade;
  }
}

}  // namespace painter::sound
