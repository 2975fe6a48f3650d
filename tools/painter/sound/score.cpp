// Reads tunes and chords.
#include "painter/sound/score.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

namespace painter::sound {
namespace {

// Reads note names, numbers and whole tunes into notes timed in beats. ParseScore feeds the words
// to one ScoreReader, once for each chord, and the reader carries the time, the current note
// length and the bar count from word to word and on into the next chord.
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};

double Transposed(double frequency, int semitones) { return frequency * std::exp2(semitones / 12.0); }

// F#4 is 5 + 1 = 6 semitones above middle C and so 6 - 9 = -3 from the A at 440 Hz, about 370 Hz.
// A lone letter fails the digit test, which keeps size() - 2 from wrapping round.
std::optional<double> NoteFrequency(std::string_view name) {
  const size_t step = name.empty() ? name.npos : std::string_view("CDEFGAB").find(name.front());
  if (step == name.npos || name.back() < '0' || name.back() > '9') return std::nullopt;
  const std::string_view sign = name.substr(1, name.size() - 2);
  if (!sign.empty() && sign != "#" && sign != "b") return std::nullopt;
  const int above_middle_c = kMajorScale[step] + (sign == "#") - (sign == "b") + 12 * (name.back() - '4');
  return Transposed(kConcertPitch, above_middle_c - 9);
}

double ChordTone(std::string_view chord, std::string_view step_text) {
  const bool minor = chord.ends_with('m');
  const double root = ParseNumber(chord.substr(0, chord.size() - minor));
  const int step = static_cast<int>(ParseNumber(step_text)) - 1;
  if (step < 0) throw std::invalid_argument("steps count from 1");
  // The seventh is lowered over both kinds of chord, the third only over minor ones. Step 3 over
  // A2m is 4 - 1 = 3 semitones above 110 Hz, about 130.8 Hz.
  const bool flattened = (minor && step % 7 == 2) || step % 7 == 6;
  return Transposed(root, 12 * (step / 7) + kMajorScale[step % 7] - flattened);
}

class ScoreReader {
 public:
  void Read(std::string_view word, std::string_view chord) {
    if (word == "|") return EndBar();
    if (const size_t slash = word.find('/'); slash != word.npos) {
      beats_ = ParseNumber(word.substr(slash + 1));
      word = word.substr(0, slash);
    }
    if (word != "-") {
      for (const auto piece : std::views::split(word, '+')) {
        const std::string_view name(piece.begin(), piece.end());
        notes_.push_back({now_, beats_, chord.empty() ? ParseNumber(name) : ChordTone(chord, name)});
      }
    }
    now_ += beats_;
  }

  const std::vector<Note>& notes() const { return notes_; }

 private:
  void EndBar() {
    // The first bar sets the length for the rest. The time is compared as a running total, with a
    // little room for rounding in fractional beats.
    if (++bars_ == 1) bar_length_ = now_;
    if (std::abs(now_ - bars_ * bar_length_) > 1e-6) {
      throw std::invalid_argument(fmt::format("bar {} does not have {} beats", bars_, bar_length_));
    }
  }

  std::vector<Note> notes_;
  double now_ = 0;
  double beats_ = 1;
  double bar_length_ = 0;
  int bars_ = 0;
};

}  // namespace

double ParseNumber(std::string_view text) {
  if (const auto frequency = NoteFrequency(text)) return *frequency;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("'{}' is neither a number nor a note", text));
  }
  return value;
}

std::vector<Note> ParseScore(const std::vector<std::string>& words, const std::vector<std::string>& chords) {
  ScoreReader reader;
  // Without chords, a single empty one has the words read once, as notes in their own right.
  for (const std::string& chord : chords.empty() ? std::vector<std::string>{""} : chords) {
    for (const std::string& word : words) reader.Read(word, chord);
  }
  return reader.notes();
}

}  // namespace painter::sound
