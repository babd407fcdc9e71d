#include "Classes/Social/CommunityTabPanel.h"

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/PartyPanel.h"
#include "Classes/Social/SimpleChattingPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/GameType.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

const eng::Color4B kBoxTabClosed(192, 192, 192, 255);
const eng::Color4B kBoxTabOpen(255, 255, 255, 255);
constexpr float kBoxUnderlineY = 0.1f;

World* boxWorld() { return World::Exists() ? World::GetInstance() : nullptr; }

const BattleGroup* boxParty() {
    World* world = boxWorld();
    const User* user = world ? world->GetUser() : nullptr;
    return user ? user->GetBattleGroup() : nullptr;
}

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
    const std::vector<int32_t>& wide = PartyPanel::WideLanguages();
    // The frame stands at a fraction of the visible area; the box sits at the HUD root's origin, the visible one.
    const eng::Vec2 at = VisiblePos(0.005f, 0.766f) - VisiblePos(0, 0);
    enum { kFrame, kChatTab, kPartyTab, kChatButton = 5 };
    auto tab = [this](float x, int t) {
        return ButtonRow("transparent_10x10.png", {x, 0.5f}, 100, [this](eng::ui::Button* b) { changeTab(b->tag()); })
            .Under(kFrame).Pressed("transparent_10x10.png").Disabled("transparent_10x10.png").Size(Points(155, 48))
            .Tag(t).Name(t == TAB_CHAT ? "communityChatTab" : "communityPartyTab");
    };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("chat_miniwindow.png", Points(326, 55), {0, 0}, 100).Anchor(0, 0.5f).Offset(at.x, at.y)
            .Name("communityFrame").Keep(frame_),
        tab(0.25f, TAB_CHAT),
        tab(0.75f, TAB_PARTY),
        NineSliceRow("whiteline.png", Points(156, 3), {0.25f, kBoxUnderlineY}, 100).Under(kFrame).Anchor(0.5f, 0)
            .Name("communityUnderline").Keep(underline_),
        ButtonRow("icon_emoticon.PNG", {1.09f, 0.51f}, 100, [](eng::ui::Button*) { ShowEmoticonPanel(); })
            .Under(kFrame).Scale(1.1f).OnBegan().Sound(Click::Popup).Name("communityEmoticon"),
        ButtonRow("icon_chat2.png", {0.15f, 0.5f}, 0, [this](eng::ui::Button*) { openWholeChat(); })
            .Under(kChatTab).Scale(0.95f).OnBegan().Sound(Click::Popup).Name("communityChat"),
        SpriteRow("icon_exclamation.png", {1.0f, 0.9f}, 110).Under(kChatButton).Scale(0.8f).Hidden()
            .Name("communityBadge").Keep(chatBadge_),
        SpriteRow("lobby_online.png", {0.89f, 0.66f}, 110).Under(kPartyTab).Scale(0.7f).Hidden()
            .Name("communityPartyMarker").Keep(partyMarker_),
        LabelRow("COMMON_TEXT_CHAT", 24, {0.5f, 0.5f}, 0).Under(kChatTab).Alias().Color(192, 192, 192)
            .Outline(eng::Color4B(200, 200, 200, 255), 1).Anchor(0.5f, 0.5f)
            .Lang(wide, Look().FontSize(20).At(0.6f, 0.5f)).Name("communityChatLabel")
            .Keep(tabLabels_[TAB_CHAT]),
        LabelRow("HELP_PARTY_TITLE_01", 24, {0.5f, 0.5f}, 0).Under(kPartyTab).Alias().Color(192, 192, 192)
            .Outline(eng::Color4B(200, 200, 200, 255), 1).Anchor(0.5f, 0.5f)
            .Lang(wide, Look().FontSize(20)).Name("communityPartyLabel").Keep(tabLabels_[TAB_PARTY]),
    }, this);
    tabButtons_ = {n.Get<eng::ui::Button>("communityChatTab"), n.Get<eng::ui::Button>("communityPartyTab")};
    rootNode = frame_;
    if (rootNode) {
        miniChat_ = makers_.miniChat ? makers_.miniChat() : eng::create<SimpleChattingPanel>();
        if (miniChat_) miniChat_->Init(this);
        else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini chat not made", LOG_SRC);
        party_ = makers_.party ? makers_.party() : eng::create<PartyPanel>();
        if (party_) party_->Init(this);
        else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,party panel not made", LOG_SRC);
    }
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

