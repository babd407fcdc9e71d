/*
 * Builds a frame with two tab buttons and keeps one of two child panels showing under it. Touches
 * and most packet handlers that alter the view go through changeTab, which hides both children,
 * shows the chosen one, moves the underline and records the tab in currentTab_. The battle
 * handlers show and hide the children directly and leave currentTab_ alone, so the same tab can be
 * reopened later. The badge and the party marker are flags that the rows read back on Refresh. The
 * children must exist before packets arrive, so Init makes both at once.
 */
#include "Classes/Social/CommunityTabPanel.h"

#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/PartyPanel.h"
#include "Classes/Social/SimpleChattingPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/GameType.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

const eng::Color4B kBoxTabClosed(192, 192, 192, 255);
const eng::Color4B kBoxTabOpen(255, 255, 255, 255);
constexpr float kBoxUnderlineY = 0.1f;

World* boxWorld() { return World::IfExists(); }

// Null when the world, the user or the group is missing. A group without members is returned as it
// is, so callers look at the member count as well.
const BattleGroup* boxParty() {
    World* world = boxWorld();
    const User* user = world ? world->GetUser() : nullptr;
    return user ? user->GetBattleGroup() : nullptr;
}

// These three helpers accept null because a maker may fail to give a child; Init logs that and the
// box goes on without it.
void boxHide(PanelBase* panel) {
    if (panel) panel->HidePanel(false);
}
void boxShow(PanelBase* panel) {
    if (panel) panel->ShowPanel();
}
void boxHand(PanelBase* panel, const PacketBase& packet) {
    if (panel) panel->ProcessPacket(&packet);
}

}  // namespace

void CommunityTabPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachAt(parent, 120);
    // Laid out wider in every language but Korean and the two Chinese, as the party panel is.
    const std::vector<int32_t>& wide = SmallTextLanguages();
    // The frame stands at a fraction of the visible area; the box sits at the HUD root's origin, the visible one.
    const eng::Vec2 at = VisiblePos(0.005f, 0.766f) - VisiblePos(0, 0);
    BuildNodes(this, {
        NineSliceRow("chat_miniwindow.png", Points(326, 55), {0, 0}, 100).Anchor(0, 0.5f).Offset(at.x, at.y)
            .Name("communityFrame").Keep(frame_),
    }, this);
    rootNode = frame_;
    // The tab buttons have a transparent picture, so the open tab is told by its caption colour
    // and the underline. Positions are fractions of the frame: the first tab stands at 0.25 and
    // the second, one step of 0.5 further, at 0.75.
    TabStrip look;
    look.closed = look.open = look.pressed = "transparent_10x10.png";
    look.names = "communityTab";
    look.first = look.step = eng::Vec2(0, 0);
    look.firstAt = eng::Vec2(0.25f, 0.5f);
    look.stepAt = eng::Vec2(0.5f, 0);
    look.size = Points(155, 48);
    look.buttonZ = 100;
    look.captionSize = 24;
    look.captionZ = 0;
    look.captionOutline = false;
    look.captionLook = TextLook().Outline(eng::Color4B(200, 200, 200, 255), 1).Anchor(0.5f, 0.5f);
    look.captionLangs = {LangLook{wide, Look().FontSize(20)}};
    look.openCaption = kBoxTabOpen;
    look.closedCaption = kBoxTabClosed;
    // A touch on the open tab selects it again.
    look.openTouchable = true;
    TabWindow::Tab chat("COMMON_TEXT_CHAT", [this]() -> PanelBase* {
        return makers_.miniChat ? makers_.miniChat() : eng::create<SimpleChattingPanel>();
    });
    chat.captionLangs = {LangLook{wide, Look().FontSize(20).At(0.6f, 0.5f)}};
    tabs_.Build(this, frame_, this, look, {
        chat,
        {"HELP_PARTY_TITLE_01", [this]() -> PanelBase* {
             return makers_.party ? makers_.party() : eng::create<PartyPanel>();
         }},
    });
    // Touches take the same way as selections made by code, so the underline and currentTab_
    // follow them too.
    tabs_.OnTouch([this](int tab) { changeTab(tab); });
    BuildNodes(frame_, {
        NineSliceRow("whiteline.png", Points(156, 3), {0.25f, kBoxUnderlineY}, 100).Anchor(0.5f, 0)
            .Name("communityUnderline").Keep(underline_),
        ButtonRow("icon_emoticon.PNG", {1.09f, 0.51f}, 100, [](eng::ui::Button*) { ShowEmoticonPanel(); })
            .Scale(1.1f).OnBegan().Sound(Click::Popup).Name("communityEmoticon"),
    }, this);
    // The chat icon, the badge and the party marker hang from the tab buttons, so they can be
    // built only after tabs_.Build.
    BuildNodes(tabs_.Button(TAB_CHAT), {
        ButtonRow("icon_chat2.png", {0.15f, 0.5f}, 0, [this](eng::ui::Button*) { openWholeChat(); })
            .Scale(0.95f).OnBegan().Sound(Click::Popup).Name("communityChat"),
        SpriteRow("icon_exclamation.png", {1.0f, 0.9f}, 110).Under(0).Scale(0.8f).Hidden()
            .Name("communityBadge").Shown([this] { return chatBadge_; }),
    }, this);
    BuildNodes(tabs_.Button(TAB_PARTY), {
        SpriteRow("lobby_online.png", {0.89f, 0.66f}, 110).Scale(0.7f).Hidden()
            .Name("communityPartyMarker").Shown([this] { return partyMarker_; }),
    }, this);
    if (frame_) {
        // Both pages are made now, not at their first opening, because the handlers pass packets
        // to a child even while its tab is closed.
        tabs_.MakeAll();
        if (!MiniChat()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini chat not made", LOG_SRC);
        if (!Party()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,party panel not made", LOG_SRC);
    }
    // The first selection puts the underline in place and shows the chat page; the whole box is
    // then hidden until ShowPanel.
    changeTab(currentTab_);
    HidePanel(false);
}

void CommunityTabPanel::ShowPanel() {
    if (!IsBuilt()) return;
    UpdateUi(0);
    updateNotification();
    setVisible(true);
    touchEnable(false);
}

// Brings the frame back as well, so a call during a battle would undo what enteredBattle has
// hidden.
void CommunityTabPanel::UpdateUi(float) {
    showFrame(true);
    changeTab(currentTab_);
}

PartyPanel* CommunityTabPanel::Party() const { return dynamic_cast<PartyPanel*>(tabs_.Page(TAB_PARTY)); }

// An unknown tab is turned away before anything is hidden, so the current view stays. The frame's
// own visibility is not touched, which lets chatHidden use this while the frame is hidden.
void CommunityTabPanel::changeTab(int tab) {
    if (tab != TAB_CHAT && tab != TAB_PARTY) return;
    // Every selection hides both children first, so the open one shows anew.
    for (int t = 0; t < kTabs; ++t) boxHide(tabs_.Page(t));
    boxShow(tabs_.Page(tab));
    tabs_.SelectStrip(tab);
    // The underline takes its x from the tab button and its y from the frame: in a frame 50 units
    // high it stands 5 above the bottom.
    if (const eng::ui::Button* button = tabs_.Button(tab); underline_ && frame_ && button)
        underline_->setPosition(eng::Vec2(button->position().x, frame_->contentSize().height * kBoxUnderlineY));
    currentTab_ = tab;
}

// Ignored on the party tab, where showing the mini chat would put both children up together.
void CommunityTabPanel::SetVisibleChattingPanel(bool visible) {
    if (currentTab_ != TAB_CHAT) return;
    if (visible) boxShow(MiniChat());
    else boxHide(MiniChat());
}

void CommunityTabPanel::updateNotification() {
    World* world = boxWorld();
    bool shown = world && (world->GetNotificationCount(NOTIFICATION_CHAT_PARTY) >= 1 ||
                           world->GetNotificationCount(NOTIFICATION_CHAT_GUILD) >= 1 ||
                           world->GetNotificationCount(NOTIFICATION_CHAT_WHISPER) >= 1);
    // Outside a party the badge stays hidden, whatever is unread.
    const BattleGroup* party = boxParty();
    if (shown && party && party->GetMemberCount() == 0) shown = false;
    // The badge's row reads this flag when Refresh runs, so the flag is set first. One unread
    // whisper gives true in a group of three and false in a group with no members.
    chatBadge_ = shown;
    Refresh();
}

// A missing group and an empty one both count as not being in a party.
bool CommunityTabPanel::isPartyState() const {
    const BattleGroup* party = boxParty();
    return party && party->GetMemberCount() >= 1;
}

void CommunityTabPanel::showFrame(bool shown) {
    if (frame_) frame_->setVisible(shown);
}

void CommunityTabPanel::showPartyMarker() {
    partyMarker_ = isPartyState();
    Refresh();
}

// The mini chat makes way for the whole window; chatHidden decides what shows again once that
// window reports itself hidden.
void CommunityTabPanel::openWholeChat() {
    ShowWorldWholeChatting();
    boxHide(MiniChat());
}

// Handed on by the HUD.
const PanelHear<CommunityTabPanel> CommunityTabPanel::kHears[] = {
    {Asked(G::FinishTrainingNotify), &CommunityTabPanel::leftForDuel, kOnceBuilt},
    {Asked(A::StartDuelFail), &CommunityTabPanel::leftForDuel, kOnceBuilt},
    {Asked(G::MessageNotify), &CommunityTabPanel::chatHeard, kOnceBuilt},
    {Asked(G::ChangeChannelRes), &CommunityTabPanel::chatHeard, kOnceBuilt},
    {Asked(G::RegionRewardNotify), &CommunityTabPanel::chatHeard, kOnceBuilt},
    {Asked(G::PartyRewardNotify), &CommunityTabPanel::chatHeard, kOnceBuilt},
    {Asked(A::LevelUpNotify), &CommunityTabPanel::chatHeard, kOnceBuilt},
    {Asked(G::JoinBattleGroupNotify), &CommunityTabPanel::partyJoined, kOnceBuilt},
    {Asked(G::DisbandBattleGroupNotify), &CommunityTabPanel::partyChanged, kOnceBuilt},
    {Asked(G::DelegateBattleGroupNotify), &CommunityTabPanel::partyChanged, kOnceBuilt},
    {Asked(G::BanishBattleGroupMemberNotify), &CommunityTabPanel::partyChanged, kOnceBuilt},
    {Asked(G::LeaveBattleGroupNotify), &CommunityTabPanel::partyChanged, kOnceBuilt},
    {Asked(G::SendBattleGroupMemberInfoNotify), &CommunityTabPanel::partyChanged, kOnceBuilt},
    {Asked(A::EnterRegionBattleNotify), &CommunityTabPanel::backInRegion, kOnceBuilt},
    {Asked(A::EnterRaidBattleNotify), &CommunityTabPanel::enteredBattle, kOnceBuilt},
    {Asked(A::EnterDuelBattleNotify), &CommunityTabPanel::enteredBattle, kOnceBuilt},
    {Asked(C::ChattingPanelHiddenEvent), &CommunityTabPanel::chatHidden, kOnceBuilt},
    {Asked(C::ChattingNotificationEvent), [](CommunityTabPanel& p, const PacketBase&) { p.updateNotification(); },
     kOnceBuilt},
};

PanelHearsSpan CommunityTabPanel::Hearing() { return PanelHearsOf(kHears); }

// currentTab_ keeps its value here, so a later changeTab(currentTab_) opens the tab the player
// left.
void CommunityTabPanel::leftForDuel(const PacketBase&) {
    showFrame(false);
    boxHide(MiniChat());
    boxHide(Party());
}

// The badge is worked out from the counts as they stand before the mini chat handles the packet.
void CommunityTabPanel::chatHeard(const PacketBase& packet) {
    updateNotification();
    boxHand(MiniChat(), packet);
}

// The party panel gets the packet before its tab opens, so it has handled the new group by the
// time it is shown. The other party packets update the panel and the marker without switching
// tabs.
void CommunityTabPanel::partyJoined(const PacketBase& packet) {
    boxHand(Party(), packet);
    showPartyMarker();
    changeTab(TAB_PARTY);
}

void CommunityTabPanel::partyChanged(const PacketBase& packet) {
    boxHand(Party(), packet);
    showPartyMarker();
}

// A missing world counts as not coming from training, so the frame is shown. The mini chat gets
// the packet in either case.
void CommunityTabPanel::backInRegion(const PacketBase& packet) {
    // Back from a training duel the frame stays hidden.
    World* world = boxWorld();
    if (!world || world->GetPreviousGameType() != GameType::Training) {
        showFrame(true);
        changeTab(currentTab_);
    }
    boxHand(MiniChat(), packet);
}

// The party panel gives way to the mini chat without a change of tab: with currentTab_ at
// TAB_PARTY, backInRegion later reopens the party panel.
void CommunityTabPanel::enteredBattle(const PacketBase&) {
    showFrame(false);
    boxShow(MiniChat());
    boxHide(Party());
}

void CommunityTabPanel::chatHidden(const PacketBase&) {
    World* world = boxWorld();
    const GameType g = world ? world->GetGameType() : GameType::None;
    // A visible frame means the normal view, so the open tab is selected again. With the frame
    // hidden, the listed game types get the mini chat, and currentTab_ becomes TAB_CHAT for good.
    // Elsewhere, or with no world, both children are hidden.
    if (frame_ && frame_->isVisible()) {
        changeTab(currentTab_);
    } else if (g == GameType::Raid || g == GameType::Training || g == GameType::RankerCut) {
        // Only the mini chat shows there.
        changeTab(TAB_CHAT);
    } else {
        boxHide(MiniChat());
        boxHide(Party());
    }
}
