#pragma once

// Rare off-ice incidents from the house rules of the user's club: one of the five rules is drawn;
// for a setting in one of the rule's two pairs, a percentage draw of at most 2 (the stronger
// setting) or 1 brings an incident, which sets one of the club's skaters (LineNormal below 24) to
// the best or the worst mood and queues a page-1 story (priority 6, the club's logo). Reseeds the
// generator.
void RaiseTeamLifeEvent();
