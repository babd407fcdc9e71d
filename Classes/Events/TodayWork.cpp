/*
 * Keeps one state for each to-do item and works out whether the item has something waiting for the
 * player. Init creates the states and then loads the stored notify and deleted flags; pending is
 * not loaded but set by UpdateState, which asks evaluate and passes the answer to Refresh.
 * evaluate only reads the current user, the data tables and the quotas; when it cannot decide it
 * returns false, and the earlier pending value stays. Lower item numbers each have their own rule
 * in a switch, while those from kFirstMissionItem on follow a daily mission through kMissionWorks.
 * FindTodayWorkNotify combines the three flags as they stand, so its answer is only as fresh as
 * the last update of each item.
 */
#include "Classes/Events/TodayWork.h"

#include <optional>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Shops/RandomStore.h"
#include "Classes/Social/FriendManager.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RaidTables.h"
#include "Server/CommonData/UpgradeTables.h"
#include "framework/Base/Log.h"

namespace {

// The items by TodayWorkType.
enum : int {
    // The numbers also serve as positions in states_ and in the stored flag arrays, so renumbering
    // an item would attach saved flags to a different one.
    kWorkPrivateStoreRefresh = 0,
    kWorkMiniGames = 1,
    kWorkFreeReincarnation = 2,
    kWorkFriendEnergy = 3,
    kWorkEnergyShop = 4,
    kWorkPetShop = 5,
    kWorkSkillBookBox = 6,
    kWorkRandomStore = 7,
    kWorkGuildOccupation = 8,
    kWorkChallengeTower = 9,
    kWorkRaid = 10,
    kWorkDungeon = 11,
    kWorkRankerCut = 12,
    kWorkKingdomQuest = 13,
    kWorkAdRewards = 14,
    kWorkStrengthenSoul = 15,
};
constexpr int kWorkNone = -1;

// Sending energy to friends opens at this character level.
constexpr int32_t kWorkFriendEnergyLevel = 30;
// The free shop goods by SHOP_PURCHASE sub-type.
constexpr int8_t kWorkEnergyShopSubType = 1;
constexpr int8_t kWorkPetShopSubType = 3;
constexpr int8_t kWorkSkillBookSubType = 4;
// The sub-type under which the guild occupation, dungeon, kingdom quest and soul quotas are looked
// up.
constexpr int8_t kWorkFirstSubType = 1;
constexpr int8_t kWorkAdRewardSubTypes[] = {1, 2, 3};
constexpr int kWorkRaidTypes[] = {RAID_TYPE_FAFNIR, RAID_TYPE_LEVIATHAN};
constexpr int kWorkRankerCutDifficulties[] = {FIELD_DIFFICULTY_NORMAL, FIELD_DIFFICULTY_HARD,
                                              FIELD_DIFFICULTY_NIGHTMARE};
// A ranker-cut difficulty is done at this progress.
constexpr int16_t kWorkRankerCutDone = 100;
constexpr PremiumLevel kWorkLargestPremiumLevel = 3;

// Items 16 to 35: the daily mission each follows, and what else it asks.
enum class Gate { None, Training, Tower, Guild };
struct MissionWork {
    int type;
    int16_t mission;
    Gate gate;
};
// evaluate finds a row by position, type minus kFirstMissionItem, and does not read the type
// column, so the rows must stay in item order without gaps. Item 22 is row 6 and follows mission
// 9. The mission ids skip some numbers, so they cannot be computed from the item.
constexpr MissionWork kMissionWorks[] = {
    {16, 1, Gate::None},      {17, 2, Gate::Training}, {18, 3, Gate::Training}, {19, 6, Gate::None},
    {20, 7, Gate::None},      {21, 8, Gate::None},     {22, 9, Gate::None},     {23, 10, Gate::None},
    {24, 12, Gate::None},     {25, 13, Gate::None},    {26, 14, Gate::None},    {27, 15, Gate::None},
    {28, 16, Gate::None},     {29, 17, Gate::None},    {30, 18, Gate::None},    {31, 22, Gate::Tower},
    {32, 24, Gate::Guild},    {33, 25, Gate::Guild},   {34, 26, Gate::None},    {35, 27, Gate::None},
};
// This catches a missing or surplus row, but not two rows that have changed places.
static_assert(sizeof kMissionWorks / sizeof kMissionWorks[0] == kTodayWorkTypeCount - TodayWork::kFirstMissionItem,
              "one daily mission for each mission item");

// What one evaluation reads, gathered once.
struct WorkState {
    // The references and pointers are borrowed from the current user and the tables; a WorkState
    // lives for one evaluate call and must not be kept beyond it.
    const User& user;
    const CommonData* tables;
    const CommonRuleData& rules;
    const ContentQuotaManager& quotas;
    int32_t level;

