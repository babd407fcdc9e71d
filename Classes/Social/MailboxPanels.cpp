// The mailbox window's slot and what it hears; the other social panels'
// rows are in SocialPanels.cpp and FriendPanels.cpp.
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Social/MailboxPanel.h"

namespace mailbox_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;

// The mail answers for both mail tabs, the item list and the appearance
// answer for the tickets tab; the money and quota changes as routed before.
const PanelHears kMailboxHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify)},
     {Hand(P::MailboxPanel)}},
    {{ByHud(G::MailNotify), ByHud(G::ReceiveMailAttachmentRes), ByHud(G::ChangeAppearanceRes)},
     {Hand(P::MailboxPanel)}},
};

const PanelRow kMailboxPanels[] = {
    PanelHearing(PANEL(MailboxPanel), kMailboxHears),
};

}  // namespace mailbox_panels

PanelRowSpan MailboxPanelRows() { return RowsOf(mailbox_panels::kMailboxPanels); }
