// The notices that send the player out of the game: the client is outdated
// (to the store page), the server is under maintenance (quit, or read the
// notice page), a request to review the game (the store page, or close).
// Texts and layout are set once; showing again reuses them.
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

class RequestReviewPanel : public ConfirmPanel {
protected:
    void initSubUi() override;
};
