// Slot 93: a payment from the guild funds to one member. Three fixed steps
// build the amount, never past the guild funds; reset sets it back to 0;
// confirm sends 468 (the target and the amount) and the answer 469 closes the
// panel with its message. The funds and the member's name come from the guild
// model; a member who left shows an empty name and may still be paid (the
// server decides).
#pragma once

#include "Classes/Panels/PanelBase.h"

class GuildFundsDistributionPanel : public PanelBase {
public:
    static constexpr int kStepCount = 3;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // The target's name and the guild funds; the amount stays.
    void UpdateUi(float dt) override;
    // 469: the payment is made; the panel closes.
    PANEL_HEARS(GuildFundsDistributionPanel);
    void onPaid(const PacketBase& p);

    // The member to pay; does not refresh.
    void SetData(int64_t userNumber) { target_ = userNumber; }

    // The buttons: a step by its index, reset, confirm.
    void AddStep(int step);
    void Reset();
    void Confirm();

    int64_t Target() const { return target_; }
    int64_t Amount() const { return amount_; }
    int32_t Step(int step) const { return step >= 0 && step < kStepCount ? steps_[step] : 0; }

private:
    const int32_t steps_[kStepCount] = {1000000, 5000000, 50000000};
    // What the name and funds labels show, as the last refresh read them.
    std::string targetName_ = "User Name";
    std::string funds_ = "0 G";
    int64_t target_ = 0;
    int64_t amount_ = 0;
};
