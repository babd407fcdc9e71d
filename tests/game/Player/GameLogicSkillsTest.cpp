// Skill detail texts as exact strings, from each special skill's own shape,
// the level-1 preview and the stat list, and the skill checks against the
// worn weapon.
#include <string>
#include <vector>

#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/SkillTables.h"
#include "tests/game/Player/RuleTables.h"

using eng::test::logged;
using fixtures::XmlTable;

namespace {

// Builds small skill, upgrade and weapon tables in memory and compares what GameLogic makes of
// them as whole strings or yes/no answers. One fixture registers short texts under the aliases;
// its tests load a skill with upgrade rows, ask for the detail text at a level and check both
// output lines and the returned count. The other fixture loads a fixed set of weapons and skills
// once per test and asks which skills and decks suit a worn weapon. In both, the base SetUp runs
// first, and rows must be loaded before the GameLogic call that reads them.
struct SkillTexts : ruletest::RuleTables {
    void SetUp() override {
        RuleTables::SetUp();
        text("SKILL_UPGRADE_INIT_COOLTIME", "Start");
        text("SKILL_UPGRADE_COOLTIME", "Cool");
        text("SKILL_UPGRADE_ACTION_PROB", "Chance");
        text("SKILL_UPGRADE_ADDITIONAL_DAMAGE_ACTION_PROB", "Extra chance");
        text("SKILL_UPGRADE_ADDITIONAL_DEMAGE", "Extra");
        text("SKILL_UPGRADE_DAMAGE_EFFECT", "Effect");
        text("SKILL_UPGRADE_FIELD_REWARD_UP", "Field reward");
        text("SKILL_UPGRADE_KNOCKBACK_DOWN", "Knockback");
        text("SKILL_UPGRADE_ABILITY_ADD_SHELD", "Shield");
        text("SKILL_UPGRADE_ABILITY_DASH_DAMAGE", "Dash");
        text("SKILL_NAME_21011", "Rage");
        text("TEXT_SEC", "s");
        text("VALUE_UP", "Up");
        text("SKILL_UPGRADE_ABILITY_HP", "HP");
        text("SKILL_UPGRADE_ABILITY_DEFENSE", "Def");
        text("SKILL_UPGRADE_ABILITY_DODGE", "Dodge");
        text("SKILL_UPGRADE_ABILITY_WEIGHT", "Weight");
        text("SKILL_UPGRADE_ABILITY_HP_RECOVERY", "Regen");
        text("SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE", "Tough");
    }

    // A skill row and its upgrade rows, each given as its elements.
    void skill(int id, const std::vector<std::vector<std::pair<const char*, std::string>>>& levels) {
        XmlTable s;
        // The group id equals the data id, so the upgrade rows below, which carry the same number
        // as skill_group_id, belong to this skill.
        s.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, s);
        XmlTable u;
        // Each inner list becomes one upgrade row: record opens it with the group id and field
        // adds the rest. An empty outer list loads an upgrade table without rows, which is how a
        // skill with no upgrades is made.
        for (const auto& fields : levels) {
            u.record({{"skill_group_id", std::to_string(id)}});
            for (const auto& f : fields) u.field(f.first, f.second);
        }
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, u);
    }

    struct Text {
        int32_t pieces;
        std::string first, second;
    };
    Text detail(int id, int level) {
        // Both strings start with old text, so a call that leaves an output unwritten shows up as
        // a mismatch instead of passing as empty.
        Text t{0, "old first", "old second"};
        // The ids and levels are narrowed to 16 bits; the largest id used here, 31337, still fits
        // below 32767.
        t.pieces = GameLogic::GetSkillIDetailAbility(int16_t(id), int16_t(level), t.first, t.second);
        return t;
    }

    using Row = std::vector<std::pair<const char*, std::string>>;
    struct Case {
        int id;
        int32_t pieces;
        const char* first;
        const char* second;
    };
    // Each skill given the one upgrade row, its text at that level.
    void expectDetails(const Row& row, int level, const std::vector<Case>& cases) {
        // The same row is loaded again under each id, so differences between the texts come from
        // the id alone. The level asked for need not be the row's own: asking for one that has no
        // row leads to the preview.
        for (const Case& c : cases) {
            skill(c.id, {row});
            const Text t = detail(c.id, level);
            EXPECT_EQ(t.pieces, c.pieces) << c.id;
            EXPECT_EQ(t.first, c.first) << c.id;
            EXPECT_EQ(t.second, c.second) << c.id;
        }
    }
};

