// The rules that the moles and the gallery's targets share: they pop up at random, ever faster, for half a minute.
#pragma once

#include <optional>
#include <span>

namespace game {

enum class PopUp { Down, Rising, Up, Sinking };

// A round goes on this much longer than its clock shows.
inline constexpr float kRoundGrace = 0.5f;
inline constexpr int kClockTickSound = 23;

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
