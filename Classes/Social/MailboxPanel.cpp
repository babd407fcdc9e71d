/*
 * Builds the mailbox window and keeps its tab pages, their badges and the chosen tab in step. Init
 * has to run first, since it makes the pages and hooks mayOpen and settleTab into the tab strip.
 * After that, ShowPanel and quest links pass through changeTab, and current_ remembers the settled
 * tab for the next opening. Packets travel through kHears to the pages, while UpdateUi works out
 * the badges from the counts World holds.
 */
#include "Classes/Social/MailboxPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Character/TicketPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Social/DimensionStonePanel.h"
#include "Classes/Social/GiftPanel.h"
#include "Classes/Social/NoticePanel.h"
#include "Server/CommonData/ContentQuotaTables.h"

namespace mailbox_window {

constexpr size_t kQuestDataAt = 2;  // 10055: int16 quest data id after the quest type
constexpr float kWindowW = 650, kWindowH = 658;
constexpr float kMessageSeconds = 0.85f;

// The badge each tab shows, by notification; none for the notices.
constexpr NotificationType kTabBadges[MailboxPanel::kTabCount] = {
    NotificationType(-1), NOTIFICATION_GIFT_MAIL, NOTIFICATION_DIMENSION_STONE_MAIL, NOTIFICATION_VOUCHER};

}  // namespace mailbox_window

void MailboxPanel::Init(eng::Node* parent) {
    using namespace mailbox_window;
    AttachCounted(parent);
    // These name positions in the row list below, so the mask must stay first and the window
    // second.
    enum { kMask, kWindow };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window2.png", Points(kWindowW, kWindowH), {0.5f, 0.48f}, 100).Under(kMask).Cascade()
            .Name("window"),
        NineSliceRow("window_edge.png", Points(655, 674), {0.5f, 0.5f}, 100).Under(kWindow),
        NineSliceRow("public_window03sub.png", Points(650, 68), {0.5f, 0.95f}, 0).Under(kWindow),
        NineSliceRow("mail_window.png", Points(638, 516), {0.5f, 0.5f}, 100).Under(kWindow),
        ButtonRow("button_exit.png", {0.99f, 0.994f}, 101).Under(kWindow).Sound(Click::Popup).Closes().Name("close"),
    }, this);
    eng::Node* window = n[kWindow];
    if (!KeepRoot(n[kMask], window != nullptr, "mailbox window", LOG_SRC)) return;
    TabStrip look;
    const eng::Size area = window->contentSize();
    // Fractions of the window's width: the four tabs stand at 0.14, 0.375, 0.61 and 0.845.
    look.first = eng::Vec2(area.width * 0.14f, area.height * 0.945f);
    look.step = eng::Vec2(area.width * 0.235f, 0);
    look.captionSize = 23;
    look.captionAt = eng::Vec2(0.5f, 0.4f);
    look.scale = 1.1f;
    look.buttonZ = 100;
    // The order of these entries must match TabType, because pages, badges and hooks are all
    // addressed by that number.
    tabs_.Build(this, window, window, look, {
        {"MAILBOX_NOTICE", [] { return MakeChild<NoticePanel>(); }},
        {"MAILBOX_GIFT", [] { return MakeChild<GiftPanel>(); }},
        {"MAILBOX_DIMENSION_STONE", [] { return MakeChild<DimensionStonePanel>(); }},
        {"TEXT_TICKET", [] { return MakeChild<TicketPanel>(); }},
    });
    tabs_.Guard([this](int tab) { return mayOpen(tab); });
    tabs_.OnSelect([this](int tab) { settleTab(tab); });
    for (int i = 0; i < kTabCount; ++i) {
        // A tab whose button is not found keeps a null badge, which updateNotification skips.
        if (eng::Node* button = Named("tab" + std::to_string(i)))
            badges_[i] = BuildNodes(button, {SpriteRow("icon_exclamation.png", {0.15f, 0.9f}, 100).Hidden()
                                                 .Name("badge" + std::to_string(i))}, this)[0];
        // Every tab is built now, hidden: the mail tabs count down and hear
        // their messages while another tab is open.
        tabs_.Make(i);
    }
    HidePanel(false);
}

// The tab is chosen before the window appears, so its page is already refilled when the player
// sees it.
void MailboxPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    changeTab(TabType(current_));
    ShowAsModal();
}

// Missing tables count as not released. Despite being const, a refusal has a visible effect: it
// shows the toast.
bool MailboxPanel::mayOpen(int tab) const {
    if (tab != TAB_TICKET) return true;
    const CommonData* tables = CurrentTables();
    if (tables && IsContentsAvailable(*tables, CONTENTS_CHANGE_NAME)) return true;
    ShowToast(TextFor("OPTION_PREPARING"), 0, mailbox_window::kMessageSeconds);
    return false;
}

