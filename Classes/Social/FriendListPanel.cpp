#include "Classes/Social/FriendListPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Social/FriendManager.h"
#include "Classes/Social/FriendPanelParts.h"
#include "platform/engine/ListView.h"

namespace friend_list_tab {

const eng::Color3B kPointsColour{255, 181, 0};

FriendManager* friends() {
    const User* user = World::CurrentUser();
    return user ? user->GetFriendManager() : nullptr;
}

bool sendable(size_t i) {
    const FriendManager* fm = friends();
    const ClientGamePacket::FriendInfo* f = fm ? fm->GetFriendByIndex(int(i)) : nullptr;
    return f && f->energySendable();
}

}  // namespace friend_list_tab

void FriendListPanel::Init(eng::Node* frame) {
    if (IsBuilt()) return;
    AttachAt(frame, 120);
    // The back key closes the window, not the tab inside it.
    backKeyBlocked = true;
    const eng::Size size = frame ? frame->contentSize() : eng::Size(590, 620);
    enum { kRoot, kPlate, kSendAll, kSendAllIcon, kSendAllLabel, kList };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(size.width, size.height), {0, 0}, 100).Anchor(0, 0).Name("friendListRoot"),
        NineSliceRow("popup_window2.png", Points(559, 455), {0.5f, 0.4992f}, 0).Under(kRoot),
        ButtonRow("public_button5.png", {0.83f, 0.075f}, 100, [this](eng::ui::Button*) { sendAll(); })
            .Under(kRoot).Sound(Click::Popup).Name("friendSendAll")
            .Enabled([this] { return anyEnergy_; })
            .Lang({TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE_TRADITIONAL}, Look().At(0.832f, 0.075f))
            .Lang(SmallTextLanguages(), Look().At(0.835f, 0.075f).Size(Points(165, 62))),
        SpriteRow("friend_iconon.png", {0.177f, 0.5f}, 100).Under(kSendAll).Cascade(),
        LabelRow("FRIEND_SEND_ALL_ENERGY", 22, {0.577f, 0.5f}, 100).Under(kSendAll).Alias().Outline()
            .Align(eng::TextHAlignment::CENTER)
            .Lang(SmallTextLanguages(), Look().FontSize(17.5f)),
        ListRow(Points(555, 440), {0.502f, 0.507f}, 100).Under(kRoot).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("friendList"),
    }, this);
    rootNode = n[kRoot];
    auto* list = dynamic_cast<eng::ui::ListView*>(n[kList]);
    ShowFriendListScrollBar(list, eng::Vec2(0.005f * size.width, 0.0001f * size.height));
    enum { kRow, kIcon, kName, kPoints, kOnline, kLogout, kEnergy, kEnergyOn, kEnergyOff, kDetail };
    heads_.assign(kRowCount, FriendHead());
    presence_.assign(kRowCount, Presence());
    std::vector<NodeRow> rows = FriendRowHead(heads_);
    auto presence = [this](size_t i) { return i < presence_.size() ? presence_[i] : Presence(); };
    for (NodeRow row : {
             LabelRow("ON", 19, {0.64f, 0.68f}, 100).Under(kRow).Anchor(1, 0.5f).Color(friend_list_tab::kPointsColour)
                 .Outline().Name("friendOnline").Shown([presence](size_t i) { return presence(i).online; }),
             LabelRow("", 19, {0.64f, 0.32f}, 100).Under(kRow).Anchor(1, 0.5f).Outline().Name("friendLogout")
                 .Shown([presence](size_t i) { return !presence(i).online; })
                 .Text([presence](size_t i) { return presence(i).logout; }),
             ButtonRow("public_button12.png", {0.725f, 0.5f}, 100,
                       [this](eng::ui::Button* b) { sendEnergy(b->tag()); })
                 .Under(kRow).Sound(Click::None).TagByRow().Name("friendEnergy").Enabled(friend_list_tab::sendable),
             SpriteRow("friend_iconon.png", {0.5f, 0.5f}, 100).Under(kEnergy).Name("friendEnergyOn")
                 .Shown(friend_list_tab::sendable),
             SpriteRow("friend_iconoff.png", {0.5f, 0.5f}, 100).Under(kEnergy).Name("friendEnergyOff")
                 .Shown([](size_t i) { return !friend_list_tab::sendable(i); }),
             ButtonRow("public_button6.png", {0.884f, 0.5f}, 100, [this](eng::ui::Button* b) { askDetail(b->tag()); })
                 .Under(kRow).Sound(Click::None).TagByRow().Name("friendDetail"),
             LabelRow("RANK_PLAYER_INFO_BUTTON", 21, {0.5f, 0.5f}, 100).Under(kDetail).Alias().Outline()
                 .Align(eng::TextHAlignment::CENTER),
         })
        rows.push_back(std::move(row));
    rows_.Build(kRowCount, rows);
    StretchFriendRows(rows_);
    rows_.Into(list);
    HidePanel(false);
}

