// The arena's panels of Classes/Arena/ArenaPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/RankingTabMenuPanel.h"
#include "Classes/Arena/ShowRankerDetailPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldFixture.h"

namespace arena_smoke_test {

using eng::test::SlotSmokeRow;

// The main window on one tab.
void rankingOnTab(int tab) {
    ShowRanking();
    if (auto* w = dynamic_cast<RankingTabMenuPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::RankingTabMenuPanel)))
        w->changeTab(tab);
}

// A guild's members as their handler hands them on.
void guildMembers(PanelManager& pm) {
    std::vector<uint8_t> body(969, 0);
    const char guild[] = "Lanterns";
    body[0] = uint8_t(sizeof guild - 1);
    std::memcpy(&body[2], guild, sizeof guild - 1);
    const struct {
        int level;
        int8_t grade;
        const char* name;
    } members[] = {{61, 1, "Aria"}, {58, 3, "Brann"}, {44, 6, "Cole"}, {39, 6, "Dena"}};
    for (size_t i = 0; i < 4; ++i) {
        uint8_t* m = &body[39 + 31 * i];
        m[0] = uint8_t(members[i].level);
        m[4] = uint8_t(members[i].grade);
        std::memcpy(m + 5, members[i].name, std::strlen(members[i].name));
    }
    PacketBase p(GameMessage::GetSimpleGuildMemberListRes, body.data(), body.size());
    pm.ProcessPacket(&p);
}

// A player's detail as the answer of type carries it: a ranked level-61
// player with a worn sword (the ranker answer's type and sub-key, or the
// friend and guild answers' user id, ahead of the record).
void detail(PanelManager& pm, uint16_t type, size_t recordAt) {
    std::vector<uint8_t> body(recordAt + UserDetailInfo::kSize, 0);
    uint8_t* r = &body[recordAt];
    r[2] = 61;  // level
    r[9] = 4;   // rank
    std::memcpy(r + 29, "Kestrel", 7);
    const EquipmentProperty sword = eng::test::WorldPlayer::Piece(0x51, 1, 101, 3, true);
    std::memcpy(r + 138 + 36, sword.data(), EquipmentProperty::kSize);
    PacketBase p(type, body.data(), body.size());
    pm.ProcessPacket(&p);
}

const std::vector<SlotSmokeRow> kArenaSmokeRows = {
    {PanelType::RankingTabMenuPanel, "level", [](PanelManager&) { rankingOnTab(0); }},
    {PanelType::RankingTabMenuPanel, "pvp", [](PanelManager&) { rankingOnTab(1); }},
    {PanelType::RankingTabMenuPanel, "guild", [](PanelManager&) { rankingOnTab(2); }},
    {PanelType::RankingTabMenuPanel, "event", [](PanelManager&) { rankingOnTab(3); }},
    {PanelType::SimpleGuildMemberListPanel, "members", guildMembers},
    {PanelType::ShowRankerDetailPanel, "ranker", [](PanelManager& pm) { detail(pm, GameMessage::GetRankerDetailRes, 3); }},
    {PanelType::ShowRankerDetailPanel, "friend", [](PanelManager& pm) { detail(pm, GameMessage::GetFriendDetailRes, 8); }},
    {PanelType::ShowRankerDetailPanel, "guild_member",
     [](PanelManager& pm) { detail(pm, GameMessage::GetGuildMemberDetailRes, 8); }},
    {PanelType::ShowRankerDetailPanel, "online_user",
     [](PanelManager& pm) { detail(pm, ArenaMessage::GetOnlineUserDetailRes, 0); }},
    {PanelType::ShowRankerDetailPanel, "costume_preview", [](PanelManager&) {
         EquipmentProperty none[ShowRankerDetailPanel::kPieces] = {};
         ShowRankerDetail("POPUP_COSTUME_PREVIEW", none, AppearanceProperty{}, 0, 0, 0, -1, 31, "Hero");
     }},
};

struct ArenaSmoke : eng::test::SmokeInWorld {};

TEST_F(ArenaSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kArenaSmokeRows); }

TEST(ArenaSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kArenaSmokeRows, ArenaPanelRows());
}

}  // namespace arena_smoke_test
