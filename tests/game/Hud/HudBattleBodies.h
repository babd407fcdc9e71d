// The duel and raid enters the Hud tests feed the displays: the player
// against a rival, and the player alone before the raid's boss, whose
// monster row the fixture tables do not hold (AddRaidBoss adds it); and the
// raid's status as the server sends it.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/BattleBodies.h"

namespace hud_battle_bodies {

constexpr int16_t kRaidBoss = 20002;

inline void AddRaidBoss() {
    eng::test::AddTableRows(&CommonData::LoadMonster,
                            eng::test::OneRecord({{"data_id", std::to_string(kRaidBoss)},
                                                  {"creature_type", "CREATURE_HYDRA"},
                                                  {"name_alias", "RAID_BOSS_1"}}));
    TextManager::GetInstance()->Add({"RAID_BOSS_1", "Fafnir"});
}

inline battle_bodies::WireBody DuelEnter() {
    battle_bodies::DuelSpec me, them;
    me.level = 31;
    me.name = "Hero";
    me.creature.play = battle_bodies::PlayInfo{1, 2, 800, 0, 0, 200, 300};
    them.level = 35;
    them.name = "Rival";
    them.creature.play = battle_bodies::PlayInfo{2, 2, 800, 180, 0, 900, 300};
    return battle_bodies::duelEnter(me, them);
}

inline battle_bodies::WireBody RaidEnter(int64_t userNo) {
    battle_bodies::CreatureSpec boss;
    boss.type = 2;
    boss.dataId = kRaidBoss;
    boss.maxHp = 4000;
    boss.play = battle_bodies::PlayInfo{1, 2, 4000, 180, 0, 1000, 400};
    battle_bodies::UserSpec me;
    me.userNo = userNo;
    me.level = 31;
    me.name = "Hero";
    me.creature.play = battle_bodies::PlayInfo{5, 2, 800, 0, 0, 300, 300};
    return battle_bodies::raidEnter(boss, {me});
}

// RaidStatusNotify: the boss's HP at 4, five contributors from 26, the
// player's own at 196, the group at 204.
inline battle_bodies::WireBody RaidStatus(int64_t hp, const std::vector<std::string>& names, int8_t group) {
    battle_bodies::WireBody b(205);
    b.i64(4, hp);
    for (size_t i = 0; i < names.size() && i < 5; ++i) {
        const size_t at = 26 + 34 * i;
        b.i64(at, int64_t(1000000 * (5 - i)));
        b.i8(at + 8, int8_t(names[i].size()));
        for (size_t c = 0; c < names[i].size() && c < 25; ++c) b.i8(at + 9 + c, int8_t(names[i][c]));
    }
    b.i64(196, 12345);
    b.i8(204, group);
    return b;
}

}  // namespace hud_battle_bodies
