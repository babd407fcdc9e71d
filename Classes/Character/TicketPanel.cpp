/*
 * Lists the change tickets the player holds and starts what each one is for. UpdateUi reads the
 * inventory into listed_ and refills a fixed pool of rows, whose texts, icons and button tags are
 * taken from listed_ by row index. A use button passes its ticket id to onUse, which opens the
 * rename dialog or the appearance panel, both made on first use and kept for the next. An item
 * list message refreshes the page, while an appearance change closes the mailbox and sends a
 * region request.
 */
#include "Classes/Character/TicketPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Server/CommonData/PotionTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Scheduler.h"

namespace ticket_page {

constexpr int kContentZ = 100;
constexpr int kWidgetZ = 100;
constexpr int8_t kGroceryItem = 3;  // ItemType
constexpr float kToastSeconds = 0.85f;
constexpr int16_t kLobbyRegion = 0;
// This order is the order on the page. The array has kTicketKinds entries, the same number as the
// row pool, so a new ticket needs both the constant and an entry here.
const int16_t kTicketOrder[TicketPanel::kTicketKinds] = {TicketPanel::kNicknameTicket, TicketPanel::kGuildNameTicket,
                                                         TicketPanel::kAppearanceTicket};

void toast(const std::string& alias) { ShowToast(TextFor(alias), 0, kToastSeconds); }

User* player() { return World::CurrentUser(); }

// What one row shows.
struct HeldTicket {
    int16_t id = 0;
    int32_t count = 0;
    // Set for every entry heldTickets returns, so UpdateUi reads it without a test.
    const GroceryData* grocery = nullptr;
};

// The tickets held with a grocery row and a count, in the fixed order.
std::vector<HeldTicket> heldTickets() {
    std::vector<HeldTicket> held;
    const User* user = player();
    const Inventory* inventory = user ? user->GetInventory() : nullptr;
    if (!inventory) return held;
    // Walks the fixed ids, not the inventory, so each kind appears at most once. A ticket is left
    // out when it is not held, has no grocery row (logged) or has a count of 0 or less.
    for (int16_t id : kTicketOrder) {
        const Item* item = inventory->GetItemByDataId(kGroceryItem, id);
        if (!item) continue;
        const GroceryData* grocery = GameData::GetInstance()->GetGroceryData(item->GetDataId());
        if (!grocery) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, dataId:%d", LOG_SRC, int(item->GetDataId()));
            continue;
        }
        if (item->GetCount() <= 0) continue;
        held.push_back(HeldTicket{id, item->GetCount(), grocery});
    }
    return held;
}

// Hidden now, taken off its parent at the next step: the parent may be the
// scene that is freeing its children, the page among them.
template <class D>
void letGo(eng::RefPtr<D>& held, void (*hide)(D*)) {
    if (!held) return;
    hide(held.get());
    // This second reference is copied into the task below and keeps the dialog alive after the
    // member is reset. Without it the reset could free the dialog before it is taken off its
    // parent.
    eng::RefPtr<D> keep = held;
    held.reset();
    eng::engine().scheduler().performInMainThread([keep] { keep->removeFromParent(true); });
}

}  // namespace ticket_page

TicketPanel::TicketPanel() = default;

TicketPanel::~TicketPanel() {
    using namespace ticket_page;
    // The rename dialog was never added as a child panel and hangs on the UI root, so the page has
    // to remove it here.
    letGo<ConfirmChangeNickNamePanel>(nameChangeDialog_, [](ConfirmChangeNickNamePanel* d) { d->HidePanel(); });
    letGo<CustomizeCharacterPanel>(customizePanel_, [](CustomizeCharacterPanel* p) { p->HidePanel(false); });
}

void TicketPanel::Init(eng::Node* parent) {
    using namespace ticket_page;
    backKeyBlocked = true;
    AttachAt(parent, kZOrder);
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, kContentZ).Anchor(0, 0).Name("content"),
        ListRow(Points(635, 500), {0.5f, 0.5f}, kWidgetZ).Under(0).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Color(255, 255, 255).Keep(ticketList_).Name("ticketList"),
    }, this);
    // Everything below uses ticketList_ without a test, so a missing list has to end Init here.
    if (!KeepRoot(n[0], ticketList_ != nullptr, "ticket list", LOG_SRC)) return;
    ticketList_->setScrollBarEnabled(true);
    ticketList_->setScrollBarAutoHide(false);
    ticketList_->setScrollBarWidth(5);
    ticketList_->setScrollBarColor(eng::Color3B(245, 239, 223));
    ticketList_->setScrollBarPositionFromCorner(FractionOf(rootNode, 0.005f, 0.01f));
    // The three rows, made once and refilled by every refresh.
    ticketCells_.Build(kTicketKinds, {
        LayoutRow("mailbox_box.png", Points(625, 109), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f).SlicedBackground(),
        SpriteRow("public_equipbox1.png", {0.12f, 0.5f}, kWidgetZ).Under(0).Name("iconFrame"),
        SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, kWidgetZ).Under(1).Name("icon")
            .Image([this](size_t i) { return listed_[i].icon; }),
        LabelRow("", 23, {0.25f, 0.67f}, kWidgetZ).Under(0).GlobalFont().Anchor(0, 0.5f).Outline().Name("name")
            .Text([this](size_t i) { return listed_[i].name; }),
        LabelRow("", 21, {0.25f, 0.32f}, kWidgetZ).Under(0).GlobalFont().Anchor(0, 0.5f).Color(240, 215, 183)
            .Outline().Name("count").Text([this](size_t i) { return listed_[i].count; }),
        ButtonRow("public_button2.png", {0.85f, 0.5f}, kWidgetZ, [this](eng::ui::Button* b) {
            // The tag is the ticket's data id, bound from TicketView::id at each refill, so a row
            // reused for another ticket acts on the one it now shows.
            onUse(int16_t(b->tag()));
        }).Under(0).Name("use").TagOf(OfRow(listed_, &TicketView::id)),
        LabelRow("TEXT_COMMON_USE", 23, {0.5f, 0.5f}, kWidgetZ).Under(5).Alias().Anchor(0.5f, 0.5f).Outline()
            .Name("useLabel"),
    });
    ticketCells_.Into(ticketList_);
    HidePanel(false);
}

