/*
 * Builds the friends window and keeps its tabs, badge and friend count in step with the friend
 * model. Init lays out the frame, makes the four tab pages and hangs a badge on the tab buttons,
 * leaving the window hidden. Opening, quest links and the register shortcut go through changeTab,
 * with current_ holding the chosen tab also while the window is hidden. Friend answers arrive
 * through kHears and are handed to the pages they concern, which read the already updated model.
 * UpdateUi compares the badge and count with the last values and refreshes on a difference.
 */
#include "Classes/Social/FriendPanel.h"

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/FriendListPanel.h"
#include "Classes/Social/FriendManager.h"
#include "Classes/Social/FriendRegisterPanel.h"
#include "Classes/Social/FriendRequestPanel.h"

namespace friend_window {

constexpr size_t kQuestDataAt = 2;  // 10055: int16 quest type, then int16 data id
const eng::Size kFrameSize{590, 620};
// The order must match TabType, since Init pairs each caption with the page of the same index.
const char* const kTabCaptions[FriendPanel::kTabCount] = {"TAB_FRIEND_LIST", "TAB_FRIEND_REQUEST", "TAB_RECOMMEND",
                                                          "TAB_REGISTER"};

// The strip as the text language lays it: Korean as drawn, the Chinese
// captions a little higher, the long texts on wider buttons in a smaller size.
TabStrip friendTabs(int32_t language) {
    TabStrip look;
    look.closed = "button_optionoff.png";
    look.open = "button_optionon.png";
    // With a width of 590 the first tab sits at x 82.6 and the step is 141.6, so the four stand at
    // 82.6, 224.2, 365.8 and 507.4.
    look.first = eng::Vec2(kFrameSize.width * 0.14f, kFrameSize.height * 0.925f);
    look.step = eng::Vec2(kFrameSize.width * 0.24f, 0);
    look.captionSize = 23;
    look.size = Points(126, 51);
    look.captionAt = eng::Vec2(0.5f, 0.385f);
    look.buttonZ = 100;  // over the window edge
    if (language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL) {
        look.captionAt = eng::Vec2(0.5f, 0.47f);
    } else if (language != TEXT_LANGUAGE_KOREAN) {
        look.size = Points(142, 51);
        look.captionSize = 16.5f;
    }
    return look;
}

}  // namespace friend_window

void FriendPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    // These values are the places of the rows in the list below, and Under() and n[] use them. A
    // row inserted or moved needs the same change here, or children hang under the wrong parent.
    enum { kMask, kFrame, kTitleBar, kTitleEdge, kEdge, kClose, kCountBox, kCount };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 100).Name("friendMask"),
        NineSliceRow("popup_window1.png", Points(590, 620), {0.5f, 0.48f}, 100).Under(kMask).Cascade()
            .Name("friendFrame"),
        NineSliceRow("chat_windowtitle.png", Points(586, 70), {0.5f, 1}, 0).Under(kFrame).Anchor(0.5f, 1),
        NineSliceRow("window_edge1.png", Points(583, 10), {0.5f, 0}, 0).Under(kTitleBar).Anchor(0.5f, 0.9f),
        NineSliceRow("window_edge.png", Points(592, 622), {0.5f, 0.5f}, 100).Under(kFrame),
        ButtonRow("button_exit.png", {0.99f, 0.995f}, 100).Under(kEdge).Sound(Click::Popup).Closes()
            .Name("friendClose"),
        NineSliceRow("character_amountbox.png", Points(127, 44), {0.15f, 0.08f}, 100).Under(kFrame)
            .Name("friendCountBox").Shown([this] { return current_ == kTabFriendList; }),
        LabelRow("", 23, {0.5f, 0.5f}, 100).Under(kCountBox).Outline().Align(eng::TextHAlignment::CENTER)
            .Name("friendCount").Text([this] { return countText_; }),
    }, this);
    rootNode = n[kMask];
    eng::Node* frame = n[kFrame];
    // The index of an entry is its TabType value. Page, Select and handTab all address pages by
    // it, so a reordering must change the enum too.
    std::vector<TabWindow::Tab> tabs{
        {friend_window::kTabCaptions[0], &MakeChild<FriendListPanel>},
        {friend_window::kTabCaptions[1], &MakeChild<FriendRequestPanel>},
        {friend_window::kTabCaptions[2], &MakeChild<FriendRecommendPanel>},
        {friend_window::kTabCaptions[3], &MakeChild<FriendRegisterPanel>},
    };
    tabs_.Build(this, frame, frame, friend_window::friendTabs(TextManager::GetInstance()->GetLanguageType()),
                std::move(tabs));
    // The refresh makes the count box follow the choice, as it is shown only while current_ is the
    // friend list.
    tabs_.OnSelect([this](int tab) {
        current_ = tab;
        Refresh();
    });
    // Every tab exists from the start, so the answers reach the hidden ones.
    for (int i = 0; i < kTabCount; ++i) tabs_.Make(i);
    // Each button gets its own badge node, but the condition lets only the one with index 1, the
    // requests tab, ever show. The index is captured by value because the condition is evaluated
    // long after the loop has ended.
    for (int i = 0; i < kTabCount && size_t(i) < tabs_.Bar().Count(); ++i) {
        eng::Node* button = tabs_.Bar().At(size_t(i)).button;
        if (!button) continue;
        BuildNodes(button, {
            SpriteRow("icon_exclamation.png", {0.94f, 0.9f}, 101).Hidden().Name("friendBadge" + std::to_string(i))
                .Shown([this, i] { return i == kTabRequest && requests_; }),
        }, this);
    }
    HidePanel(false);
}

