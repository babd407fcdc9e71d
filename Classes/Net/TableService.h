// The data store (GameData) and the table rules the game rows ask about.
#pragma once

#include <cstdint>

class TableService {
public:
    virtual ~TableService() = default;

    // versions: the 82 slots of the hello answer, slot 0 unused.
    virtual void SetCommonDataServerVersion(int16_t count, const int16_t* versions) = 0;
    virtual bool CheckCommonDataVersions() = 0;
    // The announced table list is not this client's: no download is asked for.
    virtual bool IsCommonDataUpdateRequired() = 0;
    // data: the table's bytes, which the store may change in place.
    virtual bool UpdateCommonData(int16_t type, int32_t size, char* data) = 0;
    virtual bool LoadAllCommonData() = 0;
    // The contents type (FieldContentsType) of a region's row; -1 for a
    // region without a row.
    virtual int GetRegionContentsType(int16_t regionId) = 0;
    // The quota of the content-quota row of that type and sub-type; -1 for
    // no row.
    virtual int GetContentQuota(int type, int subType) = 0;
    // The common rule soul_strengthening_reincarnation_limit; 0 without the
    // rules table.
    virtual int GetSoulStrengtheningReincarnationLimit() = 0;
    // The common rule chatting_violation_level_limit; 0 without the rules.
    virtual int64_t GetChattingViolationLevelLimit() = 0;
    // The rule value "kingdom_quest_level_limit"; 0 without the rule table.
    virtual int64_t GetKingdomQuestLevelLimit() = 0;
};
