// How the fields behave online and offline, on two tabs, and the player's
// pick of the two offline options: sent to the server as the player's
// setting 2, the check mark standing on the option the server holds.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Panels/PanelNodes.h"

class OnlineOfflineModePanel : public ConfirmPanel {
public:
    // Places the mark from the player's setting, on the open tab.
    void UpdateUi(float) override;
    // Shows the open tab's page alone.
    void changeMode();
    int8_t CurrentTab() const { return currentTab_; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    std::vector<NodeRow> pageRows();
    void tabTouched(int tab);

    TabBar tabs_;
    eng::Sprite* mark_ = nullptr;
    int8_t currentTab_ = 0;
};
