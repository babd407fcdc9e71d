// The notices that send the player out of the game: the client is outdated
// (to the store page), the server is under maintenance (quit, or read the
// notice page). Texts and layout are set once; showing again reuses them.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class UpdateNoticePanel : public ConfirmPanel {
protected:
    void initSubUi() override;
};

class ServerMaintenaceNoticePanel : public ConfirmPanel {
public:
    eng::ui::Button* linkButton() const { return link_; }

protected:
    void initSubUi() override;

private:
    eng::ui::Button* link_ = nullptr;
};
