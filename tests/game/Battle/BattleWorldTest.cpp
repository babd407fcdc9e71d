// The battle state of a logged-in player standing in the lobby region: the
// peer's scripted arena stream, one step for each request the test sends,
// leaves the sides as the server says at each step; a raid enter places its
// participants and the boss.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Player/User.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Raid/Raid.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace battle_world {

using namespace battle_bodies;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

std::string hex(const WireBody& body) {
    std::string s;
    char two[3];
    for (uint8_t b : body.b) {
        std::snprintf(two, sizeof two, "%02x", b);
        s += two;
    }
    return s;
}

std::string send(uint16_t type, const WireBody& body) {
    return "send " + std::to_string(type) + (body.b.empty() ? "" : " hex:" + hex(body)) + "\n";
}

// One step of the stream: sent once the client's next emotion request is in.
std::string step(const std::vector<std::pair<uint16_t, WireBody>>& frames) {
    std::string s = "expect " + std::to_string(ArenaMessage::EmotionReq) + " any\n";
    for (const auto& f : frames) s += send(f.first, f.second);
    return s;
}

UserSpec other(int64_t userNo, int16_t id, const std::string& name, float x, float y) {
    UserSpec u;
    u.userNo = userNo;
    u.level = 20;
    u.name = name;
    u.creature.play = PlayInfo{id, 2, 800, 0, 100.0f, x, y};
    return u;
}

struct InWorld {
    WorldFixture w;
    explicit InWorld(const std::string& arenaSteps) : w(player(arenaSteps), WorldStage::InWorld) {}
    static WorldPlayer player(const std::string& arenaSteps) {
        WorldPlayer p = WorldPlayer::Default();
        // A raid enter sends the player's auto-play modes; the server answers.
        p.afterLists = "answer arena 2044 2045 i8:1 i8:1 i8:0 i8:1\non arena\n" + arenaSteps;
        return p;
    }
    Battle& battle() const { return *w.world()->GetBattle(); }
    Creature* member(int16_t id) const { return battle().GetPartyManager()->FindPartyMemberById(id); }
    Party* side(PartyType type) const { return battle().GetPartyManager()->GetParty(type); }
    // The next step of the stream, and frames until it is applied.
    bool next(const std::function<bool()>& applied) {
        ArenaChannel* arena = WorldFixture::net()->GetArenaChannel();
        if (!arena || !arena->Send(ArenaRequest::kEmotionReq, int8_t(0), int16_t(1), int8_t(1))) return false;
        return w.until(applied);
    }
};

