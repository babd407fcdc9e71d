// The boss challenges the player has cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Base/WireRecord.h"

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

    void Add(const BossChallengeProperty& property) { cleared_.push_back(property); }

    int GetCount() const { return int(cleared_.size()); }
    const BossChallengeProperty* GetByIndex(int index) const {
        return index >= 0 && size_t(index) < cleared_.size() ? &cleared_[size_t(index)] : nullptr;
    }

private:
    std::vector<BossChallengeProperty> cleared_;
};
