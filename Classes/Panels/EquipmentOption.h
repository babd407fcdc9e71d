// The three option slots of an equipment piece. A slot the piece's step has
// opened shows the option carried there (name, value, the rise mark) or
// stays blank; a closed slot is covered by an off bar saying at which step
// it opens. A plain object a panel holds by value, built under one of the
// panel's nodes and redrawn whole by every UpdateProp.
#pragma once

#include <array>

#include "Classes/Net/Messages/SharedRecords.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class EquipmentOption {
public:
    struct Slot {
        eng::NineSliceSprite* onBar = nullptr;
        eng::Label* onLabel = nullptr;
        eng::NineSliceSprite* offBar = nullptr;
        eng::Label* offLabel = nullptr;
    };
    static constexpr int kSlots = 3;

    EquipmentOption();

    void Init(eng::Node* parent, const eng::Vec2& position);
    void UpdateProp(const EquipmentProperty& prop);
    void update();

    const EquipmentProperty& Shown() const { return prop_; }
    const Slot& SlotAt(int i) const { return slots_[size_t(i)]; }
    // How many slots the piece's step opens, from the first (the rules are
    // the three opening steps).
    static int OpenSlots(int equipmentType, int step, const int16_t (&rules)[kSlots]);

private:
    EquipmentProperty prop_;
    std::array<Slot, kSlots> slots_{};
};
