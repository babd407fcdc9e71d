// The choice of the texts' language among the eight the game ships. The
// choice is stored and takes effect by restarting the game in place; closing
// throws it away. On the first start there is no close button. Its nodes:
// the language boxes "language0" to "language7" (by language) and the
// choice's "mark", on the chosen language's box.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class SelectLanguagePanel : public ConfirmPanel {
public:
    static constexpr int kLanguageCount = 8;

    // The flag, then a redraw when built (a shown dialog is not shown again).
    void SetData(bool firstStart);
    void UpdateUi(float) override;

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int32_t selected_ = 0;
    bool firstStart_ = false;
};
