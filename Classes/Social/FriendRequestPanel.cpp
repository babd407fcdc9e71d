#include "Classes/Social/FriendRequestPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/FriendManager.h"
#include "Classes/Social/FriendPanelParts.h"
#include "platform/engine/ListView.h"

namespace friend_ask_tabs {

const FriendManager* friends() {
    const User* user = World::CurrentUser();
    return user ? user->GetFriendManager() : nullptr;
}

void confirm(int64_t userNo) {
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kConfirmFriendReq, userNo);
}
void refuse(int64_t userNo) {
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kRefuseFriendReq, userNo);
}
// A recommended player is asked by number, with no name.
void request(int64_t userNo) {
    if (GameChannel* channel = CurrentGameChannel()) SendRequestFriendReq(*channel, userNo, nullptr, 0);
}

}  // namespace friend_ask_tabs

void FriendAskTabBase::Init(eng::Node* frame) {
    if (IsBuilt()) return;
    AttachAt(frame, 120);
    // The back key closes the window, not the tab inside it.
    backKeyBlocked = true;
    buttons_ = buttons();
    const eng::Size size = frame ? frame->contentSize() : eng::Size(590, 620);
    enum { kRoot, kPlate, kList };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(size.width, size.height), {0, 0}, 100).Anchor(0, 0).Name("friendAskRoot"),
        NineSliceRow("popup_window2.png", Points(559, 522), {0.5f, 0.448f}, 0).Under(kRoot),
        ListRow(Points(555, 515), {listX(), 0.45f}, 100).Under(kRoot).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("friendAskList"),
    }, this);
    rootNode = n[kRoot];
    auto* list = dynamic_cast<eng::ui::ListView*>(n[kList]);
    ShowFriendListScrollBar(list, eng::Vec2(0.005f * size.width, 0.001f * size.height));
    heads_.assign(size_t(std::max(0, rowCount())), FriendHead());
    std::vector<NodeRow> rows = FriendRowHead(heads_);
    for (size_t b = 0; b < buttons_.size(); ++b) {
        const int which = int(b);
        const int button = AddRow(rows, ButtonRow("public_button6.png", {buttons_[b].x, 0.5f}, 100,
                                                  [this, which](eng::ui::Button* sender) {
                                                      press(which, sender->tag());
                                                  })
                                            .Under(0).Sound(Click::None).TagByRow().Name(buttons_[b].name));
        AddRow(rows, LabelRow(buttons_[b].caption, 21, {0.5f, 0.5f}, 100).Under(button).Alias().Outline()
                         .Align(eng::TextHAlignment::CENTER));
    }
    rows_.Build(size_t(rowCount()), rows);
    StretchFriendRows(rows_);
    rows_.Into(list);
    HidePanel(false);
}

void FriendAskTabBase::UpdateUi(float) {
    const FriendManager* fm = friend_ask_tabs::friends();
    const int count = fm ? recordCount(*fm) : 0;
    // The model keeps every record; the tab fills no row it does not have.
    rows_.Refill(size_t(std::clamp(count, 0, rowCount())), [this, fm](eng::ui::Widget*, size_t i) {
        const ClientGamePacket::FriendRequestInfo* r = record(*fm, int(i));
        if (r && i < heads_.size()) heads_[i].Set(r->league(), std::string(r->userName()), r->duelPoints());
    });
}

void FriendAskTabBase::press(int buttonIndex, int row) {
    const FriendManager* fm = friend_ask_tabs::friends();
    const ClientGamePacket::FriendRequestInfo* r = fm ? record(*fm, row) : nullptr;
    if (!r || buttonIndex < 0 || size_t(buttonIndex) >= buttons_.size()) return;
    buttons_[size_t(buttonIndex)].send(r->userNo());
}

std::vector<FriendAskTabBase::RowButton> FriendRequestPanel::buttons() const {
    return {{"friendRefuse", "COMMON_TEXT_REFUSE", 0.665f, &friend_ask_tabs::refuse},
            {"friendAccept", "COMMON_TEXT_ACCEPT", 0.88f, &friend_ask_tabs::confirm}};
}
// Handed on by the friends window.
const PanelHear<FriendRequestPanel> FriendRequestPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::RequestFriendNotify), &FriendRequestPanel::refreshed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::ConfirmFriendRes), &FriendRequestPanel::refreshed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::RefuseFriendRes), &FriendRequestPanel::refreshed, panel_steps::kOnceBuilt},
};
PanelHearsSpan FriendRequestPanel::Hearing() { return PanelHearsOf(kHears); }
int FriendRequestPanel::recordCount(const FriendManager& fm) const { return fm.GetFriendRequestCount(); }
const ClientGamePacket::FriendRequestInfo* FriendRequestPanel::record(const FriendManager& fm, int index) const {
    return fm.GetFriendRequestByIndex(index);
}

std::vector<FriendAskTabBase::RowButton> FriendRecommendPanel::buttons() const {
    return {{"friendRequest", "COMMON_TEXT_REQUEST", 0.88f, &friend_ask_tabs::request}};
}
// Handed on by the friends window.
const PanelHear<FriendRecommendPanel> FriendRecommendPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::RequestFriendRes), &FriendRecommendPanel::refreshed, panel_steps::kOnceBuilt},
};
PanelHearsSpan FriendRecommendPanel::Hearing() { return PanelHearsOf(kHears); }
int FriendRecommendPanel::recordCount(const FriendManager& fm) const { return fm.GetRecommendedCount(); }
const ClientGamePacket::FriendRequestInfo* FriendRecommendPanel::record(const FriendManager& fm, int index) const {
    return fm.GetFriendRecommendByIndex(index);
}
