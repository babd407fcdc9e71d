// The openers of the guild panels: each opens its slot of the panel manager
// (Classes/Guild/GuildOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowGuildTabMenu();
void ShowGuildPanel();

// The guild funds' ledger (slot 92) and a payment from the funds to the
// member userNumber (slot 93).
void ShowGuildAccountBookPanel();
void ShowGuildFundsDistribution(int64_t userNumber);

// The territory window and the ranking of one of its regions.
void ShowGuildOccupation();
void ShowGuildOccupationRanking(int16_t regionId, int16_t firstStage);
void InitGuildOccupationRanking();
