/*
 * Keeps the player's stamps from the list messages the server sends. Each record of a message goes
 * through Update, which finds the owned stamp by data id and replaces its record, or appends a new
 * Stamp that looks up its table row. The other methods read that list for bonuses, totals and
 * completeness. Stamps enter here and never leave, so an index keeps naming the same stamp.
 */
#include "Classes/Character/StampManager.h"

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Log.h"

void Stamp::Init(const StampProperty& property, bool initialLoad) {
    property_ = property;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    data_ = tables ? GetStampData(*tables, property.dataId()) : nullptr;
    if (!data_) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,stamp data is null, dataId:%d", LOG_SRC, int(property.dataId()));
    if (!initialLoad) isNew_ = true;
}

// The table row found by Init is kept, so the new record must carry the same data id;
// StampManager::Update ensures this by looking the stamp up by that id.
void Stamp::Update(const StampProperty& property, bool initialLoad) {
    property_ = property;
    if (!initialLoad) isNew_ = true;
}

int Stamp::GetAbilityType() const { return data_ ? data_->GetAbilityType() : -1; }

float Stamp::GetAbilityValue() const {
    const int type = GetAbilityType();
    // A type below 0 also covers a null data_, so the row is read only when it exists. A bonus of
    // 0.5 with a count of 3 gives 1.5.
    return type < 0 ? 0.0f : data_->ability[type] * float(property_.count());
}

bool Stamp::IsNewItem() {
    const bool was = isNew_;
    isNew_ = false;
    return was;
}

// Does not look for a duplicate; Update does that first. Stamps are held by pointer, so one handed
// out by FindStamp stays valid when the vector grows.
void StampManager::Add(const StampProperty& property, bool initialLoad) {
    auto stamp = std::make_unique<Stamp>();
    stamp->Init(property, initialLoad);
    stamps_.push_back(std::move(stamp));
}

void StampManager::Update(const StampProperty& property, bool initialLoad) {
    if (Stamp* owned = FindStamp(property.dataId()))
        owned->Update(property, false);
    else
        Add(property, initialLoad);
}

Stamp* StampManager::FindStamp(int16_t dataId) const {
    for (const auto& s : stamps_)
        if (s->GetDataId() == dataId) return s.get();
    return nullptr;
}

Stamp* StampManager::FindStampByIndex(int index) const {
    return index >= 0 && index < int(stamps_.size()) ? stamps_[size_t(index)].get() : nullptr;
}

bool StampManager::HasAllStamp() const {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    // The table is measured by asking for rows 0, 1, 2 and on until one is null. With 40 rows and
    // 39 kinds owned the answer is false before any count is read.
    int rows = 0;
    while (tables && GetStampDataByIndex(*tables, rows)) ++rows;
    if (rows > int(stamps_.size())) return false;
    for (const auto& s : stamps_)
        if (s->GetCount() < kCompleteCount) return false;
    return true;
}

int StampManager::GetTotalCount() const {
    int total = 0;
    for (const auto& s : stamps_) total += s->GetCount();
    return total;
}

void StampManager::listed(const PacketBase& p) {
    // Set before the records are read, so the first list that arrives in the lobby already marks
    // its own kinds as new.
    if (World::Exists() && World::GetInstance()->IsInLobby()) listReceived_ = true;
    PacketList list = p.list(0, StampProperty::kSize);
    for (int i = 0; i < list.count(); ++i) {
        StampProperty stamp;
        if (stamp.Load(list.entry(i)) && stamp.dataId() > 0) Update(stamp, !listReceived_);
    }
}

const Hears<StampManager> StampManager::kHears[] = {
    {GameMessage::StampListNotify, &StampManager::listed},
};

HearsSpan<StampManager> StampManager::Hearing() { return HearsOf(kHears); }
