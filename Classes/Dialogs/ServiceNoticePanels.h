// The notices that send the player out of the game: the client is outdated
// (to the store page), the server is under maintenance (quit, or read the
// notice page, its button named "link"), a request to review the game (the
// store page, or close). Texts and layout are set once; showing again
// reuses them.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class UpdateNoticePanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class ServerMaintenaceNoticePanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class RequestReviewPanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};
