// Skill show and skill effect tables: the effect names shared by both, the
// placement names, the rules that stop a load and the lookups.
#include "Server/CommonData/SkillShowTables.h"

#include <string>

#include "Server/CommonData/CommonDataType.h"
#include "tests/support/LogLines.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// The fixture adds nothing to TableTest. The tests work on the inherited `data` and `load`, where
// the result is the version element's value. It is 0 both for a table without a version and for a
// load that stopped, so where 0 is expected the log lines and lookups tell the two apart.
struct SkillShow : TableTest {};

TEST_F(SkillShow, AShowRecordFillsEveryField) {
    XmlTable t;
    t.record({{"version", "3"},
              {"data_id", "501"},
              {"caster_effect", "SKILL_EFFECT_CHARGE"},
              {"target_effect", "SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD"},
              {"ground_effect", "SKILL_EFFECT_CIRCLE_RED"},
              {"throw_effect", "SKILL_EFFECT_FIRE_BALL"},
              {"attack_animation", "attack_1"},
              {"sound_effect", "SOUND_EFFECT_SWING"},
              {"moving_object", "arrow"}});
    // The 3 is the record's version, not a row count: the table holds one row.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, t), 3);
    const SkillShowData* s = GetSkillShowData(data, 501);
    ASSERT_NE(s, nullptr);
    // The literals 39 and 40 pin the numbers behind SKILL_EFFECT_CHARGE and
    // SKILL_EFFECT_CIRCLE_RED, so renumbering the enumeration fails here even if every name still
    // resolves.
    EXPECT_EQ(s->casterEffect, 39);
    EXPECT_EQ(s->targetEffect, SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD);
    EXPECT_EQ(s->groundEffect, 40);
    EXPECT_EQ(s->throwEffect, SKILL_EFFECT_FIRE_BALL);
    EXPECT_EQ(s->attackAnimation, "attack_1");
    EXPECT_EQ(s->soundEffect, "SOUND_EFFECT_SWING");
    EXPECT_EQ(s->movingObject, "arrow");
    EXPECT_EQ(GetSkillShowData(data, 502), nullptr);
    // The checks through `s` must come before this clear, which removes the row that `s` was
    // looked up from.
    data.ClearData(COMMON_DATA_TYPE_SKILL_SHOW);
    EXPECT_EQ(GetSkillShowData(data, 501), nullptr);
}