TEST_F(SkillTexts, ASkillWithoutARowWritesNothing) {
    const Text t = detail(31337, 1);
    EXPECT_EQ(t.pieces, 0);
    EXPECT_EQ(t.first, "");
    EXPECT_EQ(t.second, "");
    // This differs from the case above in that the skill itself is found; the missing upgrade rows
    // alone must also give 0 pieces and two empty strings.
    skill(4020, {});  // a skill row without any upgrade row
    const Text none = detail(4020, 3);
    EXPECT_EQ(none.pieces, 0);
    EXPECT_EQ(none.first + none.second, "");
}

TEST_F(SkillTexts, TheCooltimeSkillsTellBothCooltimesAndTheirDamage) {
    skill(20002, {{{"level", "2"}, {"init_cooltime", "5"}, {"cooltime", "3"}, {"skill_value_1", "12.7"}}});
    const Text t = detail(20002, 2);
    EXPECT_EQ(t.pieces, 2);
    EXPECT_EQ(t.first, "Start 5.0s, Cool 3.0s");
    EXPECT_EQ(t.second, "Extra 12%") << "12.7 as a whole number is 12";
}

TEST_F(SkillTexts, EachSpecialShapeAsItReads) {
    // The figures are picked to tell the formats apart: 33.96 reads 34.0 with one decimal but 33
    // as a whole number, and 6.25 and 7.75 are exact ties that print as 6.2 and 7.8. The hp gain
    // appears in none of the expected texts, so these shapes must ignore the stat list.
    const Row row = {{"level", "4"},    {"init_cooltime", "6.25"},  {"cooltime", "2.5"}, {"prob_1", "12.5"},
                     {"prob_2", "7.75"}, {"skill_value_1", "33.96"}, {"hp", "100"}};
    // The count is of text pieces, not of figures: 21012 shows two cooltimes split by a line break
    // and still counts 1. Skill 20004 reads "Invalid : ..." because SetUp registers no text for
    // its alias, which also shows the alias it looks up.
    expectDetails(row, 4, {
        {2090, 1, "Knockback +34.0%", ""},
        {4020, 1, "Field reward +34.0%", ""},
        {20001, 2, "Start 6.2s, Chance 12.5%", "Effect 33%"},
        {20003, 2, "Start 6.2s, Cool 2.5s", "Regen 33%"},
        {20004, 2, "Start 6.2s, Cool 2.5s", "Invalid : SKILL_UPGRADE_REFLECT_DAMAGE 33%"},
        {20011, 2, "Start 6.2s, Chance 12.5%", "Extra 33%"},
        {20007, 2, "Start 6.2s, Cool 2.5s", "Extra chance 7.8% / Extra 33%"},
        {21001, 1, "Extra 33", ""},
        {21002, 1, "Shield 33", ""},
        {21009, 1, "Dash +34.0%", ""},
        {21011, 1, "Rage 34.0s", ""},
        {21012, 1, "Start 6.2s\nCool 2.5s", ""},
    });
}

TEST_F(SkillTexts, ALevelWithoutItsRowPreviewsLevelOne) {
    const Row first = {
        {"level", "1"}, {"init_cooltime", "8"}, {"cooltime", "4"}, {"skill_value_1", "10"}, {"defense", "1"}};
    // The only row is level 1 and level 0 is asked for, so most texts say "Up" in place of a
    // figure. 20002 keeps its numbers, and 21009 drops the Dash text it has at a real level and
    // lists the defence gain, just like 5555.
    expectDetails(first, 0, {
        {4020, 1, "Field reward Up", ""},
        {2090, 1, "Knockback Up", ""},
        {20002, 2, "Start 8.0s, Cool 4.0s", "Extra 10%"},  // the level-1 figures in the skill's shape
        {21009, 1, "Def Up", ""},                          // the stat list, whatever its own shape
        {5555, 1, "Def Up", ""},
    });
    // The row exists but holds no gain, so even a skill with its own shape ends with 0 pieces.
    skill(21001, {{{"level", "1"}}});
    const Text nothing = detail(21001, 0);
    EXPECT_EQ(nothing.pieces, 0) << "no gain: nothing to preview";
    EXPECT_EQ(nothing.first + nothing.second, "");
}