void FriendPanel::ShowPanel() {
    // A window already open is left alone here, so switching its tab takes changeTab.
    if (!IsBuilt() || isVisible()) return;
    ShowAsModal();
    // Opens on the tab last chosen: the friend list at first, or the one stored while the window
    // was hidden.
    changeTab(current_);
}

void FriendPanel::changeTab(int tab) {
    // The bad value is logged and the open tab stays, so current_ never holds an index outside the
    // four tabs through this call.
    if (tab < 0 || tab >= kTabCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid tab type, type:%d", LOG_SRC, tab);
        return;
    }
    // The open tab is shown again, which refreshes it.
    if (!tabs_.Select(tab)) {
        // Hiding first makes the page go through its ShowPanel again from the hidden state. A page
        // not made is passed over.
        if (PanelBase* page = tabs_.Page(tab)) {
            page->HidePanel(false);
            page->ShowPanel();
        }
    }
    // Stored here as well, so that current_ is right even when Select reports no change.
    current_ = tab;
    Refresh();
}

void FriendPanel::UpdateUi(float) {
    // Run every frame, shown or not: the badge and the count redraw only
    // when they change.
    const World* world = World::IfExists();
    // Without a world there are no requests to show, and the badge stays off.
    const bool requests = world && world->GetNotificationCount(NOTIFICATION_FRIEND_REQUEST) > 0;
    std::string count = getFriendCountText();
    // Both values must be unchanged to skip the refresh: a fourth friend turns "3 / 50" into "4 /
    // 50" and gets through.
    if (requests == requests_ && count == countText_) return;
    requests_ = requests;
    countText_ = std::move(count);
    Refresh();
}

// Without a player the text is "0 / 50"; with 55 friends it is "55 / 50".
std::string FriendPanel::getFriendCountText() {
    const User* user = World::CurrentUser();
    const FriendManager* fm = user ? user->GetFriendManager() : nullptr;
    // No clamping: more friends than the window is built for still count.
    return std::to_string(fm ? fm->GetFriendCount() : 0) + " / " + std::to_string(kMaxFriendCount);
}

// The model has applied each answer before the window hears it.
const PanelHear<FriendPanel> FriendPanel::kHears[] = {
    {ByController(GameMessage::RequestFriendRes), &FriendPanel::handRecommend, kOnceBuilt},
    {ByController(GameMessage::RequestFriendNotify), &FriendPanel::handRequests, kOnceBuilt},
    {ByController(GameMessage::ConfirmFriendRes), &FriendPanel::handListAndRequests, kOnceBuilt},
    {ByController(GameMessage::ConfirmFriendNotify), &FriendPanel::handList, kOnceBuilt},
    {ByController(GameMessage::RefuseFriendRes), &FriendPanel::handListAndRequests, kOnceBuilt},
    {ByController(GameMessage::DeleteFriendRes), &FriendPanel::handList, kOnceBuilt},
    {ByController(GameMessage::DeleteFriendNotify), &FriendPanel::handList, kOnceBuilt},
    {ByController(GameMessage::SendEnergyRes), &FriendPanel::handList, kOnceBuilt},
    {ByController(GameMessage::SendAllEnergyRes), &FriendPanel::handList, kOnceBuilt},
    {ByController(GameMessage::FriendEnergyChargingNotify), &FriendPanel::handList, kOnceBuilt},
    // Handed by the random quest's link (Classes/Panels/ContentLinks.cpp).
    {Asked(ClientEvent::RandomQuestGoEvent), &FriendPanel::followQuestLink, kOnceBuilt},
};

PanelHearsSpan FriendPanel::Hearing() { return PanelHearsOf(kHears); }

// The page receives the same packet and its own table of heard messages decides what it does with
// it. With no page the packet is dropped.
void FriendPanel::handTab(int tab, const PacketBase& packet) const {
    if (PanelBase* page = tabs_.Page(tab)) page->ProcessPacket(&packet);
}

void FriendPanel::handListAndRequests(const PacketBase& packet) {
    handTab(kTabFriendList, packet);
    handTab(kTabRequest, packet);
}

// Data id 64 opens the recommended tab and 66 the friend list; another id leaves the tab as it is.
// This selects a tab but does not open the window.
void FriendPanel::followQuestLink(const PacketBase& packet) {
    switch (packet.i16(friend_window::kQuestDataAt)) {
        case kRecommendQuestDataId: changeTab(kTabRecommend); break;
        case kFriendListQuestDataId: changeTab(kTabFriendList); break;
        default: break;
    }
}

void FriendPanel::ShowTabRegisterWithFriendName(const std::string& name) {
    // The name goes in before the tab is shown. A hidden window then takes the tab from current_
    // when ShowPanel opens it; a visible one switches through changeTab, and the closing ShowPanel
    // returns at once.
    if (FriendRegisterPanel* tab = RegisterTab()) tab->SetData(name);
    current_ = kTabRegister;
    // A shown window shows the tab at once.
    if (isVisible()) changeTab(kTabRegister);
    ShowPanel();
}

// These four give null when the page does not exist or is of another type, so callers check the
// result, as ShowTabRegisterWithFriendName does.
FriendListPanel* FriendPanel::ListTab() const { return dynamic_cast<FriendListPanel*>(tabs_.Page(kTabFriendList)); }
FriendRequestPanel* FriendPanel::RequestTab() const {
    return dynamic_cast<FriendRequestPanel*>(tabs_.Page(kTabRequest));
}
FriendRecommendPanel* FriendPanel::RecommendTab() const {
    return dynamic_cast<FriendRecommendPanel*>(tabs_.Page(kTabRecommend));
}
FriendRegisterPanel* FriendPanel::RegisterTab() const {
    return dynamic_cast<FriendRegisterPanel*>(tabs_.Page(kTabRegister));
}
