// The block list window: the names whose chat lines are left out, each with
// its unblock button. The list lives on the phone (StoredData); unblocking
// sends nothing. It hangs on the report window, which shows it.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class ViolationBlockUserListPanel : public PanelBase {
public:
    static constexpr int kCellCount = 50;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override;

private:
    void unblock(int index);

    RowPool cells_;
};