    bool levelAtLeast(int64_t limit) const { return level >= limit; }
    bool inGuild() const { return user.GetRecord().guildId() > 0; }
    const ContentQuota* quota(ContentQuotaType type, int8_t subType) const {
        return quotas.FindContentQuota(type, subType);
    }
    // The quota exists and none of it is used.
    bool unused(ContentQuotaType type, int8_t subType) const {
        const ContentQuota* q = quota(type, subType);
        // A missing quota is not the same as an unused one: it gives false, so the item stays
        // quiet.
        return q && q->GetConsumedQuotaCount() == 0;
    }
    // Turns the table's float into a whole number of extra uses. Fractions are cut off, so 2.9
    // gives 2.
    int32_t benefit(PremiumBenefitsType type, PremiumLevel level) const {
        const PremiumBenefitsData* row = tables ? GetPremiumBenefitsData(*tables, type, level) : nullptr;
        // The value differs from itself only when it is NaN, which then counts as no benefit, just
        // like a missing row.
        if (!row || !(row->value == row->value)) return 0;
        // 2147483520 is the largest float below 2 to the power of 31. Clamping here and on the
        // next line is needed because converting a float outside the int32 range is undefined.
        if (row->value >= 2147483520.0f) return INT32_MAX;
        if (row->value <= -2147483648.0f) return INT32_MIN;
        return int32_t(row->value);
    }
    // Remaining uses, less the extra uses of the top premium level that the
    // server count includes, plus those of the player's own level.
    int64_t premiumRemaining(const ContentQuota& q, PremiumBenefitsType type) const {
        const int premium = User::GetPreminumLevel();
        // The sum is done in 64 bits, since the benefits may be clamped to the int32 limits. With
        // 5 remaining, a top-level benefit of 3 and an own benefit of 1, the result is 5 - 3 + 1 =
        // 3; without premium it is 2. It can go below zero, so callers test for more than 0.
        int64_t n = int64_t(q.GetRemaining()) - benefit(type, kWorkLargestPremiumLevel);
        if (premium > 0) n += benefit(type, PremiumLevel(premium));
        return n;
    }
};

}  // namespace

bool TodayWork::Init() {
    // Init needs an empty list, so Release must come before a second Init; otherwise each type
    // would get two states.
    if (!states_.empty()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,today work container is not empty", LOG_SRC);
        return false;
    }
    // States are added in type order, which makes the position in states_ equal to the type
    // number.
    for (int t = 0; t < kTodayWorkTypeCount; ++t) {
        // Each state is a separate heap object, so a pointer handed out by
        // GetTodayWorkStateByIndex is not moved when the vector grows; it holds until Release.
        auto s = std::make_unique<TodayWorkState>();
        s->type = TodayWorkType(t);
        // This default stands only when there are no stored settings; otherwise the stored flag
        // replaces it.
        s->notify = true;
        states_.push_back(std::move(s));
    }
    // This has to follow the loop, because it does nothing while the list is empty.
    SetDataFromStoredData();
    return true;
}

// Frees the states, so pointers obtained from the getters must not be used afterwards.
void TodayWork::Release() { states_.clear(); }

