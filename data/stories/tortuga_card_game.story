# A game of cards in the pirate hideout of Tortuga. Shows a price taken from
# the net worth and outcomes with a parameter instead of a fixed amount.
story: 1
home: Tortuga / Pirate hideout
title: A Hand of Cards

step: 1
trigger: explore
picture: story_cards
tag: cards-1
text: In the smoky back room of the hideout an old captain with one eye deals cards. "One hand,
  stranger. Put your money on the table, or leave it to the brave."
answer1: Play one hand
price: net worth / 100
next1: 2
answer2: Leave the table
next2: 0

step: 2
trigger: chained
picture: story_cards
tag: cards-2
text: The captain turns his last card and laughs out loud: you have won. He pushes the pot over
  the table and pours two glasses of rum. "Drink with me, or take your money and go."
answer1: Drink with him
next1: end
outcome1: Cash param=3
outcome1: Experience param=3
answer2: Take the money and go
next2: end
outcome2: Cash param=3
outcome2: BackToSpace
