// The boss challenge stages the player has cleared, in the order they
// arrived: the login record's list, then each clear. The list only grows
// and keeps repeats; it is asked whether a stage (a region id) is cleared.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/Base/WireRecord.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

struct BossChallengeProperty : WireRecord<2> {
    BossChallengeProperty() = default;
    explicit BossChallengeProperty(int16_t dataId) { set<0>(dataId); }
    int16_t dataId() const { return get<0, int16_t>(); }
};

class BossChallenge {
public:
    BossChallenge() = default;
    ~BossChallenge() = default;
    BossChallenge(const BossChallenge&) = delete;
    BossChallenge& operator=(const BossChallenge&) = delete;

    void Add(const BossChallengeProperty& property) { cleared_.push_back(property.dataId()); }

    int GetCount() const { return int(cleared_.size()); }
    // The entry at a position in arrival order; null outside the list.
    const int16_t* GetByIndex(int index) const {
        return index >= 0 && size_t(index) < cleared_.size() ? &cleared_[size_t(index)] : nullptr;
    }
    // Whether the stage is in the list (signed 16-bit compare).
    bool DepeatBoss(int16_t stageId) const {
        return std::find(cleared_.begin(), cleared_.end(), stageId) != cleared_.end();
    }

    // The login record's defeated bosses; a stage's clear notice.
    static HearsSpan<BossChallenge> Hearing();

private:
    static const Hears<BossChallenge> kHears[];
    void cleared(const PacketBase& p);
    void loggedIn(const PacketBase& p);

    std::vector<int16_t> cleared_;
};
