// The openers of the raid and challenge panels: each opens or builds its
// slot of the panel manager (Classes/Raid/RaidOpeners.cpp).
#pragma once

#include <cstdint>

// The raid window (slot 51).
void ShowRaid();
// The contribution reward popup (slot 50) of a raid and its raid type.
void ShowRaidReward(int16_t raidId, int8_t raidType);
// The raid loot auction (slot 45), built on first use.
void ShowRaidAuction();
// The challenge tower's ranking window (slot 54), built hidden.
void InitChallengeRanking();
// The boss challenge's ranking window (slot 38), built hidden.
void InitBossChallengeRanking();
// The raid ranking window (slot 39), built hidden.
void InitRaidRanking();
// The boss challenge's clear (slot 115) with the minutes and seconds the
// clear took; a clear panel already open only shows again.
void ShowBossChallengeClearPanel(int minutes, int seconds);

// The lobby display's openers; each opens its slot until its panel lands.
void ShowDungeonEntrancePanel();

// The challenge tower (slot 55), built on first use and shown at the highest
// cleared floor.
void ShowTower();
// The tower's sweep result (slot 72), built hidden; the sweep answer shows it.
void InitChallengeTowerSweepResult();
