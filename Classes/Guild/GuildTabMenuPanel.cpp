/*
 * Builds a window frame with a strip of three tabs, then passes messages and show calls on to the
 * pages behind them. Init has to run first: it sets rootNode, without which ShowPanel does
 * nothing, and makes the pages up front. After that changeTab picks the visible page, UpdateUi
 * keeps the tab marks current, and the kHears table routes packets either to the pages or to
 * closing the window.
 */
#include "Classes/Guild/GuildTabMenuPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Guild/GuildApprovalPanel.h"
#include "Classes/Guild/GuildInvitationPanel.h"
#include "Classes/Guild/GuildMemberListPanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/NotificationType.h"

namespace guild_tab_menu {

constexpr TextureSet kGuildSheet = 20;

// The name is set on the page node itself; a page that could not be made is passed on as null.
template <class P>
PanelBase* makePage(const char* name) {
    PanelBase* page = MakeChild<P>();
    if (page) page->setName(name);
    return page;
}

}  // namespace guild_tab_menu

void GuildTabMenuPanel::Init(eng::Node* parent) {
    using namespace guild_tab_menu;
    SpriteCache::InitRunning({kGuildSheet});
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    const WindowFrameRows f = AddWindowFrame(rows, WindowFrame{}
                                                     .Window(Points(590, 620), 0.5f, 0.48f)
                                                     .Title(Points(586, 70), Points(583, 10))
                                                     .Edge(Points(592, 622))
                                                     .Inner(Points(559, 520), 0.5f, 0.445f)
                                                     .Close(0.99f, 0.995f));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(f.mask)];
    eng::Node* window = n[size_t(f.window)];
    // Without the window node there is nothing to hang tabs on: the panel is hidden and no page is
    // made.
    if (!window) {
        HidePanel(false);
        return;
    }
    const eng::Size size = window->contentSize();
    TabStrip look;
    // Display language 0 gets wider tabs set further apart, the others a narrower strip.
    const bool wide = TextManager::GetInstance()->GetDisplayLanguageType() == 0;
    look.size = wide ? Points(155, 51) : Points(143, 51);
    // Tab i lies at first + i * step: in the wide layout at 14.6 %, 41.6 % and 68.6 % of the
    // window's width, in the narrow one at 14 %, 37.5 % and 61 %.
    look.first = eng::Vec2(size.width * (wide ? 0.146f : 0.14f), size.height * 0.925f);
    look.step = eng::Vec2(size.width * (wide ? 0.27f : 0.235f), 0);
    look.captionSize = 23;
    look.captionAt = eng::Vec2(0.49f, 0.385f);
    look.captionZ = 100;
    look.mark = "icon_exclamation.png";
    // The order of these entries has to match TabType, since its values are used as indexes for
    // pages and marks.
    tabs_.Build(this, window, window, look, {
        {"GUILD_TAB_MEMBER_LIST", [] { return makePage<GuildMemberListPanel>("members"); }},
        {"GUILD_TAB_INVITE", [] { return makePage<GuildInvitationPanel>("invite"); }},
        {"GUILD_TAB_APPROVE", [] { return makePage<GuildApprovalPanel>("approve"); }},
    });
    // The pages hear the guild's messages while hidden.
    tabs_.MakeAll();
    HidePanel(false);
}

// Null when the page was not made, so callers have to check; the same holds for the two getters
// below.
GuildMemberListPanel* GuildTabMenuPanel::MemberList() const {
    return dynamic_cast<GuildMemberListPanel*>(tabs_.Page(kMemberList));
}
GuildInvitationPanel* GuildTabMenuPanel::Invitation() const {
    return dynamic_cast<GuildInvitationPanel*>(tabs_.Page(kInvite));
}
GuildApprovalPanel* GuildTabMenuPanel::Approval() const {
    return dynamic_cast<GuildApprovalPanel*>(tabs_.Page(kApprove));
}

void GuildTabMenuPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    ShowAsModal();
    // Current() is negative while no tab has been chosen, which leads to the member list;
    // otherwise the current tab is shown again.
    changeTab(tabs_.Current() < 0 ? kMemberList : tabs_.Current());
}

// An index outside 0 to Count() - 1 is ignored. Select gives false for the tab that is already
// open, and ShowCurrent then brings its page back into view.
void GuildTabMenuPanel::changeTab(int tab) {
    // The open tab shows its page again.
    if (tab >= 0 && size_t(tab) < tabs_.Count() && !tabs_.Select(tab)) tabs_.ShowCurrent();
}

// The count is read afresh on each call, so the mark goes out by itself once no admission
// notification is left.
void GuildTabMenuPanel::UpdateUi(float) {
    tabs_.ShowMark(kMemberList, false);
    tabs_.ShowMark(kInvite, false);
    tabs_.ShowMark(kApprove, World::GetInstance()->GetNotificationCount(NOTIFICATION_GUILD_ADMISSION) > 0);
}

// The pages hear the guild's messages shown or not; a banishment closes the
// window (the hall hears it after, by the window's catalogue row).
const PanelHear<GuildTabMenuPanel> GuildTabMenuPanel::kHears[] = {
    {ByController(GameMessage::GuildMemberListNotify), &GuildTabMenuPanel::handToPages, kOnceBuilt},
    {ByController(GameMessage::GuildAdmissionWaitingListNotify), &GuildTabMenuPanel::handToPages, kOnceBuilt},
    {ByController(GameMessage::AcceptGuildAdmissionRes), &GuildTabMenuPanel::handToPages, kOnceBuilt},
    {ByController(GameMessage::AcceptGuildAdmissionNotify), &GuildTabMenuPanel::handToPages, kOnceBuilt},
    {ByController(GameMessage::RefuseGuildAdmissionRes), &GuildTabMenuPanel::handToPages, kOnceBuilt},
    {ByController(GameMessage::RefuseGuildAdmissionNotify), &GuildTabMenuPanel::handToPages, kOnceBuilt},
    {ByController(GameMessage::BanishGuildMemberNotify), &GuildTabMenuPanel::onBanished, kOnceBuilt},
};

// Serves six message ids alike and does not look at which one came.
void GuildTabMenuPanel::handToPages(const PacketBase& p) { tabs_.Hand(&p); }

// The player left the guild: the window goes, and nothing of it is touched
// after (it is freed at the frame's end).
void GuildTabMenuPanel::onBanished(const PacketBase&) { CloseSlot(); }

PanelHearsSpan GuildTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }
