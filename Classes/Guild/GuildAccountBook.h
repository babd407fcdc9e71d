// The guild's account book as the player sees it.
#pragma once

#include <cstdint>

#include "framework/Base/PacketBase.h"

class GuildAccountBook {
public:
    GuildAccountBook() = default;
    ~GuildAccountBook() = default;
    GuildAccountBook(const GuildAccountBook&) = delete;
    GuildAccountBook& operator=(const GuildAccountBook&) = delete;

    bool Init() { return true; }
    // The first full load and the later updates; the entries are read by
    // the account book panel.
    void Load(int16_t count, const PacketBase&) { count_ = count; }
    void UpdateGuildAccountBookProp(int16_t count, const PacketBase&) { count_ = count; }
    int16_t GetCount() const { return count_; }

private:
    int16_t count_ = 0;
};
