# A dock foreman on Murmansk who buys rum. Shows the goods conditions with an
# alternative step, a sale, a fight and a story that waits for a return visit.
story: 1
home: New Moscow / Murmansk
title: The Dock Foreman

step: 1
trigger: landing
condition: has 5 good 13
picture: story_dockyard
tag: foreman-1
text: A foreman in a greasy coat waits for you at the foot of the ramp. "I smell rum on your
  ship," he whispers. "Five crates, and I pay the local price. No questions, no customs."
answer1: Sell him five crates
next1: 3
outcome1: SellGood amount=5 param=13
answer2: Report him to the guards
next2: 3
outcome2: Encounter param=1

step: 2
trigger: landing
condition: lacks 5 good 13
picture: story_dockyard
tag: foreman-2
text: A foreman in a greasy coat looks over your cargo bay and shakes his head. "Nothing for me.
  Come back with five crates of rum and we will do business."
answer1: Maybe next time
next1: 0

step: 3
trigger: leave
picture: story_dockyard
tag: foreman-3
text: On your way back to the ship the foreman catches up with you. "The docks talk," he says.
  "If you keep your mouth shut, the traders of Murmansk will remember your name."
answer1: Shake his hand
next1: end
outcome1: GovernorPopularity
answer2: Walk on
next2: end
