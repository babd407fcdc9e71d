// The enchant tab for accessories: the chosen accessory's icon, step and name
// and its option lines, and the accessory option scrolls held against those
// one change needs, 2 to the power of the changes the piece has had
// (saturated in 32 bits). The enchant button, open while enough scrolls are
// held, asks for the change through the action confirmation of kind 2; the
// answer (275) shows the new options and the new price, also while the panel
// is hidden. The guide button opens the accessory guide page.
#pragma once

#include <cstdint>

#include "Classes/Upgrade/EnchantPanelParts.h"

class AccessoryEnchantPanel : public EnchantTabBase {
public:
    // The accessory option scroll (a consumable).
    static constexpr int16_t kScroll = 2110;

    void Init(eng::Node* parent) override;
    void UpdateUi(float) override;
    PANEL_HEARS(AccessoryEnchantPanel)

    // The scrolls a change costs after that many changes: 1 for none (or a
    // count below 0), doubling with each, INT32_MAX past 2^30.
    static int32_t NeededScrolls(int enchantCount);

    int32_t Needed() const { return needed_; }

private:
    // The shown piece's fields, before their rows are refreshed.
    void fillView();
    // What it hears.
    void onOptionChanged(const PacketBase& packet);
    void enchantTapped();

    int32_t needed_ = 0;
};
