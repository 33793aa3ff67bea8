#pragma once
// The defenders an area of the boarded enemy ship draws from the enemy's crew.

// Fills the enemy's area defenders (crewmen, or pirates when it has no
// crewmen; marines; droids) with a quarter of each reserve plus a random part
// of another quarter, at least one crewman when there are any, and takes them
// out of the reserve. Draws Random three times, in that order.
void DrawAreaDefenders();
