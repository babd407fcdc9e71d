// A new player's first panel on the title: agree to the terms (or, without
// terms, read that a character will be made), or recover a cloud backup.
// Confirming makes the player a known one, which lets the title route. Its
// nodes: "confirm", "load", and in the terms mode "checkBox", its "check"
// and "terms" (the full text).
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/OwnedDialog.h"

// "You have not agreed": the agreement panel keeps it and hides it again.
class ConfirmNoAgreementPanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class UserAgreementPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }

private:
    bool ticked_ = false;
    OwnedDialog<ConfirmNoAgreementPanel> notice_;
};
