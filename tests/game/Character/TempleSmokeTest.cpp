// The temple (slot 19) in its menu and in its paladin view, and the mailbox's
// ticket page as a host, once through their life on the world scene of a
// logged-in player (tests/support/PanelSmoke.h). The ticket page opens both
// its dialogs, which go with it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/TemplePanel.h"
#include "Classes/Character/TicketPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Character/TemplePanels.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Character/TempleTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace temple_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// The walk passes every row twice over one world: the rows go in once.
void paladinRows() {
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    if (GetSkillData(*data, temple_tables::kFirstPaladin)) return;
    temple_tables::LoadPaladinTables();
    temple_tables::SetPaladinLevels({3, 0, 19, 20, 1});
}

void templeIn(TemplePanel::ActionState state) {
    paladinRows();
    ShowTemplePanel();
    auto* temple = dynamic_cast<TemplePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::TemplePanel));
    if (temple && state != TemplePanel::ACTION_MENU) temple->changeActionState(state);
}

// The guilds' donation ranking the donation view asks for, as the server
// answers it: four guilds, the other places empty.
void donationsRanked() {
    const GuildEmblemData* emblem = GetGuildEmblemDataByIndex(*GameData::GetInstance()->GetCommonData(), 0);
    const std::pair<const char*, int64_t> guilds[] = {
        {"Dawnguard", 4200000}, {"Ironroot", 2750000}, {"Silverleaf", 1310000}, {"Ashen Vow", 640000}};
    PacketBuilder b(GameMessage::GetDonationRankingRes);
    for (size_t place = 0; place < 10; ++place) {
        std::string name = place < 4 ? guilds[place].first : "";
        name.resize(37, '\0');
        b.zeros(8).i16(emblem ? emblem->dataId : 0).zeros(2).bytes(name.data(), name.size());
        b.i64(place < 4 ? guilds[place].second : 0);
    }
    const PacketBase answer = b.packet();
    GameController::GetInstance()->ProcessPacket(&answer);
    // The walk's peer answers neither request of the view's show.
    GameController::GetInstance()->HideResponseWaiting();
}

const std::vector<SlotSmokeRow> kTempleSmokeRows = {
    {PanelType::TemplePanel, "menu", [](PanelManager&) { templeIn(TemplePanel::ACTION_MENU); }},
    {PanelType::TemplePanel, "paladin", [](PanelManager&) { templeIn(TemplePanel::ACTION_PALADIN); }},
    {PanelType::TemplePanel, "donation",
     [](PanelManager&) {
         templeIn(TemplePanel::ACTION_DONATION);
         donationsRanked();
     }},
};

eng::Node* useButton(const eng::Node* page, int16_t ticket) {
    return eng::test::FindNamedWhere(page, "use", [&](const eng::Node* n) { return n->tag() == ticket; });
}

const std::vector<HostSmokeRow> kTempleSmokeHosts = {
    // The three tickets held; the nickname and the appearance ticket used,
    // then the page let go as its mailbox lets it go.
    {"TicketPanel", "with-dialogs",
     [](eng::Node* scene) -> eng::Node* {
         if (!GameData::GetInstance()->GetGroceryData(TicketPanel::kGuildNameTicket))
             temple_tables::LoadTicketGroceries();
         Inventory* items = World::GetInstance()->GetUser()->GetInventory();
         for (int16_t id : {TicketPanel::kGuildNameTicket, TicketPanel::kAppearanceTicket})
             if (!items->GetItemByDataId(3, id)) items->Add(eng::test::WorldPlayer::Item(9000 + id, 3, id, 2));
         auto* page = static_cast<TicketPanel*>(MakeTicketPage(scene));
         if (!page) return nullptr;
         page->ShowPanel();
         // Made once here too, so the warm-up fills the figure caches the
         // appearance panel draws from; the taps below show them again.
         page->showChangeNamePanel(TicketPanel::kNicknameTicket);
         page->showCustomizeCharacterPanel();
         if (page->nameChangeDialog()) page->nameChangeDialog()->HidePanel();
         if (page->customizePanel()) page->customizePanel()->HidePanel(false);
         return page;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* page = static_cast<TicketPanel*>(host);
         EXPECT_FALSE(h.isShown(page->nameChangeDialog()));
         EXPECT_EQ(page->listedTickets(), (std::vector<int16_t>{4000, 4010, 4020}));
         ASSERT_TRUE(h.tap(useButton(page, TicketPanel::kNicknameTicket)));
         h.step(1);
         ASSERT_NE(page->nameChangeDialog(), nullptr);
         EXPECT_TRUE(h.isShown(page->nameChangeDialog()));
         h.panelScreenshot(eng::test::SmokePictureName("TicketPanel", "rename"));
         page->nameChangeDialog()->HidePanel();
         ASSERT_TRUE(h.tap(useButton(page, TicketPanel::kAppearanceTicket)));
         h.step(1);
         ASSERT_NE(page->customizePanel(), nullptr);
         EXPECT_TRUE(h.isShown(page->customizePanel()));
         // Shown again for the close: the page takes both away whatever they show.
         page->nameChangeDialog()->ShowPanel();
     },
     [](eng::Node* host) {
         static_cast<PanelBase*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
};

struct TempleSmoke : eng::test::SmokeInWorld {};

TEST_F(TempleSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kTempleSmokeRows); }

TEST_F(TempleSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kTempleSmokeHosts); }

TEST(TempleSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kTempleSmokeRows, TemplePanelRows());
    eng::test::ExpectHostRowsDistinct(kTempleSmokeHosts);
}

}  // namespace temple_smoke_test
