// A piece's sheet in the equipment windows: its icon, its ability table and
// its options, one above the other at the places those windows share. A
// plain object a panel holds by value, built under the panel's window and
// redrawn whole from one record.
#pragma once

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/EquipmentAbility.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/EquipmentOption.h"
#include "platform/engine/Fwd.h"

struct EquipmentSheet {
    EquipmentIcon icon;
    EquipmentAbility ability;
    EquipmentOption option;

    // Centred at 0.764, 0.515 and 0.253 of the window's height, the icon in
    // "public_equipbox1.png"; the abilities compared with target.
    void Init(eng::Node* window, EquipmentAbility::CompareTarget target);
    // The icon, the abilities and the options, in this order.
    void UpdateProp(const EquipmentProperty& prop);
};
