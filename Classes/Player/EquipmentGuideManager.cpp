/*
 * Builds lists of base equipment by type and grade from the game tables, and keeps the server's
 * guide entries beside them. Init fills and sorts the lists. Server entries arrive in listArrived,
 * which hands them to UpdateEquipmentGuide; that stores the entry, sets or clears the look of its
 * slot and, when asked, has the badges re-evaluated. CheckEnableGuideReward joins both sides by
 * walking a table list and looking up the collected entry of its pieces. The entries live in a map
 * by key, and GetByIndex reads them through an array that is rebuilt after a new key.
 */
#include "Classes/Player/EquipmentGuideManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"

namespace {

// A table float cut to a whole number as a C cast would, held to the int
// range so no table value is undefined.
int32_t guideTruncate(float v) {
    // NaN is the one float that differs from itself; casting it to an integer is undefined, so it
    // becomes 0.
    if (!(v == v)) return 0;
    // A float cannot hold 2147483647, so the limit rounds up to 2147483648, and >= also stops that
    // value, which the cast could not take. Values inside the range lose their fraction: 12.9
    // gives 12, -3.7 gives -3.
    if (v >= float(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= float(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

// The guide badges are evaluated for the types 1 to 7 after the first list
// (7 already covers the accessory badges of 8).
constexpr int8_t kGuideLastNotifiedType = 7;

// Guards the first index of weaponLookIds_, because the weapon type is read from a table row.
bool guideWeaponKindInRange(int weaponType) { return weaponType >= 0 && weaponType < EquipmentGuideManager::kWeaponTypes; }

}  // namespace

const std::vector<EquipmentDataInfo>* EquipmentGuideManager::list(int type, int grade) const {
    if (type < 0 || type >= kTypes || grade < 0 || grade >= kGrades) return nullptr;
    return &guideLists_[type][grade];
}

void EquipmentGuideManager::append(int type, int grade, int16_t dataId, int32_t sortValue) {
    // A row with a type or grade outside the array is logged and left out, so it cannot write past
    // guideLists_; the rows after it still load.
    if (type < 0 || type >= kTypes || grade < 0 || grade >= kGrades) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guide list, type:%d, grade:%d, dataId:%d", LOG_SRC, type, grade,
                   int(dataId));
        return;
    }
    EquipmentDataInfo info;
    info.Init(dataId, sortValue);
    guideLists_[type][grade].push_back(info);
}

void EquipmentGuideManager::clearLists() {
    for (auto& byType : guideLists_)
        for (auto& l : byType) l.clear();
}

bool EquipmentGuideManager::Init() {
    // Clearing comes before the table check: without tables the lists end up empty, and the result
    // is still true.
    clearLists();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (!tables) return true;

    const int weapons = GetWeaponDataSize(*tables);
    for (int i = 0; i < weapons; ++i) {
        const WeaponData* w = GetWeaponDataByIndex(*tables, i);
        if (!w) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, index:%d", LOG_SRC, i);
            // A missing row ends this table's loop only. The weapons listed so far stay, and the
            // armor and accessory tables are still read.
            break;
        }
        // Rows with a transcend level above 0 stay out, so GetEquipmentDataInfoSize and
        // CheckEnableGuideReward cover base pieces alone.
        if (w->transcendLevel > 0) continue;
        append(EQUIPMENT_TYPE_WEAPON, w->equipmentGrade, w->dataId, guideTruncate(w->maxDamage));
    }
    for (int type = EQUIPMENT_TYPE_HELMET; type <= EQUIPMENT_TYPE_SHIELD; ++type) {
        const int n = GetArmorDataSize(*tables, EquipmentType(type));
        for (int i = 0; i < n; ++i) {
            const ArmorData* a = GetArmorDataByIndex(*tables, EquipmentType(type), i);
            if (!a) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor data, type:%d, index:%d", LOG_SRC, type, i);
                break;
            }
            if (a->transcendLevel > 0) continue;
            append(a->equipmentType, a->equipmentGrade, a->dataId, a->baseHp);
        }
    }
    for (int type = EQUIPMENT_TYPE_RING; type <= EQUIPMENT_TYPE_BELT; ++type) {
        const int n = GetAccessoryDataSize(*tables, EquipmentType(type));
        for (int i = 0; i < n; ++i) {
            const AccessoryData* a = GetAccessoryDataByIndex(*tables, EquipmentType(type), i);
            if (!a) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid accessory data, type:%d, index:%d", LOG_SRC, type, i);
                break;
            }
            if (a->transcendLevel > 0) continue;
            // The ordering value depends on the kind: max damage for earrings, weight for belts,
            // hp for the other accessories.
            int32_t value = a->type == EQUIPMENT_TYPE_EARRING ? guideTruncate(a->maxDamage)
                            : a->type == EQUIPMENT_TYPE_BELT  ? a->weight
                                                              : a->hp;
            append(a->type, a->equipmentGrade, a->dataId, value);
        }
    }
    // Lowest value first. The stable sort keeps table order among equals: ids 4, 5, 6 with values
    // 30, 10, 30 come out as 5, 4, 6.
    for (int type = EQUIPMENT_TYPE_WEAPON; type <= EQUIPMENT_TYPE_BELT; ++type)
        for (int grade = EQUIPMENT_GRADE_NORMAL; grade <= EQUIPMENT_GRADE_LEGEND; ++grade)
            std::stable_sort(guideLists_[type][grade].begin(), guideLists_[type][grade].end(),
                             EquipmentDataInfo::Compare);
    return true;
}

