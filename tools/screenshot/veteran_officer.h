#pragma once
// A Federation officer near the end of a long career, for the career screens'
// samples and figures.

// The career into the game state as it stands: captain's rank, wings, ribbons
// and the silver star, a record of kills and trade, wanted by two powers.
void GiveTheVeteranOfficersCareer();

// A game under way (the mid-game's world) with that career given.
void SetUpVeteranOfficer();
