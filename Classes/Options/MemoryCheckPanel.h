// A one-line overlay of the platform part's device information near the top
// of the screen, in no slot: its host builds it and shows it to refresh the
// text. Visible from Init on. Node: "info".
#pragma once

#include "Classes/Panels/PanelBase.h"

class MemoryCheckPanel : public PanelBase {
public:
    void Init(eng::Node* host) override;
    void ShowPanel() override { UpdateUi(0); }
    void UpdateUi(float) override;
};
