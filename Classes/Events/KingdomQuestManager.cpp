/*
 * Keeps the four offered kingdom quests in step with the list the server sends. Init must run
 * first to make the slot objects; each list then goes through ProcessPacket to questList, which
 * updates those objects in place. Pointers from the two getters therefore stay valid until the
 * manager is destroyed, though the quest behind them can change with any list.
 */
#include "Classes/Events/KingdomQuestManager.h"

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

constexpr float kKingdomQuestSecond = 1.0f;

}  // namespace

void KingdomQuest::Update(const KingdomQuestProperty& property) {
    // The record is kept even when a lookup below fails, so either row pointer may be null beside
    // a filled record and readers have to check both.
    property_ = property;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const int16_t id = property.dataId();
    questData_ = tables ? GetKingdomQuestData(*tables, id) : nullptr;
    if (!questData_) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,KingdomQuest data is null, dataId:%d", LOG_SRC, int(id));
    // The leading :: is needed: inside the class the plain name finds the member GetMissionData
    // and hides the table lookup.
    missionData_ = tables ? ::GetMissionData(*tables, id) : nullptr;
    if (!missionData_)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,KingdomQuest mission data is null, dataId:%d", LOG_SRC, int(id));
}

void KingdomQuest::UpdateLeftTime(float frameSeconds) {
    if (property_.slotTime() <= 0) return;
    elapsedTime_ += frameSeconds;
    // The fraction is dropped, not carried over: 0.7 plus a frame of 0.4 gives 0, not 0.1.
    if (elapsedTime_ >= kKingdomQuestSecond) elapsedTime_ = 0;
}

KingdomQuestManager::~KingdomQuestManager() {
    for (KingdomQuest*& q : quests_) {
        delete q;
        q = nullptr;
    }
}

bool KingdomQuestManager::Init() {
    // Fills just the empty places, so a second call neither leaks nor resets a slot.
    for (KingdomQuest*& q : quests_)
        if (!q) q = new KingdomQuest();
    return true;
}

void KingdomQuestManager::UpdateLeftTime(float frameSeconds) {
    for (KingdomQuest* q : quests_)
        if (q) q->UpdateLeftTime(frameSeconds);
}

const Hears<KingdomQuestManager> KingdomQuestManager::kHears[] = {
    {GameMessage::KingdomQuestListNotify, &KingdomQuestManager::questList},
};

HearsSpan<KingdomQuestManager> KingdomQuestManager::Hearing() { return HearsOf(kHears); }

void KingdomQuestManager::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

void KingdomQuestManager::questList(const PacketBase& packet) {
    // The connection lets only whole lists through; a short view changes
    // nothing rather than half the slots.
    if (!packet.has(0, KingdomQuestProperty::kSize * kSlots)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid kingdom quest list, bodySize:%d", LOG_SRC,
                   int(packet.bodyLength()));
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        KingdomQuestProperty slot;
        // Records lie back to back, 9 bytes each, so they start at 0, 9, 18 and 27 of the 36
        // checked above. The place in the packet picks the slot; the record's own slotIndex is not
        // used here.
        slot.Load(packet, KingdomQuestProperty::kSize * size_t(i));
        if (quests_[i]) quests_[i]->Update(slot);
    }
}

KingdomQuest* KingdomQuestManager::GetKingdomQuest(int16_t dataId) const {
    for (KingdomQuest* q : quests_)
        if (q && q->GetProp().dataId() == dataId) return q;
    return nullptr;
}

KingdomQuest* KingdomQuestManager::GetKingdomQuestByIndex(int index) const {
    return index >= 0 && index < kSlots ? quests_[index] : nullptr;
}
