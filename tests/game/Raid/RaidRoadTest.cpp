// The raid folder's panels on the real connections against the test peer,
// closed by the server while they handle its message: the raid window
// answered, entered twice and closed by the raid's end (219), and the party
// dungeon entered through its confirmation and closed by the start of the
// battle (2011). Each panel goes inside the dispatch and is freed at the
// frame's end; the world takes the message all the same and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/DungeonEntrancePanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/Raid/RaidPanel.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Raid/TowerTables.h"
#include "platform/engine/Label.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace raid_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// The lobby region's battle notification of the fixture's own road.
std::string regionBattleNotify() {
    const std::string steps = WorldFixture::enterWorldSteps();
    const size_t at = steps.find("send 2011 ");
    return at == std::string::npos ? "" : steps.substr(at, steps.find('\n', at) - at);
}

PanelBase* slot(PanelType t) { return PanelManager::GetInstance()->GetPanel(t); }

constexpr int16_t kCut = 7701;  // a sword's skill

// The current deck holds only that skill (0: none).
void skillDeck(int16_t skill) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_SKILL, {{"data_id", std::to_string(kCut)},
                                                    {"skill_type", "SKILL_DOUBLE_ATTACK"},
                                                    {"weapon_range", "WEAPON_RANGE_MELEE"},
                                                    {"weapon_type", "WEAPON_SWORD"}});
    fixtures::Bytes bytes;
    bytes.i16(skill).zeros(ActionSkillSlotProperty::kSize - 2);
    ActionSkillSlotProperty deck;
    ASSERT_TRUE(deck.LoadBytes(reinterpret_cast<const uint8_t*>(bytes.str().data()), bytes.size()));
    World::GetInstance()->GetUser()->GetActionSkillSlot()->Load(0, deck);
}

// The window answered by the server, entered at once with a sword's skill
// set, entered through the warning (kind 32) without one, and closed by the
// raid's end while it handles it.
TEST(RaidRoad, TheWindowAnsweredEnteredTwiceAndClosedByTheRaidsEndInsideItsOwnHandling) {
    WorldPlayer player = WorldPlayer::Default();
    player.quotas.push_back(WorldPlayer::Quota(4, 1, 3));  // raid entries of type 1
    player.afterLists = "send 218 i16:1\n"
                        "expect 221 i16:1\n"
                        // raid 1 open, boss 1 at 4,321 HP, the player's 765 of contribution
                        "send 222 i16:1 i8:1 i16:1 i64:4321 i32:0 i16:0 i64:765 i32:0 i16:0 i8:0\n"
                        "expect 204 i16:1\n"
                        "expect 204 i16:1\n"
                        "send 219 i16:1 i32:0\n";
    WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(w.until([] { return World::GetInstance()->GetRaidOpen(1); }))
        << "the raid opens; the peer waits at " << w.peer().where();
    ShowRaid();
    auto* raid = dynamic_cast<RaidPanel*>(slot(PanelType::RaidPanel));
    ASSERT_NE(raid, nullptr);
    auto* hp = raid->Named<eng::Label>("hp");
    ASSERT_TRUE(w.until([&] { return hp && hp->text() == "4,321"; }))
        << "the server's answer; the peer waits at " << w.peer().where();
    auto* contribution = raid->Named<eng::Label>("contribution");
    ASSERT_NE(contribution, nullptr);
    EXPECT_NE(contribution->text().find("765"), std::string::npos) << contribution->text();
    GameController::GetInstance()->HideResponseWaiting();
    auto tap = [&](const eng::Node* under, const std::string& name) {
        eng::Node* n = under ? eng::test::FindShownByName(w.h(), under, name) : nullptr;
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    };
    // With a sword's skill set the worn sword enters at once.
    skillDeck(kCut);
    ASSERT_TRUE(tap(raid, "enter"));
    PanelBase* confirm = slot(PanelType::ConfirmActionPanel);
    EXPECT_TRUE(!confirm || !w.h().isShown(confirm)) << "nothing to ask";
    GameController::GetInstance()->HideResponseWaiting();
    // Without a skill that suits it the player is asked first (kind 32).
    skillDeck(0);
    ASSERT_TRUE(tap(raid, "enter"));
    ASSERT_TRUE(tap(slot(PanelType::ConfirmActionPanel), "confirm")) << "the skills ask first";
    ASSERT_TRUE(w.until([] { return slot(PanelType::RaidPanel) == nullptr; }))
        << "the raid's end closes the window; the peer waits at " << w.peer().where();
    for (int i = 0; i < 3; ++i) w.frame();
    EXPECT_FALSE(World::GetInstance()->GetRaidOpen(1)) << "the world took the end too";
    EXPECT_EQ(w.peer().where(), "") << "the peer played every step";
    Lines asked;
    for (const std::string& r : eng::test::SentRequests(w, "game"))
        if (r.rfind("221 ", 0) == 0 || r.rfind("204 ", 0) == 0) asked.push_back(r);
    EXPECT_EQ(asked, (Lines{"221 0100", "204 0100", "204 0100"}));
    // The window opens afresh on the next touch of its button.
    ShowRaid();
    w.frame();
    auto* again = dynamic_cast<RaidPanel*>(slot(PanelType::RaidPanel));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(w.h().isShown(again));
}

