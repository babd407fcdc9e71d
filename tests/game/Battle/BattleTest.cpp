// The battle state through the world, from bodies as the arena server sends
// them: the sides each enter builds (positions and facing per enter kind,
// the raid's participants at their stand positions, the boss facing left),
// the member enters, a creature message offered to the living members it
// names (or to all of them), the enemies' kill count and the members whose figures finished.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/Raid.h"
#include "Server/CommonData/CommonData.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace battle_test {

using namespace battle_bodies;
using eng::test::logCount;

// The number fits in the low 48 bits, which lets the raid test put other bits above it and still
// have the record recognised as the player's.
constexpr int64_t kOwn = 880011;
// The first two are bosses the raid layout knows, as its first and second type. The third gets a
// monster row like the others but belongs to no raid type, so it drives the failing enters.
constexpr int16_t kFafnir = 20002, kLeviathan = 20003, kOtherBoss = 20100;

// Level and guild follow from the creature id, so each member's values can be told apart: id 11
// gives level 41, guild 511 and "Guild11". The creature starts in state 2 with 1000 hit points,
// which later tests rely on as the untouched value.
UserSpec hero(int64_t userNo, int16_t id, const std::string& name, float x = 100, float y = 200, int16_t facing = 0) {
    UserSpec u;
    u.userNo = userNo;
    u.level = 30 + id;
    u.name = name;
    u.guildNo = 500 + id;
    u.guildName = "Guild" + std::to_string(id);
    u.guildGrade = 2;
    u.guildRank = 1;
    u.creature.play = PlayInfo{id, 2, 1000, facing, 120.0f, x, y};
    return u;
}

// Reuses the hero record with a creature type and data id of its own. The user number 9000 + id is
// never 0, so the record is not skipped as an empty one. Its side comes from the list it is passed
// in, not from anything set here.
UserSpec monster(int16_t id, int16_t dataId) {
    UserSpec u = hero(9000 + id, id, "M" + std::to_string(id));
    u.creature.type = 4;
    u.creature.dataId = dataId;
    return u;
}

// The boss is sent at 5,5 facing 0, values that appear in no expected result. A boss standing at
// 640,230 facing 180 has therefore been placed by the raid layout and not by its record.
CreatureSpec boss(int16_t dataId) {
    CreatureSpec b;
    b.type = 47;
    b.dataId = dataId;
    b.play = PlayInfo{90, 2, 500000, 0, 0, 5, 5};
    return b;
}

// One member as "id name side player x,y facing".
std::string shown(const Creature& c) {
    // Formatting with %g drops trailing zeros, so 100.0f prints as "100". A whole line reads "12
    // Hero 0 player 300,400 180", where the third field is 0 for the characters' side and 1 for
    // the enemies'.
    char pos[64];
    std::snprintf(pos, sizeof pos, "%g,%g", double(c.GetPlayInfo().x()), double(c.GetPlayInfo().y()));
    return std::to_string(c.GetCreatureId()) + " " + c.GetName() + " " + std::to_string(int(c.GetPartyType())) +
           (c.IsPlayer() ? " player " : " ") + pos + " " + std::to_string(c.GetAngle());
}

// Tests feed wire bodies through the world and then read the sides back as text, so one comparison
// covers membership, order, names, side, player flag, position and facing.
struct Battles : ::testing::Test {
    eng::test::WorldTablesGame game;
    Battle* battle = nullptr;

    // The player's number is set before any enter arrives, because the enters compare their
    // records with it to find the player's creature. The boss names come in two steps: the monster
    // row gives an alias such as BOSS_20002, and the text table turns that into "Fafnir".
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        battle = game.world()->GetBattle();
        givePlayerUserNo(*game.world(), kOwn);
        fixtures::XmlTable monsters;
        for (int16_t id : {kFafnir, kLeviathan, kOtherBoss})
            monsters.record({{"data_id", std::to_string(id)}, {"creature_type", "CREATURE_HYDRA"},
                             {"name_alias", "BOSS_" + std::to_string(id)}});
        const std::string text = monsters.text();
        tinyxml2::XMLDocument doc;
        doc.Parse(text.c_str(), text.size());
        GameData::GetInstance()->GetCommonData()->LoadMonster(doc, false);
        TextManager::GetInstance()->Add({"BOSS_20002", "Fafnir"});
        TextManager::GetInstance()->Add({"BOSS_20003", "Leviathan"});
        TextManager::GetInstance()->Add({"BOSS_20100", "Wyrm"});
    }
    // Sends the body in at the world, the way a packet arrives, so the world's own reactions, such
    // as the change of game type, happen as well.
    void feed(uint16_t type, const WireBody& body) { deliver(*game.world(), type, body); }
    PartyManager& sides() const { return *battle->GetPartyManager(); }
    // Lists a side in member order. A side that does not exist and one without members both give
    // an empty list; a test that needs the difference has to ask GetParty itself.
    std::vector<std::string> side(PartyType type) const {
        std::vector<std::string> out;
        if (const Party* p = sides().GetParty(type))
            for (int i = 0; i < p->GetMemberCount(); ++i) out.push_back(shown(*p->GetMember(i)));
        return out;
    }
    // Searches both sides and gives the first match. The pointer should not be kept over an enter
    // or an update, since either can take the creature away; the tests look it up again each time.
    Creature* member(int16_t id) const { return sides().FindPartyMemberById(id); }
};

