// The layouts of the tables read by their catalogue row, defined with their
// family's readers (EquipmentTables.cpp, ...). Only the table readers and the
// catalogue include this.
#pragma once

#include "Server/CommonData/TableFields.h"

namespace tables::layouts {

// ContentQuotaTables.cpp
extern const XmlRowsLayout kContentQuotaLayout;
// XmlRows keeps a pointer to the field array, not a copy, so the array behind a layout needs
// static storage that lasts as long as the layout.
extern const XmlRowsLayout kContentsReleaseLayout;
extern const XmlRowsLayout kPremiumBenefitsLayout;

// CostumeTables.cpp
extern const XmlRowsLayout kCostumeAbilityLayout;
// A const object at namespace scope has internal linkage unless an extern declaration precedes it,
// so the defining file must see these declarations or the layout will not link.
extern const XmlRowsLayout kCostumeScheduleLayout;

// EnhancementTables.cpp
extern const BinaryRowsLayout kAccessoryEnhanceProbBinary;
// The binary reader goes through a record field by field, so the list must follow the record's
// byte order, padding included; one wrong width shifts everything after it.
extern const BinaryRowsLayout kAccessoryEnhanceCostBinary;
extern const XmlRowsLayout kWeaponEnhanceValueLayout;
extern const XmlRowsLayout kArmorEnhanceValueLayout;
extern const XmlRowsLayout kAccessoryEnhanceValueLayout;
extern const BinaryRowsLayout kAccessoryEnhanceValueBinary;

// EquipmentTables.cpp
extern const XmlRowsLayout kWeaponLayout;
extern const XmlRowsLayout kArmorLayout;
extern const XmlRowsLayout kAccessoryLayout;

// EventTables.cpp
extern const XmlRowsLayout kPackageEventLayout;
extern const XmlRowsLayout kAccessoryEventLayout;
extern const XmlRowsLayout kRandomBoxEventLayout;
extern const XmlRowsLayout kMinigameRankingRewardLayout;
extern const XmlRowsLayout kMinigameDiceRewardLayout;
extern const XmlRowsLayout kBingoRewardLayout;
extern const XmlRowsLayout kEventRankingLayout;

// FieldTables.cpp
extern const BinaryRowsLayout kFieldBinary;
// A Text field makes record sizes vary: its 16-bit length comes first, so a text of 5 bytes takes
// 7.
extern const BinaryRowsLayout kMonsterBinary;
extern const XmlRowsLayout kRegionMapLayout;

// LeagueTables.cpp
extern const XmlRowsLayout kScoreRewardLayout;

// MissionTables.cpp
extern const XmlRowsLayout kMiniAttendanceLayout;
// ListSink does not override Custom, which answers Unknown, so with that sink an element absent
// from the field list is an invalid-field error; TABLE_IGNORE accepts one without keeping it.
extern const XmlRowsLayout kKingdomQuestLayout;
extern const XmlRowsLayout kRandomQuestLayout;
extern const XmlRowsLayout kRandomProbInfoLayout;

// PotionTables.cpp
extern const XmlRowsLayout kGroceryLayout;

// RaidTables.cpp
extern const XmlRowsLayout kRaidInfoLayout;
extern const XmlRowsLayout kRaidScheduleLayout;
extern const XmlRowsLayout kBossChallengeRewardLayout;
extern const XmlRowsLayout kDungeonPassLayout;

// RandomBoxTables.cpp
extern const XmlRowsLayout kRandomBoxLayout;

// ScarecrowFeverTables.cpp
extern const XmlRowsLayout kFeverLayout;

// ShopTables.cpp
extern const XmlRowsLayout kVipLayout;

// SkillShowTables.cpp
extern const XmlRowsLayout kSkillShowLayout;
extern const XmlRowsLayout kSkillEffectLayout;

// SkillTables.cpp
extern const XmlRowsLayout kSkillLayout;
extern const XmlRowsLayout kSkillUpgradeLayout;
extern const BinaryRowsLayout kSkillUpgradeBinary;

// StampPetGuildTables.cpp
extern const XmlRowsLayout kGuildEmblemLayout;
extern const XmlRowsLayout kGuildContributionGiftLayout;
extern const XmlRowsLayout kPaladinUpgradeCostLayout;

// UpgradeTables.cpp
extern const XmlRowsLayout kEnhanceBonusGroupLayout;
// XML fields find their members through offsetof, so reordering a row's members needs only a
// recompile.
extern const XmlRowsLayout kEnhanceBonusScheduleLayout;
extern const XmlRowsLayout kTranscendUpgradeLayout;
extern const XmlRowsLayout kEquipmentComposeLayout;

}  // namespace tables::layouts
