// The notation of tunes and chords in sound recipes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace painter::sound {

// The A above middle C. An instrument is described at this pitch and played at any other.
inline constexpr double kConcertPitch = 440;

struct Note {
  double start = 0;  // in beats
  double beats = 1;
  double frequency = kConcertPitch;
};

// A decimal number, or a note's name such as "F#4" for its frequency. Anything else is a std::invalid_argument.
double ParseNumber(std::string_view text);

// Words are notes ("C5"), notes together ("C4+E4"), rests ("-") or bar lines ("|"); "/2" after one sets the beats of
// it and of those that follow. With `chords` ("A2m", "F2" ...) the words are steps above the root (1, 3, 5, 7, 8,
// 10 ...) and are played once over each chord. Bars of unequal length are a std::invalid_argument.
std::vector<Note> ParseScore(const std::vector<std::string>& words, const std::vector<std::string>& chords);

}  // namespace painter::sound