using Side = std::vector<std::string>;

TEST_F(Battles, ARegionEnterBuildsBothSidesFromItsRecords) {
    UserSpec empty;  // user number 0, skipped but stepped over
    // The id makes the empty record recognisable: had it been added, member(99) would find it.
    // Hero stands behind it in the body, so his correct values show that the reader moved on by a
    // whole record.
    empty.creature.play.id = 99;
    feed(ArenaMessage::EnterRegionBattleNotify,
         regionEnter(7, 12, {hero(4001, 11, "Ann"), empty, hero(kOwn, 12, "Hero", 300, 400, 180)},
                     {monster(21, 4), monster(22, 5)}));
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"11 Ann 0 100,200 0", "12 Hero 0 player 300,400 180"}));
    EXPECT_EQ(side(PARTY_TYPE_ENEMY), (Side{"21 M21 1 100,200 0", "22 M22 1 100,200 0"}));
    EXPECT_EQ(sides().GetPartyCount(), 2);
    // The id comes from the record whose user number is the player's, here the third one in the
    // body.
    EXPECT_EQ(battle->GetControlledCreatureId(), 12);
    ASSERT_NE(battle->GetControlledCreature(), nullptr);
    EXPECT_EQ(battle->GetControlledCreature()->GetName(), "Hero");
    EXPECT_EQ(game.world()->GetControlledCreature(), battle->GetControlledCreature());
    const Creature* ann = member(11);
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->GetLevel(), 41);
    EXPECT_EQ(ann->GetGuildNo(), 511);
    EXPECT_EQ(ann->GetGuildName(), "Guild11");
    EXPECT_EQ(ann->GetGuildGrade(), 2);
    EXPECT_EQ(ann->GetGuildRank(), 1);
    EXPECT_EQ(ann->GetUserNo(), 0) << "only raid participants keep theirs";
    EXPECT_EQ(member(99), nullptr);
    EXPECT_EQ(logCount("DEBUG,init battle, battleNo:0"), 1u);

    // The next enter replaces the whole battle; a record of the player's
    // own is not in it, so the player's creature id stays.
    feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(7, 0, {hero(4002, 12, "Bob")}, {}));
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"12 Bob 0 100,200 0"}));
    EXPECT_EQ(side(PARTY_TYPE_ENEMY), Side{});
    EXPECT_EQ(battle->GetControlledCreatureId(), 12);
    ASSERT_NE(battle->GetControlledCreature(), nullptr);
    EXPECT_EQ(battle->GetControlledCreature()->GetName(), "Bob") << "a stale id names another user's creature";
    // The creature is looked up by the remembered id, while the player flag was set from the user
    // number when the record was built. Bob's 4002 is not the player's number, so he is found
    // under id 12 without being the player.
    EXPECT_FALSE(battle->GetControlledCreature()->IsPlayer());
}

// Names that take up their whole field must come back at full length. The exact comparison notices
// a lost last character as well as bytes picked up from whatever follows the field.
TEST_F(Battles, NamesStopAtTheirFieldWidth) {
    UserSpec u = hero(4001, 11, std::string(25, 'n'));
    u.guildName = std::string(37, 'g');
    WireBody body = regionEnter(7, 12, {u}, {});
    feed(ArenaMessage::EnterRegionBattleNotify, body);
    ASSERT_NE(member(11), nullptr);
    EXPECT_EQ(member(11)->GetName(), std::string(25, 'n'));
    EXPECT_EQ(member(11)->GetGuildName(), std::string(37, 'g'));
    // The duel record has room for 27 characters where the region record takes 25, so the width
    // belongs to the message and cannot be shared. The two ids differ, so member(1) finds the
    // first record and not the second.
    DuelSpec a, b;
    a.name = std::string(27, 'a');
    a.guildName = std::string(37, 'h');
    a.creature.play.id = 1;
    b.creature.play.id = 2;
    feed(ArenaMessage::EnterDuelBattleNotify, duelEnter(a, b));
    ASSERT_NE(member(1), nullptr);
    EXPECT_EQ(member(1)->GetName(), std::string(27, 'a'));
    EXPECT_EQ(member(1)->GetGuildName(), std::string(37, 'h'));
}

