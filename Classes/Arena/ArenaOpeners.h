// The openers of the arena's panels: each opens its slot of the panel manager
// (Classes/Arena/ArenaOpeners.cpp).
#pragma once

#include <cstdint>
#include <string>

struct AppearanceProperty;
struct EquipmentProperty;

// The league information of the player (slot 113).
void ShowUserLeagueInfoPanel();

// The main ranking window (slot 40), on the tab last selected.
void ShowRanking();

// The player detail popup (slot 24) for the player's own character under the
// title of titleAlias: pieces are nine records by equipment type.
void ShowRankerDetail(const std::string& titleAlias, const EquipmentProperty* pieces, const AppearanceProperty& look,
                      int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId, int32_t rank, int32_t level,
                      const std::string& name);
// The lobby display's openers; each opens its slot until its panel lands.
void ShowArenaPanel();
// The league promotion (slot 114), over the arena.
void ShowLeagueUpgradeAnimPanel();
// The duel's start effect and result, built hidden for their messages.
void InitDuelStartEffect();
void InitDuelResult();
// The ranker cut's popups: the ranking rewards (slot 79), the step rewards
// (slot 80) and the ranking window (slot 83), each built on the UI root when
// its slot is empty.
void InitRankingReward();
void ShowRankingReward();
void InitRankerCutStepReward();
void ShowRankerCutStepReward();
void InitRankerCutRanking();
