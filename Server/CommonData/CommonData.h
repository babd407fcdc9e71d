// The data tables shared with the game server: one container that owns every
// table's rows. The data store creates one, calls Initialize once, then fills
// it table by table: ClearData(type) followed by the table's loader, first in
// version-only mode, later in full.
//
// Each loader returns the table's version (a signed 16-bit value in an int),
// or 0 (a binary loader: the refused count) when it rejects the table.
//
// Each table family has one source file with its readers, lookups and checks
// (EquipmentTables.cpp, ...) and one header with its row structs and its
// lookups (EquipmentTables.h: GetWeaponData(data, id), ...). A reader of one
// family includes that family's header; this one only holds the container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"

namespace tinyxml2 {
class XMLDocument;
}

struct CommonRuleData;

// The containers themselves; only the table readers see them.
struct CommonDataTables;

class CommonData {
public:
    CommonData();
    ~CommonData();
    CommonData(const CommonData&) = delete;
    CommonData& operator=(const CommonData&) = delete;

    // Called once, right after construction. Always true.
    bool Initialize();

    // Frees the rows of one table (a CommonDataType), or of every table for 0,
    // and empties its lists and map. Values outside 0..81 change nothing.
    void ClearData(int type);

    // The one rule record, read directly; null before Initialize.
    const CommonRuleData* GetCommonRuleData() const;

    // The tables, read only, for the lookups of the family headers
    // (CostumeTables.h, ...); their layout is CommonDataTables.h.
    const CommonDataTables& Tables() const { return *t_.get(); }

    // --- loaders ---
    // A table without a loader of its own, read as its catalogue row says
    // (CommonDataCatalog.cpp): the row's layout of that form, through the list
    // sink, into the row's containers. A type whose row names no layout of
    // that form logs and gives 0.
    int LoadRows(int type, tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadRowsFromBinary(int type, const char* data, size_t size, bool versionOnly);
    // The same for one type, as the catalogue's loader columns take them.
    template <int Type>
    int LoadRows(tinyxml2::XMLDocument& document, bool versionOnly) {
        return LoadRows(Type, document, versionOnly);
    }
    template <int Type>
    int LoadRowsFromBinary(const char* data, size_t size, bool versionOnly) {
        return LoadRowsFromBinary(Type, data, size, versionOnly);
    }

    // The tables with a reader of their own, by table family.
    // Common rule
    int LoadCommonRule(tinyxml2::XMLDocument& document, bool versionOnly);
    // Enhancement
    int LoadWeaponEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadArmorEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadAccessoryEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadWeaponEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadArmorEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadAccessoryEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly);
    // The XML forms of the field and monster tables, which the client is not
    // sent.
    int LoadField(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadMonster(tinyxml2::XMLDocument& document, bool versionOnly);
    // Raid reward
    int LoadRaidReward(tinyxml2::XMLDocument& document, bool versionOnly);
    // Scarecrow
    int LoadScarecrow(tinyxml2::XMLDocument& document, bool versionOnly);
    // Potion and craft
    int LoadPotion(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadCraft(tinyxml2::XMLDocument& document, bool versionOnly);
    // Random reward groups
    int LoadRandomRewardGroup(tinyxml2::XMLDocument& document, bool versionOnly);
    // Shop, paid-shop catalogue and package
    int LoadShop(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadIap(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadPackage(tinyxml2::XMLDocument& document, bool versionOnly);
    // Appearance and costume
    int LoadAppearance(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadCostume(tinyxml2::XMLDocument& document, bool versionOnly);
    // Stamp and pet
    int LoadStamp(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadPet(tinyxml2::XMLDocument& document, bool versionOnly);
    // Mission and attendance
    int LoadMissionFromBinary(const char* data, size_t size, bool versionOnly);
    // The XML form of the mission table, which the client is not sent.
    int LoadMission(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadAttendance(tinyxml2::XMLDocument& document, bool versionOnly);
    // League and ranking rewards
    int LoadDuelLeague(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadDuelRankingReward(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadCommonRankingReward(tinyxml2::XMLDocument& document, bool versionOnly);
    // Forbidden words
    int LoadInsultFromBinary(const char* data, size_t size, bool versionOnly);
    // The server's form; the first argument is not read.
    int LoadInsult(short type, tinyxml2::XMLDocument& document, bool versionOnly);
    // Text tables: the version of the first "version" element with text, or
    // 0; the texts are not read, and versionOnly is not looked at.
    int LoadTextRef(CommonDataType type, tinyxml2::XMLDocument& document, bool versionOnly);

private:
    // The appearance groups from the appearance rows; false when a row is
    // missing.
    bool loadAppearanceGroup();

    std::unique_ptr<CommonDataTables> t_;
    bool initialized_ = false;
};
