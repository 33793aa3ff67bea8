#pragma once
// The rounds of a ship fight: the player's turn, the enemy's scripted turn and
// the end of the round.

#include <cstdint>

// Uses the ability in a bar slot (1 to 19) of the player; nothing during the
// enemy's turn or once the fight is over.
void UsePlayerAbility(std::int32_t slot);
// Ends the player's turn and runs the enemy's (declared in combat_services.h:
// StartEnemyTurn). Does nothing once the fight is over.

// What the enemy's script did in one pass.
enum class EnemyScriptResult {
  Waiting,   // paused on a message; the enemy message timer resumes it
  Finished,  // ran through; the round has ended
  Idle,      // nothing to do: not the enemy's turn, or the fight is over
};

// Runs the enemy's script from the first step not yet done.
EnemyScriptResult RunEnemyTurnScript();
// The enemy message timer's event: clears the enemy's waiting flag and goes on
// with its script. Does nothing once the fight is over or outside its turn.
EnemyScriptResult ResumeEnemyTurn();
// Whether the enemy's turn is running (the player's action points are -100).
bool IsEnemyTurn();

// The enemy's own actions, which the script calls with an ability of its list:
// ResolveEnemyCombatAction (combat/enemy_actions.h); tests may put their own in
// its place. An action that shows its message sets the enemy's ScriptWaiting to 1.
extern void (*EnemyCombatAction)(std::int32_t ability);