TEST_F(SkillTexts, TheStatListPutsTheSecondGainOnTheSecondLine) {
    // Gains are taken in the order HP, defence, dodge and so on, whatever the order in the row.
    // The first goes to line one, the second to line two and the third back to line one, so level
    // 1 gives "HP +100, Dodge +1.5%" over "Def +2.5" and a count of 3.
    skill(6000, {{{"level", "1"}, {"hp", "100"}, {"defense", "2.5"}, {"dodge", "1.5"}},
                 {{"level", "2"}, {"weight", "3"}},
                 {{"level", "3"}, {"hp_recovery", "12"}, {"critical_resistance", "0.25"}, {"hp", "-5"}}});
    const Text three = detail(6000, 1);
    EXPECT_EQ(three.pieces, 3);
    EXPECT_EQ(three.first, "HP +100, Dodge +1.5%");
    EXPECT_EQ(three.second, "Def +2.5");
    const Text weight = detail(6000, 2);
    EXPECT_EQ(weight.pieces, 1);
    EXPECT_EQ(weight.first, "Weight +3");
    EXPECT_EQ(weight.second, "");
    // The row also has hp -5, which is neither printed nor counted: only the two positive gains
    // make up the 2.
    const Text regen = detail(6000, 3);
    EXPECT_EQ(regen.pieces, 2);
    EXPECT_EQ(regen.first, "Regen +12/sec");
    EXPECT_EQ(regen.second, "Tough +0.2%") << "0.25 printed with one decimal";

    const std::string longText(600, 'h');  // a translation far longer than any screen line
    text("SKILL_UPGRADE_ABILITY_HP", longText);
    EXPECT_EQ(detail(6000, 1).first, longText + " +100, Dodge +1.5%") << "a long line is not cut";
    // The short text is put back because the preview below reads the same HP alias.
    text("SKILL_UPGRADE_ABILITY_HP", "HP");

    // Only level 1 is loaded and level 7 is asked for. The preview shares the gains between the
    // lines as the real list does, with "Up" in place of each figure.
    skill(6001, {{{"level", "1"}, {"hp", "100"}, {"defense", "2.5"}, {"dodge", "1.5"}}});
    const Text preview = detail(6001, 7);
    EXPECT_EQ(preview.pieces, 3);
    EXPECT_EQ(preview.first, "HP Up, Dodge Up");
    EXPECT_EQ(preview.second, "Def Up");
}

