/*
 * Describes a set of small dialogs as constant rows of functions and runs them all through
 * SmallDialog. Frame takes the layout from the row's frame function; initSubUi then runs the
 * optional build step and ties the buttons to the row's confirm and close acts. The constructors
 * at the end do no more than choose a row. SmallDialog keeps a reference to that row, so rows need
 * static storage. Acts get the dialog as a parameter and must take what they need from it before
 * closing it.
 */
#include "Classes/Dialogs/SmallDialogs.h"

#include <functional>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonRuleData.h"

namespace small_dialogs {

// UserSettingType: the duel time-saving mode.
constexpr int8_t kTimeSavingSetting = 1;

// Missing stored data reads as 0, so the ads boost dialog then treats the boost as off.
int8_t storedAdsBoost() {
    const StoredData* stored = CurrentStoredData();
    return stored ? stored->GetSettings().isAdsBoostOn : 0;
}

void closes(SmallDialog& d) { d.Close(); }

// --- friend removal: the confirm button on the left ---
const SmallDialogRow kDeleteFriend{
    [] {
        return DialogRow().Title("DELETE_FRIEND").TitleAt(0.5f, 0.83f).Message("CONFIRM_FRIEND_REMOVE_TEXT")
            .MessageAt(0.5f, 0.458f).ConfirmText("COMMON_TEXT_REMOVE").CloseText("COMMON_TEXT_CANCLE")
            .ConfirmAt(0.35f, 0.141f).CloseAt(0.65f, 0.141f).MessageBox(OfParent(0.85f, 0.39f));
    },
    [](SmallDialog& d) {
        // Runs as the build step, once the label can be looked up by name; a frame without that
        // label is left as it is.
        if (eng::Label* c = d.Named<eng::Label>("confirmLabel")) c->setFontSize(22);
    },
    [](SmallDialog& d) {
        // The friend's number is read before Close, since closing destroys the dialog that holds
        // it.
        const int64_t friendNo = d.Value();
        SendGameRequest(kDeleteFriendReq, friendNo);
        d.Close();
    },
    closes,
};

// --- the duel explanations: a gold title, the rule values in the message ---
// The message is written once, when the dialog is built.
DialogRow duelFrame(const std::string& title, const std::function<std::string()>& message) {
    // The init-capture calls message() here and keeps the finished string. Keeping the function by
    // reference instead would dangle, as the callers pass a temporary.
    return DialogRow().Title(title).TitleLooks(NoticeTitle()).MessageSize(23)
        .MessageText([text = message()] { return text; }).MessageAt(0.5f, 0.55f);
}

const SmallDialogRow kDuelTimeSaving{
    [] {
        return duelFrame("TIME_SAVING_MODE_TITLE", [] {
            // The rule table may be absent; the text then shows 0 for both values instead of
            // reading through a null pointer.
            const CommonRuleData* r = CurrentCommonRules();
            return TextFor("TIME_SAVING_MODE_DESC", r ? r->energy_cost_by_training_boost : 0,
                           double(r ? r->training_boost_reward_scale : 0));
        }).ConfirmAt(0.5f, 0.15f);
    },
    nullptr,
    [](SmallDialog& d) {
        // The value sent is a fixed 1: this dialog can switch the mode on but has no act to switch
        // it off. Its close act is null.
        SendGameRequest(kChangeUserSettingsReq, kTimeSavingSetting, int8_t(1));
        d.Close();
    },
    nullptr,
};

const SmallDialogRow kDuelAutoEntrance{
    [] {
        return duelFrame("DUEL_AUTO_ENTRANCE_TITLE", [] {
            const CommonRuleData* r = CurrentCommonRules();
            return TextFor("DUEL_AUTO_ENTRANCE_DESC", r ? r->duel_auto_entrance_cost : 0);
        }).TitleAt(0.5f, 0.77f).ConfirmAt(0.5f, 0.18f);
    },
    nullptr,
    closes,
    nullptr,
};

// --- the private store's buy-all ---
const SmallDialogRow kBuyAllPriceCheck{
    [] {
        // The title is given as a function because asterisks are put around the translated text; a
        // plain alias could not carry them.
        return DialogRow().TitleAt(0.5f, 0.8f).TitleLooks(TextLook().Size(28))
            .TitleText([] { return "* " + TextFor("ACTION_ENHANCE_EQUIPMEN_WARNING") + " *"; })
            .Message("TEXT_BUY_ALL_CHECK_PRICE").MessageAt(0.5f, 0.5f).ConfirmText("CONFIRMATION");
    },
    nullptr,
    // Closed before the request leaves, so it cannot be confirmed twice.
    [](SmallDialog& d) {
        d.Close();
        // Sending after Close is possible because the request takes nothing from d, which must not
        // be used any more at this point.
        SendGameRequest(kBuyAllEquipmentReq);
    },
    closes,
};

const SmallDialogRow kBuyAllConfirm{
    [] {
        // Gives places and looks but no title or message text of its own, and neither button sends
        // a request.
        return DialogRow().TitleAt(0.5f, 0.8f).TitleLooks(TextLook().Size(25)).MessageAt(0.5f, 0.5f)
            .ConfirmText("CONFIRMATION");
    },
    nullptr,
    closes,
    closes,
};

// --- ads boost: offered the other way from the stored flag ---
const SmallDialogRow kAdsBoost{
    [] {
        // The flag picks the texts here and is read again when confirm is tapped. Stored 0 shows
        // the "on" texts and sends 1; stored 1 shows the "off" texts and sends 0.
        const bool off = storedAdsBoost() == 0;
        return DialogRow().Title(off ? "SYSTEM_MSG_ADS_BOOST_ON" : "SYSTEM_MSG_ADS_BOOST_OFF")
            .Message(off ? "TEXT_ADS_BOOST_ON_DESC" : "TEXT_ADS_BOOST_OFF_DESC")
            .ConfirmText("COMMON_CHECK").CloseText("COMMON_TEXT_CANCLE").MessageBox(Points(390, 80));
    },
    nullptr,
    // The answer closes the dialog.
    [](SmallDialog&) { SendGameRequest(kChangeAdsBoostingSettingReq, int8_t(storedAdsBoost() == 0 ? 1 : 0)); },
    closes,
};

const SmallDialogRow kAdsBoostItem{
    [] {
        return DialogRow().NoTitle().Message("TEXT_ADS_BOOST_APPLY_DESC").ConfirmText("COMMON_CHECK")
            .MessageBox(Points(390, 80));
    },
    nullptr,
    closes,
    nullptr,
};

}  // namespace small_dialogs