bool EquipmentGuideManager::AddEquipmentGuide(const EquipmentGuideProperty& entry) {
    auto guide = std::make_unique<EquipmentGuide>();
    guide->Init(entry);
    // The key packs type and data id, so type 1 with id 300 gives 16777516. std::move is only a
    // cast, so GetKey still reads a live object whichever argument is evaluated first. With a key
    // already present the new object is freed and the cached array stays valid.
    if (entries_.emplace(guide->GetKey(), std::move(guide)).second) byIndexValid_ = false;
    return true;
}

EquipmentGuide* EquipmentGuideManager::Get(int8_t type, int16_t dataId) const {
    auto it = entries_.find(EquipmentGuide::KeyOf(type, dataId));
    return it == entries_.end() ? nullptr : it->second.get();
}

EquipmentGuide* EquipmentGuideManager::GetByIndex(int index) const {
    if (index < 0 || size_t(index) >= entries_.size()) return nullptr;
    // Rebuilt on the first read after an insertion. The raw pointers hold because the map owns the
    // objects and UpdateProp changes them in place.
    if (!byIndexValid_) {
        byIndex_.clear();
        byIndex_.reserve(entries_.size());
        for (const auto& e : entries_) byIndex_.push_back(e.second.get());
        byIndexValid_ = true;
    }
    return byIndex_[size_t(index)];
}

void EquipmentGuideManager::UpdateEquipmentGuide(const EquipmentGuideProperty& entry, bool notify) {
    const int8_t type = entry.equipmentType();
    const int16_t id = entry.dataId();
    // The entry is stored before the checks below, so it stays even when its weapon row is missing
    // or its type is out of range; those early returns skip the look and the badges.
    if (EquipmentGuide* g = Get(type, id))
        g->UpdateProp(entry);
    else
        AddEquipmentGuide(entry);

    const bool look = entry.lookEquipped() == 1;
    if (type == EQUIPMENT_TYPE_WEAPON) {
        const WeaponData* w = GameData::GetInstance()->GetWeaponData(id);
        if (!w) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, dataId:%d", LOG_SRC, int(id));
            return;
        }
        if (!guideWeaponKindInRange(w->weaponType)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon type, weaponType:%d", LOG_SRC, int(w->weaponType));
            return;
        }
        // Weapons have a look for each weapon type and hand, with index 1 for one-handed; other
        // kinds have one for each equipment type.
        int16_t& slot = weaponLookIds_[w->weaponType][w->oneHand ? 1 : 0];
        // A cleared flag empties the slot only if this piece holds it. On a change from piece 7 to
        // piece 12, the slot ends at 12 whichever of the two entries comes first.
        if (look)
            slot = id;
        else if (slot == id)
            slot = 0;
    } else if (type >= 0 && type < kTypes) {
        int16_t& slot = equipmentLookIds_[type];
        if (look)
            slot = id;
        else if (slot == id)
            slot = 0;
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type, type:%d", LOG_SRC, int(type));
        return;
    }
    if (notify) UpdateGuideNotification(type);
}

EquipmentDataInfo EquipmentGuideManager::GetDataInfo(EquipmentType type, EquipmentGrade grade, int index) const {
    const std::vector<EquipmentDataInfo>* l = list(type, grade);
    // The empty result has data id 0, the id CheckEnableGuideReward skips.
    if (!l || index < 0 || size_t(index) >= l->size()) return EquipmentDataInfo();
    return (*l)[size_t(index)];
}

