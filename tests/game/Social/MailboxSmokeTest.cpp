// The mailbox window of Classes/Social/MailboxPanels.cpp once through its
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per tab: the notices, gifts and dimension stones with mails of both
// kinds in the box, and the tickets with the name change released.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/Character/TicketPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/MailboxPanels.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailBox.h"
#include "Classes/Social/MailboxPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/game/Character/TempleTables.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/MailBodies.h"
#include "tests/support/PanelSmoke.h"

namespace mailbox_smoke_test {

using eng::test::SlotSmokeRow;
using mail_bodies::MailSpec;

// Three gifts and two dimension-stone mails, sent a day ago, once per run.
void smokeMails() {
    User* user = World::GetInstance()->GetUser();
    if (user->GetMailBox()->GetMailCount() > 0) return;
    const int32_t sent = int32_t(CurrentServerTime() - 86400);
    std::vector<MailSpec> mails;
    for (int64_t id = 1; id <= 3; ++id) mails.push_back(mail_bodies::Mail(id, mail_bodies::kGold, 1000 * id, sent));
    for (int64_t id = 4; id <= 5; ++id) mails.push_back(mail_bodies::Mail(id, mail_bodies::kDimensionStone, 5, sent));
    const PacketBuilder notify = mail_bodies::Notify(mails);
    PacketBase p = notify.packet();
    World::GetInstance()->ProcessPacket(&p);
}

// Two nickname tickets and an appearance ticket in the bag, with their rows.
void smokeTickets() {
    if (!GameData::GetInstance()->GetGroceryData(TicketPanel::kAppearanceTicket)) temple_tables::LoadTicketGroceries();
    Inventory* items = World::GetInstance()->GetUser()->GetInventory();
    const std::pair<int16_t, int32_t> held[] = {{TicketPanel::kNicknameTicket, 2}, {TicketPanel::kAppearanceTicket, 1}};
    for (const auto& [id, count] : held)
        if (!items->GetItemByDataId(3, id)) items->Add(eng::test::WorldPlayer::Item(9000 + id, 3, id, count));
}

SlotSmokeRow tabRow(const char* state, MailboxPanel::TabType tab) {
    return {PanelType::MailboxPanel, state, [tab](PanelManager& pm) {
                smokeMails();
                if (tab == MailboxPanel::TAB_TICKET) {
                    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                                           {{"contents_type", "CONTENTS_CHANGE_NAME"}, {"release", "y"}});
                    smokeTickets();
                }
                ShowMailbox();
                if (auto* box = dynamic_cast<MailboxPanel*>(pm.GetPanel(PanelType::MailboxPanel))) box->changeTab(tab);
            }};
}

const std::vector<SlotSmokeRow> kMailboxSmokeRows = {
    tabRow("notices", MailboxPanel::TAB_NOTICE),
    tabRow("gifts", MailboxPanel::TAB_GIFT),
    tabRow("dimension_stones", MailboxPanel::TAB_DIMENSION_STONE),
    tabRow("tickets", MailboxPanel::TAB_TICKET),
};

struct MailboxSmoke : eng::test::SmokeInWorld {};

TEST_F(MailboxSmoke, EveryTabOfTheMailboxOpensShowsClosesAndLeavesNothing) { walk(kMailboxSmokeRows); }

TEST(MailboxSmokeTable, TheMailboxHasItsRowsAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kMailboxSmokeRows, MailboxPanelRows());
}

}  // namespace mailbox_smoke_test
