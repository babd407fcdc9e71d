// Random boxes and reward groups: groups made of runs of records, the reward
// kind that stops the load, and the draw over a group's shares.
#include "Server/CommonData/RandomBoxTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Loads boxes and reward groups into the fixture's data, then checks the stored rows, the log and
// the result of a draw. The two tables refer to each other: a box names its reward group, and a
// group's row may give a box as its reward. Groups are built from neighbouring records by
// LoadRandomRewardGroup, which leaves the shares at 0. The draw over real shares is therefore
// tested on a group filled by hand, through PickRandomReward with a given roll.
// PickRandomBoxRewardData takes a group id instead and finds the group in the loaded data.
struct RandomBox : TableTest {};

// Adds one reward record to t. A null group leaves group_id out, which makes the record join the
// group that is open at that point. The prob and desc elements are there because the loader has to
// accept both without reporting an unknown field.
XmlTable& randomBoxReward(XmlTable& t, const char* group, long long value) {
    t.record();
    // The group id must come before the reward fields, since they need an open group to go into.
    if (group) t.field("group_id", group);
    return t.field("reward_type", "REWARD_ATTACHMENT_GROCERY")
        .field("reward_data_id", "300")
        .field("value", value)
        .field("additional_value", "2")
        .field("prob", "2500")
        .field("desc", "server note");
}

