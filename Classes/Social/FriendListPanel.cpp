/*
 * Shows the friends as rows and sends requests about them: energy to one or to all, and a friend's
 * details. A row knows its friend only by index and looks it up in the friend manager at each use.
 * UpdateUi copies names and presence into the rows and then runs updateEnergy, which settles the
 * energy buttons. Packets that change the list run all of UpdateUi, while energy packets run only
 * its second half.
 */
#include "Classes/Social/FriendListPanel.h"

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Social/FriendManager.h"

namespace friend_list_tab {

// Looked up anew on each call and not kept, since the list can change between two touches. Callers
// must expect null.
const ClientGamePacket::FriendInfo* friendAt(int i) {
    const FriendManager* fm = CurrentFriends();
    return fm ? fm->GetFriendByIndex(i) : nullptr;
}

// One test drives the energy button and both its icons, so they agree; a row without a friend
// counts as not sendable.
bool sendable(size_t i) {
    const ClientGamePacket::FriendInfo* f = friendAt(int(i));
    return f && f->energySendable();
}

// A request about the friend of that row; none when the friend went.
void askAbout(const Request<int64_t>& request, int row) {
    if (const ClientGamePacket::FriendInfo* f = friendAt(row)) SendGameRequest(request, f->userNo());
}

}  // namespace friend_list_tab

namespace flt = friend_list_tab;

void FriendListPanel::Init(eng::Node* frame) {
    // These are positions in inRow. The two energy icons hang from the button through kEnergy, so
    // a row put in before it must be counted here too.
    enum { kOnline, kLogout, kEnergy };
    // The online and logout labels read the same flag, one of them negated, so a row shows just
    // one of the two.
    std::vector<NodeRow> inRow = {
        LabelRow("ON", 19, {0.64f, 0.68f}, 100).Anchor(1, 0.5f).Color(255, 181, 0).Outline().Name("friendOnline")
            .Shown(OfRow(presence_, &Presence::online)),
        LabelRow("", 19, {0.64f, 0.32f}, 100).Anchor(1, 0.5f).Outline().Name("friendLogout")
            .Shown(Not(OfRow(presence_, &Presence::online))).Text(OfRow(presence_, &Presence::logout)),
        ButtonRow("public_button12.png", {0.725f, 0.5f}, 100).Sound(Click::None).Name("friendEnergy")
            .ActsOnRow([](int row) { flt::askAbout(kSendEnergyReq, row); }).Enabled(flt::sendable),
        SpriteRow("friend_iconon.png", {0.5f, 0.5f}, 100).Under(kEnergy).Name("friendEnergyOn").Shown(flt::sendable),
        SpriteRow("friend_iconoff.png", {0.5f, 0.5f}, 100).Under(kEnergy).Name("friendEnergyOff")
            .Shown(Not(flt::sendable)),
    };
    // Added at the end, which leaves the positions named above as they are.
    AddRows(inRow, FriendRowButton("friendDetail", "RANK_PLAYER_INFO_BUTTON", 0.884f,
                                   [](int row) { flt::askAbout(kGetFriendDetailReq, row); }));
    // The send-all button reads anyEnergy_ and not the friends themselves, so it is only as fresh
    // as the last updateEnergy.
    buildTab(frame, {"friendListRoot", "friendList", Points(559, 455), 0.4992f, Points(555, 440), {0.502f, 0.507f},
                     0.0001f}, {
        ButtonRow("public_button5.png", {0.83f, 0.075f}, 100).Sound(Click::Popup).Name("friendSendAll")
            .Acts([](eng::ui::Button*) { SendGameRequest(kSendAllEnergyReq); }).Enabled([this] { return anyEnergy_; })
            .Lang({TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE_TRADITIONAL}, Look().At(0.832f, 0.075f))
            .Lang(SmallTextLanguages(), Look().At(0.835f, 0.075f).Size(Points(165, 62))),
        SpriteRow("friend_iconon.png", {0.177f, 0.5f}, 100).Under(0).Cascade(),
        LabelRow("FRIEND_SEND_ALL_ENERGY", 22, {0.577f, 0.5f}, 100).Under(0).Alias().Outline()
            .Align(eng::TextHAlignment::CENTER).Lang(SmallTextLanguages(), Look().FontSize(17.5f)),
    }, rows_, std::move(inRow), kRowCount);
}

void FriendListPanel::UpdateUi(float) {
    const FriendManager* fm = CurrentFriends();
    // Without a manager the count is 0, so there is no row to fill and fm is not dereferenced.
    refillRows(rows_, fm ? fm->GetFriendCount() : 0, [this, fm](size_t i, FriendHead& head) {
        const ClientGamePacket::FriendInfo* f = fm->GetFriendByIndex(int(i));
        if (!f) return;
        head.Set(f->league(), std::string(f->userName()), f->duelPoints());
        presence_[i].online = f->online();
        // An online friend keeps the logout text last shown, hidden.
        if (!f->online()) presence_[i].logout = GameLogic::GetLastLogoutTimeStr(f->lastLogout());
    });
    // Comes after the refill because it goes through the filled rows.
    updateEnergy();
}

// True as soon as one filled row can be sent energy: with only the second of three sendable, the
// flag goes false, true, true. Reapply then renews the buttons and icons in the rows, and Refresh
// the send-all button, which needs the flag settled first.
void FriendListPanel::updateEnergy() {
    anyEnergy_ = false;
    for (size_t i = 0; i < rows_.Filled(); ++i) anyEnergy_ = anyEnergy_ || flt::sendable(i);
    rows_.Reapply();
    Refresh();
}

// Handed on by the friends window.
const PanelHear<FriendListPanel> FriendListPanel::kHears[] = {
    {Asked(GameMessage::ConfirmFriendRes), &UpdatesUi<FriendListPanel>, kOnceBuilt},
    {Asked(GameMessage::ConfirmFriendNotify), &UpdatesUi<FriendListPanel>, kOnceBuilt},
    {Asked(GameMessage::DeleteFriendRes), &UpdatesUi<FriendListPanel>, kOnceBuilt},
    {Asked(GameMessage::DeleteFriendNotify), &UpdatesUi<FriendListPanel>, kOnceBuilt},
    {Asked(GameMessage::SendEnergyRes), &Runs<&FriendListPanel::updateEnergy>, kOnceBuilt},
    {Asked(GameMessage::SendAllEnergyRes), &Runs<&FriendListPanel::updateEnergy>, kOnceBuilt},
    {Asked(GameMessage::FriendEnergyChargingNotify), &Runs<&FriendListPanel::updateEnergy>, kOnceBuilt},
};

// In the table above, a confirmed or deleted friend changes which rows exist and so runs UpdateUi;
// energy packets leave the rows in place and run updateEnergy alone.
PanelHearsSpan FriendListPanel::Hearing() { return PanelHearsOf(kHears); }
