/*
 * Passes one window and one record on to the icon, the ability table and the options; until Init
 * has run, UpdateProp stores the record but draws nothing.
 */
#include "Classes/Panels/EquipmentSheet.h"

#include "Classes/Panels/PanelNodes.h"

void EquipmentSheet::Init(eng::Node* window, EquipmentAbility::CompareTarget target) {
    icon.Init(window, "public_equipbox1.png", FractionOf(window, 0.5f, 0.764f), 1.0f);
    ability.Init(target, window, FractionOf(window, 0.5f, 0.515f));
    option.Init(window, FractionOf(window, 0.5f, 0.253f));
}

void EquipmentSheet::UpdateProp(const EquipmentProperty& prop) {
    icon.UpdateProp(prop);
    ability.UpdateProp(prop);
    option.UpdateProp(prop);
}