TEST(BattleInWorld, TheArenaStreamDrivesTheSides) {
    const std::string stream =
        step({{ArenaMessage::RegionUserEnterNotify, memberEnter(0, other(4001, 201, "Ann", 500, 300))},
              {ArenaMessage::MoveNotify, moveNotify(201, 180, 520.0f, 310.0f)},
              {ArenaMessage::MoveNotify, moveNotify(1, 0, 700.0f, 360.0f)}}) +
        step({{ArenaMessage::HpInfoNotify, hpNotify(101, 0, 1000)},
              {ArenaMessage::ChangeCreatureStateNotify, stateNotify(101, 5)},
              {ArenaMessage::HpInfoNotify, hpNotify(101, 700, 1000)},
              {ArenaMessage::ChangeCreatureStateNotify, stateNotify(1, 3)}}) +
        step({{ArenaMessage::RegionUserLeaveNotify, WireBody(26).i16(4, 1).i16(6, 201)},
              {ArenaMessage::HpInfoNotify, hpNotify(102, 10, 1000)}});
    InWorld in(stream);
    ASSERT_TRUE(in.w.ready()) << in.w.error();
    World* world = in.w.world();
    ASSERT_EQ(world->GetGameType(), GameType::Region);
    // The lobby region's own notification: the player against two monsters.
    ASSERT_NE(in.battle().GetControlledCreature(), nullptr);
    EXPECT_EQ(in.battle().GetControlledCreatureId(), 1);
    EXPECT_TRUE(in.battle().GetControlledCreature()->IsPlayer());
    EXPECT_EQ(world->GetControlledCreature(), in.battle().GetControlledCreature());
    ASSERT_NE(in.side(PARTY_TYPE_ENEMY), nullptr);
    EXPECT_EQ(in.side(PARTY_TYPE_ENEMY)->GetMemberCount(), 2);

    // Another user joins and moves; the player's own move is kept aside.
    ASSERT_TRUE(in.next([&] { return in.member(201) && in.member(201)->GetPlayInfo().x() == 520.0f; }));
    EXPECT_EQ(in.side(PARTY_TYPE_CHARACTER)->GetMemberCount(), 2);
    EXPECT_EQ(in.member(201)->GetName(), "Ann");
    EXPECT_EQ(in.member(201)->GetDir(), CREATURE_DIR_NORMAL);
    EXPECT_FLOAT_EQ(in.member(1)->GetPlayInfo().x(), 640.0f);
    EXPECT_FLOAT_EQ(in.member(1)->GetPlayerPlayInfo().x(), 700.0f);

    // A monster dies: counted once, deaf after; the player's state change
    // shows its kept position.
    ASSERT_TRUE(in.next([&] { return in.member(1)->GetState() == CREATURE_STATE_MOVE; }));
    EXPECT_EQ(in.member(101)->GetState(), CREATURE_STATE_DEAD);
    EXPECT_EQ(in.member(101)->GetPlayInfo().hitPoints(), 0);
    EXPECT_EQ(in.side(PARTY_TYPE_ENEMY)->GetKillCount(), 1);
    EXPECT_EQ(in.side(PARTY_TYPE_ENEMY)->GetAliveMemberCount(), 1);
    EXPECT_FLOAT_EQ(in.member(1)->GetPlayInfo().x(), 700.0f);

    // The leave reaches the screens, not the sides: the member goes only
    // when its figure has finished, and the world scene hears of it.
    ASSERT_TRUE(in.next([&] { return in.member(102)->GetPlayInfo().hitPoints() == 10; }));
    ASSERT_NE(in.member(201), nullptr);
    eng::test::FanOutSpy spy;
    // As the game ends them: the drawn figure finishes, which marks its
    // creature; one without a figure is marked directly.
    auto finish = [&](int16_t id) {
        PTWorld* view = in.w.scene() ? in.w.scene()->GetPTWorld() : nullptr;
        PTCreature* figure = view && view->GetBattleView() ? view->GetBattleView()->FindPTCreatureById(id) : nullptr;
        if (figure)
            figure->died();
        else
            in.member(id)->SetExpired(true);
    };
    finish(201);
    finish(101);
    in.w.frame();
    EXPECT_EQ(in.member(201), nullptr);
    EXPECT_EQ(in.member(101), nullptr);
    EXPECT_EQ(in.side(PARTY_TYPE_CHARACTER)->GetMemberCount(), 1);
    size_t heard = 0;
    for (const auto& r : spy.records())
        if (r.type == ClientEvent::PartyUpdateEvent && r.to == eng::test::FanOutSpy::Receiver::Scene) ++heard;
    EXPECT_EQ(heard, 1u) << "one character left";
}

TEST(BattleInWorld, ARaidEnterPlacesItsParticipants) {
    UserSpec me = other(880011, 1, "Hero", 640, 600);
    CreatureSpec boss;
    boss.type = 47;
    boss.dataId = 20002;
    boss.play = PlayInfo{90, 2, 900000, 0, 0, 0, 0};
    const std::string stream =
        step({{ArenaMessage::EnterRaidBattleNotify,
               raidEnter(boss, {other(4001, 201, "Ann", 0, 0), me, other(4002, 202, "Bob", 0, 0)})},
              {ArenaMessage::RaidUserEnterNotify, user(other(4003, 203, "Cid", 0, 0))}}) +
        step({{ArenaMessage::RaidUserLeaveNotify, raidLeave(1, {4002})},
              {ArenaMessage::RaidUserEnterNotify, user(other(4004, 204, "Dee", 0, 0))}});
    InWorld in(stream);
    ASSERT_TRUE(in.w.ready()) << in.w.error();
    fixtures::XmlTable monsters;
    monsters.record({{"data_id", "20002"}, {"creature_type", "CREATURE_HYDRA"}, {"name_alias", "RAID_BOSS_1"}});
    const std::string text = monsters.text();
    tinyxml2::XMLDocument doc;
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->LoadMonster(doc, false);
    TextManager::GetInstance()->Add({"RAID_BOSS_1", "Fafnir"});

    ASSERT_TRUE(in.next([&] { return in.member(203) != nullptr; }));
    World* world = in.w.world();
    EXPECT_EQ(world->GetGameType(), GameType::Raid);
    EXPECT_EQ(world->GetRaid()->GetRaidType(), RAID_TYPE_FAFNIR);
    struct Placed {
        int16_t id;
        float x, y;
    } placed[] = {{201, 310, 180}, {1, 640, 600}, {202, 310, 380}, {203, 80, 180}, {90, 640, 230}};
    for (const Placed& p : placed) {
        const Creature* c = in.member(p.id);
        ASSERT_NE(c, nullptr) << p.id;
        EXPECT_FLOAT_EQ(c->GetPlayInfo().x(), p.x) << p.id;
        EXPECT_FLOAT_EQ(c->GetPlayInfo().y(), p.y) << p.id;
    }
    EXPECT_EQ(in.member(90)->GetName(), "Fafnir");
    EXPECT_EQ(in.member(90)->GetAngle(), 180);
    EXPECT_EQ(world->GetControlledCreature(), in.member(1));

    // A leave frees its place for the next join; the one who left stays in
    // the side until its figure has finished.
    ASSERT_TRUE(in.next([&] { return in.member(204) != nullptr; }));
    EXPECT_FLOAT_EQ(in.member(204)->GetPlayInfo().x(), 310);
    EXPECT_FLOAT_EQ(in.member(204)->GetPlayInfo().y(), 380);
    EXPECT_NE(in.member(202), nullptr);
}

}  // namespace battle_world