void CommunityTabPanel::UpdateUi(float) {
    showFrame(true);
    changeTab(currentTab_);
}

PanelBase* CommunityTabPanel::childOf(int tab) const {
    return tab == TAB_CHAT ? miniChat_ : static_cast<PanelBase*>(party_);
}

void CommunityTabPanel::changeTab(int tab) {
    if (tab != TAB_CHAT && tab != TAB_PARTY) return;
    for (int t = 0; t < kTabs; ++t) {
        boxHide(childOf(t));
        if (tabLabels_[size_t(t)]) tabLabels_[size_t(t)]->setTextColor(kBoxTabClosed);
    }
    boxShow(childOf(tab));
    if (tabLabels_[size_t(tab)]) tabLabels_[size_t(tab)]->setTextColor(kBoxTabOpen);
    if (underline_ && frame_ && tabButtons_[size_t(tab)])
        underline_->setPosition(eng::Vec2(tabButtons_[size_t(tab)]->position().x,
                                          frame_->contentSize().height * kBoxUnderlineY));
    currentTab_ = tab;
}

void CommunityTabPanel::SetVisibleChattingPanel(bool visible) {
    if (currentTab_ != TAB_CHAT) return;
    if (visible) boxShow(miniChat_);
    else boxHide(miniChat_);
}

void CommunityTabPanel::updateNotification() {
    if (!chatBadge_) return;
    World* world = boxWorld();
    bool shown = world && (world->GetNotificationCount(NOTIFICATION_CHAT_PARTY) >= 1 ||
                           world->GetNotificationCount(NOTIFICATION_CHAT_GUILD) >= 1 ||
                           world->GetNotificationCount(NOTIFICATION_CHAT_WHISPER) >= 1);
    // Outside a party the badge stays hidden, whatever is unread.
    const BattleGroup* party = boxParty();
    if (shown && party && party->GetMemberCount() == 0) shown = false;
    chatBadge_->setVisible(shown);
}

bool CommunityTabPanel::isPartyState() const {
    const BattleGroup* party = boxParty();
    return party && party->GetMemberCount() >= 1;
}

void CommunityTabPanel::showFrame(bool shown) {
    if (frame_) frame_->setVisible(shown);
}

void CommunityTabPanel::showPartyMarker() {
    if (partyMarker_) partyMarker_->setVisible(isPartyState());
}

void CommunityTabPanel::openWholeChat() {
    ShowWorldWholeChatting();
    boxHide(miniChat_);
}

void CommunityTabPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet || !IsBuilt()) return;
    switch (packet->type()) {
        case G::FinishTrainingNotify:
        case A::StartDuelFail:
            showFrame(false);
            boxHide(miniChat_);
            boxHide(party_);
            break;
        case G::MessageNotify:
        case G::ChangeChannelRes:
        case G::RegionRewardNotify:
        case G::PartyRewardNotify:
        case A::LevelUpNotify:
            updateNotification();
            boxHand(miniChat_, *packet);
            break;
        case G::JoinBattleGroupNotify:
            boxHand(party_, *packet);
            showPartyMarker();
            changeTab(TAB_PARTY);
            break;
        case G::DisbandBattleGroupNotify:
        case G::DelegateBattleGroupNotify:
        case G::BanishBattleGroupMemberNotify:
        case G::LeaveBattleGroupNotify:
        case G::SendBattleGroupMemberInfoNotify:
            boxHand(party_, *packet);
            showPartyMarker();
            break;
        case A::EnterRegionBattleNotify: {
            // Back from a training duel the frame stays hidden.
            World* world = boxWorld();
            if (!world || world->GetPreviousGameType() != GameType::Training) {
                showFrame(true);
                changeTab(currentTab_);
            }
            boxHand(miniChat_, *packet);
            break;
        }
        case A::EnterRaidBattleNotify:
        case A::EnterDuelBattleNotify:
            showFrame(false);
            boxShow(miniChat_);
            boxHide(party_);
            break;
        case C::ChattingPanelHiddenEvent: {
            World* world = boxWorld();
            const GameType g = world ? world->GetGameType() : GameType::None;
            if (frame_ && frame_->isVisible()) {
                changeTab(currentTab_);
            } else if (g == GameType::Raid || g == GameType::Training || g == GameType::RankerCut) {
                // Only the mini chat shows there.
                changeTab(TAB_CHAT);
            } else {
                boxHide(miniChat_);
                boxHide(party_);
            }
            break;
        }
        case C::ChattingNotificationEvent:
            updateNotification();
            break;
        default: break;
    }
}