void TicketPanel::UpdateUi(float) {
    using namespace ticket_page;
    // After a failed Init there is neither a list nor rows to fill.
    if (!rootNode) return;
    listed_.clear();
    // listed_ must be complete before Refill, because the rows read listed_[i] while they are
    // refilled. Refill's result then cuts listed_ to the rows there are. With 2 nickname and 1
    // appearance tickets, rows 0 and 1 show "x2" and "x1".
    for (const HeldTicket& t : heldTickets())
        listed_.push_back(TicketView{t.id, t.grocery->iconImg, TextFor(t.grocery->titleAlias),
                                     TextFormat::Format("%s x%d", TextFor("TEXT_TICKET_COUNT"), t.count)});
    // A ticket without a row (one that could not be made) is not listed.
    listed_.resize(ticketCells_.Refill(listed_.size(), [](eng::ui::Widget* row, size_t) { row->setVisible(true); }));
    // Every refresh goes back to the top, also one caused by an item message while the player is
    // scrolling.
    ticketList_->jumpToTop();
}

std::vector<int16_t> TicketPanel::listedTickets() const {
    std::vector<int16_t> ids;
    for (const TicketView& t : listed_) ids.push_back(t.id);
    return ids;
}

void TicketPanel::onUse(int16_t ticketDataId) {
    using namespace ticket_page;
    switch (ticketDataId) {
        case kNicknameTicket: showChangeNamePanel(kNicknameTicket); return;
        case kGuildNameTicket: {
            const User* user = player();
            // The guild ticket passes several checks in turn. A guild number of 0 tells the player
            // that a guild is needed; a missing Guild object is only logged; a member record
            // without a guild number ends quietly. Only then does the grade decide between the
            // dialog and the leader-only message.
            if (!user || user->GetGuildNo() == 0) {
                toast("NOT_GUILD_MEMBER");
                return;
            }
            const Guild* guild = user->GetGuild();
            if (!guild) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guild is null", LOG_SRC);
                return;
            }
            const GuildMemberProperty& own = guild->GetMyMemberProp();
            if (own.guildNo() <= 0) return;
            if (own.grade() == GUILD_MEMBER_GRADE_LEADER) showChangeNamePanel(kGuildNameTicket);
            else toast("SYSTEM_MSG_GUILDLEADER_ONLY");
            return;
        }
        case kAppearanceTicket: showCustomizeCharacterPanel(); return;
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,ticket type is invalid, type: %d", LOG_SRC, int(ticketDataId));
            return;
    }
}

void TicketPanel::showChangeNamePanel(int16_t ticketDataId) {
    if (!nameChangeDialog_) {
        eng::Node* root = CurrentUiRoot();
        // Without a UI root no dialog is created, so one null test covers both failures.
        ConfirmChangeNickNamePanel* dialog = root ? eng::create<ConfirmChangeNickNamePanel>() : nullptr;
        if (!dialog) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,rename dialog not made, ticket:%d", LOG_SRC, int(ticketDataId));
            return;
        }
        dialog->Init(root);
        nameChangeDialog_ = dialog;
    }
    // The same dialog serves the nickname and the guild name, so it is told the ticket on every
    // opening, before it is shown.
    nameChangeDialog_->SetData(ticketDataId);
    nameChangeDialog_->ShowPanel();
}

// Opens the appearance panel, reusing the one from an earlier use if there is one.
void TicketPanel::showCustomizeCharacterPanel() {
    if (customizePanel_) {
        customizePanel_->ShowPanel();
        return;
    }
    eng::Node* root = CurrentUiRoot();
    CustomizeCharacterPanel* panel = root ? eng::create<CustomizeCharacterPanel>() : nullptr;
    if (!panel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,appearance panel not made", LOG_SRC);
        return;
    }
    panel->Init(root);
    customizePanel_ = panel;
    // Unlike the rename dialog, this panel is also registered as a child panel of the page, and
    // only when it is first made.
    addChildPanel(panel);
    panel->ShowPanel();
}

// Handed by the mailbox.
const PanelHear<TicketPanel> TicketPanel::kHears[] = {
    {Asked(GameMessage::ItemListNotify), &TicketPanel::onItemList},
    {Asked(GameMessage::ChangeAppearanceRes), &TicketPanel::onAppearanceChanged},
};

PanelHearsSpan TicketPanel::Hearing() { return PanelHearsOf(kHears); }

void TicketPanel::onItemList(const PacketBase&) { UpdateUi(0); }

void TicketPanel::onAppearanceChanged(const PacketBase&) {
    using namespace ticket_page;
    // The voucher notice and the list are brought up to date first, while the page surely still
    // exists.
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_VOUCHER);
    UpdateUi(0);
    if (customizePanel_) customizePanel_->HidePanel(false);
    // Frees the mailbox and this page at the frame's end; nothing of the page
    // is read after it.
    PanelManager::GetInstance()->HidePanel(PanelType::MailboxPanel);
    // Uses constants only and no member, so it may follow the call that closes the mailbox.
    SendGameRequest(kEnterRegionReq, kLobbyRegion, int8_t(0));
}
