// The rules that the moles and the gallery's targets share: they pop up at random, ever faster, for half a minute.
#pragma once

#include <optional>
#include <span>

namespace game {

class Script;

enum class PopUp { Down, Rising, Up, Sinking };

// Their comings and goings are heard at this share of the effects volume.
inline constexpr float kPopUpVolume = 1.f / 3;

// One frame of a round of `length` seconds, which ticks as each second passes. False when the time is up.
bool RunRoundClock(Script& s, float& elapsed, float length);

// One that is down, by chance if possible; none when all are busy.
std::optional<int> PickPopUp(std::span<const PopUp> states);
// The time until the next one, `elapsed` seconds into the round.
float PopUpInterval(float first_interval, float elapsed);
// How long one stays up; every lost round makes it easier.
float PopUpStay(float first_stay, float elapsed, int rounds_lost);
// One frame in the life of one of them. True when it has to start sinking now.
bool AdvancePopUp(PopUp& state, float& timer, bool under_way, float stay, float dt);
void CountLostRound(int& rounds_lost);

}  // namespace game
