// The pack's sounds as the engine decodes them: all there, quiet, and without clicks or seams.
#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "content/shipped_pack.h"
#include "engine/audio.h"
#include "engine/sound_decoder.h"

namespace {

using engine::AudioClip;
using engine::SoundDecoder;

// The left channel, which is as good a witness as the right.
std::vector<float> Decode(const AudioClip& clip) {
  SoundDecoder decoder(clip.file);
  std::vector<float> left;
  std::vector<float> chunk(8192);
  // Read answers how many floats it wrote, over both channels, and 0 at the end, which stops the
  // loop. The last chunk may be partly filled, so just the first count values are used.
  while (const std::size_t count = decoder.Read(chunk)) {
    for (std::size_t i = 0; i < count; i += SoundDecoder::kChannels) left.push_back(chunk[i]);
  }
  return left;
}

// An empty span gives 0.
float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Decides which of two checks a sound gets, so an effect that the game starts to loop must be
// added to this set, or it will be asked to end in silence.
bool Loops(std::string_view name) {
  const std::set<std::string_view> loopedEffects = {"snd/s0030", "snd/s0033", "snd/s0209"};
  return name.starts_with("snd/a") || name.starts_with("snd/m") || name.ends_with("_music") ||
         loopedEffects.contains(name);
}

void ExpectNoSeam(const std::vector<float>& samples) {
  // A twentieth of a second at each end. The sound must be at least that long, since first and
  // last may not reach past the samples.
  constexpr std::size_t kNear = SoundDecoder::kSampleRate / 20;
  const std::span<const float> head = std::span(samples).first(kNear);
  const std::span<const float> tail = std::span(samples).last(kNear);
  // The jump from the last sample back to the first is measured against the steepest step between
  // neighbours near the ends. If that is 0.01, a jump of up to 0.012 passes.
  float steepest = 0;
  for (const auto side : {head, tail}) {
    for (std::size_t i = 1; i < side.size(); ++i) steepest = std::max(steepest, std::abs(side[i] - side[i - 1]));
  }
  // The encoder leaves a little noise at either end.
  EXPECT_LE(std::abs(head.front() - tail.back()), steepest + 0.002F) << "it clicks";
  // The outermost hundredth of a second at each end must reach more than 1% of the sound's peak,
  // or the loop would have a hole at its seam.
  EXPECT_GT(std::min(Peak(head.first(kNear / 5)), Peak(tail.last(kNear / 5))), Peak(samples) / 100) << "it drops out";
}

TEST_F(ShippedPack, HasEveryEffectThatTheGamePlays) {
  constexpr int kLastEffect = 234;
  const std::set<int> neverPlayed = {5,   6,   8,   42,  62,  63,  65,  66,  67,  70,  72,  96,  98,
                                     104, 105, 106, 107, 115, 170, 171, 172, 204, 221, 225, 226, 227};
  for (int effect = 1; effect <= kLastEffect; ++effect) {
    // The comparison works both ways: a missing effect fails, and so does one in the pack that is
    // set down as never played.
    EXPECT_EQ(AudioClip::Load(fmt::format("snd/s{:04}", effect)) == nullptr, neverPlayed.contains(effect)) << effect;
  }
}

TEST_F(ShippedPack, SoundsAreAudibleUnclippedAndEndOrLoopCleanly) {
  const std::vector<std::string> names = engine::Resources::List("snd");
  // With no names the loop below would pass without checking anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::AudioClipPtr clip = AudioClip::Load(name);
    ASSERT_NE(clip, nullptr);
    const std::vector<float> samples = Decode(*clip);
    // The decoded samples of one channel must match the stated length to within one sample.
    EXPECT_NEAR(samples.size(), clip->length * SoundDecoder::kSampleRate, 1) << "the decoder pads or cuts it";
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.02F), testing::Lt(0.6F)));
    if (Loops(name)) {
      ExpectNoSeam(samples);
    } else {
      // A sound that does not loop must have faded out by its last 100 samples, or it would stop
      // with a click.
      EXPECT_LT(Peak(std::span(samples).last(100)), 0.002F);
    }
  }
}

}  // namespace
