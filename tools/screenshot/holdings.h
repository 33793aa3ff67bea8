#pragma once
// The player's holdings in the middle of a career, for the pictures of the
// company and system management screens: a new world two years on with a company
// at the ship's place, and an own faction of three systems.

// A farm on Hope Prime at level 3 with orders ticked and money on its
// account; in debt, a mine on Moor at level 1 with its debts.
void SetUpCompanySample(bool inDebt);

// The player's own faction holding Hope, Carse and Sirius, the ship at Hope:
// a defence upgrade under way and a full treasury; in debt, the ship at Sirius,
// deep in public debts at high taxes.
void SetUpOwnSystemSample(bool inDebt);

// The first pirate hideout of the galaxy, known, with the ship there: on offer
// to a player who can buy it; owned, with debts and a smuggling order running.
void SetUpHideoutSample(bool owned);