TEST_F(Battles, ABodyWhoseCountsDoNotFitChangesNothing) {
    feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(7, 12, {hero(4001, 11, "Ann")}, {}));
    WireBody bad = regionEnter(7, 12, {hero(4002, 12, "Bob")}, {});
    // Raises the hero count from 1 to 2 while the body still holds one record. The counts have to
    // be checked against the body size before the old battle is torn down; otherwise Ann would be
    // gone although nothing replaces her.
    bad.i16(3, 2);
    deliver(*battle, ArenaMessage::EnterRegionBattleNotify, bad);
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"11 Ann 0 100,200 0"}));
    EXPECT_EQ(logCount("ERROR,invalid region battle, heroCount:2, enemyCount:0, bodySize:446"), 1u);
}

// Cid carries the player's own user number in all three cases and still does not become the
// player's creature: a member enter does not make that comparison.
TEST_F(Battles, MemberEntersJoinTheirSide) {
    struct Case {
        const char* what;
        int32_t party;
        Side heroes, enemies;
        const char* line;
    } cases[] = {
        {"a character", 0, {"11 Ann 0 100,200 0", "31 Cid 0 100,200 0"}, {"21 M21 1 100,200 0"}, ""},
        {"an enemy", 1, {"11 Ann 0 100,200 0"}, {"21 M21 1 100,200 0", "31 Cid 1 100,200 0"}, ""},
        {"no such side", 2, {"11 Ann 0 100,200 0"}, {"21 M21 1 100,200 0"}, "ERROR,invalid party type, partyType:2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh enter for each case removes the member the case before added, so the expected
        // lists do not build on one another.
        feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(7, 12, {hero(4001, 11, "Ann")}, {monster(21, 4)}));
        // Cleared after the enter, so the count below covers the member enter alone.
        plat::state().platformLog.clear();
        feed(ArenaMessage::RegionUserEnterNotify, memberEnter(k.party, hero(kOwn, 31, "Cid")));
        EXPECT_EQ(side(PARTY_TYPE_CHARACTER), k.heroes);
        EXPECT_EQ(side(PARTY_TYPE_ENEMY), k.enemies);
        // An empty line means that the case names no log text; it does not check that nothing was
        // logged.
        if (*k.line) {
            EXPECT_EQ(logCount(k.line), 1u);
        }
        // In the case without a side nobody joined, so there is no creature to ask.
        if (Creature* cid = member(31)) {
            EXPECT_FALSE(cid->IsPlayer()) << "a member enter is never the player's";
        }
    }
}

// Neither record is given a user number here; the first becomes the player's creature by its place
// in the body. Both keep the position and facing they were sent with, unlike the participants of a
// raid.
TEST_F(Battles, ADuelEnterIsThePlayerAgainstTheOpponent) {
    DuelSpec me, them;
    me.level = 33;
    me.name = "Hero";
    me.guildName = "Owls";
    me.guildGrade = 3;
    me.creature.play = PlayInfo{1, 2, 800, 0, 0, 200, 300};
    them.level = 35;
    them.name = "Rival";
    them.creature.play = PlayInfo{2, 2, 800, 180, 0, 900, 300};
    feed(ArenaMessage::EnterDuelBattleNotify, duelEnter(me, them));
    EXPECT_EQ(game.world()->GetGameType(), GameType::Training);
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"1 Hero 0 player 200,300 0"}));
    EXPECT_EQ(side(PARTY_TYPE_ENEMY), (Side{"2 Rival 1 900,300 180"}));
    EXPECT_EQ(battle->GetControlledCreatureId(), 1);
    EXPECT_EQ(game.world()->GetControlledCreature(), member(1));
    EXPECT_EQ(member(1)->GetLevel(), 33);
    // The guild number stays 0 although the guild's name and grade are taken over.
    EXPECT_EQ(member(1)->GetGuildNo(), 0);
    EXPECT_EQ(member(1)->GetGuildName(), "Owls");
    EXPECT_EQ(member(1)->GetGuildGrade(), 3);
    EXPECT_EQ(logCount("DEBUG,init duel, battleNo:0"), 1u);
}

