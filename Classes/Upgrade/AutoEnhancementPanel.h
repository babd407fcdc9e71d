// Automatic enhancement of one piece: the player picks a target step between
// the piece's next step and its maximum and asks the server for one run up to
// it. The answer is handed on by the enhancement panel; a run that reached
// the target closes this panel.
#pragma once

#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/PanelBase.h"

class AutoEnhancementPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Nothing while shown; else refreshed, shown and swallowing touches.
    void ShowPanel() override;
    // The answer of a run (63); ignored while hidden.
    PANEL_HEARS(AutoEnhancementPanel)
    // Targets the piece's next step; a piece the player does not hold is
    // logged and the panel stays hidden.
    void Show(long long instanceId);

    int8_t CurrentStep() const { return current_; }
    int8_t MaxStep() const { return max_; }
    int8_t TargetStep() const { return target_; }

private:
    // What it hears.
    void onEnhanced(const PacketBase& packet);
    void updatePanel();
    void start();

    int64_t instanceId_ = 0;
    int8_t current_ = 0, max_ = 0, target_ = 0;
    // "+step name" of the last refresh.
    std::string name_;
    EquipmentIcon icon_;
};
