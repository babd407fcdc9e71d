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

ShownRow ShownRowOf(int8_t equipmentType, int16_t dataId) {
    ShownRow r;
    GameData* data = GameData::GetInstance();
    const int id = dataId;
    auto take = [&r](const auto* row) {
        r.found = true;
        r.dataId = row->dataId;
        r.transcendLevel = row->transcendLevel;
        r.grade = row->equipmentGrade;
        r.icon = &row->iconImg;
        r.nameAlias = &row->nameAlias;
    };
    if (equipmentType == EQUIPMENT_TYPE_WEAPON) {
        r.knownType = true;
        const WeaponData* w = data ? data->GetWeaponData(dataId) : nullptr;
        if (!w) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon data is null, dataId:%d", LOG_SRC, id);
            return r;
        }
        take(w);
        r.weaponType = w->weaponType;
        r.oneHand = w->oneHand;
    } else if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD) {
        r.knownType = true;
        const ArmorData* a = data ? data->GetArmorData(dataId) : nullptr;
        if (!a) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,armor data is null, dataId:%d", LOG_SRC, id);
            return r;
        }
        take(a);
    } else if (equipmentType >= EQUIPMENT_TYPE_RING && equipmentType <= EQUIPMENT_TYPE_BELT) {
        r.knownType = true;
        const AccessoryData* a = data ? data->GetAccessoryData(dataId) : nullptr;
        if (!a) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,accessory data is null, dataId:%d", LOG_SRC, id);
            return r;
        }
        take(a);
    }
    return r;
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
    if (level >= 31) return INT32_MAX;
    return int32_t(int64_t(1) << level);
}

void Toast(const char* alias) { ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, 0.85f); }

}  // namespace upgrade_pieces
