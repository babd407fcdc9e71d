/*
 * Asks the player to confirm an action of one feature and passes the answer on as a game request,
 * a client event or a count kept in World. The three dialogs that send a request share a frame and
 * a helper that binds their buttons. They copy their value into the confirm handler while the
 * buttons are bound, so a SetData after that no longer changes what is sent.
 */
#include "Classes/Dialogs/FeatureConfirmPanels.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/NineSliceSprite.h"

namespace feature_confirm {

// The auto-stat answer: 1 confirmed, 0 declined, then the dialog goes.
void answerAutoStat(int8_t answer) {
    // The event's body is this single byte, which the length 1 in the post has to match.
    const uint8_t body = uint8_t(answer);
    PostClientEvent(ClientEvent::AutoStatSavedEvent, &body, 1);
    PanelManager::GetInstance()->HidePanel(PanelType::ConfirmSaveAutoStatPercentPanel);
}

}  // namespace feature_confirm

DialogRow SendingConfirmPanel::SendingFrame(const std::string& message, const char* confirmText) {
    // The donation dialog passes an empty message and sets its own text on the returned row.
    return DialogRow().NoTitle().Message(message).MessageAt(0.5f, 0.58f).ConfirmText(confirmText)
        .CloseText("COMMON_TEXT_CANCLE");
}

void SendingConfirmPanel::BindSend(PanelType slot, std::function<void(GameChannel&)> send) {
    // The handler owns the send function, since it runs long after this call has returned. Without
    // a game channel nothing is sent and the dialog stays open.
    OnTapped(confirm_, [send = std::move(send)] {
        if (GameChannel* channel = CurrentGameChannel()) send(*channel);
    });
    // Captures the slot by value, so closing needs nothing from the panel object.
    OnTapped(close_, [slot] { PanelManager::GetInstance()->HidePanel(slot); });
}

DialogRow CheckKingdomQuestAcceptPanel::Frame() {
    return SendingFrame("TEXT_CHECK_KINGDOM_QUEST_ACCEPT", "COMMON_TEXT_ACCEPT");
}

void CheckKingdomQuestAcceptPanel::initSubUi() {
    BindSend(PanelType::CheckKingdomQuestAcceptPanel, [id = questId_](GameChannel& c) { c.Send(kAcceptKingdomQuestReq, id); });
}

DialogRow ConfirmPetLevelUpPanel::Frame() {
    // The flag chooses the question alone; it is not part of the request.
    return SendingFrame(levelUp_ ? "TEXT_LEVELUP_CONFIRM" : "TEXT_SUMMON_CONFIRM", "COMMON_CHECK");
}

void ConfirmPetLevelUpPanel::initSubUi() {
    BindSend(PanelType::ConfirmPetLevelUpPanel, [id = petDataId_](GameChannel& c) { c.Send(kUpgradePetReq, id); });
}

DialogRow ConfirmTempleDonationPanel::Frame() {
    // The amount is part of the sentence, so the text is made by a lambda instead of a plain
    // alias.
    return SendingFrame("", "COMMON_TEXT_ACCEPT").MessageText([this] {
        return TextFor("TEXT_DONATION_CONFIRM", amount_);
    });
}

void ConfirmTempleDonationPanel::initSubUi() {
    // The request takes a copy of the amount while the text reads the member; setting the amount
    // before Init keeps the two equal.
    BindSend(PanelType::ConfirmTempleDonationPanel, [amount = amount_](GameChannel& c) { c.Send(kDonateMoneyReq, amount); });
}

DialogRow ShowMacroWarningPanel::Frame() {
    return DialogRow().Title("MACRO_WARNING_TITLE").TitleAt(0.5f, 0.77f).Message("MACRO_WARNING_DESC")
        .MessageSize(23).MessageAt(0.5f, 0.55f).ConfirmAt(0.5f, 0.155f).TitleLooks(NoticeTitle());
}

void ShowMacroWarningPanel::initSubUi() {
    OnTapped(confirm_, [] {
        // The check is counted when the player confirms, not when the warning appears.
        World::GetInstance()->AddMacroCheckingCount();
        PanelManager::GetInstance()->HidePanel(PanelType::ShowMacroWarningPanel);
    });
}

DialogRow ConfirmSaveAutoStatPercentPanel::Frame() {
    return DialogRow().Message("TEXT_CONFIRM_CHANGE_SAVE").MessageSize(24).ConfirmText("CONFIRMATION");
}

void ConfirmSaveAutoStatPercentPanel::initSubUi() {
    // The window and its edge are placed separately, so both need the same position or the border
    // would part from the window. Either may be missing, hence the tests.
    auto* window = Named<eng::NineSliceSprite>("window");
    eng::Node* edge = Named("edge");
    // A little right of the screen's centre, with all it holds.
    if (window) PlaceInParent(window, 0.54f, 0.5f);
    if (edge) PlaceInParent(edge, 0.54f, 0.5f);
    OnTapped(confirm_, [] { feature_confirm::answerAutoStat(1); });
    // Declining posts an event as well, so whoever handles it hears of both outcomes.
    OnTapped(close_, [] { feature_confirm::answerAutoStat(0); });
}

DialogRow DeleteCharacterPanel::Frame() {
    return DialogRow().Title("TEXT_DELETE_CHARACTER").Message("TEXT_CONFIRM_DELETE_CHARACTER")
        .ConfirmText("COMMON_CHECK").CloseText("COMMON_TEXT_CANCLE").MessageBox(Points(390, 80));
}

void DeleteCharacterPanel::initSubUi() {
    // What a confirmed deletion sends is not settled: the button only clicks.
    OnTapped(confirm_, [] {});
    OnTapped(close_, [] { PanelManager::GetInstance()->HidePanel(PanelType::DeleteCharacterPanel); });
}
