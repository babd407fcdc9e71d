// The skill checks and soul-stone prices that read the player: the weapon
// worn in the current equipment deck, the current action-skill deck, the
// quotas and the duel group, set on the models of a launched game.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Classes/Arena/Ranking.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/SkillTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;
using fixtures::XmlTable;
namespace rows = fixtures::world_rows;

// Skill 1 needs a melee weapon, 2 a bow, 3 any weapon.
constexpr int16_t kMeleeSkill = 1, kBowSkill = 2, kAnySkill = 3;

// Loads small tables with known numbers into the running game, then changes the player's models
// through helpers. The functions under test take little or no player data as arguments and read it
// from these models, so a test must set the state before it calls them.
struct PlayerChecks : ::testing::Test {
    eng::test::WorldTablesGame game;
    User* user = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        user = game.user();
        ASSERT_NE(user, nullptr);
        XmlTable s;
        s.record({{"data_id", "1"}, {"weapon_range", "WEAPON_RANGE_MELEE"}, {"weapon_type", "WEAPON_SWORD"}});
        s.record({{"data_id", "2"}, {"weapon_range", "WEAPON_RANGE_RANGED"}, {"weapon_type", "WEAPON_BOW"}});
        // This row has a weapon type but no range, and it still suits the bow in a test below. The
        // range decides the match, so leaving it out is what makes the skill fit any weapon.
        s.record({{"data_id", "3"}, {"weapon_type", "WEAPON_AXE"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, s);
        XmlTable rule;
        // The base costs 10 and 100 enter the price as (group + base) x (uses + 1).
        rule.record({{"key", "soul_strengthening_base_cost"}, {"value", "10"}});
        rule.record({{"key", "reincarnation_base_soul_stone_cost"}, {"value", "100"}});
        load(&CommonData::LoadCommonRule, rule);
        XmlTable quota;
        // The quota here is the full allowance. The player's record holds what is left, so the
        // uses are the difference between the two.
        quota.record({{"content_type", "CONTENT_QUOTA_STRENGTHEN_SOUL"}, {"sub_type", "1"}, {"quota", "5"}});
        quota.record({{"content_type", "CONTENT_QUOTA_REINCARNATION"}, {"sub_type", "1"}, {"quota", "4"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_CONTENT_QUOTA>, quota);
    }

    // Takes a pointer to a member function, so one helper serves loaders of different tables. The
    // loader's result is not checked: a table that failed to load shows up in the expectations of
    // the tests.
    static void load(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const XmlTable& t) {
        tinyxml2::XMLDocument doc;
        // Kept in a local so that the pointer and the length given to Parse come from the same
        // string.
        const std::string text = t.text();
        doc.Parse(text.c_str(), text.size());
        (GameData::GetInstance()->GetCommonData()->*loader)(doc, false);
    }

    // The piece is added first because ChangeEquipment refers to it by instance id. A later call
    // with another id replaces the worn weapon. A failed assertion returns from this helper only,
    // and the test goes on.
    void wear(int64_t instanceId, int16_t weaponId) {
        EquipmentManager* m = user->GetEquipmentManager();
        m->Add(WorldPlayer::Piece(instanceId, EQUIPMENT_TYPE_WEAPON, weaponId), false);
        ASSERT_TRUE(m->ChangeEquipment(EQUIPMENT_TYPE_WEAPON, instanceId));
    }

    // Deck 0 holds the given skills; deck 1 a melee skill in every slot.
    void decks(int8_t current, int16_t a, int16_t b, int16_t c, int16_t d) {
        // Builds the record as raw bytes: four 16-bit ids for deck 0, four for deck 1, then zeros
        // up to the full record size. An id of 0 is an empty slot.
        fixtures::Bytes bytes;
        bytes.i16(a).i16(b).i16(c).i16(d);
        // Deck 1 is always all melee, so its answer differs from a deck 0 holding a bow skill and
        // shows which deck was read.
        for (int i = 0; i < 4; ++i) bytes.i16(kMeleeSkill);
        bytes.zeros(ActionSkillSlotProperty::kSize - bytes.size());
        ActionSkillSlotProperty p;
        ASSERT_TRUE(p.LoadBytes(reinterpret_cast<const uint8_t*>(bytes.str().data()), bytes.size()));
        user->GetActionSkillSlot()->Load(current, p);
    }

    // Sets the league alone; the duel group is derived from it when a price is asked for.
    void duelLeague(int8_t league) {
        RankingProperty p;
        p.setLeague(league);
        user->GetRanking()->Load(p);
    }
};

// The wanted range is compared with the weapon worn at that moment, and with no weapon worn
// nothing matches.
TEST_F(PlayerChecks, ASkillSuitsTheWeaponWornInTheCurrentDeck) {
    EXPECT_FALSE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_RANGED, WEAPON_TYPE_SWORD)) << "nothing worn";
    wear(1, rows::kBow);
    EXPECT_TRUE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_RANGED, WEAPON_TYPE_BOW));
    // The bow is worn but the skill names a sword, and the answer is still yes: both are ranged,
    // and the weapon type does not decide.
    EXPECT_TRUE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_RANGED, WEAPON_TYPE_SWORD));
    EXPECT_FALSE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_MELEE, WEAPON_TYPE_BOW)) << "the bow is not melee";
    wear(2, rows::kSword);
    EXPECT_TRUE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_MELEE, WEAPON_TYPE_SWORD));
    EXPECT_FALSE(GameLogic::IsSkillRangeMatch(WEAPON_RANGE_RANGED, WEAPON_TYPE_BOW));
}