// The raid layout places the other participants; the player's own record
// (its low 48 bits the player's number) keeps its place.
TEST_F(Battles, ARaidEnterPlacesItsParticipantsAndTheBoss) {
    // Sets bits above the low 48 of the player's number. The record must still be recognised as
    // the player's, yet the creature has to keep the number as sent, which the check on the second
    // user confirms.
    const int64_t ownHigh = kOwn | (int64_t(0x51) << 48);
    struct Case {
        const char* what;
        int16_t boss;
        std::vector<UserSpec> users;
        Side heroes, enemies;
    } cases[] = {
        {"the first raid type",
         kFafnir,
         {hero(4001, 11, "A"), hero(ownHigh, 12, "Me", 700, 500), hero(4003, 13, "C"), hero(4004, 14, "D"),
          hero(4005, 15, "E"), hero(4006, 16, "F")},
         {"11 A 0 310,180 0", "12 Me 0 player 700,500 0", "13 C 0 310,380 0", "14 D 0 80,180 0", "15 E 0 80,380 0",
          "16 F 0 970,180 180"},
         {"90 Fafnir 1 640,230 180"}},
        {"the second raid type", kLeviathan, {hero(4001, 11, "A"), hero(kOwn, 12, "Me", 700, 500)},
         {"11 A 0 584,130 180", "12 Me 0 player 700,500 180"}, {"90 Leviathan 1 284,90 180"}},
    };
    // The player's record uses up no slot: in the first case A takes the first place and C, two
    // records later, the second. It keeps its position but not its facing, as the second case
    // shows, where it is sent facing 0 and ends at 180. That case also enters on top of the first,
    // so nothing of the earlier raid may remain.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(k.boss), k.users));
        EXPECT_EQ(game.world()->GetGameType(), GameType::Raid);
        EXPECT_EQ(side(PARTY_TYPE_CHARACTER), k.heroes);
        EXPECT_EQ(side(PARTY_TYPE_ENEMY), k.enemies);
        EXPECT_EQ(battle->GetControlledCreatureId(), 12);
        EXPECT_EQ(game.world()->GetControlledCreature(), member(12));
        EXPECT_EQ(member(11)->GetUserNo(), 4001);
        EXPECT_EQ(member(12)->GetUserNo(), k.users[1].userNo) << "the whole number";
        // A boss has no user record behind it, so its level is 0 and its guild name empty.
        EXPECT_EQ(member(90)->GetLevel(), 0);
        EXPECT_EQ(member(90)->GetGuildName(), "");
    }
}

TEST_F(Battles, RaidEntersThatFail) {
    struct Case {
        const char* what;
        // Selects what the layout remembers when the unknown boss arrives. With no raid before it,
        // the type is 0 and neither side gets a member, even though this boss has a monster row.
        // After a raid of the second type, that type and its boss place are still used.
        int16_t before;  // the boss of the raid before, 0 none
        int16_t boss;
        Side heroes, enemies;
        const char* line;
    } cases[] = {
        {"an unknown boss with no raid before", 0, kOtherBoss, {}, {}, "ERROR,invalid raid type: 0"},
        // The layout keeps the last raid's type and places but no slot: the
        // participant stands at (0, 0).
        {"an unknown boss after a raid", kLeviathan, kOtherBoss, {"11 A 0 0,0 180"}, {"90 Wyrm 1 284,90 180"},
         "ERROR,invalid boss id: 20100, raid type: 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new raid model for each case, initialised before use, so the layout remembers only
        // what the case itself feeds in through its earlier boss.
        game.world()->ReplaceModels(nullptr, nullptr, std::make_unique<Raid>());
        game.world()->GetRaid()->Init();
        if (k.before) feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(k.before), {hero(4009, 19, "Z")}));
        // Cleared after the raid before, so only lines from the failing enter are counted.
        plat::state().platformLog.clear();
        feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(k.boss), {hero(4001, 11, "A")}));
        EXPECT_EQ(side(PARTY_TYPE_CHARACTER), k.heroes);
        EXPECT_EQ(side(PARTY_TYPE_ENEMY), k.enemies);
        EXPECT_EQ(logCount(k.line), 1u);
    }
    // A known boss without a row keeps the characters only.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_MONSTER);
    plat::state().platformLog.clear();
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kFafnir), {hero(4001, 11, "A")}));
    // The participant still stands at the first place of the raid type, so the layout is chosen by
    // the boss id and does not need the monster row.
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"11 A 0 310,180 0"}));
    // Asked directly because the helper returns an empty list either way: here the enemies' side
    // was not created at all.
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_ENEMY), nullptr);
    EXPECT_EQ(logCount("ERROR,invalid boss data, dataId:20002"), 1u);
}

TEST_F(Battles, RaidParticipantsJoinAtTheirPlaces) {
    // The player's record comes first and takes no slot, so A gets slot 0 at 310,180. The five
    // joins then fill slots 1 to 5 in the order they arrive, with ids 20 to 24.
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kFafnir), {hero(kOwn, 12, "Me"), hero(4001, 11, "A")}));
    for (int i = 0; i < 5; ++i) feed(ArenaMessage::RaidUserEnterNotify, user(hero(4100 + i, int16_t(20 + i), "J")));
    // Slots 1 to 5 of the first raid type: the two right of the middle face left.
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER),
              (Side{"12 Me 0 player 100,200 0", "11 A 0 310,180 0", "20 J 0 310,380 0", "21 J 0 80,180 0",
                    "22 J 0 80,380 0", "23 J 0 970,180 180", "24 J 0 970,380 180"}));
    // The join keeps the user number as well: the fifth one was sent with 4100 + 4.
    EXPECT_EQ(member(24)->GetUserNo(), 4104);
    feed(ArenaMessage::EnterRaidBattleNotify, raidEnter(boss(kLeviathan), {hero(4001, 11, "A")}));
    // Sent with the player's number and a position of 700,500, this record would keep its place in
    // an enter. As a join it is handled like any other participant: it moves to the next slot,
    // 564,280, and gets no player flag.
    feed(ArenaMessage::RaidUserEnterNotify, user(hero(kOwn, 12, "Me", 700, 500)));
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"11 A 0 584,130 180", "12 Me 0 564,280 180"}))
        << "no own-record test on a join";

    // Without a characters' side the join is dropped.
    battle->clear();
    // The battle has just been emptied, so there is no side to join. The failure is logged with
    // type 0, the characters' side, and the creature is not kept anywhere.
    plat::state().platformLog.clear();
    feed(ArenaMessage::RaidUserEnterNotify, user(hero(4200, 30, "K")));
    EXPECT_EQ(logCount("ERROR,invalid party type, partyType:0"), 1u);
    EXPECT_EQ(member(30), nullptr);
}

