/*
 * Joins the event products on display with their package rows and the player's purchase counts.
 * EventPackagesOnSale drives the walk: it looks up each package, has RewardRowPresent log rewards
 * that name no table row, and asks PackageBoughtCount for the count. Nothing is cached, so each
 * call sees the current inventory.
 */
#include "Classes/ShopCatalogue/EventPackages.h"

#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "Server/CommonData/ShopTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Log.h"

namespace {

// The player's count of a bought package is an item of this type.
constexpr int8_t kPackageCounterItem = 2;

}  // namespace

bool RewardRowPresent(const CommonData& data, const PackageRewardData& reward) {
    bool present = true;
    switch (reward.type) {
        case REWARD_ATTACHMENT_GROCERY: present = GetGroceryData(data, reward.dataId) != nullptr; break;
        case REWARD_ATTACHMENT_RANDOM_BOX: present = GetRandomBoxData(data, reward.dataId) != nullptr; break;
        case REWARD_ATTACHMENT_COSTUME: present = GetCostumeData(data, reward.dataId) != nullptr; break;
        case REWARD_ATTACHMENT_STAMP: present = GetStampData(data, reward.dataId) != nullptr; break;
        case REWARD_ATTACHMENT_PET: present = GetPetData(data, reward.dataId, 1) != nullptr; break;
        // Kinds not listed above are not looked up and count as present.
        default: break;
    }
    if (!present)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid reward data, rewardType:%d, dataId:%d", LOG_SRC,
                   int(reward.type), int(reward.dataId));
    return present;
}

int32_t PackageBoughtCount(int16_t productDataId) {
    // Each step may be missing, for instance before a world exists; the count is then 0, as for a
    // package never bought.
    const World* w = World::IfExists();
    const User* u = w ? w->GetUser() : nullptr;
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const Item* counter = inv ? inv->GetItemByDataId(kPackageCounterItem, productDataId) : nullptr;
    return counter ? counter->GetCount() : 0;
}

std::vector<EventPackage> EventPackagesOnSale(const CommonData& data, int32_t market, size_t most,
                                              int checkedRewards) {
    std::vector<EventPackage> out;
    for (const IAPData* product : IapRowsOnDisplay(data, IAP_DISPLAY_EVENT, MarketType(market))) {
        // Tested before the package lookup, so products beyond the last card cause no log lines.
        if (out.size() >= most) break;
        const PackageData* package = GetPackageData(data, product->dataId);
        if (!package) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(product->dataId));
            break;
        }
        for (int j = 0; j < checkedRewards && j < kPackageRewardSlots; ++j) {
            if (package->rewards[j].type == 0) break;
            // Called only for its log line; the result does not hold the product back.
            RewardRowPresent(data, package->rewards[j]);
        }
        // The entry points to the product and package rows and does not copy them, so it must not
        // outlive the tables. The bought count is a snapshot.
        out.push_back(EventPackage{product, package, PackageBoughtCount(product->dataId)});
    }
    return out;
}
