/*
 * Keeps the player's missions in step with two server messages and answers lookups and prices from
 * them. Each record passes through Update, which reloads a known mission or creates one and files
 * it in a list by its table row; the handlers then refresh the badges and to-do items. missions_
 * owns the objects while lists_ holds plain pointers to them, and nothing here removes a mission,
 * so those pointers hold for the manager's lifetime. Positions within the sorted lists do change,
 * so a mission is better remembered by data id than by index.
 */
#include "Classes/Events/MissionManager.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/GameData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/Log.h"
#include "framework/External/ExternalManager.h"

namespace {

// The lists the display order applies to: daily to kingdom.
constexpr int kFirstSortedList = MISSION_REPEAT_DAILY;
constexpr int kLastSortedList = MISSION_REPEAT_KINGDOM;
constexpr int kFirstSearchedList = MISSION_REPEAT_DAILY;
// Past this a float price no longer fits an int64.
constexpr float kLargestPrice = 9.2233715e18f;

// The result indexes lists_, so it must stay within 0 to kLists - 1. No row, a negative type or a
// type of 8 all land in list 0.
int missionListOf(const MissionData* row) {
    if (!row || row->repeatType < 0 || row->repeatType >= MissionManager::kLists) return MISSION_REPEAT_NONE;
    return row->repeatType;
}

}  // namespace

// The record is copied before the row is looked up, so a mission without a row still has its data
// id and findKnown can find it again. data_ is then null, which callers have to check before they
// read the row.
void Mission::Load(const MissionProperty& property) {
    property_ = property;
    data_ = GameData::GetInstance()->GetMissionData(property.dataId(), int16_t(property.linkId()));
    if (!data_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, dataId:%d, linkId:%d", LOG_SRC,
                   int(property.dataId()), int(property.linkId()));
        return;
    }
    if (IsRewarded() && !data_->googleAchievement.empty())
        ExternalManager::GetInstance()->UnlockAchievement(data_->googleAchievement.c_str());
}

// Missions whose reward can be claimed come first, then the rewarded ones, then those still in
// progress. With id 7 achieved and rewarded, id 9 achieved only and id 3 neither, the order is 9,
// 7, 3. Equal records compare false both ways, as std::stable_sort requires.
bool Mission::Compare(const Mission& a, const Mission& b) {
    if (a.property_.isAchieved() != b.property_.isAchieved())
        return a.property_.isAchieved() > b.property_.isAchieved();
    if (a.property_.isRewarded() != b.property_.isRewarded())
        return a.property_.isRewarded() < b.property_.isRewarded();
    return a.property_.dataId() < b.property_.dataId();
}

void MissionManager::Update(const MissionProperty& property) {
    if (Mission* known = findKnown(property.dataId())) {
        // The flags are saved first because Load overwrites the record. A change of count alone
        // doesn't affect the order, so it causes no sort.
        const bool achieved = known->IsAchieved();
        const bool rewarded = known->IsRewarded();
        known->Load(property);
        if (known->IsAchieved() != achieved || known->IsRewarded() != rewarded) Sort();
        return;
    }
    // The vector holds pointers to missions, so its growth moves no Mission and the entries in
    // lists_ stay valid.
    missions_.push_back(std::make_unique<Mission>());
    Mission* m = missions_.back().get();
    // Load must come before the list is chosen, since it binds the row that missionListOf reads.
    // The new mission goes to the end of its list and waits there for the next Sort.
    m->Load(property);
    lists_[missionListOf(m->GetData())].push_back(m);
}

void MissionManager::Sort() {
    for (int t = kFirstSortedList; t <= kLastSortedList; ++t)
        std::stable_sort(lists_[t].begin(), lists_[t].end(),
                         [](const Mission* a, const Mission* b) { return Mission::Compare(*a, *b); });
}

Mission* MissionManager::GetByIndex(int repeatType, int index) const {
    // A negative index is refused before the cast to size_t below.
    if (repeatType < 0 || repeatType >= kLists || index < 0) return nullptr;
    const auto& list = lists_[repeatType];
    return size_t(index) < list.size() ? list[size_t(index)] : nullptr;
}

int MissionManager::GetCount(int repeatType) const {
    return repeatType >= 0 && repeatType < kLists ? int(lists_[repeatType].size()) : 0;
}

Mission* MissionManager::GetByDataId(int repeatType, int16_t dataId) const {
    if (repeatType < kFirstSearchedList || repeatType >= kLists) return nullptr;
    for (Mission* m : lists_[repeatType])
        if (m->GetDataId() == dataId) return m;
    return nullptr;
}

Mission* MissionManager::GetByDataId(int16_t dataId) const {
    for (int t = kFirstSearchedList; t < kLists; ++t)
        if (Mission* m = GetByDataId(t, dataId)) return m;
    return nullptr;
}

// Update relies on this to keep data ids unique: a mission missed here would be added a second
// time.
Mission* MissionManager::findKnown(int16_t dataId) const {
    if (Mission* m = GetByDataId(dataId)) return m;
    for (Mission* m : lists_[MISSION_REPEAT_NONE])
        if (m->GetDataId() == dataId) return m;
    return nullptr;
}

