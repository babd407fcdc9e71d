// The castle menu's kingdom income box: the kingdom's tax income as the
// player model keeps it from the tax notice (467), and the time left to the
// weekly reset, written once a gathered second and at once when shown. The
// castle makes it with itself, shows it with its menu and hands it the
// notice and every frame's time, shown or not.
// Nodes: "frame", "help", "tax", "reset".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "framework/Base/Countdown.h"

class KingdomIncomeInfoPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // When built and hidden: the countdown and the tax written, shown, not
    // swallowing (the castle keeps the touches).
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(KingdomIncomeInfoPanel)

    void updateTax();

private:
    void writeResetTime();

    std::string resetText_;
    SecondTicker refresh_;
};
