// The player's own rules over its record and the models of its own folder
// (inventory, equipment, quotas). The feature models are made, stepped and
// freed in UserModels.cpp, so this file includes none of their headers.
#include "Classes/Player/User.h"

#include <algorithm>

#include "Classes/App/NetServices.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/ScarecrowFeverTables.h"
#include "framework/Base/Log.h"

namespace {

// The bought ad boost: a premium item.
constexpr int16_t kUserAdBoostItemId = 3;
constexpr int kUserMaxPremiumLevel = 3;
// The premium benefit level whose extra uses the quota check compares with.
constexpr PremiumLevel kUserLargestPremiumLevel = 3;
// The quota the premium check reads and the free reincarnation quota.
constexpr int8_t kUserPremiumQuotaSubType = 1;
constexpr int8_t kUserFreeReincarnationSubType = 2;
// The reincarnation cooldowns of the rules: "_1" to "_4", in minutes.
constexpr int32_t kUserFirstCooltime = 1;
// With the first cooldown, this bounds the index into the rules' cooldown array.
constexpr int32_t kUserLastCooltime = 4;
constexpr int64_t kUserSecondsPerMinute = 60;

const User* worldUser() { return World::CurrentUser(); }

// A table float cut to a whole number, held to the int range.
int32_t userTruncate(float v) {
    // NaN is the one value unequal to itself. It and the out-of-range values are caught first
    // because converting them to an integer is undefined.
    if (!(v == v)) return 0;
    // This is the largest float below 2 to the 31st; INT32_MAX itself has no exact float.
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return int32_t(v);
}

}  // namespace

void User::SetGameSession(Session* session) {
    // Null drops the held session; a new one is stamped with this user's id.
    gameSession.reset(session);
    if (session) session->SetOwnerId(GetUserId());
}

void User::SetArenaSession(Session* session) {
    arenaSession.reset(session);
    if (session) session->SetOwnerId(GetUserId());
}

// Writes bonus[1] to bonus[4], so the array needs at least five floats, and bonus[0] is left
// alone. Each slot keeps the larger of its present value and the items' ratios, so the caller must
// fill it beforehand. Bonuses don't add up: gold ratios of 0.1 and 0.3 give 0.3. The result is the
// largest value among the items that match the game.
int32_t User::GetFeverBonus(GameType game, float* bonus) const {
    if (!inventory || !bonus) return 0;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    int32_t largest = 0;
    // Walks the possible ids rather than the items, so a duplicate of an id counts once, through
    // its first entry.
    for (int16_t id = 1; id <= kFeverItemCount; ++id) {
        const Item* item = inventory->GetItemByDataId(ITEM_TYPE_FEVER, id);
        if (!item) continue;
        const FeverData* fever = tables ? GetFeverData(*tables, item->GetDataId()) : nullptr;
        if (!fever) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid fever data, dataId:%d", LOG_SRC, int(item->GetDataId()));
            continue;
        }
        if (fever->gameType != int32_t(game)) continue;
        bonus[1] = std::max(bonus[1], fever->goldRatio);
        bonus[2] = std::max(bonus[2], fever->itemRatio);
        bonus[3] = std::max(bonus[3], fever->enhanceScrollRatio);
        bonus[4] = std::max(bonus[4], fever->expRatio);
        largest = std::max(largest, item->GetValue());
    }
    return largest;
}

namespace {

// The worn weapon's row; null without a weapon, and (logged) without its row.
const WeaponData* wornWeaponRow(EquipmentManager* pieces) {
    const Equipment* weapon = pieces ? pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    if (!weapon) return nullptr;
    const WeaponData* row = GameData::GetInstance()->GetWeaponData(weapon->GetDataId());
    if (!row)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,GetEquipedWeaponType - WeaponData is NULL, Equiment weapon data id is %lld",
                   LOG_SRC, (long long)weapon->GetDataId());
    return row;
}

}  // namespace

// Without a worn weapon, or without its table row, the hero counts as a sword bearer; the melee
// check below falls back to true to match.
WeaponType User::GetEquipedWeaponType() const {
    const WeaponData* row = wornWeaponRow(equipmentManager.get());
    return row ? WeaponType(row->weaponType) : WEAPON_TYPE_SWORD;
}

