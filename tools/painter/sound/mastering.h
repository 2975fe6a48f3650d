// What is done to a whole sound once its layers are played.
#pragma once

#include "painter/sound/samples.h"

namespace painter::sound {

// No sample is louder than this (-6 dB), which leaves room for several sounds at once.
inline constexpr float kHighestPeak = 0.5f;

// Adds `share` of a room whose echo dies away in `seconds`, and lengthens the sound by as much.
void AddEcho(Samples& samples, double share, double seconds);
// Takes out what lies below hearing.
void CutRumble(Samples& samples);
// Lays whatever rings past `seconds` over the beginning, so that the end runs into the start without a seam.
void CloseLoop(Samples& samples, double seconds);
// Brings the loudest fifth of a second to `decibels`, or as near as kHighestPeak allows.
void SetLevel(Samples& samples, double decibels);
// Drops the inaudible end and fades what is left to nothing.
void TrimTail(Samples& samples);

}  // namespace painter::sound
