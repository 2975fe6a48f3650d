// The notation of sounds, and what the synthesiser makes of it.
#include <gmock/gmock.h>

#include "painter/sound/sound_jobs.h"
#include "painter/sound/synthesiser.h"
#include "support/temp_folder.h"

namespace painter::sound {
namespace {

using testing::HasSubstr;

// Writes sound recipes as text and checks either the samples they yield or the job built from
// them. Play reads and synthesises the first recipe; JobFor stops at the job, whose input text
// decides whether a sound has changed and whose make renders it. Both write the same file, so each
// call replaces the recipe before it.
class SoundTest : public testing::Test {
 protected:
  Job JobFor(std::string_view text) {
    content_.Write("sounds/test.txt", text);
    return SoundJobs(content_.path()).at(0);
  }

  Samples Play(std::string_view text) {
    return Synthesise(ReadRecipes(content_.Write("sounds/test.txt", text).parent_path()).at(0));
  }

  // Counts how often the first channel rises through zero and divides by the time. One rise more
  // or less shifts the result by 1 / (to - from), 1.25 Hz for 0.8 seconds, which sets the
  // tolerances below. The sample after the range is read too, so the range must end before the
  // sound does.
  static double Frequency(const Samples& samples, double from, double to) {
    int rises = 0;
    for (size_t i = FrameCount(from); i < FrameCount(to); ++i) rises += samples[i][0] < 0 && samples[i + 1][0] >= 0;
    return rises / (to - from);
  }

  support::TempFolder content_;
};

TEST_F(SoundTest, NotesAndChordStepsSoundAtTheirPitchAndTime) {
  const Samples samples = Play(R"(part pipe: tone
phrase tune: A3/2 | F#5 |
sound s room=0
  pipe notes=tune beat=.5
  pipe notes="10/1" over="A3m A3" beat=1 at=2)");
  // A3 lasts 2 beats of half a second, and F#5 takes over that length. Step 10 is the third an
  // octave up: C5 over A minor, then C#5 over A major.
  const double expected[] = {220, 739.99, 523.25, 554.37};
  for (int second = 0; second < 4; ++second) {
    EXPECT_NEAR(Frequency(samples, second + 0.1, second + 0.9), expected[second], 1.5) << second;
  }
}

TEST_F(SoundTest, WhatRingsPastALoopsEndIsHeardAtItsStart) {
  const Samples samples = Play("sound s loop=1 room=0: tone f=300 at=.8 len=.6");
  ASSERT_EQ(samples.size(), kSampleRate);
  // The tone lasts from 0.8 to 1.4, so the 0.4 seconds beyond the one-second loop are mixed into
  // its start.
  EXPECT_NEAR(Frequency(samples, 0, 0.4), 300, 3);
  // Neighbouring values at the seam, or the loop would click.
  EXPECT_NEAR(samples.front()[0], samples.back()[0], 0.01);
}

TEST_F(SoundTest, TheSameRecipeGivesTheSameBytesAndAChangedPartIsNoticed) {
  const std::string sound = "sound ui/rain: drop times=9 scatter=.3 vary=.5\n";
  const Job first = JobFor(sound + "part drop: noise decay=.01");
  const Job again = JobFor("part unused: tone\n" + sound + "part drop: noise decay=.01");
  EXPECT_EQ(first.path, "snd/ui/rain.ogg");
  // Neither the order of the definitions nor a part that is not used may change the input.
  EXPECT_EQ(first.input, again.input);
  // Scatter and vary make the drops irregular, yet in the same way each time.
  EXPECT_TRUE(first.make() == again.make());
  // The sound's own line is the same; the change sits in the part it uses.
  EXPECT_NE(first.input, JobFor(sound + "part drop: noise decay=.02").input);
}

TEST_F(SoundTest, MistakesAreToldWithTheirLine) {
  // The first bar sets the length for the rest: C4 D4 makes 2 beats, so a lone E4 in bar 2 is too
  // short.
  const std::pair<const char*, const char*> mistakes[] = {
      {"sound s\n  gong", "test.txt:2: there is no part 'gong'"},
      {"sound s: tone decai=1", "test.txt:1: 'decai' is no setting here"},
      {"sound s: tone f=H4", "'H4' is neither a number nor a note"},
      {"sound s: tone notes=\"C4 D4 | E4 |\"", "bar 2 does not have 2 beats"},
      {"sound s: echo\npart echo: echo", "test.txt:2: this part holds itself"},
      {"sound s: tone\nsound s: noise", "test.txt:2: there is already a sound 's'"},
  };
  for (const auto& [text, message] : mistakes) {
    // Wrapped in a function because the matcher has to make the call itself to catch what it
    // throws.
    const auto read = [this, text = text] { JobFor(text); };
    EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace painter::sound
