// What a sound is made of, as the files in content/sounds describe it (see docs/content.md).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "painter/sound/score.h"

namespace painter::sound {

// How a tone or a noise moves in pitch and loudness. Times are in seconds, frequencies in hertz.
struct Contour {
  double frequency = kConcertPitch;
  std::optional<double> glide_to;
  std::optional<double> length;  // without one, the length of the note or layer that it is part of
  double attack = 0.002;
  double decay = 0;  // the time in which it falls to 1/e; 0 holds
  double release = 0.02;
  double vibrato = 0;  // as a share of the frequency
  double vibrato_rate = 5;
  double tremolo = 0;  // as a share of the loudness
  double tremolo_rate = 5;
  double rough = 0;  // how much the loudness wanders at random
  double rough_rate = 30;
  bool bed = false;  // sounds evenly all the way round a loop
};

struct Partial {
  double ratio = 1;
  double gain = 1;
};

struct Tone {
  enum class Wave { Sine, Triangle, Square, Saw };
  Contour contour;
  Wave wave = Wave::Sine;
  double bright = 6;  // the harmonic above which the wave is dulled
  std::vector<Partial> partials = {{}};
  double damp = 0.7;  // how much faster the high partials die
};

struct Noise {
  enum class Filter { Band, Low, High };
  Contour contour;
  Filter filter = Filter::Band;
  double q = 1;
};

// When, how often and how loud a layer sounds.
struct Placing {
  double at = 0;
  double gain = 1;
  double pitch = 1;
  double pan = 0;
  std::optional<double> length;
  int times = 1;
  double every = 0;
  double scatter = 0;  // each time falls at random within this span, at a random loudness and side
  double vary = 0;     // random change of pitch, as a share
  double fade = 1;     // each repeat's gain against the one before
  double rise = 1;     // each repeat's pitch against the one before
  double beat = 0.5;
  std::vector<Note> notes;
};

struct Layer {
  std::variant<Tone, Noise, std::vector<Layer>> source;
  Placing placing;
};

struct Recipe {
  std::string name;  // the resource's name below snd/
  std::string text;  // every line that it was made from, shared parts included
  std::vector<Layer> layers;
  double loop = 0;     // the loop's length; 0 for a sound that ends
  double level = -24;  // its loudest moment, in decibels below full scale
  double room = 0.12;  // the share of echo
  double echo = 0.6;   // the time in which the echo dies away
};

// Reads every .txt file of the folder. A mistake is a std::runtime_error that names the file and the line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

}  // namespace painter::sound
