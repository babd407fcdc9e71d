/*
 * Runs the two tabs that list players with buttons to answer or ask them. FriendAskTabBase does
 * the shared work of building rows, filling them from the friend model and turning a press into a
 * request. Its two subclasses supply the buttons, the record count and the record lookup. Sending
 * changes no list here: the server's answer updates the model, and the friends window then hands
 * it on so the tab redraws.
 */
#include "Classes/Social/FriendRequestPanel.h"

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/FriendManager.h"

namespace friend_ask_tabs {

void confirm(int64_t userNo) { SendGameRequest(kConfirmFriendReq, userNo); }
void refuse(int64_t userNo) { SendGameRequest(kRefuseFriendReq, userNo); }
// A recommended player is asked by number, with no name.
void request(int64_t userNo) {
    // Without a game channel nothing is sent.
    if (GameChannel* channel = CurrentGameChannel()) SendRequestFriendReq(*channel, userNo, nullptr, 0);
}

}  // namespace friend_ask_tabs

void FriendAskTabBase::Init(eng::Node* frame) {
    // Filled before the rows are built, because the loop below and later press() look buttons up
    // by their place in it. The virtual call works here since Init runs on the finished object,
    // not in the constructor.
    buttons_ = buttons();
    std::vector<NodeRow> inRow;
    for (size_t b = 0; b < buttons_.size(); ++b)
        AddRows(inRow, FriendRowButton(buttons_[b].name, buttons_[b].caption, buttons_[b].x,
                                       [this, b](int row) { press(int(b), row); }));
    buildTab(frame, {"friendAskRoot", "friendAskList", Points(559, 522), 0.448f, Points(555, 515), {listX(), 0.45f},
                     0.001f}, {}, rows_, std::move(inRow), rowCount());
}

void FriendAskTabBase::UpdateUi(float) {
    const FriendManager* fm = CurrentFriends();
    // With no player the count is 0, so there is no row whose fill would need fm.
    refillRows(rows_, fm ? recordCount(*fm) : 0, [this, fm](size_t i, FriendHead& head) {
        if (const ClientGamePacket::FriendRequestInfo* r = record(*fm, int(i)))
            head.Set(r->league(), std::string(r->userName()), r->duelPoints());
    });
}

// The record is looked up at the moment of the press, by row index, instead of being remembered
// from the last fill. A row past the end of the list finds no record and the press does nothing.
void FriendAskTabBase::press(int buttonIndex, int row) {
    const FriendManager* fm = CurrentFriends();
    const ClientGamePacket::FriendRequestInfo* r = fm ? record(*fm, row) : nullptr;
    if (!r || buttonIndex < 0 || size_t(buttonIndex) >= buttons_.size()) return;
    buttons_[size_t(buttonIndex)].send(r->userNo());
}

std::vector<FriendAskTabBase::RowButton> FriendRequestPanel::buttons() const {
    // The order gives the button index: a press on row 2's accept button arrives as press(1, 2)
    // and confirms the third request.
    return {{"friendRefuse", "COMMON_TEXT_REFUSE", 0.665f, &friend_ask_tabs::refuse},
            {"friendAccept", "COMMON_TEXT_ACCEPT", 0.88f, &friend_ask_tabs::confirm}};
}
// Handed on by the friends window.
const PanelHear<FriendRequestPanel> FriendRequestPanel::kHears[] = {
    {Asked(GameMessage::RequestFriendNotify), &UpdatesUi<FriendRequestPanel>, kOnceBuilt},
    {Asked(GameMessage::ConfirmFriendRes), &UpdatesUi<FriendRequestPanel>, kOnceBuilt},
    {Asked(GameMessage::RefuseFriendRes), &UpdatesUi<FriendRequestPanel>, kOnceBuilt},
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
    {Asked(GameMessage::RequestFriendRes), &UpdatesUi<FriendRecommendPanel>, kOnceBuilt},
};
PanelHearsSpan FriendRecommendPanel::Hearing() { return PanelHearsOf(kHears); }
int FriendRecommendPanel::recordCount(const FriendManager& fm) const { return fm.GetRecommendedCount(); }
// Recommended players use the same record type as requests, which lets both tabs share the base's
// fill and press.
const ClientGamePacket::FriendRequestInfo* FriendRecommendPanel::record(const FriendManager& fm, int index) const {
    return fm.GetFriendRecommendByIndex(index);
}
