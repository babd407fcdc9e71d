// The player's stamp collection: the kinds owned in order of first
// arrival, how many of each, and which changed since they were last shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Base/WireRecord.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

struct StampData;

struct StampProperty : WireRecord<4> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int16_t count() const { return get<2, int16_t>(); }
};

class Stamp {
public:
    Stamp() = default;
    Stamp(const Stamp&) = delete;
    Stamp& operator=(const Stamp&) = delete;

    // Takes the record and looks its table row up once (logged when none).
    void Init(const StampProperty& property, bool initialLoad);
    // The count is replaced, not added.
    void Update(const StampProperty& property, bool initialLoad);

    const StampProperty& GetProp() const { return property_; }
    int16_t GetDataId() const { return property_.dataId(); }
    int16_t GetCount() const { return property_.count(); }
    // Null when the table has no row of the data id.
    const StampData* GetData() const { return data_; }
    // The first bonus above 0, -1 when none (or no row).
    int GetAbilityType() const;
    // That bonus times the count, a fraction; 0 when none (or no row).
    float GetAbilityValue() const;
    // True at most once per arrival or change.
    bool IsNewItem();

private:
    StampProperty property_;
    const StampData* data_ = nullptr;
    bool isNew_ = false;
};

class StampManager {
public:
    // The count of every kind that makes the collection complete.
    static constexpr int16_t kCompleteCount = 100;

    StampManager() = default;
    StampManager(const StampManager&) = delete;
    StampManager& operator=(const StampManager&) = delete;

    void Add(const StampProperty& property, bool initialLoad);
    // A kind already owned is always marked new; a new kind unless this is
    // the initial load.
    void Update(const StampProperty& property, bool initialLoad);
    Stamp* FindStamp(int16_t dataId) const;
    // Null outside the owned kinds.
    Stamp* FindStampByIndex(int index) const;
    int GetCount() const { return int(stamps_.size()); }
    bool HasAllStamp() const;
    int GetTotalCount() const;
    // Whether a stamp list came in the lobby; the list of the login marks
    // nothing new, every list from the lobby on marks the kinds it lists.
    bool IsListReceived() const { return listReceived_; }
    void SetListReceived(bool received) { listReceived_ = received; }
    // The stamp list's notice.
    static HearsSpan<StampManager> Hearing();

private:
    static const Hears<StampManager> kHears[];
    void listed(const PacketBase& p);

    std::vector<std::unique_ptr<Stamp>> stamps_;
    bool listReceived_ = false;
};
