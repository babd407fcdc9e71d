// The skill tables and the action-skill deck of the HUD's battle tests:
// deck 0 holds a dash (cooldown 8, starting 3), a throw (cooldown 6), an
// automatic skill (starting 2) and a bow skill, each at level 1, with the
// paladin form's two groups; the level limits of the open slots and the
// shared cooldown. Header-only.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <iterator>
#include <string>

#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/SkillTables.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/TableFixtures.h"

namespace fixtures::hud_skills {

// Each skill row below takes its id as its group id too, so these constants also name upgrade
// groups. kNotInDeck gets no table row, deck place or level here.
constexpr int16_t kDash = 4001, kThrow = 4002, kAuto = 4003, kBowShot = 4004, kNotInDeck = 4005;

// ASSERT_EQ may only stand in a function returning void, so the document is filled through a
// reference. A parse error fails the test but leaves just this helper, not its caller.
inline void parseTable(tinyxml2::XMLDocument& doc, const fixtures::XmlTable& t) {
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
}

// Fills the CommonData held by the GameData singleton from three tables: rules and skills as XML,
// skill levels as a binary blob.
inline void LoadHudSkillTables() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    const fixtures::XmlTable rules = fixtures::RuleTable(
        {{"action_skill_slot_2_level_limit", "10"}, {"action_skill_slot_3_level_limit", "20"},
         {"action_skill_slot_4_level_limit", "31"}, {"action_skill_global_cooltime", "1"},
         {"paladin_level_limit", "30"}});
    tinyxml2::XMLDocument ruleDoc;
    parseTable(ruleDoc, rules);
    data->LoadCommonRule(ruleDoc, false);

    fixtures::XmlTable skills;
    auto skill = [&](int16_t id, const char* type, const char* weapon, const char* range, const char* manual) {
        skills.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)}, {"skill_type", type},
                       {"weapon_type", weapon}, {"weapon_range", range}, {"manual_use", manual},
                       {"action_slot_icon", "skill_" + std::to_string(id) + ".png"}});
        // Only the first record gets the version, the same 5 that heads the binary table below.
        if (skills.records() == 1) skills.version(5);
    };
    skill(kDash, "SKILL_DASH", "WEAPON_SWORD", "WEAPON_RANGE_MELEE", "y");
    skill(kThrow, "SKILL_THROW", "WEAPON_SWORD", "WEAPON_RANGE_MELEE", "y");
    skill(kAuto, "SKILL_HIT", "WEAPON_SWORD", "WEAPON_RANGE_MELEE", "n");
    skill(kBowShot, "SKILL_HIT", "WEAPON_BOW", "WEAPON_RANGE_RANGED", "y");
    skill(ActionSkillSlotWidget::kPaladinSkill, "SKILL_TRANSIT", "WEAPON_SWORD", "WEAPON_RANGE_MELEE", "y");
    tinyxml2::XMLDocument skillDoc;
    parseTable(skillDoc, skills);
    data->LoadRows<COMMON_DATA_TYPE_SKILL>(skillDoc, false);

    // The dash's {kDash, 3, 8, 0} reads as starting cooldown 3, cooldown 8 and no value. The
    // paladin form needs two rows: its cooldown group holds 5 and 30, its duration group only the
    // 12 in value1.
    struct Up {
        int16_t group;
        float initCooltime, cooltime, value1;
    } ups[] = {{kDash, 3, 8, 0},    {kThrow, 0, 6, 0},
               {kAuto, 2, 5, 0},    {kBowShot, 4, 4, 0},
               {ActionSkillSlotWidget::kPaladinCooldownGroup, 5, 30, 0},
               {ActionSkillSlotWidget::kPaladinDurationGroup, 0, 0, 12}};
    // The row count in the header comes from the array, here 6, so a row added to ups is counted
    // without another change.
    std::string blob = fixtures::Bytes::table(5, int16_t(std::size(ups))).str();
    for (const Up& u : ups) {
        SkillUpgradeData row;
        row.skillGroupId = u.group;
        row.level = 1;
        row.initCooltime = u.initCooltime;
        row.cooltime = u.cooltime;
        row.skillValue1 = u.value1;
        // Each row goes in as the struct's memory image, right behind the one before, so the blob
        // follows the layout of SkillUpgradeData.
        blob.append(reinterpret_cast<const char*>(&row), sizeof row);
    }
    data->LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>(blob.data(), blob.size(), false);
}


// Deck 0 as above, every skill and the paladin's groups at level 1.
inline void GiveHudSkillDeck(User& u) {
    // The four ids take two bytes each, at offsets 0, 2, 4 and 6 of the 40-byte body.
    battle_bodies::WireBody deck(40);
    deck.i16(0, kDash).i16(2, kThrow).i16(4, kAuto).i16(6, kBowShot);
    ActionSkillSlotProperty decks;
    decks.LoadBytes(deck.b.data(), deck.size());
    u.GetActionSkillSlot()->Load(0, decks);
    // A braced list in a range-for needs one element type, so the paladin constants must be
    // int16_t like the rest. Each pass builds an 8-byte record with the group at 0 and level 1 at
    // 2.
    for (int16_t group : {kDash, kThrow, kAuto, kBowShot, ActionSkillSlotWidget::kPaladinCooldownGroup,
                          ActionSkillSlotWidget::kPaladinDurationGroup}) {
        battle_bodies::WireBody level(8);
        level.i16(0, group).i16(2, 1);
        SkillProperty s;
        s.LoadBytes(level.b.data(), level.size());
        u.GetSkillUpgradeManager()->Update(s);
    }
}

}  // namespace fixtures::hud_skills