void MailboxPanel::changeTab(TabType tab) {
    if (int(tab) < 0 || int(tab) >= kTabCount || !rootNode) return;
    if (!mayOpen(tab)) return;
    // Select answers true when it switched tabs, and settleTab has then run through OnSelect. On
    // the path below that hook has not run, so settleTab is called by hand.
    if (tabs_.Select(tab)) return;  // settled through the tab window's hook
    // The open tab chosen again: hidden and shown anew, so its page refills
    // from what the player holds now.
    if (PanelBase* page = tabs_.Page(tab)) page->HidePanel(false);
    tabs_.ShowCurrent();
    settleTab(tab);
}

void MailboxPanel::settleTab(int tab) {
    // Opening the tickets counts as having seen them: the voucher notification is dropped, and the
    // badge goes out at the next UpdateUi.
    if (tab == TAB_TICKET && World::Exists()) World::GetInstance()->DeleteNotification(NOTIFICATION_VOUCHER);
    current_ = tab;
}

void MailboxPanel::updateNotification(TabType tab) {
    if (int(tab) < 0 || int(tab) >= kTabCount || !badges_[tab]) return;
    const NotificationType badge = mailbox_window::kTabBadges[tab];
    // The notices tab is ruled out first, so its placeholder of -1 is never used to ask for a
    // count.
    const bool on = tab != TAB_NOTICE && World::Exists() && World::GetInstance()->GetNotificationCount(badge) >= 1;
    badges_[tab]->setVisible(on);
}

void MailboxPanel::UpdateUi(float dt) {
    if (!rootNode) return;
    for (int i = 0; i < kTabCount; ++i) updateNotification(TabType(i));
    if (GiftPanel* gifts = Gifts()) gifts->UpdateUi(dt);
    if (DimensionStonePanel* stones = DimensionStones()) stones->UpdateUi(dt);
}

const PanelHear<MailboxPanel> MailboxPanel::kHears[] = {
    {ByHud(GameMessage::MailNotify), &MailboxPanel::handMailTabs, kOnceBuilt},
    {ByHud(GameMessage::ReceiveMailAttachmentRes), &MailboxPanel::handMailTabs, kOnceBuilt},
    {ByHud(GameMessage::ItemListNotify), &MailboxPanel::handTickets, kOnceBuilt},
    {ByHud(GameMessage::ChangeAppearanceRes), &MailboxPanel::handTickets, kOnceBuilt},
    // Handed by the random quest's link (Classes/Panels/ContentLinks.cpp).
    {Asked(ClientEvent::RandomQuestGoEvent), &MailboxPanel::followQuestLink, kOnceBuilt},
};

PanelHearsSpan MailboxPanel::Hearing() { return PanelHearsOf(kHears); }

// Both pages get the same packet unsorted; which mail it concerns is not decided here.
void MailboxPanel::handMailTabs(const PacketBase& packet) {
    if (GiftPanel* gifts = Gifts()) gifts->ProcessPacket(&packet);
    if (DimensionStonePanel* stones = DimensionStones()) stones->ProcessPacket(&packet);
}

void MailboxPanel::handTickets(const PacketBase& packet) {
    if (TicketPanel* tickets = Tickets()) tickets->ProcessPacket(&packet);
}

void MailboxPanel::followQuestLink(const PacketBase& packet) {
    // The id takes bytes 2 and 3, so a packet shorter than four bytes is ignored. An id of 90 goes
    // on to changeTab, where the release check still applies. The window itself is not shown here;
    // if it is hidden, the next ShowPanel opens on the tickets.
    if (packet.has(mailbox_window::kQuestDataAt, 2) &&
        packet.i16(mailbox_window::kQuestDataAt) == kTicketQuestDataId)
        changeTab(TAB_TICKET);
}

// The casts in these four getters yield null when a page is missing or of another class, so
// callers must test the result. Reordering the tabs alone would silently stop the forwarding.
NoticePanel* MailboxPanel::Notices() const { return dynamic_cast<NoticePanel*>(tabs_.Page(TAB_NOTICE)); }
GiftPanel* MailboxPanel::Gifts() const { return dynamic_cast<GiftPanel*>(tabs_.Page(TAB_GIFT)); }
DimensionStonePanel* MailboxPanel::DimensionStones() const {
    return dynamic_cast<DimensionStonePanel*>(tabs_.Page(TAB_DIMENSION_STONE));
}
TicketPanel* MailboxPanel::Tickets() const { return dynamic_cast<TicketPanel*>(tabs_.Page(TAB_TICKET)); }
