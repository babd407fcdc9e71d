// The mailbox's notices tab: the titles of the notices the player can read,
// front first, each with a button that opens the notice in full in the notice
// detail dialog. The dialog lives on the UI root; the tab hides it and takes
// it off there when the tab goes, so none outlives the mailbox.
#pragma once

#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Ref.h"

class NoticePanel : public PanelBase {
public:
    static constexpr int kRowCount = 10;

    ~NoticePanel() override;

    void Init(eng::Node* parent) override;
    // Refreshes the rows, then shows the tab; the window keeps the touches.
    void ShowPanel() override { ShowEmbedded(); }
    // The rows from the notices held now.
    void UpdateUi(float dt) override;
    // Opens the notice of that row in the detail dialog.
    void showDetail(int index);

private:
    RowPool rows_;
    eng::RefPtr<ShowNoticeDetailPanel> detail_;
};