// A creature message reaches every member of both sides; each acts on its
// own id. A dead member hears nothing more.
TEST_F(Battles, CreatureMessagesReachEveryLivingMember) {
    feed(ArenaMessage::EnterRegionBattleNotify,
         regionEnter(7, 12, {hero(kOwn, 11, "Me"), hero(4001, 12, "A")}, {monster(21, 4), monster(22, 4)}));
    // Each report changes the member it names and leaves its neighbour on the same side at the
    // starting 1000.
    feed(ArenaMessage::HpInfoNotify, hpNotify(22, 40, 900));
    feed(ArenaMessage::HpInfoNotify, hpNotify(12, 41, 901));
    EXPECT_EQ(member(22)->GetPlayInfo().hitPoints(), 40);
    EXPECT_EQ(member(21)->GetPlayInfo().hitPoints(), 1000);
    EXPECT_EQ(member(12)->GetPlayInfo().hitPoints(), 41);
    EXPECT_EQ(member(11)->GetPlayInfo().hitPoints(), 1000);
    // State 5 is death. The two messages after it would restore hit points and state if they were
    // still heard; that both values stay as they were shows that the member is passed over, not
    // just that one message is refused.
    feed(ArenaMessage::ChangeCreatureStateNotify, stateNotify(22, 5));
    feed(ArenaMessage::HpInfoNotify, hpNotify(22, 900, 900));
    feed(ArenaMessage::ChangeCreatureStateNotify, stateNotify(22, 2));
    EXPECT_EQ(member(22)->GetPlayInfo().hitPoints(), 40) << "a dead member hears nothing";
    EXPECT_EQ(member(22)->GetState(), CREATURE_STATE_DEAD);
    // State 6 is a member that is down. It goes on receiving reports but no longer counts as
    // alive, so one of the two characters is left in the count.
    feed(ArenaMessage::ChangeCreatureStateNotify, stateNotify(12, 6));
    feed(ArenaMessage::HpInfoNotify, hpNotify(12, 500, 901));
    EXPECT_EQ(member(12)->GetPlayInfo().hitPoints(), 500) << "a member down still hears";
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_CHARACTER)->GetAliveMemberCount(), 1);
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_ENEMY)->GetAliveMemberCount(), 1);

    // The player's creature follows the player's own battle values.
    WireBody values(84);
    // This body carries no creature id; the hit points stand at offset 0, and the creature flagged
    // as the player's takes them.
    values.i64(0, 123456).f32(32, 1.5f);
    feed(GameMessage::BattleParameterSyncNotify, values);
    EXPECT_EQ(member(11)->GetProperty().battleParameter().hitPoints(), 123456);
    // 901 is the last value of the earlier reports to this member, so the player's 123456 did not
    // spill over to it.
    EXPECT_EQ(member(12)->GetProperty().battleParameter().hitPoints(), 901);
}

// A member that notes each message it is offered, then acts on it.
struct Listening : Creature {
    // Told apart by tag and not by id, because several members in the test share id 7.
    std::string tag;
    std::vector<std::string>* heard;
    // Built from wire bytes like a real creature, so its id and state are read by the normal
    // loader. It is initialised as an enemy even when it is added to the characters' side; the
    // tests depend only on the side's list, its id and its state.
    Listening(int16_t id, std::string t, std::vector<std::string>* log, int16_t state = 2) : tag(std::move(t)), heard(log) {
        CreatureSpec c;
        c.play = PlayInfo{id, state, 1000, 0, 0, 100, 200};
        const WireBody b = creature(c);
        CreatureProperty p;
        p.LoadBytes(b.b.data(), b.size());
        Init(p, PARTY_TYPE_ENEMY, tag, 1, 0, "", 0, 0, false);
    }
    // Notes the tag before the creature acts, so an offer is recorded even when the message
    // changes nothing. Passing it on to the base keeps states and ids moving as they would in
    // play.
    void ProcessPacket(const PacketBase* packet) override {
        heard->push_back(tag);
        Creature::ProcessPacket(packet);
    }
};