// A deck matches when it has at least one skill and all its skills suit the worn weapon. Empty
// slots are passed over, but a deck of nothing else does not match.
TEST_F(PlayerChecks, TheCurrentSkillDeckAgainstTheWornWeapon) {
    wear(1, rows::kSword);
    decks(0, 0, 0, 0, 0);
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch()) << "an empty deck";
    decks(0, 0, 0, 0, kMeleeSkill);
    EXPECT_TRUE(GameLogic::IsSkillSetAllMatch()) << "one skill in slot 3";
    decks(0, kAnySkill, kMeleeSkill, 0, kBowSkill);
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch()) << "the bow skill";
    // Deck 0 is the same as in the refusal above. Only the current index changed, so the answer
    // now comes from the melee skills of deck 1.
    decks(1, kAnySkill, kMeleeSkill, 0, kBowSkill);
    EXPECT_TRUE(GameLogic::IsSkillSetAllMatch()) << "deck 1 is in use";
    // Deck 1 is still current, so changing the weapon alone turns the answer around.
    wear(2, rows::kBow);
    EXPECT_FALSE(GameLogic::IsSkillSetAllMatch()) << "melee skills with a bow";
    decks(0, kBowSkill, 0, kAnySkill, 0);
    EXPECT_TRUE(GameLogic::IsSkillSetAllMatch());
}

// Prices are worked out from the models at each call, so a changed league or quota shows at once.
// With no quota held the price is 0, not the price of a first use.
TEST_F(PlayerChecks, SoulStonePricesFromThePlayersQuotasAndDuelGroup) {
    ContentQuotaManager* quotas = user->GetContentQuotaManager();
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(), 0) << "no quota";
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(), 0);
    quotas->Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 3));  // 2 of 5 used
    quotas->Add(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 1, 4));    // none of 4 used
    // Were this record taken for sub-type 1, it would mean 5 uses and a price of 11 x 6 = 66
    // instead of 33.
    quotas->Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 2, 0));  // another sub-type
    duelLeague(0);  // group 1
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(), (1 + 10) * (2 + 1));
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(), (1 + 100) * (0 + 1));
    // Only the group term changes: 13 x 3 = 39 for strengthening and 103 x 1 = 103 for
    // reincarnation.
    duelLeague(12);  // group 3
    EXPECT_EQ(GameLogic::GetRequiredStoneSoulStrength(), (3 + 10) * (2 + 1));
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(), (3 + 100) * (0 + 1));
    // One left of four means three uses, so the price becomes 103 x 4 = 412.
    quotas->Update(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 1, 1));  // 3 used
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(), (3 + 100) * (3 + 1));
    // 4 - 6 gives -2 uses. The plain formula would make 103 x -1 = -103, but a negative count is
    // answered with 0.
    quotas->Update(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 1, 6));  // more left than the row allows
    EXPECT_EQ(GameLogic::GetRequiredStoneReincarnation(), 0) << "a negative count";
}

}  // namespace
