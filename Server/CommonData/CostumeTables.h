// Rows of the appearance, costume, costume ability and costume schedule
// tables, and the stat bonus block that costumes and pets carry.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/TableEnum.h"

// The parts of the hero's look, from 0: no value stands for none.
enum AppearanceType : int32_t {
    APPEARANCE_HAIR = 0,
    APPEARANCE_HEAD = 1,
    APPEARANCE_EYE = 2,
    APPEARANCE_EYEBROW = 3,
    APPEARANCE_MOUSE = 4,
    APPEARANCE_PREDEFINED_1 = 5,
    APPEARANCE_PREDEFINED_2 = 6,
    APPEARANCE_PREDEFINED_3 = 7,
    APPEARANCE_PREDEFINED_4 = 8,
    APPEARANCE_PREDEFINED_5 = 9,
};
constexpr int kAppearanceTypeCount = 10;
// The parts a random look draws: hair to mouth.
constexpr int kAppearancePartCount = 5;

namespace tables {
extern const EnumNames kAppearanceTypeNames;
}  // namespace tables

// Battle stat bonuses in percent, but for the flat hp and hp recovery.
struct StatBonus {
    int64_t hp = 0;
    float defense = 0;
    float maxDamage = 0;
    float minDamage = 0;
    int64_t hpRecovery = 0;  // per second
    float attackSpeed = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float balance = 0;
    float accuracy = 0;
    float dodge = 0;
    float penetration = 0;
    float potionPower = 0;
    float potionDuration = 0;
    float weight = 0;
    float criticalResistance = 0;
};

// One colour variant of one style.
struct AppearanceData {
    int16_t dataId = 0;
    int16_t groupId = 0;  // the style: by convention its first row's data id
    int16_t colorId = 0;
    int32_t appearanceType = 0;  // AppearanceType
    std::string nameAlias;
    std::string slotName[3];    // "slot_name_1" .. "_3"
    std::string attachment[3];  // "attachment_1" .. "_3", one per slot
};

// A run of rows of one style; the appearance id of colour index c is
// groupId + c, for c from 0 to count - 1.
struct AppearanceGroupData {
    int16_t groupId = 0;
    int16_t count = 0;
};

// Slots a costume dresses, 1 to 6.
constexpr int kCostumeSlotCount = 6;

struct CostumeData {
    int16_t dataId = 0;
    int32_t equipmentGrade = 0;  // EquipmentGrade
    int64_t costDia = 0;
    int16_t missionId = 0;  // the mission that grants it
    int16_t linkId = 0;
    // Dresses the hero's own skeleton; otherwise the costume is a skeleton of
    // its own, "<spine_skin>.skel" and "<spine_skin>.atlas.txt".
    bool heroSpine = false;
    // Off without the element, as every fresh flag; the element itself turns
    // it on unless its text is "n".
    bool onOffSetting = false;
    std::string nameAlias;
    std::string iconImg;
    std::string spineSkin;
    struct Slot {
        std::string slot;
        std::string attachment;
    } spine[kCostumeSlotCount];  // "spine_slot_%d", "spine_attachment_%d"
    std::string headEffect;
};

struct CostumeAbilityData {
    int16_t costumeId = 0;
    StatBonus stat;
};

// Costumes on sale, 1 to 10.
constexpr int kCostumeScheduleCount = 10;

struct CostumeScheduleData {
    int16_t dataId = 0;
    int16_t costumeId[kCostumeScheduleCount] = {};  // 0 names no costume
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const AppearanceData* GetAppearanceData(const CommonData& data, int16_t dataId);
const AppearanceData* GetAppearanceDataByIndex(const CommonData& data, int index);
// The group lookups answer 0 or null for a type outside 0..9.
int GetAppearanceGroupCount(const CommonData& data, AppearanceType type);
const AppearanceGroupData* GetAppearanceGroupDataByIndex(const CommonData& data, AppearanceType type, int index);
const AppearanceGroupData* GetAppearanceGroupData(const CommonData& data, AppearanceType type, int16_t groupId);
// The position of the first group with that id; the list's size when none.
int GetAppearanceGroupListIndex(const CommonData& data, AppearanceType type, int16_t groupId);
// Fills ids[0..4] (hair to mouth) with a random look; a part without
// groups logs and leaves it and the later parts as they were.
void PickRandomAppearance(const CommonData& data, int16_t* ids);
const CostumeData* GetCostumeData(const CommonData& data, int16_t dataId);
const CostumeData* GetCostumeDataByIndex(const CommonData& data, int index);
int GetCostumeDataSize(const CommonData& data);
const CostumeAbilityData* GetCostumeAbilityData(const CommonData& data, int16_t costumeId);
const CostumeScheduleData* GetCostumeScheduleData(const CommonData& data, int16_t dataId);
// Every costume has an ability row.
bool CheckCostume(const CommonData& data);