TEST_F(SkillShow, AnEmptyEffectIsPassedOverAndAnUnknownOneStopsTheLoad) {
    XmlTable t;
    t.record({{"data_id", "1"}}).empty("ground_effect");
    // An unknown name is an error only while the field has no value yet. METEOR is already held
    // when LASER arrives, so LASER is dropped without a log line and the record is kept.
    t.record({{"data_id", "2"}, {"caster_effect", "SKILL_EFFECT_METEOR"}, {"caster_effect", "SKILL_EFFECT_LASER"}});
    t.record({{"data_id", "3"}, {"target_effect", "SKILL_EFFECT_LASER"}});
    // A valid record behind the failing one: its absence below shows that the load stopped at
    // record 3 instead of skipping it.
    t.record({{"data_id", "4"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, t), 0);
    EXPECT_EQ(GetSkillShowData(data, 1)->groundEffect, 0);
    EXPECT_EQ(GetSkillShowData(data, 2)->casterEffect, SKILL_EFFECT_METEOR) << "an unknown name after a known one";
    // The prefix matches whatever text was refused, so a count of 1 means record 3 alone logged:
    // neither the empty ground_effect of record 1 nor the second caster_effect of record 2 did.
    EXPECT_EQ(logCount("ERROR,invalid skill effect, textValue:", Match::Prefix), 1u);
    EXPECT_TRUE(logged("ERROR,invalid skill effect, textValue:SKILL_EFFECT_LASER"));
    EXPECT_EQ(GetSkillShowData(data, 3), nullptr);
    EXPECT_EQ(GetSkillShowData(data, 4), nullptr);

    XmlTable unknown;
    unknown.record({{"data_id", "9"}, {"effect_scale", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of skill show data, elementName:effect_scale"));
}

TEST_F(SkillShow, ARepeatedShowIdIsKeptBehindTheFirst) {
    XmlTable t;
    t.record({{"data_id", "5"}, {"attack_animation", "first"}});
    t.record({{"data_id", "5"}, {"attack_animation", "second"}});
    // Despite its CRASH prefix, the duplicate line does not end the process, and the row loaded
    // first still answers the lookup.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, t), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:5"));
    EXPECT_EQ(GetSkillShowData(data, 5)->attackAnimation, "first");
}

TEST_F(SkillShow, AnEffectRecordFillsEveryField) {
    XmlTable t;
    t.record({{"version", "6"},
              {"effect_type", "SKILL_EFFECT_HYDRA_ICE"},
              {"skeleton_scale", "0.75"},
              {"ui_align", "UI_CENTER_MIDDLE"},
              {"world_effect", "y"},
              {"effect_name", "ice"},
              {"skeleton_binary", "fx_ice.skel"},
              {"skeleton_atlas", "fx_ice.atlas.txt"},
              {"sound_effect", "SOUND_EFFECT_ICE"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, t), 6);
    const SkillEffectData* e = GetSkillEffectData(data, SKILL_EFFECT_HYDRA_ICE);
    ASSERT_NE(e, nullptr);
    // Pins the numbers of the two enumerations: SKILL_EFFECT_HYDRA_ICE is 15 and, below,
    // UI_CENTER_MIDDLE is 5.
    EXPECT_EQ(e->effectType, 15);
    EXPECT_EQ(e->skeletonScale, 0.75f);
    EXPECT_EQ(e->uiAlign, 5);
    EXPECT_TRUE(e->worldEffect);
    EXPECT_EQ(e->effectName, "ice");
    EXPECT_EQ(e->skeletonBinary, "fx_ice.skel");
    EXPECT_EQ(e->skeletonAtlas, "fx_ice.atlas.txt");
    EXPECT_EQ(e->soundEffect, "SOUND_EFFECT_ICE");
    EXPECT_EQ(GetSkillEffectData(data, SKILL_EFFECT_HYDRA_JUMP), nullptr);
}

TEST_F(SkillShow, EffectRowsOfAnUnknownPlacementGoOnAndOfAnUnknownKindStop) {
    XmlTable t;
    // Two values that are not accepted but do not stop the load: the placement stays 0 and is
    // logged, and the capital Y leaves the flag false.
    t.record({{"effect_type", "SKILL_EFFECT_METEOR"}, {"ui_align", "UI_TOP"}, {"world_effect", "Y"}});
    t.record({{"effect_type", "SKILL_EFFECT_METEOR"}, {"effect_name", "second"}});
    t.record({{"effect_type", "SKILL_EFFECT_BOSS_LASER"}}).empty("effect_type");  // set: the empty one changes nothing
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, t), 0);
    const SkillEffectData* e = GetSkillEffectData(data, SKILL_EFFECT_METEOR);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->uiAlign, 0);
    EXPECT_TRUE(logged("ERROR,invalid align type, textValue:UI_TOP"));
    EXPECT_FALSE(e->worldEffect) << "only y is a flag";
    // The duplicate line prints the kind as its number, 32 for SKILL_EFFECT_METEOR, not as the
    // name in the table.
    EXPECT_TRUE(logged("CRASH,data key duplicated, effectType:32"));
    EXPECT_EQ(e->effectName, "") << "the first of a kind is found";
    EXPECT_NE(GetSkillEffectData(data, SKILL_EFFECT_BOSS_LASER), nullptr);

    // The first effect_type of a row can fail in two ways, empty or unknown, and both stop the
    // load. The skill show table differs: there an empty effect is passed over.
    for (bool empty : {true, false}) {
        fresh(COMMON_DATA_TYPE_SKILL_EFFECT);
        XmlTable bad;
        bad.record({{"effect_type", "SKILL_EFFECT_CHARGE"}});
        // The record is opened without fields so that the bad effect_type is its first element.
        // After a valid kind, an empty one would change nothing, as the BOSS_LASER row above
        // shows.
        bad.record();
        if (empty) bad.empty("effect_type");
        else bad.field("effect_type", "SKILL_EFFECT_SMOKE");
        bad.record({{"effect_type", "SKILL_EFFECT_METEOR"}});
        EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, bad), 0);
        EXPECT_TRUE(logged(empty ? "ERROR,invalid skill effect, textValue:"
                                 : "ERROR,invalid skill effect, textValue:SKILL_EFFECT_SMOKE"));
        // The row before the failure stays in the table, and the valid METEOR row after it is not
        // reached.
        EXPECT_NE(GetSkillEffectData(data, SKILL_EFFECT_CHARGE), nullptr);
        EXPECT_EQ(GetSkillEffectData(data, SKILL_EFFECT_METEOR), nullptr);
    }
    XmlTable unknown;
    // data_id is a field of the skill show table but not of this one, so it is refused here like
    // any other unknown element.
    unknown.record({{"effect_type", "SKILL_EFFECT_CHARGE"}, {"data_id", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of skill effect data, elementName:data_id"));
}

}  // namespace
