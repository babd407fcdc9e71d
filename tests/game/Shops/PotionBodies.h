// The potion messages the shops' tests send the world, as the server sends
// them (the five decks, a skill's step, the player's weight limit), and the
// rows the decks are weighed by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"

namespace potion_bodies {

struct Slot {
    int16_t id, count;
};

constexpr size_t kDecks = 5, kSlots = 5;

// PotionDeckNotify: slot i stands in deck i / 5 at place i % 5, the slots
// not given empty.
inline PacketBuilder deckNotify(const std::vector<Slot>& slots) {
    PacketBuilder b(GameMessage::PotionDeckNotify);
    for (size_t i = 0; i < kDecks * kSlots; ++i) {
        const Slot s = i < slots.size() ? slots[i] : Slot{0, 0};
        b.i16(s.id).i16(s.count);
    }
    return b;
}
// The same by deck: the slots of each deck given, from deck 0 on.
inline PacketBuilder deckNotify(const std::vector<std::vector<Slot>>& decks) {
    std::vector<Slot> all(kDecks * kSlots, Slot{0, 0});
    for (size_t d = 0; d < decks.size() && d < kDecks; ++d)
        for (size_t s = 0; s < decks[d].size() && s < kSlots; ++s) all[d * kSlots + s] = decks[d][s];
    return deckNotify(all);
}

// SkillListNotify of one skill at that step.
inline PacketBuilder skillStep(int16_t skill, int16_t step) {
    PacketBuilder b(GameMessage::SkillListNotify);
    b.i16(1).i16(skill).i16(step).i32(0);
    return b;
}

// BattleParameterSyncNotify carrying that weight limit.
inline PacketBuilder weightLimit(int32_t weight) {
    PacketBuilder b(GameMessage::BattleParameterSyncNotify);
    b.i64(9000).i32(weight).zeros(72);
    return b;
}

// Potion 601 weighs 10 and heals at once, 602 weighs 4 and speeds attacks;
// the knight's skill 31 carries the healing ones, its step 2 adding 2.5 to
// their weight. More healing potions (id, weight) and steps (step, weight)
// follow those.
inline void addHealSkillTables(const std::vector<std::pair<int, const char*>>& moreHeals = {},
                               const std::vector<std::pair<int, const char*>>& moreSteps = {}) {
    fixtures::XmlTable p;
    p.record({{"data_id", "601"}, {"weight", "10"}, {"effect_type1", "EFFECT_INSTANT_HEAL"}});
    p.record({{"data_id", "602"}, {"weight", "4"}, {"effect_type1", "EFFECT_ATTACK_SPEED_UP"}});
    for (const auto& [id, weight] : moreHeals)
        p.record({{"data_id", std::to_string(id)}, {"weight", weight}, {"effect_type1", "EFFECT_INSTANT_HEAL"}});
    eng::test::AddTableRows(&CommonData::LoadPotion, p);
    fixtures::XmlTable s;
    s.record({{"data_id", "31"}, {"group_id", "31"}, {"creature_type", "CREATURE_KNIGHT"},
              {"potion_effect", "EFFECT_INSTANT_HEAL"}});
    eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, s);
    fixtures::XmlTable up;
    up.record({{"skill_group_id", "31"}, {"level", "2"}, {"weight", "2.5"}});
    for (const auto& [step, weight] : moreSteps)
        up.record({{"skill_group_id", "31"}, {"level", std::to_string(step)}, {"weight", weight}});
    eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, up);
}

}  // namespace potion_bodies