int32_t MissionManager::GetKingdomQuestCount() const {
    int32_t n = 0;
    // Update reloads missions in place, so an entry can stay in this list while its newly bound
    // row is null or of another type. That is why both are tested again here. One null row makes
    // the whole count 0, not a partial one.
    for (const Mission* entry : lists_[MISSION_REPEAT_KINGDOM]) {
        const Mission* m = GetByDataId(entry->GetDataId());
        if (!m) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission is null, data id: %d", LOG_SRC, int(entry->GetDataId()));
            return 0;
        }
        if (!m->GetData()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, data id: %d", LOG_SRC, int(m->GetDataId()));
            return 0;
        }
        if (m->GetData()->repeatType == MISSION_REPEAT_KINGDOM) ++n;
    }
    return n;
}

// The price is the maximum scaled by the share still to do, but never below the minimum. With a
// goal of 10, a maximum of 100 and a minimum of 20, a count of 4 leaves 6/10 and costs 60; a count
// of 9 gives 10, which is raised to 20.
int64_t MissionManager::GetKingdomQuestCompleteCostByDataId(int16_t dataId) const {
    const Mission* m = GetByDataId(MISSION_REPEAT_KINGDOM, dataId);
    if (!m) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission is null, data id: %d", LOG_SRC, int(dataId));
        return 0;
    }
    const MissionData* row = m->GetData();
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, data id: %d", LOG_SRC, int(dataId));
        return 0;
    }
    if (row->repeatType != MISSION_REPEAT_KINGDOM) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,use kingdom quest complete only, data id: %d", LOG_SRC, int(dataId));
        return 0;
    }
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const KingdomQuestData* quest = tables ? GetKingdomQuestData(*tables, dataId) : nullptr;
    if (!quest) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,kingdom quest data is null, data id: %d", LOG_SRC, int(dataId));
        return 0;
    }
    // A goal of zero would divide by zero.
    const int32_t target = row->repeatCount;
    if (target <= 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mission repeat count, data id: %d, repeatCount:%d", LOG_SRC,
                   int(dataId), int(target));
        return 0;
    }
    // The unsigned subtraction wraps where a signed one would overflow, which is undefined. A
    // count past the goal gives a negative remainder, and the minimum below then sets the price.
    const int32_t remaining = int32_t(uint32_t(target) - uint32_t(m->GetProp().count()));
    const float price = float(quest->rubyValueMax) * (float(remaining) / float(target));
    int64_t rounded = 0;
    // std::llround has no defined result for values outside its integer range, so such prices are
    // pinned to the int64 limits first.
    if (price >= kLargestPrice)
        rounded = INT64_MAX;
    else if (price <= -kLargestPrice)
        rounded = INT64_MIN;
    else
        rounded = int64_t(std::llround(price));
    return std::max(rounded, quest->rubyValueMin);
}

// Named, not anonymous: the unity build puts other files' private names beside these.
namespace mission_rows {

// The daily to-do items of the missions.
constexpr int kTodayWorkFirstMission = 16;
// Inclusive: the loop in changed refreshes items 16 to 35, twenty in all.
constexpr int kTodayWorkLastMission = 35;
// The mission badges, evaluated in this order.
constexpr NotificationType kBadges[] = {
    NOTIFICATION_MISSION,        NOTIFICATION_KINGDOM_MISSION, NOTIFICATION_DAILY_MISSION,
    NOTIFICATION_WEEKLY_MISSION, NOTIFICATION_GUILD_MISSION,   NOTIFICATION_PERMANENT_MISSION};

// Both handlers call this last, so the badges and to-do items are refreshed once per message,
// after every record has been stored.
void changed() {
    for (NotificationType t : kBadges) ContentsNotification::GetInstance()->UpdateNotification(t);
    for (int item = kTodayWorkFirstMission; item <= kTodayWorkLastMission; ++item)
        TodayWork::GetInstance()->UpdateState(item);
}

// A body shorter than the bytes the row reads changes nothing.
bool longEnough(const PacketBase& p, size_t need) {
    if (p.has(0, need)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short player message, type:%d, size:%d", LOG_SRC, int(p.type()),
               int(p.bodyLength()));
    return false;
}

}  // namespace mission_rows

const Hears<MissionManager> MissionManager::kHears[] = {
    {GameMessage::MissionListNotify, &MissionManager::missionList},
    {GameMessage::UpdateMissionNotify, &MissionManager::missionUpdated},
};

HearsSpan<MissionManager> MissionManager::Hearing() { return HearsOf(kHears); }

void MissionManager::missionList(const PacketBase& p) {
    if (!mission_rows::longEnough(p, 2)) return;
    PacketList list = p.list(0, MissionProperty::kSize);
    if (!list.valid()) return;
    // Records with a data id of 0 or less are skipped. Missions the message doesn't name stay as
    // they are, so the list adds and updates but doesn't replace.
    for (int i = 0; i < list.count(); ++i) {
        MissionProperty mission;
        if (mission.Load(list.entry(i)) && mission.dataId() > 0) Update(mission);
    }
    // Needed even though Update may have sorted on the way, because newly added missions are only
    // appended.
    Sort();
    mission_rows::changed();
}

void MissionManager::missionUpdated(const PacketBase& p) {
    if (!mission_rows::longEnough(p, MissionProperty::kSize)) return;
    MissionProperty mission;
    if (!mission.Load(p)) return;
    Update(mission);
    mission_rows::changed();
}