using namespace small_dialogs;

// A null act leaves its button without a handler from here. The act is copied into the handler as
// a plain function pointer, so a tap does not go through row_ to find it.
void SmallDialog::initSubUi() {
    if (row_.build) row_.build(*this);
    // The act may close (and so release) the dialog: nothing of it is read after.
    if (row_.confirm) OnTapped(confirm_, [this, act = row_.confirm] { act(*this); });
    if (row_.close) OnTapped(close_, [this, act = row_.close] { act(*this); });
}

DeleteFriendCheckPanel::DeleteFriendCheckPanel() : SmallDialog(kDeleteFriend) {}
ShowDuelTimeSavingInfoPanel::ShowDuelTimeSavingInfoPanel() : SmallDialog(kDuelTimeSaving) {}
ShowDuelAutoEntrancePanel::ShowDuelAutoEntrancePanel() : SmallDialog(kDuelAutoEntrance) {}
CheckingPriceBuyAllEquipment::CheckingPriceBuyAllEquipment() : SmallDialog(kBuyAllPriceCheck) {}
ConfirmPrivateStoreBuyAllPanel::ConfirmPrivateStoreBuyAllPanel() : SmallDialog(kBuyAllConfirm) {}
AdsBoostDescPanel::AdsBoostDescPanel() : SmallDialog(kAdsBoost) {}
AppliedAdsBoostItemDescPanel::AppliedAdsBoostItemDescPanel() : SmallDialog(kAdsBoostItem) {}
