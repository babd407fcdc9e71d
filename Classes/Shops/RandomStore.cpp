/*
 * Keeps the grocery store's stock as the server last sent it, decides when to ask for more and
 * works out what a slot or a refresh costs. Update polls while the player is in the lobby and
 * sends a request once the refresh time is due. The answer returns through the message table to a
 * handler that passes the record to Load, which also sets the next refresh time. A purchase answer
 * blanks its slot in the kept record, so no new stock is needed to show it sold out.
 */
#include "Classes/Shops/RandomStore.h"

#include <cstring>

#include "Classes/App/NetServices.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PrivateStore.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// Bytes ahead of the first slot: 1 for the type, 4 for the stock time and 2 for the refresh count.
// It must match the offset used by the record's slot(); six slots of 20 bytes then end at 7 + 120
// = 127, the record's size.
constexpr size_t kRandomStoreFirstSlot = 7;

bool randomStoreTypeKept(int type) { return type >= 0 && type < RandomStore::kTypes; }

}  // namespace

bool RandomStore::Load(const RandomStoreProperty& property) {
    if (property.storeType() != kTakenType) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid store type, storeType:%d", LOG_SRC, int(property.storeType()));
        return false;
    }
    loadedType_ = kTakenType;
    records_[kTakenType] = property;
    if (Log::DebugEnabled())
        for (int i = 0; i < RandomStoreProperty::kSlots; ++i)
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%d %lld", LOG_SRC, int(property.slot(i).kind()),
                       (long long)property.slot(i).count());
    refresh_.Loaded(World::RESET_RANDOM_STORE, CurrentServerTime());
    return true;
}

const RandomStoreProperty& RandomStore::GetProp(int8_t storeType) const {
    return randomStoreTypeKept(storeType) ? records_[storeType] : empty_;
}

bool RandomStore::ResetSlot(int8_t storeType, int8_t slot) {
    // The cast turns a negative slot into a large number, -1 into 255, so one comparison refuses
    // both ends of the range.
    if (uint8_t(slot) >= RandomStoreProperty::kSlots || !randomStoreTypeKept(storeType)) return false;
    RandomStoreProperty& record = records_[storeType];
    if (record.slot(slot).kind() == 0) return false;
    uint8_t bytes[RandomStoreProperty::kSize];
    std::memcpy(bytes, record.data(), sizeof bytes);
    // Slot 2, for example, covers bytes 47 to 66. Zeroing all of it makes the kind 0, the mark of
    // a sold-out slot.
    std::memset(bytes + kRandomStoreFirstSlot + size_t(slot) * RandomStoreSlot::kSize, 0, RandomStoreSlot::kSize);
    record.LoadBytes(bytes, sizeof bytes);
    return true;
}

void RandomStore::Update(float dt) {
    // Unlike the private store, a mini-game in play does not hold the check.
    if (!World::Exists() || !World::GetInstance()->IsInLobby()) return;
    // Time outside the lobby is not counted, but what was gathered before leaving it is kept.
    const float t = checkTimer_ + dt;
    if (!(t > kCheckSeconds)) {
        checkTimer_ = t;
        return;
    }
    // Reset before the due test, so an unanswered request is repeated once per check period and
    // not on every frame.
    checkTimer_ = 0;
    if (!refresh_.Due(CurrentServerTime())) return;
    // Only the answer's Load moves the next refresh time.
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kRetrieveRandomStoreReq, kTakenType);
}

int64_t RandomStore::GetSlotPrice(int slot) const {
    if (slot < 0 || slot >= RandomStoreProperty::kSlots) return 0;
    return PrivateStore::ApplyPremiumDiscount(PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT,
                                              records_[kTakenType].slot(slot).price());
}

bool RandomStore::IsFreeRefreshLeft() const {
    const CommonRuleData* rules = CurrentCommonRules();
    // With an allowance of 3, counts 0 to 2 are free and count 3 costs. Without rules the
    // allowance is 0.
    return records_[kTakenType].refreshCount() < (rules ? rules->random_store_free_refresh_count : 0);
}

int64_t RandomStore::GetRefreshPrice() const {
    if (IsFreeRefreshLeft()) return 0;
    const CommonRuleData* rules = CurrentCommonRules();
    // Missing rules also give 0, so a price of 0 alone does not prove that a free refresh is left.
    return rules ? rules->random_store_refresh_cost : 0;
}

namespace {

// The store's item of the daily to-do list.
constexpr int kRandomStoreTodayWork = 7;
// The stock answers: a leading byte the store does not read, then the
// record.
constexpr size_t kRandomStoreRecordAt = 1;

RandomStoreProperty randomStoreOf(const PacketBase& p) {
    RandomStoreProperty store;
    store.Load(p, kRandomStoreRecordAt);
    return store;
}

}  // namespace

// New stock after the first one raises the new-stock badge.
void RandomStore::retrieved(const PacketBase& p) {
    // Tested before Load, which sets the loaded type; afterwards the first stock would raise the
    // badge too.
    if (GetLoadedType() != 0 && World::Exists()) World::GetInstance()->AddNotification(NOTIFICATION_RANDOM_STORE);
    Load(randomStoreOf(p));
    TodayWork::GetInstance()->UpdateState(kRandomStoreTodayWork);
}

void RandomStore::refreshed(const PacketBase& p) { Load(randomStoreOf(p)); }

void RandomStore::bought(const PacketBase& p) {
    if (!p.has(0, 2)) return;
    const int8_t type = p.i8(0), slot = p.i8(1);
    // ResetSlot refuses the same values silently; testing them here leaves a log line.
    if (type < 0 || type >= kTypes || slot < 0 || slot >= RandomStoreProperty::kSlots) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random store slot, storeType:%d, slot:%d", LOG_SRC, int(type),
                   int(slot));
        return;
    }
    ResetSlot(type, slot);
}

const Hears<RandomStore> RandomStore::kHears[] = {
    {GameMessage::RetrieveRandomStoreRes, &RandomStore::retrieved},
    {GameMessage::RefreshRandomStoreRes, &RandomStore::refreshed},
    {GameMessage::BuyRandomStoreItemRes, &RandomStore::bought},
};

HearsSpan<RandomStore> RandomStore::Hearing() { return HearsOf(kHears); }
