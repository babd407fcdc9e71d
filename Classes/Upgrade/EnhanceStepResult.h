// The answer to an enhancement request: an automatic flag, then up to 25
// per-step records. Read through bounded records: a body that holds fewer
// gives fewer, and a step of 0 or below ends the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/Base/PacketBase.h"
#include "framework/Base/WireRecord.h"

struct EnhanceStepResult : WireRecord<18> {
    int8_t step() const { return get<0, int8_t>(); }
    int16_t failCount() const { return get<1, int16_t>(); }
    int8_t success() const { return get<3, int8_t>(); }
    int64_t gold() const { return get<4, int64_t>(); }
    int16_t scrollId() const { return get<12, int16_t>(); }
    int32_t scrollCount() const { return get<14, int32_t>(); }
};

struct EnhanceAnswer {
    static constexpr size_t kRecords = 25;
    static constexpr size_t kRecordsAt = 1;

    bool automatic = false;
    // The records in the server's order, up to the first step of 0 or below.
    std::vector<EnhanceStepResult> steps;

    static EnhanceAnswer Read(const PacketBase& p) {
        EnhanceAnswer a;
        a.automatic = p.has(0, 1) && p.u8(0) != 0;
        for (size_t i = 0; i < kRecords; ++i) {
            EnhanceStepResult r;
            if (!r.Load(p, kRecordsAt + i * EnhanceStepResult::kSize) || r.step() <= 0) break;
            a.steps.push_back(r);
        }
        return a;
    }
    // The step before the run: the first record's step less one (-1 for an empty run).
    int64_t Before() const { return steps.empty() ? -1 : int64_t(steps.front().step()) - 1; }
    // The last step reached, 0 when none was.
    int64_t Best() const {
        int64_t best = 0;
        for (const EnhanceStepResult& r : steps)
            if (r.success() > 0) best = r.step();
        return best;
    }
};
