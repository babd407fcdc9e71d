// The raid participant layout the world owns: the raid battle enter and the
// raid user enter and leave notifications, and the current RaidType.
#pragma once

#include <cstdint>

#include "Classes/Net/NetHandler.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class Raid : public NetHandler {
public:
    Raid() = default;
    ~Raid() override = default;
    Raid(const Raid&) = delete;
    Raid& operator=(const Raid&) = delete;

    bool Init() { return true; }
    void ProcessPacket(const PacketBase* packet) override;
    // The raid's enter and its participants' enter and leave, each handed
    // to ProcessPacket.
    static HearsSpan<Raid> Hearing();
    // The RaidType of the raid in progress (0 before one).
    int32_t GetRaidType() const { return raidType_; }

private:
    int32_t raidType_ = 0;
};
