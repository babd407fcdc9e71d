// The castle's offered kingdom quests: four slots, each an offered quest or
// an empty slot waiting for its next quest, as the kingdom quest list
// reports them. Accepted quests are missions (MissionManager).
#pragma once

#include <cstdint>

#include "Classes/Net/NetHandler.h"
#include "framework/Base/WireRecord.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

struct KingdomQuestData;
struct MissionData;

// The 9-byte slot record of the kingdom quest list.
struct KingdomQuestProperty : WireRecord<9> {
    int8_t slotIndex() const { return get<0, int8_t>(); }
    int16_t dataId() const { return get<1, int16_t>(); }  // 0: an empty slot
    int16_t appliableCount() const { return get<3, int16_t>(); }
    // Server seconds at which the slot's state ends: the end of the offer,
    // or the opening of an empty slot's next quest.
    int32_t slotTime() const { return get<5, int32_t>(); }
};

class KingdomQuest {
public:
    KingdomQuest() = default;

    // Takes the record whole and looks both rows of its quest up again.
    void Update(const KingdomQuestProperty& property);
    // Gathers frame time; the slot time stays the server's, so countdowns
    // are read against the server clock.
    void UpdateLeftTime(float frameSeconds);

    const KingdomQuestProperty& GetProp() const { return property_; }
    const KingdomQuestData* GetQuestData() const { return questData_; }
    const MissionData* GetMissionData() const { return missionData_; }
    float GetElapsedTime() const { return elapsedTime_; }

private:
    KingdomQuestProperty property_;
    const KingdomQuestData* questData_ = nullptr;
    const MissionData* missionData_ = nullptr;
    float elapsedTime_ = 0;
};

class KingdomQuestManager : public NetHandler {
public:
    static constexpr int kSlots = 4;

    KingdomQuestManager() = default;
    ~KingdomQuestManager() override;
    KingdomQuestManager(const KingdomQuestManager&) = delete;
    KingdomQuestManager& operator=(const KingdomQuestManager&) = delete;

    // Makes the four empty slots.
    bool Init();
    void UpdateLeftTime(float frameSeconds);
    // The kingdom quest list replaces every slot: slot i from record i.
    void ProcessPacket(const PacketBase* packet) override;
    static HearsSpan<KingdomQuestManager> Hearing();

    // The first slot offering that quest (0: the first empty slot), or null.
    KingdomQuest* GetKingdomQuest(int16_t dataId) const;
    // The slot at that position, or null outside 0..3.
    KingdomQuest* GetKingdomQuestByIndex(int index) const;

private:
    static const Hears<KingdomQuestManager> kHears[];
    void questList(const PacketBase& packet);

    KingdomQuest* quests_[kSlots] = {};
};
