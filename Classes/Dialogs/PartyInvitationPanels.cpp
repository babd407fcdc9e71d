/*
 * Builds two dialogs, one that checks a typed name and sends a party invitation, one that shows
 * queued invitations and sends back accept or refuse. On the inviting side nothing is kept but the
 * text field, and the party is looked up afresh at each tap. On the answering side an invitation
 * leaves the party's queue as soon as it is taken, so from then on the panel's own fields are its
 * record. A refusal, by tap or by timeout, moves on to the next one, and an empty queue closes the
 * slot.
 */
#include "Classes/Dialogs/PartyInvitationPanels.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/PartyMessages.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Social/BattleGroup.h"
#include "platform/engine/TextField.h"

namespace party_dialogs {

const eng::Color3B kInviteTextColour{183, 149, 105};
constexpr int kFullParty = 3;

// Compares the name exactly, case included. With no stored data nobody counts as blocked, so the
// invitation is not held back.
bool isBlocked(const std::string& name) {
    const StoredData* stored = CurrentStoredData();
    if (!stored) return false;
    for (int32_t i = 0; i < stored->GetChattingBlockCount(); ++i)
        if (stored->GetChattingBlockUserName(i) == name) return true;
    return false;
}

// Null while there is no user, so callers check the result each time instead of keeping it.
BattleGroup* battleGroup() {
    const User* user = DialogUser();
    return user ? user->GetBattleGroup() : nullptr;
}

}  // namespace party_dialogs

// --- the invite dialog ---

DialogRow InvitePartyMemberPanel::Frame() {
    using namespace party_dialogs;
    // The box is left empty here: initSubUi finds it by the name "nameBox" and builds the text
    // field on it, so the two names must stay the same.
    return DialogRow().Message("TEXT_PARTY_INVITATION_DESC").MessageAt(0.5f, 0.725f)
        .ConfirmText("COMMON_CHECK").Buttons(140, 60)
        .InnerRows({
            LayoutRow("popup_subbox.png", Points(365, 58), {0.5f, 0.38f}, 100).Anchor(0.5f, 0.5f).Name("nameBox"),
            LabelRow("TEXT_PARTY_INVITATION_SUB_DESC", 19, {0.5f, 0.135f}, 0).Alias().Color(kInviteTextColour)
                .Outline().Anchor(0.5f, 0.5f).Name("subDescription"),
        })
        .MessageLooks(TextLook().Color(kInviteTextColour).Outline(eng::Color4B(0, 0, 0, 0), 0))
        .MessageBox(Points(360, 75))
        .Lang(SmallTextLanguages(), [](DialogRow& f) { f.MessageSize(18); });
}

void InvitePartyMemberPanel::initSubUi() {
    // Asks the same SmallTextLanguages() list that shrinks the message in Frame(), so that field
    // and message change size for the same languages.
    const TextManager* tm = TextManager::GetInstance();
    // The name is set smaller with the message.
    const bool small = Languages(SmallTextLanguages()).Has(tm->GetLanguageType(), tm->GetDisplayLanguageType());
    const TextEntry::Spec spec = TextEntry::Spec{"CREATE_NAME_HINT", tm->GetGlobalFont(), small ? 18.0f : 21.0f}
                                     .Color(eng::Color3B(232, 184, 154)).Named("name");
    // The icon is a child of the field, so it is added only when the field could be built.
    if (eng::ui::TextField* field = BuildNameLine(name_, Named("nameBox"), this, spec))
        BuildNodes(field, {SpriteRow("nickname_icon.png", {0.93f, 0.5f}, 100)});
    OnTapped(confirm_, [this] { invite(); });
    BuildNodes(Named("edge"), {
        ButtonRow("button_help.png", {0.88f, 1.03f}, 120).Sound(Click::Popup).Name("help")
            .Acts([](eng::ui::Button*) { ShowHelp("party", 1.0f, 0, 0); }),
        ButtonRow("button_exit.png", {1.0f, 1.03f}, 120).Anchor(0.5f, 0.5f).Name("exit").Closes(),
    }, this);
}

// The text goes in before the panel is shown, so a name left from an earlier opening is replaced.
void InvitePartyMemberPanel::SetData(const std::string& name) {
    name_.SetText(name);
    ShowPanel();
}

