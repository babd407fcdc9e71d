// What decides the raid entry, on the models of a launched game: the
// entries by premium level, the level gate by league, the weapon bonus box
// against the worn weapon, the enter decision from the decks and the pet,
// and the reward icon setter.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/RowBindings.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Raid/RaidEntryPanelParts.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/RaidTables.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace raid_entry_test {

using eng::test::logCount;
using eng::test::WorldPlayer;
using fixtures::XmlTable;
namespace rows = fixtures::world_rows;

// Potions: 6610 a heal, 6620 a vampire draught. Skills: 7701 a melee cut,
// 7702 a resurrection. Pets: 95 carries the vampire draught, 96 a potion
// without a row, 97 none.
constexpr int16_t kHeal = 6610, kVampire = 6620, kCut = 7701, kRevive = 7702;

// A table of type in place of the fixture's, or (-1) rows added to it.
void load(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const XmlTable& t, int type = -1) {
    // Emptying the table first makes the new rows the only ones of that type. With -1 the
    // fixture's rows stay and the new ones join them.
    if (type >= 0) GameData::GetInstance()->GetCommonData()->ClearData(type);
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    // A failed ASSERT leaves only this function. The test is marked as failed, but SetUp carries
    // on with its next table.
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    (GameData::GetInstance()->GetCommonData()->*loader)(doc, false);
}

