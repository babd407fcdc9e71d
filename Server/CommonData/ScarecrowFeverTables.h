// Rows of the scarecrow and fever tables.
#pragma once

#include <cstdint>
#include <string>

// Levels 1 to 20, level 1 first.
constexpr int kScarecrowLevelCount = 20;

struct ScarecrowData {
    int16_t dataId = 0;
    int16_t nextDataId = 0;  // the scarecrow that follows
    int16_t availableUserLevel = 0;
    int64_t purchasePrice = 0;
    int64_t g[kScarecrowLevelCount] = {};  // "g_%d"
    int32_t e[kScarecrowLevelCount] = {};  // "e_%d"
    int32_t m[kScarecrowLevelCount] = {};  // "m_%d": the level's time limit
    int64_t baseUpgradePrice = 0;
    // "upgrade_price_scale" s as its powers: entry k holds s to the power
    // k + 1, each the one before times s in single precision.
    float upgradePriceScale[kScarecrowLevelCount] = {};
    std::string nameAlias;
    std::string descAlias;
};

struct FeverData {
    int16_t dataId = 0;    // a fever item of the player carries it as its data id
    int32_t gameType = 0;  // GameType in which the fever counts
    float goldRatio = 0;
    float itemRatio = 0;
    float enhanceScrollRatio = 0;
    float expRatio = 0;
    float craftGroceryRatio = 0;
    float craftGoldRatio = 0;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const ScarecrowData* GetScarecrowData(const CommonData& data, short dataId);
const FeverData* GetFeverData(const CommonData& data, short dataId);
