// The enchant tab for weapons and armor: the chosen piece's icon, step and
// name, its option lines and the ruby price of one change; the enchant button
// (open from the step of the first option) asks for the change through the
// action confirmation of kind 1, and the answer (275) shows the new options,
// also while the panel is hidden. The guide button opens the guide page of
// the piece's kind.
#pragma once

#include <cstdint>

#include "Classes/Upgrade/EnchantPanelParts.h"

class EquipmentEnchantPanel : public EnchantTabBase {
public:
    void Init(eng::Node* parent) override;
    void UpdateUi(float) override;
    PANEL_HEARS(EquipmentEnchantPanel)

    int ShownType() const { return shownType_; }

private:
    // The shown piece's fields, before their rows are refreshed.
    void fillView();
    // What it hears.
    void onOptionChanged(const PacketBase& packet);
    void enchantTapped();
    void guideTapped();

    int shownType_ = 0;
};