// GoogleTest builds a new fixture for each test, so a table emptied or a weapon worn in one test
// does not reach the next. tables points at the same CommonData that load fills, so a test that
// clears a table sees the change through it.
struct Entry : ::testing::Test {
    eng::test::WorldTablesGame game;
    User* user = nullptr;
    const CommonData* tables = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        user = game.user();
        tables = GameData::GetInstance()->GetCommonData();
        XmlTable raid;
        // The bonuses cover the cases the box has to tell apart: 12.5 lies halfway between two
        // whole percents, -30 is a penalty, 0 sits on the border and 40 is a plain bonus.
        raid.record({{"data_id", "1"}, {"raid_type", "RAID_TYPE_FAFNIR"}, {"entrance_level", "45"},
                     {"weapon_bonus_one_hand_sword", "12.5"}, {"weapon_bonus_two_hand_sword", "-30"},
                     {"weapon_bonus_bow", "0"}, {"weapon_bonus_wand", "40"}});
        raid.record({{"data_id", "11"}, {"raid_type", "RAID_TYPE_LEVIATHAN"}, {"entrance_level", "90"},
                     {"weapon_bonus_one_hand_sword", "-5"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, raid, COMMON_DATA_TYPE_RAID_INFO);
        // The leagues start at 1, 30 and 60. Raid 1 with its level 45 therefore falls into the one
        // from 30, and raid 11 with 90 into the last one, from 60.
        XmlTable league;
        league.record({{"data_id", "1"}, {"entrance_level", "1"}, {"name_alias", "LEAGUE_BRONZE"}});
        league.record({{"data_id", "2"}, {"entrance_level", "30"}, {"name_alias", "LEAGUE_SILVER"}});
        league.record({{"data_id", "3"}, {"entrance_level", "60"}, {"name_alias", "LEAGUE_GOLD"}});
        load(&CommonData::LoadDuelLeague, league, COMMON_DATA_TYPE_DUEL_LEAGUE);
        XmlTable potion;
        potion.record({{"data_id", std::to_string(kHeal)}, {"effect_type1", "EFFECT_INSTANT_HEAL"},
                       {"name_alias", "POTION_HEAL"}});
        potion.record({{"data_id", std::to_string(kVampire)}, {"effect_type1", "EFFECT_VAMPIRE"},
                       {"name_alias", "POTION_VAMPIRE"}});
        load(&CommonData::LoadPotion, potion);
        XmlTable skill;
        skill.record({{"data_id", std::to_string(kCut)}, {"skill_type", "SKILL_DOUBLE_ATTACK"},
                      {"weapon_range", "WEAPON_RANGE_MELEE"}, {"weapon_type", "WEAPON_SWORD"}});
        skill.record({{"data_id", std::to_string(kRevive)}, {"skill_type", "SKILL_RESURRECTION"},
                      {"weapon_range", "WEAPON_RANGE_MELEE"}, {"weapon_type", "WEAPON_SWORD"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, skill);
        XmlTable pet;
        pet.record({{"data_id", "95"}, {"level", "1"}, {"potion_id", std::to_string(kVampire)}});
        // No potion row has the id 999, so this pet points at nothing. Pet 97 has potion id 0,
        // which means it has no potion at all; the two are kept apart because only the first is
        // logged.
        pet.record({{"data_id", "96"}, {"level", "1"}, {"potion_id", "999"}});
        pet.record({{"data_id", "97"}, {"level", "1"}, {"potion_id", "0"}});
        load(&CommonData::LoadPet, pet);
        TextManager* tm = TextManager::GetInstance();
        tm->Add({"TEXT_STRING_OVER", "From %s"});
        tm->Add({"LEAGUE_SILVER", "Silver"});
        tm->Add({"LEAGUE_GOLD", "Gold"});
        tm->Add({"ENTER_RAID", "Enter"});
        tm->Add({"TEXT_INCREASE", "up"});
        tm->Add({"TEXT_DECREASE", "down"});
        tm->Add({"SYSTEM_MSG_POTION_CANNOT_USE_IN_RAID", "No %s in raids"});
        tm->Add({"POTION_VAMPIRE", "Vampire draught"});
        tm->Add({"ENTER_RAID_FAIL_SKILL_RESURRECTION_CANNOT_BE_USED", "No resurrection"});
    }

    // Dereferences the lookup's pointer at once, so id must have a row: 1 or 11 with the tables
    // above.
    const RaidInfoData& raid(int id) const { return *GetRaidInfoData(*tables, id); }

    // The piece has to be in the manager before it can be put on, since ChangeEquipment finds it
    // by its instance id. A test that changes weapons gives each piece an id of its own.
    void wear(int64_t instanceId, int16_t weaponId) {
        EquipmentManager* m = user->GetEquipmentManager();
        m->Add(WorldPlayer::Piece(instanceId, EQUIPMENT_TYPE_WEAPON, weaponId), false);
        ASSERT_TRUE(m->ChangeEquipment(EQUIPMENT_TYPE_WEAPON, instanceId));
    }
    void potions(const std::vector<int16_t>& ids) {
        PotionSlotProperty decks[PotionSlot::kDecks];
        // Five slots of four bytes each, with the potion id in the first two, low byte first: 6620
        // is 0x19DC and is written as DC 19. Slots beyond the given ids stay all zero, and ids
        // after the fifth are ignored.
        uint8_t b[20] = {};
        for (size_t i = 0; i < ids.size() && i < 5; ++i) {
            b[4 * i] = uint8_t(ids[i] & 0xff);
            b[4 * i + 1] = uint8_t(uint16_t(ids[i]) >> 8);
            b[4 * i + 2] = 1;
        }
        decks[0].LoadBytes(b, sizeof b);
        // Only the first deck is filled. The load replaces what was there before, so a vampire
        // draught from one case is gone in the next.
        user->GetPotionSlot()->Load(0, decks);
    }
    void skills(int16_t a, int16_t b, int16_t c, int16_t d) {
        fixtures::Bytes bytes;
        bytes.i16(a).i16(b).i16(c).i16(d);
        // The four skill ids take 8 bytes; zeros fill the record up to the full size that the
        // property reads.
        bytes.zeros(ActionSkillSlotProperty::kSize - bytes.size());
        ActionSkillSlotProperty p;
        ASSERT_TRUE(p.LoadBytes(reinterpret_cast<const uint8_t*>(bytes.str().data()), bytes.size()));
        user->GetActionSkillSlot()->Load(0, p);
    }
    // Pets 95 to 97 owned, only petId (0: none) accompanying.
    void accompany(int16_t petId) {
        // All three pets are written on each call, not just the chosen one, so the pet of the case
        // before loses its mark. The last byte is 1 only where the id equals petId; with 0 no id
        // matches and no pet accompanies. The ids fit in one byte, which is why the second is a
        // plain 0.
        for (int16_t id = 95; id <= 97; ++id) {
            const uint8_t b[9] = {uint8_t(id), 0, 1, 0, 0, 0, 0, 0, uint8_t(id == petId)};
            PetProperty p;
            ASSERT_TRUE(p.LoadBytes(b, sizeof b));
            user->GetPetManager()->Update(p);
        }
    }
};

// The fixture's benefits: one extra entry at premium level 1, three at 3.
TEST_F(Entry, EntriesByPremiumLevel) {
    struct Case {
        int remaining, maximum, premium;
        int wantRemaining, wantMaximum;
    };
    // Both numbers follow one sum: the given value, less the top level's 3, plus the extra of the
    // player's own level. At level 1 that makes 5 - 3 + 1 = 3 remaining and 7 - 3 + 1 = 5 at most.
    // The result is not held at zero: 0 remaining at level 0 gives -3, so a caller has to treat
    // anything below 1 as none left.
    const Case cases[] = {
        {5, 7, 0, 2, 4},  // the top level's three taken off
        {5, 7, 1, 3, 5},  // and the player's one given back
        {5, 7, 2, 2, 4},  // no row for level 2
        {5, 7, 3, 5, 7},
        {0, 7, 0, -3, 4},
    };
    for (const Case& c : cases) {
        const RaidEntries e = EffectiveRaidEntries(*tables, c.remaining, c.maximum, c.premium);
        EXPECT_EQ(e.remaining, c.wantRemaining) << c.premium;
        EXPECT_EQ(e.maximum, c.wantMaximum) << c.premium;
    }
    // The result is optional and comes back empty for a raid type the player has no quota of, so
    // it must be tested before it is read.
    EXPECT_FALSE(PlayerRaidEntries(2).has_value()) << "no quota of raid type 2";
}

TEST_F(Entry, TheLevelGateComparesWithTheLeagueOfTheRaidsLevel) {
    struct Case {
        int raidId, userLevel, language;
        bool allowed;
        const char* text;
        float size;
    };
    // The gate uses the start of the league that holds the raid's level, not the level itself, and
    // the start counts as enough: 29 is refused and 30 let in, 59 refused and 60 let in. The font
    // size depends on the language and on the text: in Korean "Enter" is set at 26 and the refusal
    // at 22.
    const Case cases[] = {
        // Raid 1 needs 45, inside the league from 30: 30 is enough.
        {1, 30, TEXT_LANGUAGE_KOREAN, true, "Enter", 26},
        {1, 30, TEXT_LANGUAGE_ENGLISH, true, "Enter", 22},
        {1, 29, TEXT_LANGUAGE_KOREAN, false, "From Silver", 22},
        {1, 29, TEXT_LANGUAGE_THAI, false, "From Silver", 19},
        // Raid 11 needs 90, past the last league's start of 60.
        {11, 59, TEXT_LANGUAGE_JAPANESE, false, "From Gold", 19},
        {11, 60, TEXT_LANGUAGE_CHINESE, true, "Enter", 26},
    };
    for (const Case& c : cases) {
        const RaidLevelGate g = RaidEntryLevelGate(*tables, raid(c.raidId), c.userLevel, c.language);
        EXPECT_EQ(g.allowed, c.allowed) << c.raidId << " at " << c.userLevel;
        EXPECT_EQ(g.text, c.text) << c.raidId << " at " << c.userLevel;
        EXPECT_EQ(g.fontSize, c.size) << c.raidId << " at " << c.userLevel;
    }
}

TEST_F(Entry, WithoutTheLeagueRowTheRaidsOwnLevelGatesAndItIsLogged) {
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_DUEL_LEAGUE);
    // The log may already hold such lines, so the test compares counts from before and after. Part
    // matches the wording wherever it stands in a line.
    const size_t before = logCount("no league row for raid entrance level", eng::test::Match::Part);
    // Without a league the raid's own 45 is the limit: 44 is refused, 45 let in.
    EXPECT_FALSE(RaidEntryLevelGate(*tables, raid(1), 44, TEXT_LANGUAGE_KOREAN).allowed);
    const RaidLevelGate g = RaidEntryLevelGate(*tables, raid(1), 45, TEXT_LANGUAGE_KOREAN);
    EXPECT_TRUE(g.allowed);
    EXPECT_EQ(g.text, "Enter");
    // Two more lines for two calls: the missing row is logged when the player is let in as well as
    // when he is refused.
    EXPECT_EQ(logCount("no league row for raid entrance level", eng::test::Match::Part), before + 2);
}

TEST_F(Entry, TheWeaponBonusBoxColoursTheWornWeaponsKind) {
    eng::Node* box = eng::create<eng::Node>();
    box->setContentSize(eng::Size(280, 170));
    WeaponBonusBox w;
    w.Build(box);
    // Show and ShowClosed write into these labels, so Build has to come first and make one for
    // each weapon kind.
    for (int k = 0; k < WeaponBonusBox::kKinds; ++k) ASSERT_NE(w.label(k), nullptr) << k;
    EXPECT_FALSE(w.Show(nullptr)) << "no row: the match stays false";

    // Show returns whether the worn weapon suits the raid, which holds for a bonus of 0 or more:
    // 12.5 and 0 match, -30 does not.
    EXPECT_TRUE(w.Show(&raid(1))) << "nothing worn counts as a one-hand sword: +12.5";
    EXPECT_EQ(w.label(0)->text(), "+12% up");  // "%.0f" rounds to even
    EXPECT_EQ(w.label(1)->text(), "-30% down");
    EXPECT_EQ(w.label(5)->text(), "+0% up");
    EXPECT_EQ(w.label(7)->text(), "+40% up");
    // Only the label of the worn weapon's kind is coloured, green for a match and red for a
    // penalty. The other labels keep the pale tone, whatever their own percentage.
    EXPECT_EQ(w.label(0)->textColor(), eng::Color4B(61, 238, 37, 255));
    EXPECT_EQ(w.label(1)->textColor(), eng::Color4B(237, 216, 193, 255));

    wear(1, rows::kTwoHandSword);
    // The box does not follow the equipment by itself in this test; Show is called again after
    // each change. It also has to give the label coloured before its pale tone back, which the
    // check on label 0 covers.
    EXPECT_FALSE(w.Show(&raid(1)));
    EXPECT_EQ(w.label(1)->textColor(), eng::Color4B(255, 14, 13, 255));
    EXPECT_EQ(w.label(0)->textColor(), eng::Color4B(237, 216, 193, 255));

    wear(2, rows::kBow);
    EXPECT_TRUE(w.Show(&raid(1))) << "a bonus of 0 matches";

    // The closed look sets the texts to zero but leaves the result of the last Show alone. That
    // was the bow with its bonus of 0, so Matched is still true.
    w.ShowClosed();
    for (int k = 0; k < WeaponBonusBox::kKinds; ++k) EXPECT_EQ(w.label(k)->text(), "+0% up") << k;
    EXPECT_TRUE(w.Matched()) << "the closed look keeps the match";
}

TEST_F(Entry, TheEnterDecision) {
    // The sword stays on for all cases and fits the two skills, which are sword skills. Whether
    // the weapon suits the raid is passed in as a flag, so the cases need no bonus row for it.
    wear(1, rows::kSword);
    struct Case {
        const char* what;
        std::vector<int16_t> potions;
        int16_t pet;
        int16_t skill0, skill3;
        bool weaponMatched;
        RaidEnterStep want;
        const char* message;
    };
    // When several things are wrong, the order of the checks decides the answer. An unsuitable
    // weapon is reported before an empty skill deck, and a forbidden potion before a resurrection.
    // The potion check goes through the whole deck: the slots with 0 and with the unknown 999 are
    // passed over, and the draught in the fifth is still found. A forbidden potion carried by the
    // pet refuses the entry just as one in the deck does.
    const Case cases[] = {
        {"all suits", {kHeal}, 0, kCut, 0, true, RaidEnterStep::Send, ""},
        {"the weapon does not", {kHeal}, 0, kCut, 0, false, RaidEnterStep::WarnWeapon, ""},
        {"the weapon before the skills", {}, 0, 0, 0, false, RaidEnterStep::WarnWeapon, ""},
        {"an empty skill deck does not suit", {}, 0, 0, 0, true, RaidEnterStep::WarnSkillSet, ""},
        {"a vampire in the last slot before the skill", {kHeal, 0, 999, 0, kVampire}, 0, kCut, kRevive, true,
         RaidEnterStep::Refuse, "No Vampire draught in raids"},
        {"a resurrection", {kHeal}, 0, kCut, kRevive, true, RaidEnterStep::Refuse, "No resurrection"},
        {"the pet's vampire", {kHeal}, 95, kCut, 0, true, RaidEnterStep::Refuse, "No Vampire draught in raids"},
        {"a pet potion without a row is passed over", {kHeal}, 96, kCut, 0, true, RaidEnterStep::Send, ""},
        {"a pet without a potion", {kHeal}, 97, kCut, 0, true, RaidEnterStep::Send, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Potions, skills and pet are all set again for each case, so nothing is left over from
        // the one before.
        potions(c.potions);
        skills(c.skill0, 0, 0, c.skill3);
        accompany(c.pet);
        const RaidEnterDecision d = DecideRaidEnter(1, c.weaponMatched);
        EXPECT_EQ(int(d.step), int(c.want));
        EXPECT_EQ(d.message, c.message);
    }
    // Raid id 0 asks for nothing to be done, although the setup left by the last case would have
    // been sent for raid 1.
    EXPECT_EQ(int(DecideRaidEnter(0, true).step), int(RaidEnterStep::Nothing));
}

TEST_F(Entry, APetPotionWithoutItsRowIsLogged) {
    wear(1, rows::kSword);
    skills(kCut, 0, 0, 0);
    accompany(96);
    const size_t before = logCount("ERROR,pet potion data is null, potion id: 999", eng::test::Match::Part);
    // The missing row is logged but does not stop the entry: the decision is still to send.
    EXPECT_EQ(int(DecideRaidEnter(1, true).step), int(RaidEnterStep::Send));
    EXPECT_EQ(logCount("ERROR,pet potion data is null, potion id: 999", eng::test::Match::Part), before + 1);
}

TEST_F(Entry, AnEmptyOrUnknownIconNameKeepsTheFrameAndLogs) {
    eng::Sprite* icon = eng::Sprite::create();
    ASSERT_NE(icon, nullptr);
    // The frame name is kept from before the calls, so the check holds whatever frame a new sprite
    // starts with.
    const std::string before = icon->frameName();
    const size_t lines = logCount("ERROR,no reward icon frame", eng::test::Match::Part);
    EXPECT_FALSE(SetRewardIcon(icon, "", "test"));
    EXPECT_FALSE(SetRewardIcon(icon, "no_such_icon.png", "test"));
    EXPECT_EQ(icon->frameName(), before);
    EXPECT_EQ(logCount("ERROR,no reward icon frame", eng::test::Match::Part), lines + 2);
    // A null sprite gives false as well. This call comes after the lines are counted, so the test
    // does not settle whether it logs anything.
    EXPECT_FALSE(SetRewardIcon(nullptr, "x.png", "test"));
}

}  // namespace raid_entry_test
