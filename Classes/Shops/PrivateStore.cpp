/*
 * Keeps the last private store record and works out the prices shown for it. Update asks for a new
 * record when the refresh time has come, the answer reaches retrieved, and Load stores it and sets
 * the next refresh time. Purchases replace the whole record by the same Load. The price methods
 * read that record, the game tables and the player's premium level on each call and keep no
 * result.
 */
#include "Classes/Shops/PrivateStore.h"

#include <cmath>

#include "Classes/App/NetServices.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// A notification counted while a mini-game is in play.
constexpr int kPrivateStoreMiniGameBadge = NOTIFICATION_MINI_GAME_PLAYING;
constexpr int16_t kPrivateStoreWeaponKind = 1;  // EquipmentType

}  // namespace

// Answers to a purchase come through here too, so they also set the refresh time anew from the
// world's countdown.
bool PrivateStore::Load(const PrivateStoreProperty& property) {
    prop_ = property;
    refresh_.Loaded(World::RESET_PRIVATE_STORE, CurrentServerTime());
    return true;
}

// Turns a countdown into a point in time: at 1000 with 300 left, the store is due from 1300 on.
// Without a world the countdown is 0, which makes the store due at the next check.
void PrivateStore::Refresh::Loaded(int resetSlot, int64_t now) {
    const World* world = World::IfExists();
    time = now + (world ? world->GetResetCountdown(resetSlot) : 0);
}

// Counts time only in the lobby with no mini-game in play; otherwise the timer keeps its value and
// goes on later.
void PrivateStore::Update(float dt) {
    if (!World::Exists()) return;
    World* world = World::GetInstance();
    if (!world->IsInLobby()) return;
    if (world->GetNotificationCount(kPrivateStoreMiniGameBadge) > 0) return;
    const float t = checkTimer_ + dt;
    // The limit itself does not pass: with steps of 0.5 the tenth reaches 5.0 and waits, and the
    // eleventh runs the check. What lies beyond 5 is dropped by the reset to 0.
    if (!(t > kCheckSeconds)) {
        checkTimer_ = t;
        return;
    }
    checkTimer_ = 0;
    if (!refresh_.Due(CurrentServerTime())) return;
    // The answer's Load moves the next refresh time; until then every check
    // asks again.
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kRetrievePrivateStoreReq);
}

PrivateStore::OfferRow PrivateStore::OfferRowOf(const PrivateStoreProperty& record, int offer, bool logMissing) {
    OfferRow r;
    const int16_t dataId = record.offerDataId(offer);
    // Generic because weapon and armor rows are different types that share these field names. It
    // also sets found, so a row that was never taken reads as missing.
    auto take = [&r](const auto& row) {
        r.found = true;
        r.dataId = row.dataId;
        r.icon = row.iconImg;
        r.nameAlias = row.nameAlias;
        r.price = row.purchasePriceCoin;
    };
    if (record.offerKind(offer) == kPrivateStoreWeaponKind) {
        const WeaponData* row = GameData::GetInstance()->GetWeaponData(dataId);
        if (!row) {
            if (logMissing) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon, dataId:%d", LOG_SRC, int(dataId));
            return r;
        }
        take(*row);
        // The type is set by hand for a weapon, while an armor piece takes it from its row.
        // oneHand stays false for armor.
        r.equipmentType = int8_t(kPrivateStoreWeaponKind);
        r.oneHand = row->oneHand;
    } else {
        const ArmorData* row = GameData::GetInstance()->GetArmorData(dataId);
        if (!row) {
            if (logMissing) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor, dataId:%d", LOG_SRC, int(dataId));
            return r;
        }
        take(*row);
        r.equipmentType = int8_t(row->equipmentType);
    }
    return r;
}

int64_t PrivateStore::GetOfferPrice(int offer) const {
    // Covers a sold-out place and an offer outside 0..3 alike, since the record returns a data id
    // of 0 for both.
    if (prop_.offerDataId(offer) == 0) return 0;
    // Asked without logging, so reading a price adds no line for a missing row; the panel's own
    // list update does log it.
    const OfferRow row = OfferRowOf(prop_, offer, false);
    return row.found ? ApplyPremiumDiscount(PREMIUM_BENEFITS_FORGE_DISCOUNT, row.price) : 0;
}

bool PrivateStore::IsFreeRefreshLeft() const {
    const CommonRuleData* rules = CurrentCommonRules();
    // With 3 free refreshes, a count of 2 still has one left and a count of 3 has none. Without
    // the rules the free number is 0.
    return prop_.refreshCount() < (rules ? rules->private_store_free_refresh_count : 0);
}

int64_t PrivateStore::GetRefreshPrice() const {
    if (IsFreeRefreshLeft()) return 0;
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->private_store_refresh_cost : 0;
}

// Takes the benefit row's value as a percentage and cuts the result toward zero: a price of 999
// with a value of 25 gives 749.25, returned as 749.
int64_t PrivateStore::ApplyPremiumDiscount(PremiumBenefitsType benefit, int64_t price) {
    const int level = User::GetPreminumLevel();
    if (level <= 0) return price;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const PremiumBenefitsData* row = tables ? GetPremiumBenefitsData(*tables, benefit, PremiumLevel(level)) : nullptr;
    if (!row) return price;
    const double discounted = double(price) * (1.0 - double(row->value) * 0.01);
    // A table value that makes no price keeps the price as it was.
    if (!std::isfinite(discounted) || discounted >= 9.2e18 || discounted <= -9.2e18) return price;
    return int64_t(discounted);
}

namespace {

// The store's item of the daily to-do list.
constexpr int kPrivateStoreTodayWork = 0;

PrivateStoreProperty privateStoreOf(const PacketBase& p) {
    PrivateStoreProperty store;
    store.Load(p);
    return store;
}

}  // namespace

// A new record, a retrieved or a refreshed one: the free refresh badge and
// the to-do item follow it.
void PrivateStore::retrieved(const PacketBase& p) {
    // Comes first so that the badge and the to-do item are updated with the new record in place.
    Load(privateStoreOf(p));
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_PRIVATE_STORE);
    TodayWork::GetInstance()->UpdateState(kPrivateStoreTodayWork);
}

// Replaces the record, and leaves out the badge and to-do updates that retrieved makes.
void PrivateStore::bought(const PacketBase& p) { Load(privateStoreOf(p)); }

const Hears<PrivateStore> PrivateStore::kHears[] = {
    {GameMessage::RetrievePrivateStoreRes, &PrivateStore::retrieved},
    {GameMessage::RefreshPrivateStoreRes, &PrivateStore::retrieved},
    {GameMessage::BuyEquipmentRes, &PrivateStore::bought},
    {GameMessage::BuyAllEquipmentRes, &PrivateStore::bought},
};

HearsSpan<PrivateStore> PrivateStore::Hearing() { return HearsOf(kHears); }