TEST(RaidRoad, TheDungeonsBattleStartClosesTheEntranceInsideItsOwnHandlingAndTheBattleGoesOn) {
    const std::string notify = regionBattleNotify();
    ASSERT_FALSE(notify.empty());
    WorldPlayer player = WorldPlayer::Default();
    player.items.push_back({0, WorldPlayer::Item(611, 9, 2, 1, 2000000000)});
    player.afterLists = "expect 277 i16:7002 i8:0\n"
                        "send 278\n"
                        "on arena\n" + notify + "\n"
                        "on game\n";
    WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    for (int id : {1, 2})
        eng::test::AddTableRow(COMMON_DATA_TYPE_DUNGEON_PASS,
                               {{"data_id", std::to_string(id)}, {"field_id", std::to_string(7000 + id)},
                                {"min_user_count", "1"}, {"max_user_count", "4"}, {"name_alias", "DUNGEON"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_ENTER_DUNGEON"}, {"sub_type", "1"}, {"quota", "10"}});
    PacketBuilder quota(GameMessage::ContentQuotaNotify);
    tower_tables::toUser(tower_tables::quotaNotify(quota, 1, 23, 5));
    ShowDungeonEntrancePanel();
    w.frame();
    auto* entrance = dynamic_cast<DungeonEntrancePanel*>(slot(PanelType::DungeonEntrancePanel));
    ASSERT_NE(entrance, nullptr);
    auto tap = [&](const eng::Node* under, const std::string& name) {
        return eng::test::TapShownAndStep(w, under, name);
    };
    ASSERT_TRUE(tap(entrance, "slot1"));
    ASSERT_TRUE(tap(entrance, "enter"));
    ASSERT_TRUE(tap(slot(PanelType::ConfirmActionPanel), "confirm"));
    ASSERT_TRUE(w.until([] { return slot(PanelType::DungeonEntrancePanel) == nullptr; }))
        << "the battle's start closes the entrance; the peer waits at " << w.peer().where();
    for (int i = 0; i < 3; ++i) w.frame();
    EXPECT_EQ(slot(PanelType::ConfirmActionPanel), nullptr);
    EXPECT_EQ(w.peer().where(), "") << "the peer played every step";
    EXPECT_NE(w.scene(), nullptr) << "the world scene stands";
    EXPECT_TRUE(w.world()->GetUser() != nullptr);
    const Lines sent = eng::test::SentRequests(w, "game");
    EXPECT_NE(std::find(sent.begin(), sent.end(), "277 5a1b00"), sent.end());
}

}  // namespace raid_road_test
