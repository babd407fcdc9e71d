/*
 * Adds a receive-all run to the mail list. receiveAll raises its flags and sends the first request
 * through checkAllReceived; each answer then reaches onReceived, which removes that mail and calls
 * checkAllReceived for the next. With three mails, three requests go out in turn, and the third
 * answer finds nothing left and ends the run.
 */
#include "Classes/Social/DimensionStonePanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"

bool DimensionStonePanel::lists(const Mail& mail) const { return mail.IsDimensionStone(); }

int DimensionStonePanel::expiryDays() const {
    const CommonRuleData* r = CurrentCommonRules();
    return r ? r->mail_exprie_time_energy_stone : 0;
}

std::vector<int32_t> DimensionStonePanel::narrowLanguages() const {
    return SmallTextLanguages();
}

std::vector<NodeRow> DimensionStonePanel::extraRows() {
    // After the content (0), the list (1) and the note (2).
    constexpr int kButton = 3;
    const std::vector<int32_t> narrow = narrowLanguages();
    return {
        ButtonRow("public_button1.png", {0.824f, 0.055f}, kWidgetZ, [this](eng::ui::Button*) { receiveAll(); })
            .Under(0).Size(Points(117, 54)).Sound(Click::None).Lang(narrow, Look().At(0.85f, 0.055f))
            .Name("receiveAll"),
        LabelRow("MAIL_ALL_GET", 21, {0.49f, 0.5f}, kWidgetZ).Under(kButton).Alias().Anchor(0.5f, 0.5f).Outline()
            .Lang(narrow, Look().FontSize(15)).Name("receiveAllLabel"),
    };
}

// During a run a touch on a single mail is ignored, so it cannot slip a second request in beside
// the run's own.
void DimensionStonePanel::onReceive(long long mailId) {
    if (receiveAll_) return;
    MailListPanel::onReceive(mailId);
}

bool DimensionStonePanel::checkAllReceived() {
    const MailBox* box = mailBox();
    const Mail* mail = box && box->GetMailCount() > 0 ? box->GetMailByAttachmentType(REWARD_ATTACHMENT_ENERGY) : nullptr;
    if (!mail) return true;
    sendReceive(mail->mailId());
    return false;
}

void DimensionStonePanel::receiveAll() {
    PlayClick(Click::Button);
    receivePending_ = true;
    receiveAll_ = true;
    // With nothing to receive no request went out and no answer will come to end the run, so the
    // flags are lowered here.
    if (checkAllReceived()) {
        receivePending_ = false;
        receiveAll_ = false;
    }
}

void DimensionStonePanel::onReceived(const Receipt& r) {
    // The removal comes before the search, so that the search does not meet the answered mail
    // again.
    removeMail(r.mailId);
    if (receiveAll_ && checkAllReceived()) receiveAll_ = false;
}