// Three records show three outcomes: the first is stored, the second repeats its id and is logged,
// and the third has an unknown element that ends the load. That ending is why load returns 0
// although the first record carries version 6.
TEST_F(RandomBox, ABoxRecordFillsEveryField) {
    XmlTable t;
    t.record({{"data_id", "21001"},
              {"equipment_reward_group_id", "0"},
              {"equipment_ability_prob_index", "3"},
              {"random_reward_group_id", "40"},
              {"repeat", "2"},
              {"is_pet", "y"},
              {"name_alias", "BOX_21001"},
              {"icon_img", "box_costume.png"},
              {"desc", "for the server"}})
        .version(6);
    t.record({{"data_id", "21001"}, {"repeat", "9"}});
    t.record({{"data_id", "21002"}, {"weight", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX>, t), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:21001"));
    EXPECT_TRUE(logged("ERROR,invalid field type of random box data, elementName:weight"));
    const RandomBoxData* b = GetRandomBoxData(data, 21001);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->equipmentAbilityProbIndex, 3);
    EXPECT_EQ(b->randomRewardGroupId, 40);
    EXPECT_EQ(b->repeat, 2);  // the first of the two
    EXPECT_TRUE(b->isPet);
    EXPECT_EQ(b->nameAlias, "BOX_21001");
    EXPECT_EQ(b->iconImg, "box_costume.png");
    // The id 21002 was read before the unknown element, but the record is dropped whole.
    EXPECT_EQ(GetRandomBoxData(data, 21002), nullptr);
}

// The five records make three groups: 5 with values 1 and 2, 6 with values 3 and 4, and a second 5
// with value 5. The record without an id goes to group 6 because that was the last one opened.
TEST_F(RandomBox, RunsOfOneGroupIdMakeTheGroups) {
    XmlTable t;
    randomBoxReward(t, "5", 1);
    randomBoxReward(t, "5", 2);
    randomBoxReward(t, "6", 3);
    randomBoxReward(t, nullptr, 4);  // joins group 6
    randomBoxReward(t, "5", 5);
    EXPECT_EQ(load(&CommonData::LoadRandomRewardGroup, t), 0);
    // The count is 1 because the test for duplicates runs when a group opens. The second record of
    // the first run continues its group and is not reported.
    EXPECT_EQ(logCount("CRASH,data key duplicated, groupId:5"), 1u);
    const RandomRewardGroupData* five = GetRandomRewardGroupData(data, 5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->rows.size(), 2u);  // the first group of 5
    EXPECT_EQ(five->rows[1].value, 2);
    const RandomRewardData& r = five->rows[0];
    EXPECT_EQ(r.rewardType, REWARD_ATTACHMENT_GROCERY);
    EXPECT_EQ(r.rewardDataId, 300);
    EXPECT_EQ(r.additionalValue, 2);
    EXPECT_EQ(r.prob, 0);  // "prob" is read past; the client's copy has none
    const RandomRewardGroupData* six = GetRandomRewardGroupData(data, 6);
    ASSERT_EQ(six->rows.size(), 2u);
    EXPECT_EQ(six->rows[1].value, 4);
    // With every share 0 the draw gives the group's last row.
    EXPECT_EQ(PickRandomBoxRewardData(data, 6).value, 4);
}

// An unknown reward kind is judged by what the row already holds. In the first record GOLD is set,
// so MANA is passed over in silence. In the second nothing is set, so MANA is logged, that row is
// dropped and the load ends before group 2 is read.
TEST_F(RandomBox, ARewardKindOfNoNameStopsTheLoadUnlessOneIsSet) {
    XmlTable t;
    t.record({{"group_id", "1"}, {"reward_type", "REWARD_ATTACHMENT_GOLD"}, {"reward_type", "REWARD_ATTACHMENT_MANA"}});
    t.record({{"group_id", "1"}, {"reward_type", "REWARD_ATTACHMENT_MANA"}, {"value", "3"}});
    t.record({{"group_id", "2"}, {"value", "4"}});
    EXPECT_EQ(load(&CommonData::LoadRandomRewardGroup, t), 0);
    EXPECT_EQ(logCount("ERROR,invalid random box reward, textValue:REWARD_ATTACHMENT_MANA"), 1u);
    const RandomRewardGroupData* g = GetRandomRewardGroupData(data, 1);
    // The second record had the same group id, so a size of 1 shows that its row was taken out
    // again or not added, while the finished row stayed.
    ASSERT_EQ(g->rows.size(), 1u);
    EXPECT_EQ(g->rows[0].rewardType, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(GetRandomRewardGroupData(data, 2), nullptr);
    XmlTable unknown;
    unknown.record({{"group_id", "3"}, {"weight", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRandomRewardGroup, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of random reward group data, elementName:weight"));
}

TEST_F(RandomBox, ARewardWithNoGroupToJoinEndsTheLoad) {
    // The cast gives both entries the type const char*; a bare nullptr has a type of its own and
    // the list could not be deduced. A missing group id and an id of 0 must behave alike: neither
    // opens a group.
    for (const char* first : {static_cast<const char*>(nullptr), "0"}) {
        fresh(COMMON_DATA_TYPE_RANDOM_REWARD_GROUP);
        XmlTable t;
        randomBoxReward(t, first, 1);
        randomBoxReward(t, "7", 2);
        EXPECT_EQ(load(&CommonData::LoadRandomRewardGroup, t), 0);
        EXPECT_TRUE(logged("ERROR,random reward group data is null, groupId:0"));
        // Group 7 is a good record, but it stands after the failing one and is not reached.
        EXPECT_EQ(GetRandomRewardGroupData(data, 7), nullptr);
        EXPECT_EQ(GetRandomRewardGroupData(data, 0), nullptr);
    }
}

// The shares are walked as running sums: 3000, then 8000, then 10000. A row is drawn when the roll
// is below its sum and not below the one before. Roll 2999 gives the first row, 3000 the second,
// 7999 still the second and 8000 the third.
TEST_F(RandomBox, TheDrawWalksTheSharesInOrder) {
    RandomRewardGroupData g;
    for (int prob : {3000, 5000, 2000}) {
        RandomRewardData r;
        r.prob = prob;
        // The value repeats the share, so the value drawn tells which row was chosen.
        r.value = prob;
        g.rows.push_back(r);
    }
    struct Case {
        int roll;
        int64_t want;
    } cases[] = {{0, 3000}, {2999, 3000}, {3000, 5000}, {7999, 5000}, {8000, 2000}, {9999, 2000}};
    for (const Case& c : cases) EXPECT_EQ(PickRandomReward(g, c.roll).value, c.want) << c.roll;
    g.rows.pop_back();  // 3000 and 5000 leave the last 2000 unspent: the last row
    EXPECT_EQ(PickRandomReward(g, 8000).value, 5000);
    EXPECT_EQ(PickRandomReward(g, 9999).value, 5000);
    // A group without rows gives a default reward of type 0 instead of reading a last row that is
    // not there.
    EXPECT_EQ(PickRandomReward(RandomRewardGroupData{}, 10).rewardType, 0);
}

TEST_F(RandomBox, ADrawOfNoGroupSaysSoAndAnEmptyGroupSaysNothing) {
    // The result is a copy and not a pointer, so a missing group shows as zero fields and a log
    // line, not as null.
    const RandomRewardData none = PickRandomBoxRewardData(data, 9);
    EXPECT_EQ(none.value, 0);
    EXPECT_TRUE(logged("ERROR,invalid group id, groupId:9"));
    XmlTable t;
    randomBoxReward(t, "9", 50);
    load(&CommonData::LoadRandomRewardGroup, t);
    plat::state().platformLog.clear();
    // The loaded row has share 0, and the draw still returns it because the last row takes
    // whatever the shares leave over.
    EXPECT_EQ(PickRandomBoxRewardData(data, 9).value, 50);
    EXPECT_EQ(PickRandomBoxRewardData(data, 8).value, 0);
    EXPECT_TRUE(logged("ERROR,invalid group id, groupId:8"));
}

TEST_F(RandomBox, TheChecksReportBoxesAndGroups) {
    XmlTable boxes;
    // Box 1 names just a random group and is the valid case. Box 2 names neither kind of group and
    // box 3 names both, so those two are reported.
    boxes.record({{"data_id", "1"}, {"random_reward_group_id", "10"}});
    boxes.record({{"data_id", "2"}});
    boxes.record({{"data_id", "3"}, {"random_reward_group_id", "10"}, {"equipment_reward_group_id", "4"}});
    // Only both ids above 0 or both 0 are reported, not a negative one.
    boxes.record({{"data_id", "4"}, {"equipment_reward_group_id", "-1"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX>, boxes);
    EXPECT_TRUE(CheckRandomBox(data));  // reports, never fails
    EXPECT_FALSE(logged("CRASH,invalid random box data, dataId:4"));
    EXPECT_TRUE(logged("CRASH,invalid random box data, dataId:2"));
    EXPECT_TRUE(logged("CRASH,invalid random box data, dataId:3"));
    EXPECT_FALSE(logged("CRASH,invalid random box data, dataId:1"));

    // The client's copy carries no shares, so a group fails on its first row.
    XmlTable groups;
    // Box 1 is loaded, so the reference is good and the failure comes from the share of 0 alone.
    groups.record({{"group_id", "10"}, {"reward_type", "REWARD_ATTACHMENT_RANDOM_BOX"}, {"reward_data_id", "1"},
                   {"value", "1"}});
    load(&CommonData::LoadRandomRewardGroup, groups);
    EXPECT_FALSE(CheckRandomRewardGroup(data));
    EXPECT_TRUE(logged("CRASH,invalid reward data, groupId:10, prob:0, value:1"));
    // Group 10 has to go first, or it would make the next check fail whatever group 11 holds. The
    // boxes stay loaded.
    data.ClearData(COMMON_DATA_TYPE_RANDOM_REWARD_GROUP);
    XmlTable missing;
    // No box has id 99, so this row is reported for its reference.
    missing.record({{"group_id", "11"}, {"reward_type", "REWARD_ATTACHMENT_RANDOM_BOX"}, {"reward_data_id", "99"}});
    load(&CommonData::LoadRandomRewardGroup, missing);
    EXPECT_FALSE(CheckRandomRewardGroup(data));
    EXPECT_TRUE(logged("CRASH,invalid randombox data, groupId:11, dataId:99"));
    data.ClearData(COMMON_DATA_TYPE_RANDOM_REWARD_GROUP);
    // With no groups loaded there is nothing to fail, and the check passes.
    EXPECT_TRUE(CheckRandomRewardGroup(data));
}

TEST_F(RandomBox, ClearingTheGroupsFreesTheirRows) {
    XmlTable t;
    randomBoxReward(t, "3", 1);
    load(&CommonData::LoadRandomRewardGroup, t);
    // Boxes refer to groups, but the two tables are cleared separately: dropping the boxes leaves
    // the groups in place.
    data.ClearData(COMMON_DATA_TYPE_RANDOM_BOX);
    EXPECT_NE(GetRandomRewardGroupData(data, 3), nullptr);
    data.ClearData(COMMON_DATA_TYPE_RANDOM_REWARD_GROUP);
    EXPECT_EQ(GetRandomRewardGroupData(data, 3), nullptr);
}

}  // namespace