bool User::GetEquipedWeapeonIsMelee() const {
    const WeaponData* row = wornWeaponRow(equipmentManager.get());
    return row ? bool(row->melee) : true;
}

// Reads the world's current user, not this object, as the ads and premium level checks below also
// do.
bool User::IsBuyAdsBoosting() const {
    const User* u = worldUser();
    return u && u->inventory && u->inventory->GetItemByDataId(ITEM_TYPE_PREMIUM, kUserAdBoostItemId);
}

bool User::IsAdsBoosting() const {
    const User* u = worldUser();
    return u && (u->IsBuyAdsBoosting() || u->record.adsBoostOn());
}

int User::GetPreminumLevel() {
    const User* u = worldUser();
    if (!u || !u->inventory) return 0;
    // Counts list entries, not their item counts: five premium entries still give 3. The ad boost
    // is a premium item too, so it raises the level as well.
    return std::min(u->inventory->GetCountByItemType(ITEM_TYPE_PREMIUM), kUserMaxPremiumLevel);
}

bool User::IsQuotaRemainedForPremiumBenefits(ContentQuotaType quota, PremiumBenefitsType benefit) const {
    const int level = GetPreminumLevel();
    const ContentQuota* q =
        contentQuotaManager ? contentQuotaManager->FindContentQuota(quota, kUserPremiumQuotaSubType) : nullptr;
    if (!q || q->GetRemaining() == 0) return false;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const PremiumBenefitsData* largest =
        tables ? GetPremiumBenefitsData(*tables, benefit, kUserLargestPremiumLevel) : nullptr;
    // A missing row counts as no extra uses, so any positive remainder then passes the next test.
    const int32_t extra = largest ? userTruncate(largest->value) : 0;
    // Uses beyond the largest premium extra are open to everyone. With an extra of 2, a remainder
    // of 3 passes at once, while a remainder of 2 needs a premium level whose benefit row exists.
    if (extra < q->GetRemaining()) return true;
    return level > 0 && tables && GetPremiumBenefitsData(*tables, benefit, PremiumLevel(level));
}

// Gives a server time in seconds at which the next free use opens, 0 when it is open now, or
// nothing when the quota isn't held.
std::optional<int64_t> User::GetNextReincarnationFreeTime() const {
    const ContentQuota* q = contentQuotaManager ? contentQuotaManager->FindContentQuota(CONTENT_QUOTA_REINCARNATION,
                                                                                         kUserFreeReincarnationSubType)
                                                : nullptr;
    if (!q) {
        // Logged once for each stretch without the quota; finding it again rearms the message.
        if (!freeQuotaMissingLogged) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,free quota is null", LOG_SRC);
        freeQuotaMissingLogged = true;
        return std::nullopt;
    }
    freeQuotaMissingLogged = false;
    const int64_t now = CurrentServerTime();
    const int64_t reset = World::GetInstance()->GetResetCountdown(World::RESET_FREE_REINCARNATION);
    // With no uses left, waiting out a cooldown doesn't help; only the reset does. The countdown
    // is relative, hence the sum with now.
    if (q->GetRemaining() <= 0) return now + reset;
    int32_t consumed = q->GetConsumedQuotaCount();
    if (consumed <= 0) return 0;
    // The rules hold four cooldowns; more uses keep the last.
    consumed = std::clamp(consumed, kUserFirstCooltime, kUserLastCooltime);
    const CommonRuleData* rules = CurrentCommonRules();
    // Without rules the cooldown is 0, so the use is open as soon as the last use isn't in the
    // future.
    const int64_t cooldown = kUserSecondsPerMinute * (rules ? rules->reincarnation_cooltime[consumed] : 0);
    const int64_t elapsed = now - q->GetLastUseTime();
    if (elapsed >= cooldown) return 0;
    // The reset wins when it comes no later than the cooldown's end. With a cooldown of 1800 and
    // 600 elapsed, 1200 seconds are left: a reset in 900 gives now + 900, a reset in 5000 gives
    // the last use + 1800.
    if (cooldown - elapsed >= reset) return now + reset;
    return int64_t(q->GetLastUseTime()) + cooldown;
}