void FriendListPanel::UpdateUi(float) {
    const FriendManager* fm = friend_list_tab::friends();
    const int count = fm ? fm->GetFriendCount() : 0;
    // The model holds every friend the server reports; the tab shows its rows' worth.
    rows_.Refill(size_t(std::clamp(count, 0, kRowCount)), [this, fm](eng::ui::Widget*, size_t i) {
        const ClientGamePacket::FriendInfo* f = fm->GetFriendByIndex(int(i));
        if (!f || i >= heads_.size()) return;
        heads_[i].Set(f->league(), std::string(f->userName()), f->duelPoints());
        Presence& p = presence_[i];
        p.online = f->online();
        // An online friend keeps the logout text last shown, hidden.
        if (!p.online) p.logout = GameLogic::GetLastLogoutTimeStr(f->lastLogout());
    });
    updateEnergy();
}

void FriendListPanel::updateEnergy() {
    anyEnergy_ = false;
    for (size_t i = 0; i < rows_.Filled(); ++i) anyEnergy_ = anyEnergy_ || friend_list_tab::sendable(i);
    rows_.Reapply();
    Refresh();
}

namespace friend_list_hears {

void refreshed(FriendListPanel& p, const PacketBase&) { p.UpdateUi(0); }
void energyChanged(FriendListPanel& p, const PacketBase&) { p.updateEnergy(); }

}  // namespace friend_list_hears

// Handed on by the friends window.
const PanelHear<FriendListPanel> FriendListPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::ConfirmFriendRes), &friend_list_hears::refreshed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::ConfirmFriendNotify), &friend_list_hears::refreshed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::DeleteFriendRes), &friend_list_hears::refreshed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::DeleteFriendNotify), &friend_list_hears::refreshed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::SendEnergyRes), &friend_list_hears::energyChanged, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::SendAllEnergyRes), &friend_list_hears::energyChanged, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::FriendEnergyChargingNotify), &friend_list_hears::energyChanged,
     panel_steps::kOnceBuilt},
};

PanelHearsSpan FriendListPanel::Hearing() { return PanelHearsOf(kHears); }

void FriendListPanel::sendEnergy(int index) {
    const FriendManager* fm = friend_list_tab::friends();
    const ClientGamePacket::FriendInfo* f = fm ? fm->GetFriendByIndex(index) : nullptr;
    if (!f) return;
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kSendEnergyReq, f->userNo());
}

void FriendListPanel::askDetail(int index) {
    const FriendManager* fm = friend_list_tab::friends();
    const ClientGamePacket::FriendInfo* f = fm ? fm->GetFriendByIndex(index) : nullptr;
    if (!f) return;
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kGetFriendDetailReq, f->userNo());
}

void FriendListPanel::sendAll() {
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kSendAllEnergyReq);
}