// A report naming a creature is offered only to the members carrying its
// id (however many creatures the field holds), each side in turn and each
// in its side's order; a dead one hears nothing. The player's creature's
// rows and the ends of play still go to every member, and a message no row
// could act on to none.
TEST_F(Battles, AReportIsOfferedOnlyToTheMembersItNames) {
    // Declared before the manager and so destroyed after it; the members hold a pointer to this
    // list.
    std::vector<std::string> heard;
    PartyManager manager;
    auto* heroes = new Party;
    heroes->Init(PARTY_TYPE_CHARACTER);
    auto* enemies = new Party;
    enemies->Init(PARTY_TYPE_ENEMY);
    heroes->AddMember(new Listening(7, "7a", &heard));
    // Forty creatures with ids 100 to 139, none of which a case names. If a report were offered to
    // all of them, forty extra tags would appear in the result.
    for (int16_t id = 100; id < 140; ++id) enemies->AddMember(new Listening(id, "m", &heard));
    // The characters end up in the order 7a, 3, 7b, 7dead. Another id stands between two sevens,
    // so stopping at the first match or at the first mismatch would lose 7b.
    heroes->AddMember(new Listening(3, "3", &heard));
    heroes->AddMember(new Listening(7, "7b", &heard));
    heroes->AddMember(new Listening(7, "7dead", &heard, CREATURE_STATE_DEAD));
    enemies->AddMember(new Listening(7, "7c", &heard));
    manager.Add(heroes);
    manager.Add(enemies);
    // The characters come before the enemies, and the dead seven is left out although it carries
    // the id.
    const std::vector<std::string> sevens = {"7a", "7b", "7c"};
    struct Case {
        const char* what;
        uint16_t type;
        WireBody body;
        // Has three meanings: a list of tags is the exact order expected, {"none"} stands for
        // nobody, and an empty list for all the living. "None" needs a marker of its own because
        // the empty list is already taken.
        std::vector<std::string> heard;  // empty: every living member
    } cases[] = {
        {"raid status", GameMessage::RaidStatusNotify, raidStatus(PlayInfo{7, 2, 5, 0, 0, 1, 1}), sevens},
        {"play information", ArenaMessage::PlayInfoNotify, playInfoNotify(1, PlayInfo{7}), sevens},
        {"state", ArenaMessage::ChangeCreatureStateNotify, stateNotify(7, 3), sevens},
        {"the caster of a skill", ArenaMessage::SkillNotify, skillNotify(7).i16(8, 3).i16(10, 100), sevens},
        {"move", ArenaMessage::MoveNotify, moveNotify(7, 0, 1, 1), sevens},
        {"potion", ArenaMessage::UsePotionRes, potionUsed(7, 0, 1, 1), sevens},
        {"looks", ArenaMessage::CreatureEquipmentChangedNotify, looksChanged(7, 0, 0, 0, 0), sevens},
        {"hp", ArenaMessage::HpInfoNotify, hpNotify(3, 1, 2), {"3"}},
        {"pet potion", ArenaMessage::UsePetRes, petPotionUsed(7, 1, 1), sevens},
        {"pet", ArenaMessage::PetChangedNotify, petChanged(7, 1, 1, 1), sevens},
        {"an id nobody carries", ArenaMessage::HpInfoNotify, hpNotify(99, 1, 2), {"none"}},
        {"a body short of its id", ArenaMessage::MoveNotify, WireBody(11).i16(0, 7), {"none"}},
        {"a message of no creature", ArenaMessage::EffectNotify, stateNotify(7, 5), {"none"}},
        {"the player's battle values", GameMessage::BattleParameterSyncNotify, WireBody(84), {}},
        {"the end of a dungeon", GameMessage::FinishDungeonNotify, WireBody(4), {}},
    };
    // The cases run on the same members one after another, so none of them may kill a seven or the
    // later rows would lose it. The effect row carries a death state for id 7, yet the cases after
    // it still expect all three: that message reaches nobody.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        heard.clear();
        // Goes to the manager directly, without a world or a battle, so the result depends on its
        // own choice of members.
        deliver(manager, k.type, k.body);
        std::vector<std::string> want = k.heard;
        if (want == std::vector<std::string>{"none"}) want.clear();
        // All the living, 44 in total: three characters in their order, the forty others, then 7c.
        // The dead one is absent from this list too.
        if (k.heard.empty()) {
            want = {"7a", "3", "7b"};
            want.insert(want.end(), 40, "m");
            want.push_back("7c");
        }
        EXPECT_EQ(heard, want);
    }
}