int EquipmentGuideManager::GetEquipmentDataInfoSize(EquipmentType type, EquipmentGrade grade) const {
    const std::vector<EquipmentDataInfo>* l = list(type, grade);
    return l ? int(l->size()) : 0;
}

int16_t EquipmentGuideManager::GetWeaponId(int16_t weaponDataId) const {
    const WeaponData* w = GameData::GetInstance()->GetWeaponData(weaponDataId);
    if (!w || !guideWeaponKindInRange(w->weaponType)) return 0;
    // The argument only selects the weapon type and hand, so two weapons sharing both get the same
    // look.
    return weaponLookIds_[w->weaponType][w->oneHand ? 1 : 0];
}

int16_t EquipmentGuideManager::GetEquipmentId(EquipmentType type) const {
    return type >= 0 && type < kTypes ? equipmentLookIds_[type] : int16_t(0);
}

bool EquipmentGuideManager::CheckEnableGuideReward(EquipmentType type, EquipmentGrade grade, WeaponType weaponType,
                                                   bool oneHand) const {
    const std::vector<EquipmentDataInfo>* l = list(type, grade);
    if (!l) return false;
    const GameData* gd = GameData::GetInstance();
    for (const EquipmentDataInfo& info : *l) {
        if (info.data_id == 0) continue;
        // The id is set only when the table row exists and, for weapons, when type and hand match
        // too.
        int16_t id = 0;
        if (type == EQUIPMENT_TYPE_WEAPON) {
            const WeaponData* w = gd->GetWeaponData(info.data_id);
            if (w && w->weaponType == weaponType && w->oneHand == oneHand) id = w->dataId;
        } else if (type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD) {
            if (const ArmorData* a = gd->GetArmorData(info.data_id)) id = a->dataId;
        } else if (type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT) {
            if (const AccessoryData* a = gd->GetAccessoryData(info.data_id)) id = a->dataId;
        }
        // No entry means the piece is not collected, so it offers no reward. The first collected
        // piece with its reward untaken ends the search.
        const EquipmentGuide* g = Get(int8_t(type), id);
        if (g && g->GetProp().rewardReceived() == 0) return true;
    }
    return false;
}

void EquipmentGuideManager::UpdateGuideNotification(int8_t type) {
    // With last below first the loop at the end does nothing, which is the result for a type in
    // none of the three groups.
    NotificationType first = 0, last = -1;
    if (type == EQUIPMENT_TYPE_WEAPON) {
        first = NOTIFICATION_WEAPON_GUIDE_FIRST;
        last = NOTIFICATION_WEAPON_GUIDE_LAST;
    } else if (type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD) {
        first = NOTIFICATION_ARMOR_GUIDE_FIRST;
        last = NOTIFICATION_ARMOR_GUIDE_LAST;
    } else if (type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT) {
        first = NOTIFICATION_ACCESSORY_GUIDE_FIRST;
        last = NOTIFICATION_ACCESSORY_GUIDE_LAST;
    }
    ContentsNotification* badges = ContentsNotification::GetInstance();
    for (NotificationType t = first; t <= last; ++t) badges->UpdateNotification(t);
}

void EquipmentGuideManager::listArrived(const PacketBase& p) {
    PacketList list = p.list(0, EquipmentGuideProperty::kSize);
    for (int i = 0; i < list.count(); ++i) {
        EquipmentGuideProperty entry;
        // The type is read only after a successful Load, and types of 0 or less are skipped.
        // During the first list listReceived_ is still false, so no badge is evaluated entry by
        // entry.
        if (entry.Load(list.entry(i)) && entry.equipmentType() > 0) UpdateEquipmentGuide(entry, listReceived_);
    }
    if (!listReceived_) {
        // After the first list the badges are evaluated once over the complete entries. In later
        // lists UpdateEquipmentGuide does it for each entry it accepts.
        for (int8_t t = EQUIPMENT_TYPE_WEAPON; t <= kGuideLastNotifiedType; ++t) UpdateGuideNotification(t);
        listReceived_ = true;
    }
}

const Hears<EquipmentGuideManager> EquipmentGuideManager::kHears[] = {
    {GameMessage::EquipmentGuideListNotify, &EquipmentGuideManager::listArrived},
};

HearsSpan<EquipmentGuideManager> EquipmentGuideManager::Hearing() { return HearsOf(kHears); }