// The name is checked at its whole length: the request's field holds 24
// bytes, and a longer name is no player's.
void InvitePartyMemberPanel::invite() {
    using namespace party_dialogs;
    // A copy, so the checks below work on one fixed text whatever happens to the field.
    const std::string name = name_.Text();
    if (name.empty()) return;
    const User* user = DialogUser();
    if (user && name == user->GetName()) {
        ShowDialogMessage("ERROR_PARTY_CANNOT_INVITE_YOURSELF");
    } else if (isBlocked(name)) {
        ShowDialogMessage("ERROR_PARTY_CANNOT_INVITE_BLOCKING_USER");
    } else {
        // With no party, or with 3 members already, this returns before the clearing at the end:
        // nothing is sent, no message appears and the typed name stays in the field.
        BattleGroup* party = battleGroup();
        if (!party || party->GetMemberCount() >= kFullParty) return;
        // size() counts bytes, not letters, so a name in a script of several bytes per letter
        // reaches the limit with fewer letters. A name of exactly kUserNameMaxLength bytes still
        // passes. The test also has to come before the int8_t cast of the size below.
        if (name.size() > size_t(kUserNameMaxLength)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invite name too long:%zu", LOG_SRC, name.size());
            ShowDialogMessage("SYSTEM_MSG_USER_NOT_FOUND");
        } else if (GameChannel* channel = CurrentGameChannel()) {
            SendInviteBattleGroupReq(*channel, int8_t(name.size()), name.c_str());
        }
    }
    // Reached after a sent invitation and after each refusal that showed a message, so the player
    // starts again from an empty field.
    name_.SetText("");
}

// --- the receive dialog ---

// Both lines are filled from the invitation taken while the dialog is built
// (none taken closes it), so it never shows them unfilled.
DialogRow ReceivePartyInvitationPanel::Frame() {
    // The inviter's line: the window's (0.5, 0.32) in points, on the inner window.
    return DialogRow().Title("TEXT_PARTY_INVITATION_TITLE").TitleLooks(TextLook().Color(255, 192, 0))
        .ConfirmAt(0.68f, 0.135f).CloseAt(0.32f, 0.135f)
        .ConfirmText("COMMON_TEXT_ACCEPT").CloseText("COMMON_TEXT_REFUSE").Buttons(108, 50)
        .InnerRows({
            LabelRow("", 25, {0, 0}, 0).GlobalFont().Outline().Offset(0.5f * kWindowW, 0.32f * kWindowH).Name("inviter")
                .Text([this] { return TextFor("TEXT_PARTY_ALARM", inviterName_); }),
            LabelRow("", 20, {0.5f, 0.13f}, 0).Outline().Name("autoRefuse").Text([this] {
                return TextFor("TEXT_PARTY_ALARM_AUTO_DENY_DESC", int(left_.Left()));
            }),
        });
}

// The handlers are set before the first invitation is taken, and taking it comes last because it
// may close the slot straight away.
void ReceivePartyInvitationPanel::initSubUi() {
    left_.Set(kAnswerSeconds);
    if (close_) close_->setImages("public_button14.png", "", "", eng::ui::TextureType::FILE);
    OnTapped(confirm_, [this] { answer(true); });
    OnTapped(close_, [this] { answer(false); });
    updateInvitationInfo();
}

// Returning before the base call keeps a dialog without an invitation from appearing at all.
void ReceivePartyInvitationPanel::ShowPanel() {
    if (!hasInvitation_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no party invitation to show", LOG_SRC);
        CloseSlot();
        return;
    }
    ConfirmPanel::ShowPanel();
}

// While seconds remain a step only counts, redrawing when Tick reports a change. The step that
// brings the count to 0 returns as well, so the label can show 0 before the next step refuses.
void ReceivePartyInvitationPanel::updateLeftTime(float dt) {
    if (left_.Left() > 0) {
        if (left_.Tick(dt)) Refresh();
        return;
    }
    // Sent before updateInvitationInfo(), which overwrites inviterUserNo_ with the next inviter's
    // number.
    SendGameRequest(kInviteBattleGroupOk, inviterUserNo_, int8_t(0));
    updateInvitationInfo();
}

// A missing party is logged and then treated like an empty queue: hasInvitation_ turns false and
// the slot closes.
void ReceivePartyInvitationPanel::updateInvitationInfo() {
    BattleGroup* party = party_dialogs::battleGroup();
    if (!party) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,battleGroup is NULL", LOG_SRC);
    const BattleGroup::InvitationInfo* first = party ? party->GetFirstInvitation() : nullptr;
    hasInvitation_ = first != nullptr;
    if (!first) {
        CloseSlot();
        return;
    }
    // Number and name are copied out before the pop, because first points at an entry of the
    // party's queue that the pop takes away.
    inviterUserNo_ = first->userNo;
    inviterName_ = first->userName;
    popInvitation();
    // Each invitation gets the full 10 seconds, however long it waited in the queue behind others.
    left_.Set(kAnswerSeconds);
    Refresh();
}

void ReceivePartyInvitationPanel::popInvitation() {
    if (BattleGroup* party = party_dialogs::battleGroup()) party->PopFirstInvitation();
    else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,battleGroup is NULL", LOG_SRC);
}

void ReceivePartyInvitationPanel::clearInvitation() {
    if (BattleGroup* party = party_dialogs::battleGroup()) party->ClearInvitation();
    else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,battleGroup is NULL", LOG_SRC);
}

// The answer goes out first, while inviterUserNo_ still names the inviter on screen.
void ReceivePartyInvitationPanel::answer(bool accept) {
    SendGameRequest(kInviteBattleGroupOk, inviterUserNo_, int8_t(accept ? 1 : 0));
    if (!accept) {
        updateInvitationInfo();
        return;
    }
    clearInvitation();
    CloseSlot();
}
