// A new player's first panel on the title: agree to the terms (or, without
// terms, read that a character will be made), or recover a cloud backup.
// Confirming makes the player a known one, which lets the title route.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Panels/PanelBase.h"

namespace eng {
class Sprite;
}

// "You have not agreed": the agreement panel keeps it and hides it again.
class ConfirmNoAgreementPanel : public ConfirmPanel {
protected:
    void initSubUi() override;
};

class UserAgreementPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {}

    bool IsTermsMode() const { return termsMode_; }
    eng::Sprite* checkMark() const { return check_; }
    eng::ui::Button* checkBox() const { return checkBox_; }
    eng::ui::Button* confirmButton() const { return confirm_; }
    eng::ui::Button* termsButton() const { return terms_; }
    eng::ui::Button* loadButton() const { return load_; }
    ConfirmNoAgreementPanel* noAgreementNotice() const { return notice_; }

private:
    void confirm();
    bool termsMode_ = false;
    eng::Sprite* check_ = nullptr;
    eng::ui::Button* checkBox_ = nullptr;
    eng::ui::Button* confirm_ = nullptr;
    eng::ui::Button* terms_ = nullptr;
    eng::ui::Button* load_ = nullptr;
    ConfirmNoAgreementPanel* notice_ = nullptr;
};
