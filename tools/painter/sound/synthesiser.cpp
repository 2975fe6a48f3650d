// Plays a recipe into samples: tones from wave tables, noises through a resonant filter.
#include "painter/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "painter/sound/mastering.h"

namespace painter::sound {
namespace {

// Adds up a recipe's layers into one stereo buffer and then masters the result. Performance walks
// the tree of layers, turning each repeat and note into a Stroke that combines the placings above
// it, until it reaches a tone or a noise. Fitted then settles the contour for that stroke, and
// Sound mixes in the wave or the filtered noise in short blocks. Randomness comes from one Chance
// seeded with the recipe's name, so the order in which it is drawn from is part of the sound.
constexpr double kPi = std::numbers::pi;
constexpr double kHighestFrequency = 14000;
constexpr double kBedOverlap = 1;
constexpr double kAudibleDecays = 7;  // e^-7 is -60 dB
// Pitch and loudness are worked out once for this many samples, and the loudness is ramped between.
constexpr size_t kBlock = 16;

// One sounding of a layer: what the layers above it and its own placing add up to.
struct Stroke {
  double at = 0;
  double gain = 1;
  double pitch = 1;
  double pan = 0;
  double length = 0.5;
};

class WaveTable {
 public:
  WaveTable(const Tone& tone, double frequency) {
    // Harmonics above 14000 Hz are left out, well below the limit of 22050 Hz at this sample rate.
    // At 440 Hz, 14000 / 440 leaves 31 of them; the cap of 48 matters below about 292 Hz.
    const int harmonics =
        tone.wave == Tone::Wave::Sine ? 1 : std::min(static_cast<int>(kHighestFrequency / frequency), 48);
    for (int n = 1; n <= harmonics; ++n) {
      if (n % 2 == 0 && tone.wave != Tone::Wave::Saw) continue;
      // Strength falls as 1/n² for a triangle and as 1/n for a square or saw. The last factor
      // halves the harmonic at n = bright and cuts those above it ever more steeply.
      const double gain = (tone.wave == Tone::Wave::Triangle ? 1.0 / n : 1.0) / n / (1 + std::pow(n / tone.bright, 3));
      for (size_t i = 0; i <= kSize; ++i) table_[i] += gain * std::sin(2 * kPi * n * i / kSize);
    }
  }

  // Needs a phase from 0 up to, but not including, 1. The table's extra last entry closes the
  // cycle, so i + 1 stays inside it without wrapping.
  double At(double phase) const {
    const double place = phase * kSize;
    const auto i = static_cast<size_t>(place);
    return table_[i] + (table_[i + 1] - table_[i]) * (place - i);
  }

 private:
  static constexpr size_t kSize = 1024;
  std::array<double, kSize + 1> table_{};
};

// A state-variable filter in its trapezoidal form, which stays stable however fast it is swept.
class ResonantFilter {
 public:
  ResonantFilter(Noise::Filter kind, double q) : kind_(kind), damping_(1 / q) {}

  // Leaves band_ and low_ alone, so a sweep goes on without a break. It must run before the first
  // Pass, because slope_ starts at 0. The clamp keeps the tangent away from its pole at 22050 Hz
  // and the share passed above zero.
  void Tune(double frequency) {
    frequency = std::clamp(frequency, 20.0, kHighestFrequency);
    slope_ = std::tan(kPi * frequency / kSampleRate);
    // Whatever share of the noise gets through, it comes out about as loud as a tone.
    const double passed = kind_ == Noise::Filter::High ? kSampleRate / 2.0 - frequency : frequency / damping_ * kPi / 2;
    // For a band at 1000 Hz with q 1, about 1571 of 22050 Hz pass, so the makeup is 0.7 *
    // sqrt(14.04), about 2.62.
    makeup_ = 0.7 * std::sqrt(kSampleRate / 2.0 / passed);
  }

  // The three outputs depend on each other within a sample, so high is solved first from the old
  // state. band_ and low_ hold the state of the two integrators, not the last outputs.
  double Pass(double in) {
    const double high = (in - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (slope_ + damping_));
    const double band = slope_ * high + band_;
    const double low = slope_ * band + low_;
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return makeup_ * (kind_ == Noise::Filter::Band ? band : kind_ == Noise::Filter::Low ? low : high);
  }

