// The mailbox window's slot; the other social panels'
// rows are in SocialPanels.cpp and FriendPanels.cpp.
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Social/MailboxPanel.h"

namespace mailbox_panels {

// The window says what it hears in its own rows (MailboxPanel.cpp).
const PanelRow kMailboxPanels[] = {
    PANEL(MailboxPanel),
};

}  // namespace mailbox_panels

PanelRowSpan MailboxPanelRows() { return RowsOf(mailbox_panels::kMailboxPanels); }
