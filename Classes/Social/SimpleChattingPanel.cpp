/*
 * Keeps a small chat list at the screen edge and decides which of three forms shows: the window,
 * the unfold button or a lone icon. Two flags decide it, and the rows' Shown functions read them,
 * so a change becomes visible through Refresh. UpdateUi sets both flags from the game type and the
 * stored setting; fold sets one and stores it. Chat notifications pass unread through handList to
 * the list made in Init.
 */
#include "Classes/Social/SimpleChattingPanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/ChatMessagePanel.h"
#include "Server/CommonData/GameType.h"

namespace {

// Places a row at fractions of the visible area rather than of its parent.
NodeRow& atVisible(NodeRow& row, float fx, float fy) {
    // The fractions are copied because the function is kept in the row and runs after this call
    // has returned. The position it sets replaces the {0, 0} given in the row.
    return row.Tweak([fx, fy](eng::Node* n) { n->setPosition(VisiblePos(fx, fy)); });
}

bool miniChatUnfolded() {
    StoredData* stored = CurrentStoredData();
    // Without stored data the chat counts as unfolded.
    return !stored || stored->GetSettings().isSimpleChatOn != 0;
}

}  // namespace

void SimpleChattingPanel::Init(eng::Node* parent) {
    if (IsBuilt() || !parent) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    enum { kWindow, kCollapse, kCollapseArrow, kExpand, kExpandArrow, kIcon, kCaption };
    // This row and the next two are named variables because atVisible takes its row by reference
    // and cannot take a temporary. Their Shown conditions exclude each other: iconOnly_ leaves
    // just the icon, otherwise unfolded_ picks between window and button.
    NodeRow window = NineSliceRow("chat_miniwindow.png", Points(326, 158), {0, 0}, 110).Anchor(0, 0.5f).Cascade()
                         .Name("miniWindow").Shown([this] { return !iconOnly_ && unfolded_; });
    NodeRow expand = ButtonRow("chat_box.png", {0, 0}, 110, [this](eng::ui::Button*) { fold(false); })
                         .Size(Points(50, 36)).Sound(Click::Popup).Hidden().Name("miniExpand")
                         .Shown([this] { return !iconOnly_ && !unfolded_; });
    NodeRow icon = ButtonRow("icon_chat.png", {0, 0}, 110, [this](eng::ui::Button*) { openWholeChat(); })
                       .Sound(Click::Popup).Name("miniChatIcon").Shown([this] { return iconOnly_; });
    BuiltNodes n = BuildNodes(this, {
        atVisible(window, 0.005f, 0.623f),
        ButtonRow("chat_box.png", {0.1f, 0.025f}, 0, [this](eng::ui::Button*) { fold(true); })
            .Under(kWindow).Size(Points(50, 36)).Sound(Click::Popup).Name("miniCollapse"),
        SpriteRow("arrow_icon.png", {0.5f, 0.5f}, 0).Under(kCollapse).Tweak([](eng::Node* a) { a->setRotation(180); }),
        atVisible(expand, 0.03f, 0.7f),
        SpriteRow("arrow_icon.png", {0.5f, 0.5f}, 0).Under(kExpand),
        atVisible(icon, 0.033f, 0.75f),
        LabelRow("COMMON_TEXT_CHAT", 23, {0.42f, -0.27f}, 0).Under(kIcon).Alias().Color(255, 255, 255)
            .Outline(eng::Color4B::BLACK, 2),
    }, this);
    rootNode = n[kWindow];
    if (rootNode) {
        miniChatList_ = eng::create<ChatMessagePanel>();
        if (miniChatList_) {
            // Set ahead of Init, so the screen type is known while the list is built.
            miniChatList_->SetScreenType(ChatMessagePanel::SCREEN_MINI);
            miniChatList_->Init(rootNode);
            miniChatList_->ShowPanel();
            addChildPanel(miniChatList_);
        }
    }
    addChannelMoveMsg();
    HidePanel(false);
}

// Shown again while shown, the game type and the flag are applied anew.
void SimpleChattingPanel::ShowPanel() {
    if (!IsBuilt()) return;
    // Brought up to date before becoming visible, so no outdated form flashes up.
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void SimpleChattingPanel::UpdateUi(float) {
    if (!IsBuilt()) return;
    // Without a world the game type counts as None, which allows the window and the unfold button.
    const GameType g = World::Exists() ? World::GetInstance()->GetGameType() : GameType::None;
    iconOnly_ = g == GameType::Raid || g == GameType::Training;
    unfolded_ = miniChatUnfolded();
    if (miniChatList_) {
        // Only the icon form hides the list itself. When folded, the list disappears with the
        // window it was built under.
        if (iconOnly_) miniChatList_->HidePanel(false);
        else miniChatList_->ShowPanel();
    }
    Refresh();
}

void SimpleChattingPanel::fold(bool folded) {
    unfolded_ = !folded;
    Refresh();
    // UpdateUi reads the stored flag again, so without this save the next update would undo the
    // press. The setting means unfolded, the reverse of the parameter: folding stores 0.
    if (StoredData* stored = CurrentStoredData()) stored->SaveIsSimpleChatOn(folded ? 0 : 1);
}

void SimpleChattingPanel::openWholeChat() {
    ShowWorldWholeChatting();
    HidePanel(false);
}

void SimpleChattingPanel::addChannelMoveMsg() {
    if (miniChatList_) miniChatList_->AddChannelMoveLine();
}

// Handed on by the community box.
const PanelHear<SimpleChattingPanel> SimpleChattingPanel::kHears[] = {
    {Asked(GameMessage::MessageNotify), &SimpleChattingPanel::handList, kOnceBuilt},
    {Asked(GameMessage::RegionRewardNotify), &SimpleChattingPanel::handList, kOnceBuilt},
    {Asked(GameMessage::PartyRewardNotify), &SimpleChattingPanel::handList, kOnceBuilt},
    {Asked(ArenaMessage::EnterRegionBattleNotify), &SimpleChattingPanel::handList, kOnceBuilt},
    {Asked(ArenaMessage::LevelUpNotify), &SimpleChattingPanel::handList, kOnceBuilt},
    {Asked(GameMessage::ChangeChannelRes),
     [](SimpleChattingPanel& p, const PacketBase&) {
         p.addChannelMoveMsg();
         p.UpdateUi(0);
     },
     kOnceBuilt},
};

PanelHearsSpan SimpleChattingPanel::Hearing() { return PanelHearsOf(kHears); }

void SimpleChattingPanel::handList(const PacketBase& packet) {
    // One handler serves five notifications because it does not look at the packet; telling them
    // apart is left to the list.
    if (miniChatList_) miniChatList_->ProcessPacket(&packet);
}