struct SkillChecks : ruletest::RuleTables {
    void SetUp() override {
        RuleTables::SetUp();
        XmlTable w;
        // Weapons 200 and 201 are both bows and differ only in the melee flag, so the tests can
        // tell a check of the flag from a check of the kind.
        w.record({{"data_id", "100"}, {"weapon_type", "WEAPON_SWORD"}, {"melee", "y"}});
        w.record({{"data_id", "200"}, {"weapon_type", "WEAPON_BOW"}, {"melee", "n"}});
        w.record({{"data_id", "201"}, {"weapon_type", "WEAPON_BOW"}, {"melee", "y"}});
        w.record({{"data_id", "300"}, {"weapon_type", "WEAPON_WAND"}, {"melee", "n"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, w);
        XmlTable s;
        s.record({{"data_id", "1"}, {"weapon_range", "WEAPON_RANGE_MELEE"}, {"weapon_type", "WEAPON_SWORD"}});
        s.record({{"data_id", "2"}, {"weapon_range", "WEAPON_RANGE_RANGED"}, {"weapon_type", "WEAPON_BOW"}});
        s.record({{"data_id", "3"}, {"weapon_type", "WEAPON_AXE"}});  // no range: any weapon
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, s);
    }
};

TEST_F(SkillChecks, ASkillSuitsTheWornWeaponByRangeAndKind) {
    // Two conditions show in the cases. A melee range needs a worn weapon flagged melee, and a
    // bow, gun or wand skill needs that same kind in hand. A sword or dagger skill without melee
    // range passes with any worn weapon, but data id 0 fails even when the skill asks for nothing.
    struct Case {
        WeaponRangeType range;
        WeaponType type;
        int16_t worn;
        bool match;
    } cases[] = {
        {WEAPON_RANGE_RANGED, WEAPON_TYPE_SWORD, 200, true},  // whatever is worn
        {WEAPON_RANGE_RANGED, WEAPON_TYPE_SWORD, 100, true},
        {WEAPON_RANGE_NONE, WEAPON_TYPE_DAGGER, 300, true},
        {WEAPON_RANGE_MELEE, WEAPON_TYPE_SWORD, 100, true},
        {WEAPON_RANGE_MELEE, WEAPON_TYPE_SPEAR, 200, false},  // a bow is no melee weapon
        {WEAPON_RANGE_MELEE, WEAPON_TYPE_BOW, 200, false},
        {WEAPON_RANGE_MELEE, WEAPON_TYPE_BOW, 201, true},
        {WEAPON_RANGE_MELEE, WEAPON_TYPE_BOW, 100, false},
        {WEAPON_RANGE_RANGED, WEAPON_TYPE_BOW, 200, true},
        {WEAPON_RANGE_RANGED, WEAPON_TYPE_GUN, 200, false},
        {WEAPON_RANGE_NONE, WEAPON_TYPE_WAND, 300, true},
        {WEAPON_RANGE_RANGED, WEAPON_TYPE_WAND, 100, false},
        {WEAPON_RANGE_RANGED, WEAPON_TYPE_SWORD, 0, false},  // nothing worn
        {WEAPON_RANGE_NONE, WEAPON_TYPE_NONE, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameLogic::IsSkillRangeMatch(c.range, c.type, c.worn), c.match)
            << c.range << " " << c.type << " " << c.worn;
    // Id 999 has no weapon row. The same range and kind pass with weapons 100 and 200, so the
    // false here comes from the missing row, and the id must appear in the log.
    EXPECT_FALSE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_RANGED, WEAPON_TYPE_SWORD, 999));
    EXPECT_TRUE(logged("ERROR,invalid weapon data, dataId:999"));
}

TEST_F(SkillChecks, EveryFilledSlotOfTheDeckMustSuit) {
    const int16_t empty[4] = {0, 0, 0, 0};
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch(empty, 100)) << "an empty deck";
    // The three zeros ahead of the skill are skipped and do not end the walk, so the fourth slot
    // still decides the answer.
    const int16_t last[4] = {0, 0, 0, 1};
    EXPECT_TRUE(GameLogic::IsSkillSetAllMatch(last, 100));
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch(last, 200));
    // Skill 3 suits any worn weapon, skill 1 needs the melee flag and skill 2 needs a bow. Sword
    // 100 fails on skill 2, wand 300 on skill 1, and only 201, a bow flagged melee, meets all of
    // them.
    const int16_t mixed[4] = {3, 1, 0, 2};
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch(mixed, 100)) << "the bow skill";
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch(mixed, 300)) << "the melee skill";
    EXPECT_TRUE(GameLogic::IsSkillSetAllMatch(mixed, 201)) << "a melee bow suits all three";
    const int16_t anyWeapon[4] = {3, 0, 3, 0};
    EXPECT_TRUE(GameLogic::IsSkillSetAllMatch(anyWeapon, 300));
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch(anyWeapon, 0)) << "nothing worn";
    // Skill 3 passes with weapon 100, so the walk reaches 77, which has no row. The logged index 2
    // is the zero-based slot, with the empty slot counted.
    const int16_t unknown[4] = {3, 0, 77, 1};
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch(unknown, 100));
    EXPECT_TRUE(logged("ERROR,skill data is null, index: 2"));
}

}  // namespace
