# A courier with a broken drive on Hope Prime. Shows a paid answer, a chained
# step, cargo, cash and experience outcomes, and a last step due elsewhere.
story: 1
home: Hope / Hope Prime
title: The Stranded Courier

step: 1
trigger: explore
picture: story_courier
tag: courier-1
text: Behind the grain silos of the spaceport you find a battered courier ship with its drive
  coil burnt out. Its young pilot is close to tears: without a new coil his cargo of supplies
  will rot on the landing field, and the part costs more than he has.
answer1: Buy him a drive coil
price: 1500
next1: 2
outcome1: Experience param=4
answer2: Wish him luck
next2: 0

step: 2
trigger: chained
picture: story_courier
tag: courier-2
text: The coil is fitted within the hour and the drive hums again. The pilot shakes your hand
  and insists on paying you back, either with part of his cargo or with the little money he has.
answer1: Take some supplies
next1: 3
outcome1: CargoGain amount=10 param=1
answer2: Take the credits
next2: 3
outcome2: Cash amount=2500

step: 3
trigger: arrival
at: Hope / New Light
picture: story_courier
tag: courier-3
text: As you approach New Light, the courier hails you once more. "I owe you more than a few
  crates," he says. "The smugglers of this system hide among the comets. I can send you their
  coordinates."
answer1: Send them over
next1: end
outcome1: RevealHideout
answer2: Keep out of it
next2: end
outcome2: Experience param=4
