// The openers of the arena's panels: each opens its slot of the panel manager
// (Classes/Arena/ArenaOpeners.cpp).
#pragma once

// The league information of the player (slot 113).
void ShowUserLeagueInfoPanel();

// The main ranking window (slot 40), on the tab last selected.
void ShowRanking();

// The lobby display's openers; each opens its slot until its panel lands.
void ShowArenaPanel();
// The duel's start effect and result, built hidden for their messages.
void InitDuelStartEffect();
void InitDuelResult();