// The lookup by id follows the sides as members join, leave and the battle
// is rebuilt: a report reaches the member that carries the id now.
TEST_F(Battles, AReportFindsItsCreatureAcrossJoinsLeavesAndRebuilds) {
    feed(ArenaMessage::EnterRegionBattleNotify,
         regionEnter(7, 12, {hero(kOwn, 11, "Me"), hero(4001, 12, "A")}, {monster(21, 4), monster(22, 4)}));
    // Gives -1 when nobody carries the id. The reports below use the values 7 to 12, one each, so
    // a hit point value shows which report it came from.
    const auto hp = [&](int16_t id) { return member(id) ? member(id)->GetPlayInfo().hitPoints() : -1; };
    feed(ArenaMessage::RegionUserEnterNotify, memberEnter(PARTY_TYPE_ENEMY, monster(23, 4)));
    feed(ArenaMessage::HpInfoNotify, hpNotify(23, 7, 900));
    EXPECT_EQ(hp(23), 7) << "a joined member";
    // Marking the member does not remove it; the update that follows does. The report sent
    // afterwards must not reach the creature through a remembered entry.
    member(21)->SetExpired(true);
    game.world()->Play(1.0f / 60);
    feed(ArenaMessage::HpInfoNotify, hpNotify(21, 8, 900));
    EXPECT_EQ(hp(21), -1) << "a member that left";
    EXPECT_EQ(hp(22), 1000);
    // A member that left, and one that joins again with its id.
    EXPECT_TRUE(sides().GetParty(PARTY_TYPE_CHARACTER)->RemoveMember(12));
    // The member was taken out through the party itself, with no update in between, so the lookup
    // has to be right as soon as the removal is done.
    feed(ArenaMessage::HpInfoNotify, hpNotify(12, 9, 900));
    EXPECT_EQ(hp(12), -1);
    // The same id comes back on a different creature with another user number. The value 10 must
    // arrive at B, not at the one that left.
    feed(ArenaMessage::RegionUserEnterNotify, memberEnter(PARTY_TYPE_CHARACTER, hero(4002, 12, "B")));
    feed(ArenaMessage::HpInfoNotify, hpNotify(12, 10, 900));
    EXPECT_EQ(hp(12), 10);
    EXPECT_EQ(member(12)->GetName(), "B");
    // A new battle: the old ids are gone, a reused one is the new creature.
    feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(7, 12, {hero(kOwn, 11, "Me")}, {monster(23, 4)}));
    // The new battle has no 22 but does have a 23. The first report finds nobody, and the second
    // lands on the new creature and not on the one that had joined the battle before.
    feed(ArenaMessage::HpInfoNotify, hpNotify(22, 11, 900));
    feed(ArenaMessage::HpInfoNotify, hpNotify(23, 12, 900));
    EXPECT_EQ(hp(22), -1);
    EXPECT_EQ(hp(23), 12);
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_ENEMY)->GetMemberCount(), 1);
}

// Kills count once per enemy, on its change to dead: an enemy that is down
// counts nothing however many messages it sees, then once when it dies.
TEST_F(Battles, EachEnemyDeathCountsOnce) {
    // The count is kept by the side that loses the member, so kills are read from the enemies'
    // party.
    feed(ArenaMessage::EnterRegionBattleNotify,
         regionEnter(7, 12, {hero(kOwn, 11, "Me")}, {monster(21, 4), monster(22, 4), monster(23, 4)}));
    const Party* enemies = sides().GetParty(PARTY_TYPE_ENEMY);
    struct Step {
        // Traced through the steps, 21 goes down, reaches 0 hit points and is reported down again,
        // all without a kill; state 5 then counts the first. Repeating it adds nothing, since a
        // dead member no longer hears. The play information gives 22 state 5 and counts the
        // second, so the count follows the change of state whichever message brings it.
        WireBody body;
        uint16_t type;
        int32_t kills;
    } steps[] = {
        {stateNotify(21, 6), ArenaMessage::ChangeCreatureStateNotify, 0},
        {hpNotify(21, 0, 900), ArenaMessage::HpInfoNotify, 0},
        {moveNotify(22, 0, 1, 1), ArenaMessage::MoveNotify, 0},
        {stateNotify(21, 6), ArenaMessage::ChangeCreatureStateNotify, 0},
        {stateNotify(21, 5), ArenaMessage::ChangeCreatureStateNotify, 1},
        {hpNotify(23, 10, 900), ArenaMessage::HpInfoNotify, 1},
        {stateNotify(21, 5), ArenaMessage::ChangeCreatureStateNotify, 1},
        {playInfoNotify(0, PlayInfo{22, 5, 0, 0, 0, 1, 1}), ArenaMessage::PlayInfoNotify, 2},
        {stateNotify(11, 5), ArenaMessage::ChangeCreatureStateNotify, 2},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        feed(steps[i].type, steps[i].body);
        EXPECT_EQ(enemies->GetKillCount(), steps[i].kills) << "step " << i;
    }
    // The last step killed the player's own creature, so this zero is checked after a real death
    // on that side.
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_CHARACTER)->GetKillCount(), 0) << "the characters count nothing";
}

