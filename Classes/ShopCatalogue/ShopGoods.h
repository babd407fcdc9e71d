// What the paid shop's tabs and the package shops share: the premium
// discount of a game-currency price, the gold a good gives by the player's
// level, the count of item-list entries that touch one item type, and the
// walk over the paid products of one kind in one store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/Fwd.h"

class CommonData;
class PacketBase;

// With a premium level above 0 and a benefit row of that type for the
// level: price x (1 - value x 0.01) in double precision, truncated toward
// zero; else the price as it is.
int64_t PremiumDiscountPrice(const CommonData& data, int64_t price, int32_t premiumLevel,
                             PremiumBenefitsType type = PREMIUM_BENEFITS_GODDESS_BUFF_DISCOUNT);

// truncate(reward x (level x weight)) with every factor in single
// precision, as the shop prints it; a product past the 64-bit range (or
// not a number) saturates instead of being undefined.
int64_t GoldByLevel(int64_t reward, int32_t level, float weight);

// The entries of an ItemListNotify (141) that add, change or delete an item
// (change kinds 1 to 3) of this ItemType; a list whose count runs past its
// body has none.
int CountChangedItems(const PacketBase& itemList, int8_t itemType);
// The same for the one item of that type with this data id.
int CountChangedItems(const PacketBase& itemList, int8_t itemType, int16_t dataId);

// A card sprite's picture becomes frame; a name no sheet has leaves it,
// logged.
bool TakeShopPicture(std::string& picture, const std::string& frame);
// The same for a sprite's frame; false, changing nothing, for a node that is
// no sprite.
bool SetShopPicture(eng::Node* sprite, const std::string& frame);
// A paid product's price as the shops show it in that language and store
// (PaidProductPrice) into text, and its sign into sign as TakeShopPicture
// takes it.
void TakePaidPrice(const IAPData& product, int32_t language, int32_t market, std::string& text, std::string& sign);

// The products on sale of that kind in that store, in table order; the walk
// stops at the first missing row.
std::vector<const IAPData*> IapRowsOnSale(const CommonData& data, IAPType type, MarketType market);

// The products on sale of that package-shop tab (IAPDisplayType) in that
// store, in table order; the walk stops at the first missing row.
std::vector<const IAPData*> IapRowsOnDisplay(const CommonData& data, IAPDisplayType type, MarketType market);
