// The openers of the arena's panels: each opens its slot of the panel manager
// (Classes/Arena/ArenaOpeners.cpp).
#pragma once

// The league information of the player (slot 113).
void ShowUserLeagueInfoPanel();