void TodayWork::SetDataFromStoredData() {
    const StoredData* stored = CurrentStoredData();
    if (!stored || states_.empty()) return;
    const StoredSettings& settings = stored->GetSettings();
    for (const auto& s : states_) {
        s->notify = settings.todayWorkNotify[s->type] != 0;
        s->deleted = settings.todayWorkDeleted[s->type] != 0;
    }
}

TodayWorkState* TodayWork::GetTodayWorkStateByIndex(int index) const {
    // An index outside the list gives null, and before Init or after Release that is the result
    // for any index.
    return index >= 0 && size_t(index) < states_.size() ? states_[size_t(index)].get() : nullptr;
}

void TodayWork::Refresh(int type, bool pending) {
    if (TodayWorkState* s = GetTodayWorkState(type)) s->pending = pending;
}

void TodayWork::DeleteTodayWork(int type, bool deleted) {
    TodayWorkState* s = GetTodayWorkState(type);
    if (!s) return;
    s->deleted = deleted;
    // The flag in memory is already set, so without stored settings the deletion still applies but
    // is not saved.
    if (StoredData* stored = CurrentStoredData()) stored->SaveTodayWorkDeleted(type, deleted ? 1 : 0);
}

bool TodayWork::FindTodayWorkNotify() const {
    for (const auto& s : states_)
        if (s->notify && s->pending && !s->deleted) return true;
    return false;
}

void TodayWork::UpdateState(int type) {
    // The "no item" value is an ordinary input and leaves all states alone.
    if (type == kWorkNone) return;
    // The range must be checked before evaluate, which uses the type to index kMissionWorks. If a
    // state exists for a type beyond the range, it is set to not pending.
    if (type < 0 || type > kLastItem) {
        Refresh(type, false);
        return;
    }
    bool pending = false;
    // When evaluate returns false, pending here says nothing about the item, so it is not stored.
    if (evaluate(type, &pending)) Refresh(type, pending);
}

bool TodayWork::checkTodayWorkDailyMission(int16_t missionDataId) const {
    const User* user = World::CurrentUser();
    const MissionManager* missions = user ? user->GetMissionManager() : nullptr;
    const Mission* m = missions ? missions->GetByDataId(MISSION_REPEAT_DAILY, missionDataId) : nullptr;
    // The item is waiting only while the mission exists, is available and is not yet achieved;
    // without a user or a mission manager the answer is no.
    return m && m->GetData() && m->GetData()->available && !m->IsAchieved();
}

