// The player's random quest: the one quest an NPC has handed out, as the
// server last reported it, and the actions only the client sees, reported
// to it by every screen; a report that completes the quest asks the server
// to count it.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

class PacketBase;
struct RandomQuestData;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

// The 15-byte body of the random quest notification.
struct RandomQuestProperty : WireRecord<15> {
    int16_t questDataId() const { return get<0, int16_t>(); }  // 0: no quest
    int16_t dataId() const { return questDataId(); }
    int64_t progressCount() const { return get<2, int64_t>(); }
    // 1 or more: done, the reward can be claimed.
    int8_t completed() const { return get<10, int8_t>(); }
    int32_t extraValue() const { return get<11, int32_t>(); }
};

class RandomQuest {
public:
    RandomQuest() = default;
    RandomQuest(const RandomQuest&) = delete;
    RandomQuest& operator=(const RandomQuest&) = delete;

    bool Init() { return true; }
    // Keeps the record and binds the quest's row; false (logged) when no row
    // has that id, the quest then counting as absent.
    bool Load(const RandomQuestProperty& property);
    const RandomQuestProperty& GetProp() const { return property_; }
    const RandomQuestData* GetQuestData() const { return questData_; }
    bool IsCompleted() const { return property_.completed() >= 1; }
    // Whether a notification came since login: the first only loads.
    bool IsReceived() const { return received_; }

    // The server's notification of the quest.
    static HearsSpan<RandomQuest> Hearing();

    // type: a RandomQuestType; parameter: what the action was done with
    // (the potion used, the option pressed). Sends the completion request
    // when the held quest asks for exactly this client-reported action;
    // nothing changes here until the server's next notification.
    void AchieveQuest(int type, int32_t parameter, int unused = 0);
    // Asks the server to count the held quest as done.
    void processCompletion();

    // The quest the player holds (data id 0: none) and the condition value of
    // its row; a held quest without a row has no condition.
    void SetHeld(int16_t dataId, bool hasRecord, int32_t condition) {
        dataId_ = dataId;
        hasRecord_ = hasRecord;
        condition_ = condition;
    }
    int16_t GetDataId() const { return dataId_; }
    // False when no quest is held or its row is missing.
    bool GetHeldCondition(int32_t* condition) const {
        if (dataId_ == 0 || !hasRecord_) return false;
        *condition = condition_;
        return true;
    }

private:
    static const Hears<RandomQuest> kHears[];
    void notified(const PacketBase& p);

    RandomQuestProperty property_;
    const RandomQuestData* questData_ = nullptr;
    int16_t dataId_ = 0;
    bool hasRecord_ = false;
    int32_t condition_ = 0;
    bool received_ = false;
};
