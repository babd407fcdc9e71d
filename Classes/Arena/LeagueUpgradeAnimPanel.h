// The league promotion (slot 114): over a dimmed screen the promotion effect
// plays, the new league's mark and name come up with a congratulation line,
// and the panel closes itself 4.03 s after it was shown. A league without a
// row closes it at once.
#pragma once

#include "Classes/Panels/PanelBase.h"

class LeagueUpgradeAnimPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Runs the sequence each time; shown only when it did not close.
    void ShowPanel() override;
    void UpdateUi(float) override { runAnimationAction(); }

private:
    // False when the panel closed itself (no player, ranking or league row):
    // nothing of it may be touched after that.
    bool runAnimationAction();

    std::string icon_, name_, message_;  // from the league row
};
