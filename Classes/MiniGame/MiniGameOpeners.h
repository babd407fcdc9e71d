// The openers of the mini-game panels: each opens its slot of the panel
// manager (Classes/MiniGame/MiniGameOpeners.cpp).
#pragma once

// The hall (slot 77), refreshed on every call.
void ShowMiniGame();
// The games, opened by the card on the start answer: flappy (74), dice (75),
// avoid the droppings (76), missile war (102).
void ShowFlappyBird();
void ShowDiceGame();
void ShowAvoidPoo();
void ShowMissileWar();
// The ranking rewards (73), from the ranked result's reward button.
void ShowMinigameRankingReward();
