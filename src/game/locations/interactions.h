// What a click on a spot sets going: the use of an item, a conversation, a look, or a walk.
#pragma once

namespace game {

class GameController;

// Starts the script for item `obj` on detail `ldet` of the open closeup, or else of the location. False, with nothing
// changed, when the item does not work there.
bool CheckForAction(GameController& gc, int obj, int ldet);
void HandleConversation(GameController& gc, int person);

// These take the clicked detail's parameter from `acparam`.
void ExamineObject(GameController& gc);
void WalkThroughExit(GameController& gc);
void LocInaccessible(GameController& gc);

// The back button, in a location.
void WalkBack(GameController& gc);

// Plays the events that wait for the player in some locations. True while one has this frame.
bool RunArrivalEvents(GameController& gc);

}  // namespace game