namespace battle_world {

// The player's own creature takes the player's worn equipment, look and
// guild when the game connection reports them; another user's keeps its own.
TEST(BattleInWorld, ThePlayersCreatureFollowsThePlayersModels) {
    WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    World* world = w.world();
    auto feed = [&](uint16_t type, const WireBody& body) { deliver(*world, type, body); };
    UserSpec me = other(w.player().userId, 1, "Hero", 640, 360);
    me.creature.weapon = 0;
    feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(7, 0, {me, other(4001, 2, "Ann", 500, 360)}, {}));
    Creature* mine = world->GetBattle()->GetControlledCreature();
    Creature* ann = world->GetBattle()->GetPartyManager()->FindPartyMemberById(2);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(ann, nullptr);
    ASSERT_TRUE(mine->IsPlayer());
    const CreatureProperty annBefore = ann->GetProperty();

    WireBody look(20);
    for (int i = 0; i < 10; ++i) look.i16(2 * size_t(i), int16_t(100 + i));
    feed(GameMessage::ChangeAppearanceRes, look);
    EXPECT_EQ(mine->GetProperty().appearance().part(3), 103);
    EXPECT_EQ(mine->GetProperty().appearance(), w.user()->GetAppearance());

    // The equipment answers: the deck in use wears the one-handed sword.
    for (uint16_t type : {GameMessage::ChangeEquipmentRes, GameMessage::ChangeEquipmentDeckRes}) {
        Creature fresh;
        fresh.Init(mine->GetProperty(), PARTY_TYPE_CHARACTER, "Hero", 31, 0, "", 0, 0, true);
        ASSERT_EQ(fresh.GetEquipped(EQUIPMENT_TYPE_WEAPON), 0);
        PacketBase p(type, nullptr, 0);
        fresh.ProcessPacket(&p);
        EXPECT_EQ(fresh.GetEquipped(EQUIPMENT_TYPE_WEAPON), 101) << type;
        EXPECT_EQ(fresh.GetEquipped(EQUIPMENT_TYPE_HELMET), 0) << type;
        EXPECT_EQ(fresh.GetWeaponType(), WEAPON_TYPE_SWORD);
        EXPECT_TRUE(fresh.IsMelee());
    }

    // The guild record's name and rank mark, and the player's own grade.
    uint8_t guild[332] = {};
    guild[0] = 9;
    guild[40] = 4;
    std::memcpy(guild + 52, "Owls", 4);
    GuildProperty prop;
    prop.LoadBytes(guild, sizeof guild);
    w.user()->GetGuild()->UpdateGuildProp(prop);
    for (uint16_t type : {GameMessage::GuildMemberListNotify, GameMessage::LeaveGuildRes}) {
        Creature fresh;
        fresh.Init(mine->GetProperty(), PARTY_TYPE_CHARACTER, "Hero", 31, 0, "Old", 3, 2, true);
        PacketBase p(type, nullptr, 0);
        fresh.ProcessPacket(&p);
        EXPECT_EQ(fresh.GetGuildName(), "Owls") << type;
        EXPECT_EQ(fresh.GetGuildRank(), 4) << type;
        EXPECT_EQ(fresh.GetGuildGrade(), w.user()->GetGuild()->GetMyMemberProp().grade()) << type;
    }

    // None of it is another user's.
    for (uint16_t type : {GameMessage::ChangeEquipmentRes, GameMessage::GuildMemberListNotify,
                          GameMessage::BattleParameterSyncNotify}) {
        PacketBase p(type, nullptr, 0);
        ann->ProcessPacket(&p);
    }
    EXPECT_EQ(ann->GetProperty(), annBefore);
    EXPECT_EQ(ann->GetGuildName(), "");
}

}  // namespace battle_world
