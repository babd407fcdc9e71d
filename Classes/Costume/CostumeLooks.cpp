/*
 * Reads the figure's three looks fresh from the user's costume, equipment and guide managers,
 * leaving a look at 0 when the manager that supplies it is null.
 */
#include "Classes/Costume/CostumeLooks.h"

#include "Classes/Costume/CostumeManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"

WornLooks PlayerWornLooks(const User& user) {
    WornLooks looks;
    if (const CostumeManager* costumes = user.GetCostumeManager()) looks.costume = costumes->GetEquippedCostumeId();
    const EquipmentManager* pieces = user.GetEquipmentManager();
    const Equipment* weapon = pieces ? pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    // Without a guide both looks stay 0 even while a weapon is worn.
    if (const EquipmentGuideManager* guide = user.GetEquipmentGuideManager()) {
        looks.weaponLook = guide->GetWeaponId(weapon ? weapon->GetDataId() : 0);
        looks.shieldLook = guide->GetEquipmentId(EQUIPMENT_TYPE_SHIELD);
    }
    return looks;
}