 private:
  Noise::Filter kind_;
  double damping_;
  double slope_ = 0;
  double makeup_ = 1;
  double band_ = 0;
  double low_ = 0;
};

// Glides by equal ratios: from 440 to 880 Hz it is at about 622 halfway, and it stays at the end
// pitch during the release. The length must be set, which Fitted sees to.
double FrequencyAt(const Contour& contour, double time) {
  const double way = *contour.length > 0 ? std::min(time / *contour.length, 1.0) : 0;
  const double glide = contour.glide_to ? std::pow(*contour.glide_to / contour.frequency, way) : 1;
  return contour.frequency * glide * (1 + contour.vibrato * std::sin(2 * kPi * contour.vibrato_rate * time));
}

// Attack and release are quarter sine waves, so that two noises that overlap there keep an even power.
double LoudnessAt(const Contour& contour, double time) {
  double loudness = 1 - contour.tremolo * (0.5 - 0.5 * std::cos(2 * kPi * contour.tremolo_rate * time));
  if (time < contour.attack) loudness *= std::sin(kPi / 2 * time / contour.attack);
  if (contour.decay > 0) loudness *= std::exp(-time / contour.decay);
  if (contour.release > 0 && time > *contour.length) {
    loudness *= std::cos(kPi / 2 * std::min((time - *contour.length) / contour.release, 1.0));
  }
  return loudness;
}

class Performance {
 public:
  explicit Performance(const Recipe& recipe) : loop_(recipe.loop), chance_(recipe.name) {}

  void Play(const std::vector<Layer>& layers, const Stroke& whole) {
    for (const Layer& layer : layers) {
      for (int repeat = 0; repeat < layer.placing.times; ++repeat)
        PlayOnce(layer, Placed(layer.placing, whole, repeat));
    }
  }

  Samples TakeSamples() { return std::move(samples_); }

 private:
  // Times and pans add up, gains and pitches multiply, and a length replaces the one from above.
  // With every=0.5 and fade=0.5, repeat 2 comes 1 s after the first at a quarter of its gain.
  Stroke Placed(const Placing& placing, Stroke stroke, int repeat) {
    stroke.at += placing.at + placing.every * repeat;
    stroke.gain *= placing.gain * std::pow(placing.fade, repeat);
    stroke.pitch *= placing.pitch * std::pow(placing.rise, repeat) * (1 + placing.vary * chance_.Signed());
    stroke.pan += placing.pan;
    stroke.length = placing.length.value_or(stroke.length);
    if (placing.scatter > 0) {
      stroke.at += placing.scatter * chance_.Unit();
      stroke.gain *= 1 - 0.6 * chance_.Unit();
      stroke.pan += 0.5 * chance_.Signed();
    }
    return stroke;
  }

  void PlayOnce(const Layer& layer, const Stroke& stroke) {
    // Picks the Play overload for the source. For a part that is the one for layers, which comes
    // back here with this stroke as the whole.
    const auto play = [&](const Stroke& s) { std::visit([&](const auto& source) { Play(source, s); }, layer.source); };
    if (layer.placing.notes.empty()) play(stroke);
    for (const Note& note : layer.placing.notes) {
      // No player strikes two notes alike.
      const double hesitation = 0.008 * chance_.Unit();
      const double touch = 1 - 0.2 * chance_.Unit();
      // Pitch counts against 440 Hz, so a note at 880 doubles it. With beat at 0.5, a note that
      // starts at beat 4 sounds 2 s in.
      play({.at = stroke.at + note.start * layer.placing.beat + hesitation,
            .gain = stroke.gain * touch,
            .pitch = stroke.pitch * note.frequency / kConcertPitch,
            .pan = stroke.pan,
            .length = note.beats * layer.placing.beat});
    }
  }

  // A rate at which a whole number of cycles fits into the loop.
  double Looping(double rate) const { return loop_ > 0 ? std::max(std::round(rate * loop_), 1.0) / loop_ : rate; }

  Contour Fitted(Contour contour, double pitch, double length) const {
    contour.frequency *= pitch;
    if (contour.glide_to) *contour.glide_to *= pitch;
    if (contour.bed) {
      contour.length = loop_;
      // At 5.1 Hz, a loop of 2.5 s holds 12.75 cycles; rounded to 13, the rate becomes 5.2 Hz and
      // the swing ends where it began.
      contour.vibrato_rate = Looping(contour.vibrato_rate);
      contour.tremolo_rate = Looping(contour.tremolo_rate);
    }
    // From here on the length is set, as FrequencyAt, LoudnessAt and Sound require. A decay of 0.3
    // s gives 2.1 s, whatever the length of the note.
    if (!contour.length) contour.length = contour.decay > 0 ? contour.decay * kAudibleDecays : length;
    return contour;
  }

