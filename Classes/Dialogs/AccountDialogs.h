// The dialogs about the player's account: the server refused the stored
// account (write to support, or start over with a new one), the one-time
// invitation to back the account up to the cloud, and the confirmation of
// the account's deletion.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/SmallDialogs.h"

class UesrInfoErrorMessagePanel : public ConfirmPanel {
public:
    // Before Init: the text shown as the message; a built dialog keeps its own.
    void SetData(const std::string& text) { errorText_ = text; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    std::string errorText_;
};

// Its confirm leads to the cloud-save confirmation; both buttons close it.
class SvaeDataToCloudPopupPanel : public SmallDialog {
public:
    SvaeDataToCloudPopupPanel();
};

// The value its opener gives (the player's user number) is kept, not used:
// the deletion request names the stored account.
class WithdrawalPanel : public SmallDialog {
public:
    WithdrawalPanel();
};
