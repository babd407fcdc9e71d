/*
 * Answers the upgrading panels' repeated questions about pieces and items straight from the
 * player's managers and the game tables, keeping no state of its own. Absent data comes back as
 * null, 0 or a row with found false, so callers test the result, not the managers. RowOf and
 * LogRowMissing belong together: the second explains a failure of the first.
 */
#include "Classes/Upgrade/UpgradePieces.h"

#include <cstdint>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"

namespace upgrade_pieces {

Equipment* Held(int64_t instanceId) {
    EquipmentManager* equipment = PlayerEquipment();
    return equipment && instanceId != 0 ? equipment->GetEquipment(uint64_t(instanceId)) : nullptr;
}

// Weapon and armor rows are different types; their shared fields are copied into one PieceRow, so
// callers need not branch on the type. Each path that finds nothing returns the default row, with
// found false.
PieceRow RowOf(int8_t equipmentType, int16_t dataId) {
    PieceRow r;
    GameData* data = GameData::GetInstance();
    if (!data) return r;
    if (equipmentType == EQUIPMENT_TYPE_WEAPON) {
        if (const WeaponData* w = data->GetWeaponData(dataId))
            r = PieceRow{true, w->dataId, w->transcendLevel, w->equipmentGrade, w->materialCount};
    } else if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD) {
        if (const ArmorData* a = data->GetArmorData(dataId))
            r = PieceRow{true, a->dataId, a->transcendLevel, a->equipmentGrade, a->materialCount};
    }
    return r;
}

// Its type ranges must match RowOf's, or a missing row would be logged as an invalid type.
void LogRowMissing(int8_t equipmentType, int16_t dataId) {
    if (equipmentType == EQUIPMENT_TYPE_WEAPON)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon data is null, %d", LOG_SRC, int(dataId));
    else if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,armor data is null, %d", LOG_SRC, int(dataId));
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,equipment type invalid, %d", LOG_SRC, int(equipmentType));
}

std::string StepAndName(const Equipment& piece) {
    const EquipmentEnhancementInfo info = GameLogic::GetEquipmentEnhancementInfo(piece.GetProp());
    const std::string name = info.name_alias.empty() ? "" : TextManager::GetInstance()->GetTextData(info.name_alias);
    return TextFormat::Format("+%d %s", int(piece.GetEnhancementStep()), name);
}

int32_t HeldItems(int16_t dataId) {
    const Inventory* inventory = PlayerInventory();
    const Item* item = inventory ? inventory->GetItemByDataId(ITEM_TYPE_CONSUMABLE, dataId) : nullptr;
    return item ? item->GetCount() : 0;
}

int32_t PowerOfTwo(int level) {
    if (level < 0) return 0;
    // Level 4 gives 16 and level 30 gives 1073741824; level 31 would be 2147483648, one more than
    // an int32_t holds, so it is capped from there on.
    if (level >= 31) return INT32_MAX;
    return int32_t(int64_t(1) << level);
}

void Toast(const char* alias) { ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, 0.85f); }

}  // namespace upgrade_pieces