  void Play(const Tone& tone, const Stroke& stroke) {
    for (const Partial& partial : tone.partials) {
      Contour contour = tone.contour;
      // Has to come before Fitted, which works out the length from the decay. A ratio of 4 with
      // damp 0.7 divides the decay by about 2.64; ratios below 1 leave it as it is.
      contour.decay /= std::pow(std::max(partial.ratio, 1.0), tone.damp);
      contour = Fitted(contour, stroke.pitch * partial.ratio, stroke.length);
      if (contour.frequency > kHighestFrequency) continue;
      if (contour.bed) {
        contour.frequency = Looping(contour.frequency);
        contour.attack = contour.release = 0;
      }
      const WaveTable wave(tone, contour.frequency);
      double phase = 0;
      double step = 0;
      Sound(
          contour, stroke, [&](double frequency) { step = frequency / kSampleRate; },
          [&] {
            phase += step;
            phase -= std::floor(phase);
            return partial.gain * wave.At(phase);
          });
    }
  }

  void Play(const Noise& noise, const Stroke& stroke) {
    Contour contour = Fitted(noise.contour, stroke.pitch, stroke.length);
    // Noise has no cycle that could be fitted to the loop as a tone's is. It fades in over a
    // second instead, and fades out over the second past the loop's length.
    if (contour.bed) contour.attack = contour.release = kBedOverlap;
    ResonantFilter filter(noise.filter, noise.q);
    Sound(
        contour, stroke, [&](double frequency) { filter.Tune(frequency); },
        [&] { return filter.Pass(chance_.Signed()); });
  }

  template <class Tune, class Next>
  void Sound(const Contour& contour, const Stroke& stroke, Tune tune, Next next) {
    const size_t first = FrameCount(stroke.at);
    const size_t count = FrameCount(*contour.length + contour.release);
    if (samples_.size() < first + count) samples_.resize(first + count);
    // Pan -1 gives angle 0 and sound on the left only; pan 0 gives both sides about 0.707. The
    // squares of the two gains add up to the same power at each angle.
    const double angle = (std::clamp(stroke.pan, -1.0, 1.0) + 1) * kPi / 4;
    const double left = stroke.gain * std::cos(angle);
    const double right = stroke.gain * std::sin(angle);

    // Loudness is looked up as far as one block past the end and reads the bump after its own,
    // which the extra second and the two spare entries allow for. With rough at 0 the bumps stay 1
    // and nothing is drawn from chance_.
    std::vector<double> bumps(static_cast<size_t>((*contour.length + contour.release + 1) * contour.rough_rate) + 2, 1);
    if (contour.rough > 0) std::ranges::generate(bumps, [&] { return 1 - contour.rough * std::sqrt(chance_.Unit()); });
    const auto loudness_at = [&](size_t frame) {
      const double time = static_cast<double>(frame) / kSampleRate;
      const double place = time * contour.rough_rate;
      const auto bump = static_cast<size_t>(place);
      return LoudnessAt(contour, time) * std::lerp(bumps[bump], bumps[bump + 1], place - bump);
    };

    double loudness = loudness_at(0);
    for (size_t block = 0; block < count; block += kBlock) {
      tune(FrequencyAt(contour, static_cast<double>(block) / kSampleRate));
      // The loudness reached at the end of a block starts the next one, so the ramps join without
      // a step.
      const double ramp = (loudness_at(block + kBlock) - loudness) / kBlock;
      for (size_t i = block; i < std::min(block + kBlock, count); ++i, loudness += ramp) {
        const double value = next() * loudness;
        samples_[first + i][0] += static_cast<float>(value * left);
        samples_[first + i][1] += static_cast<float>(value * right);
      }
    }
  }

  double loop_;
  Chance chance_;
  Samples samples_;
};

}  // namespace

Samples Synthesise(const Recipe& recipe) {
  Performance performance(recipe);
  performance.Play(recipe.layers, Stroke{});
  Samples samples = performance.TakeSamples();

  // The steps share one buffer, so their order matters: the level is set on the sound as the echo
  // and the loop have left it.
  AddEcho(samples, recipe.room, recipe.echo);
  CutRumble(samples);
  if (recipe.loop > 0) CloseLoop(samples, recipe.loop);
  SetLevel(samples, recipe.level);
  if (recipe.loop <= 0) TrimTail(samples);
  return samples;
}

}  // namespace painter::sound
