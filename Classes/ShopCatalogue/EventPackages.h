// What the two event shops list: the switched-on event products (display
// type 8) of the running store in table order, each with its package and how
// often the player bought it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct IAPData;
struct PackageData;
struct PackageRewardData;
class CommonData;

struct EventPackage {
    const IAPData* product = nullptr;
    const PackageData* package = nullptr;
    int32_t bought = 0;
};

// The event products of the market with their packages, in table order, at
// most `most`. The walk ends at the first product without its package row
// (logged), so the cards after it keep what they showed. A reward among the
// first `checkedRewards` (up to the first of type 0) that names a row the
// tables lack is logged; its product still shows.
std::vector<EventPackage> EventPackagesOnSale(const CommonData& data, int32_t market, size_t most,
                                              int checkedRewards);

// How often the player bought the package of that product data id: the
// count of the player's package counter (an item of ItemType 2); 0 without.
int32_t PackageBoughtCount(int16_t productDataId);

// False, with one log line, for a reward whose kind names a table row that
// is not there (a grocery, random box, costume, stamp or pet).
bool RewardRowPresent(const CommonData& data, const PackageRewardData& reward);