bool TodayWork::evaluate(int type, bool* pending) const {
    const User* user = World::CurrentUser();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    // Without the player, the rules or the quotas nothing can be judged, so the caller is told to
    // keep the old state.
    if (!user || !rules || !user->GetContentQuotaManager()) return false;
    // The values follow the order of the fields in WorkState. The dereferences depend on the null
    // checks just above.
    const WorkState w{*user, tables, *rules, *user->GetContentQuotaManager(), user->GetUserLevel()};

    if (type >= kFirstMissionItem) {
        const MissionWork& work = kMissionWorks[type - kFirstMissionItem];
        // A closed gate makes the item not pending, even if its daily mission is still open.
        bool open = true;
        switch (work.gate) {
            case Gate::None: break;
            case Gate::Training: open = w.levelAtLeast(rules->training_entrance_level_limit); break;
            case Gate::Tower: open = w.levelAtLeast(rules->challenge_tower_enterance_level_limit); break;
            case Gate::Guild: open = w.inGuild(); break;
        }
        *pending = open && checkTodayWorkDailyMission(work.mission);
        return true;
    }

    switch (type) {
        case kWorkPrivateStoreRefresh: {
            // With 3 free refreshes in the rules, a refresh count of 2 is pending and 3 is not.
            const PrivateStore* store = user->GetPrivateStore();
            *pending = store && store->GetProp().refreshCount() < rules->private_store_free_refresh_count;
            return true;
        }
        case kWorkMiniGames: {
            const int16_t schedule = World::GetInstance()->GetEnhanceBonusScheduleId();
            // Without a schedule there is no list of games to check, and the item counts as
            // pending.
            if (schedule <= 0) {
                *pending = true;
                return true;
            }
            const EnhanceBonusScheduleData* row = GetEnhanceBonusScheduleData(*tables, schedule);
            // A schedule id without a row is logged and decided as not pending, rather than left
            // undecided.
            if (!row) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid enhance bonus schedule data, scheduleId:%d", LOG_SRC,
                           int(schedule));
                *pending = false;
                return true;
            }
            *pending = true;
            // Entries of 0 name no game and are skipped. Each named game needs a quota with
            // nothing consumed, and a single failure clears the item: with games 2 and 5 listed
            // and only 5 played, it is not pending.
            for (int32_t game : row->minigame)
                if (game != 0 && !(w.quota(CONTENT_QUOTA_MINI_GAME, int8_t(game)) &&
                                   w.quota(CONTENT_QUOTA_MINI_GAME, int8_t(game))->GetConsumedQuotaCount() <= 0))
                    *pending = false;
            return true;
        }
        // An empty optional never equals one that holds 0, so a missing time is not mistaken for a
        // wait of zero.
        case kWorkFreeReincarnation:
            // Without the free quota there is no free reincarnation to take.
            *pending = user->GetNextReincarnationFreeTime() == std::optional<int64_t>(0);
            return true;
        case kWorkFriendEnergy: {
            const FriendManager* friends = user->GetFriendManager();
            // One friend who cannot be sent energy turns this false and ends the loop. An empty
            // friend list leaves it true, so then only the level decides.
            bool all = friends != nullptr;
            for (int i = 0, n = friends ? friends->GetFriendCount() : 0; i < n && all; ++i)
                all = friends->GetFriendByIndex(i) && friends->GetFriendByIndex(i)->energySendable();
            *pending = w.levelAtLeast(kWorkFriendEnergyLevel) && all;
            return true;
        }
        // The energy shop, pet shop and skill book items share a pattern: the purchase quota
        // exists, nothing of it is consumed, and the item's own condition holds. That condition is
        // a level for the two shops and SkillBookIsNeeded for the books.
        case kWorkEnergyShop:
            *pending = w.quota(CONTENT_QUOTA_SHOP_PURCHASE, kWorkEnergyShopSubType) &&
                       w.levelAtLeast(rules->training_entrance_level_limit) &&
                       w.unused(CONTENT_QUOTA_SHOP_PURCHASE, kWorkEnergyShopSubType);
            return true;
        case kWorkPetShop:
            *pending = w.quota(CONTENT_QUOTA_SHOP_PURCHASE, kWorkPetShopSubType) &&
                       w.levelAtLeast(rules->pet_entrance_level_limit) &&
                       w.unused(CONTENT_QUOTA_SHOP_PURCHASE, kWorkPetShopSubType);
            return true;
        case kWorkSkillBookBox: {
            const SkillUpgradeManager* skills = user->GetSkillUpgradeManager();
            *pending = w.quota(CONTENT_QUOTA_SHOP_PURCHASE, kWorkSkillBookSubType) && skills &&
                       skills->SkillBookIsNeeded() && w.unused(CONTENT_QUOTA_SHOP_PURCHASE, kWorkSkillBookSubType);
            return true;
        }
        case kWorkRandomStore: {
            const RandomStore* store = user->GetRandomStore();
            // The stored settings judge the store's stock time, so without them, or without the
            // store, the item is not pending.
            const StoredData* stored = CurrentStoredData();
            *pending = store && stored &&
                       stored->IsRandomStoreRefresh(store->GetProp(RandomStore::kTakenType).stockTime());
            return true;
        }
        case kWorkGuildOccupation:
            *pending = w.inGuild() && w.quotas.IsQuotaRemained(CONTENT_QUOTA_GUILD_OCCUPATION, kWorkFirstSubType, 1);
            return true;
        case kWorkChallengeTower:
            *pending = w.levelAtLeast(rules->challenge_tower_enterance_level_limit) &&
                       user->IsQuotaRemainedForPremiumBenefits(CONTENT_QUOTA_ENTER_CHALLENGE_TOWER,
                                                               PREMIUM_BENEFITS_TOWER_ADMISSIONS_INCREASE);
            return true;
        case kWorkRaid: {
            // The last raid type the player may enter decides.
            bool open = false;
            // For a player who may enter both raids, the result for Leviathan overwrites that for
            // Fafnir; if only Fafnir's level is reached, Leviathan is skipped and Fafnir's result
            // stands.
            for (int raid : kWorkRaidTypes) {
                const RaidInfoData* first = GetRaidInfoDataByTypeAndIndex(*tables, raid, 0);
                if (!first || !w.levelAtLeast(first->entranceLevel)) continue;
                const ContentQuota* q = w.quota(CONTENT_QUOTA_ENTER_RAID, int8_t(raid));
                // A raid the player may enter but that has no quota leaves the item undecided,
                // whereas the dungeon case below takes a missing quota as not pending.
                if (!q) return false;
                open = w.premiumRemaining(*q, PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE) > 0;
            }
            *pending = open;
            return true;
        }
        case kWorkDungeon: {
            const ContentQuota* q = w.quota(CONTENT_QUOTA_ENTER_DUNGEON, kWorkFirstSubType);
            // Remaining entries are not enough: the player must also hold at least one dungeon
            // pass.
            const Inventory* inventory = user->GetInventory();
            *pending = q && w.premiumRemaining(*q, PREMIUM_BENEFITS_DUNGEON_ADMISSIONS_INCREASE) > 0 && inventory &&
                       inventory->GetCountByItemType(ITEM_TYPE_DUNGEON_PASS) >= 1;
            return true;
        }
        case kWorkRankerCut: {
            // Unlike the raids, one difficulty with progress below 100 and an entry left is
            // enough, and a later one cannot undo it. Below the level limit the difficulties are
            // not looked at.
            bool open = false;
            if (w.levelAtLeast(rules->ranker_cut_entrance_level_limit))
                for (int k : kWorkRankerCutDifficulties)
                    if (int16_t(user->GetRecord().rankerKillCount(k)) < kWorkRankerCutDone &&
                        w.quotas.IsQuotaRemained(CONTENT_QUOTA_ENTER_RANKER_CUT, int8_t(k), 1))
                        open = true;
            *pending = open;
            return true;
        }
        case kWorkKingdomQuest: {
            const MissionManager* missions = user->GetMissionManager();
            // Held quests take up places: with a maximum of 5, holding 4 leaves one to take and
            // holding 5 leaves none. Without a mission manager the count is taken as 0.
            const int32_t held = missions ? missions->GetKingdomQuestCount() : 0;
            *pending = w.levelAtLeast(rules->kingdom_quest_level_limit) &&
                       w.quotas.IsQuotaRemained(CONTENT_QUOTA_KINGDOM_QUEST, kWorkFirstSubType, 1) &&
                       int32_t(int16_t(user->GetKingdomQuestMaxQuota())) - held > 0;
            return true;
        }
        case kWorkAdRewards: {
            // All the listed sub-types must be untouched; one that is consumed or has no quota
            // clears the item.
            bool open = true;
            for (int8_t sub : kWorkAdRewardSubTypes) {
                const ContentQuota* q = w.quota(CONTENT_QUOTA_AD_REWARD, sub);
                if (!q || q->GetConsumedQuotaCount() > 0) open = false;
            }
            *pending = open;
            return true;
        }
        case kWorkStrengthenSoul:
            *pending = w.unused(CONTENT_QUOTA_STRENGTHEN_SOUL, kWorkFirstSubType);
            return true;
        // A type without a rule is reported as undecided, so its state does not change.
        default:
            return false;
    }
}
