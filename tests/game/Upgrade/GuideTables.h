// The guide's fixture tables over the logged-in world's: 50 unique
// one-handed swords (more than the guide's 42 cells, listed by damage from
// the last row to the first), unique two-handed swords, spears of both hands,
// a transcended sword that is never listed, a legend sword, unique armor of
// every slot and two accessories; the guide rewards of the four grades; and
// the player's guide model rebuilt over them with the entries given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "tests/game/Upgrade/UpgradeFixture.h"

namespace guide_tables {

namespace uf = upgrade_fixtures;

constexpr int16_t kFirstSword = 1000;  // ... 1049, damage falling with the id
constexpr int kSwords = 50;
constexpr int16_t kTwoHand = 1100, kSpear = 1200, kSpear2 = 1201, kTwoHandSpear = 1202, kTranscended = 1300,
                  kLegend = 1400;
constexpr int16_t kHelmet = 2000, kBody = 2001, kBody2 = 2002, kShield = 2003;
constexpr int16_t kRing = 3000, kBelt = 3001;
constexpr int64_t kRewards[5] = {0, 10, 20, 50, 4000000000LL};

inline void loadTables() {
    // Each row's name, as the server's text table carries it.
    auto named = [](const std::string& alias, const std::string& text) { TextManager::GetInstance()->Add({alias, text}); };
    fixtures::XmlTable w;
    auto weapon = [&](int id, const char* kind, const char* hand, const char* grade, int level, int damage) {
        const std::string n = std::to_string(id);
        w.record({{"data_id", n}, {"weapon_type", kind}, {"one_hand", hand}, {"equipment_grade", grade},
                  {"transcend_level", std::to_string(level)}, {"max_damage", std::to_string(damage)},
                  {"name_alias", "WEAPON_NAME_" + n}, {"icon_img", "weapon_" + n + ".png"}});
        if (w.records() == 1) w.version(fixtures::kWorldTableVersion);
        named("WEAPON_NAME_" + n, "Weapon " + n);
    };
    for (int i = 0; i < kSwords; ++i) weapon(kFirstSword + i, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 0, 5000 - i);
    weapon(kTwoHand, "WEAPON_SWORD", "n", "EQUIPMENT_GRADE_UNIQUE", 0, 100);
    weapon(kSpear, "WEAPON_SPEAR", "y", "EQUIPMENT_GRADE_UNIQUE", 0, 100);
    weapon(kSpear2, "WEAPON_SPEAR", "y", "EQUIPMENT_GRADE_UNIQUE", 0, 200);
    weapon(kTwoHandSpear, "WEAPON_SPEAR", "n", "EQUIPMENT_GRADE_UNIQUE", 0, 150);
    weapon(kTranscended, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 1, 1);
    weapon(kLegend, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_LEGEND", 0, 100);
    uf::load(COMMON_DATA_TYPE_WEAPON, w);

    fixtures::XmlTable a;
    auto armor = [&](int id, const char* slot, int hp) {
        const std::string n = std::to_string(id);
        a.record({{"data_id", n}, {"equipment_type", slot}, {"armor_type", "ARMOR_PLATE"},
                  {"equipment_grade", "EQUIPMENT_GRADE_UNIQUE"}, {"transcend_level", "0"}, {"base_hp", std::to_string(hp)},
                  {"name_alias", "ARMOR_NAME_" + n}, {"icon_img", "armor_" + n + ".png"}});
        if (a.records() == 1) a.version(fixtures::kWorldTableVersion);
        named("ARMOR_NAME_" + n, "Armor " + n);
    };
    armor(kHelmet, "EQUIPMENT_HELMET", 100);
    armor(kBody, "EQUIPMENT_BODY", 300);
    armor(kBody2, "EQUIPMENT_BODY", 200);
    armor(kShield, "EQUIPMENT_SHIELD", 100);
    uf::load(COMMON_DATA_TYPE_ARMOR, a);

    fixtures::XmlTable c;
    auto accessory = [&](int id, const char* slot) {
        const std::string n = std::to_string(id);
        c.record({{"data_id", n}, {"type", slot}, {"equipment_grade", "EQUIPMENT_GRADE_UNIQUE"}, {"transcend_level", "0"},
                  {"hp", "10"}, {"weight", "10"}, {"name_alias", "ACCESSORY_NAME_" + n},
                  {"icon_img", "accessory_" + n + ".png"}});
        if (c.records() == 1) c.version(fixtures::kWorldTableVersion);
        named("ACCESSORY_NAME_" + n, "Accessory " + n);
    };
    accessory(kRing, "EQUIPMENT_RING");
    accessory(kBelt, "EQUIPMENT_BELT");
    uf::load(COMMON_DATA_TYPE_ACCESSORY, c);

    fixtures::XmlTable r;
    for (const fixtures::WorldRule& rule : fixtures::kWorldRules) {
        r.record({{"key", rule.key}, {"value", std::to_string(rule.value)}});
        if (r.records() == 1) r.version(fixtures::kWorldTableVersion);
    }
    const char* const keys[] = {"", "equipment_guide_reward_for_normal", "equipment_guide_reward_for_rare",
                                "equipment_guide_reward_for_unique", "equipment_guide_reward_for_legend"};
    for (int g = 1; g <= 4; ++g) r.record({{"key", keys[g]}, {"value", std::to_string(kRewards[g])}});
    uf::load(COMMON_DATA_TYPE_COMMON_RULE, r);
}

// The EquipmentGuideListNotify body of entries.
inline std::vector<uint8_t> guideList(const std::vector<EquipmentGuideProperty>& entries) {
    std::vector<uint8_t> b;
    uf::put16(b, int16_t(entries.size()));
    for (const EquipmentGuideProperty& e : entries) b.insert(b.end(), e.data(), e.data() + EquipmentGuideProperty::kSize);
    return b;
}

// The tables above, the player's guide lists rebuilt over them and the
// entries sent as the server sends them (398).
inline void loadGuide(const std::vector<EquipmentGuideProperty>& entries) {
    loadTables();
    if (EquipmentGuideManager* book = World::GetInstance()->GetUser()->GetEquipmentGuideManager()) book->Init();
    uf::toWorld(GameMessage::EquipmentGuideListNotify, guideList(entries));
}

}  // namespace guide_tables