// A member whose figure finished its death leaves at the next update (the
// world scene hearing of each character that left is the integration's).
TEST_F(Battles, ExpiredMembersLeaveAtTheNextUpdate) {
    feed(ArenaMessage::EnterRegionBattleNotify,
         regionEnter(7, 12, {hero(kOwn, 11, "Me"), hero(4001, 12, "A"), hero(4002, 13, "B")},
                     {monster(21, 4), monster(22, 4)}));
    // An update with nobody marked removes nobody, which shows that the mark and not the update
    // alone causes the leaving.
    game.world()->Play(1.0f / 60);
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER).size(), 3u);
    // 12 and 13 stand next to each other in the list. A pass that erased one and then stepped on
    // would skip the second, so both leaving in a single update matters.
    member(12)->SetExpired(true);
    member(13)->SetExpired(true);
    member(21)->SetExpired(true);
    game.world()->Play(1.0f / 60);
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"11 Me 0 player 100,200 0"}));
    EXPECT_EQ(side(PARTY_TYPE_ENEMY), (Side{"22 M22 1 100,200 0"}));
}

TEST_F(Battles, TheSidesLookups) {
    // Before any enter there is no characters' side; the call answers null and logs it.
    EXPECT_EQ(battle->GetControlledCreature(), nullptr);
    EXPECT_EQ(logCount("ERROR,there isn't hero party"), 1u);
    // Duplicate ids: the first in list order, across the sides too.
    feed(ArenaMessage::EnterRegionBattleNotify,
         regionEnter(7, 12, {hero(4001, 11, "A"), hero(4002, 11, "B")}, {monster(11, 4), monster(22, 4)}));
    Party* heroes = sides().GetParty(PARTY_TYPE_CHARACTER);
    Party* enemies = sides().GetParty(PARTY_TYPE_ENEMY);
    // Three creatures share id 11. Within the side A comes before B, and across the sides the
    // characters are searched before the enemies, so M11 is not found by id.
    EXPECT_EQ(heroes->GetMemberById(11)->GetName(), "A");
    EXPECT_EQ(sides().FindPartyMemberById(11)->GetName(), "A");
    EXPECT_EQ(sides().FindPartyMemberById(22)->GetName(), "M22");
    EXPECT_EQ(sides().FindPartyMemberById(77), nullptr);
    // Both enemies are of type 4, and the first in the list is returned.
    EXPECT_EQ(enemies->GetMemberByType(CreatureType(4))->GetName(), "M11");
    EXPECT_EQ(heroes->GetMemberByType(CREATURE_CAGE), nullptr);
    // Removes one member per call: A goes, and B stays although it has the same id.
    EXPECT_TRUE(heroes->RemoveMember(11));
    EXPECT_EQ(side(PARTY_TYPE_CHARACTER), (Side{"11 B 0 100,200 0"}));
    EXPECT_FALSE(heroes->RemoveMember(77));
    plat::state().platformLog.clear();
    EXPECT_EQ(heroes->GetMember(-1), nullptr);
    // One character is left, so index 1 is the first one past the end, as -1 is the first before
    // the start. Each gives null and a log line of its own.
    EXPECT_EQ(heroes->GetMember(1), nullptr);
    EXPECT_EQ(logCount("ERROR,invalid index:-1"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid index:1"), 1u);
    // Takes away the side as a whole, so the pointer to the characters taken above must not be
    // used from here on.
    sides().RemoveParty(PARTY_TYPE_CHARACTER);
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_CHARACTER), nullptr);
    EXPECT_EQ(sides().GetPartyCount(), 1);
}

TEST_F(Battles, AnUncountedMemberIsNotAlive) {
    UserSpec extra = hero(4001, 12, "Pet");
    // The member joins the side as usual but is left out of the living: two members, one alive.
    extra.creature.uncounted = 1;
    feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(7, 12, {hero(kOwn, 11, "Me"), extra}, {}));
    EXPECT_EQ(sides().GetParty(PARTY_TYPE_CHARACTER)->GetAliveMemberCount(), 1);
}

// The battle hears the enters and exactly the creature's messages; the
// leave notifications stay with the raid layout and the screens.
TEST_F(Battles, TheBattleHearsTheEntersAndTheCreaturesMessages) {
    std::vector<uint16_t> heard, want = {ArenaMessage::EnterRegionBattleNotify, ArenaMessage::RegionUserEnterNotify,
                                         ArenaMessage::EnterRaidBattleNotify, ArenaMessage::RaidUserEnterNotify,
                                         ArenaMessage::EnterDuelBattleNotify};
    // The expected list is built from the creature's own table, so a message added there must also
    // be heard by the battle or this test fails. The enters are listed by hand, and a further one
    // has to be added to that list.
    const HearsSpan<Battle> rows = Battle::Hearing();
    for (size_t i = 0; i < rows.count; ++i) heard.push_back(rows.rows[i].id);
    const HearsSpan<Creature> own = Creature::Hearing();
    for (size_t i = 0; i < own.count; ++i) want.push_back(own.rows[i].id);
    // Sorted because the order of the rows does not matter here. Repeats are kept, so a message
    // entered twice in one table is noticed as well.
    std::sort(heard.begin(), heard.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(heard, want);
}

}  // namespace battle_test
