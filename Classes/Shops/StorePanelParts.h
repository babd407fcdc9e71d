// What the store panels share: the check of an item list for premium items
// (which set the discounts), and the countdown to a store's reset redrawn
// once a second.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Base/Countdown.h"

class PacketBase;

// An ItemListNotify that adds, changes or removes a premium item (ItemType
// 1); a list whose count runs past its body has no entries.
bool PremiumItemsChanged(const PacketBase& itemList);

// A reset countdown of the world ("%02d:%02d:%02d", from one day on
// "%dd %02d:%02d:%02d"); 0 or below reads as zero.
std::string StoreResetText(int resetIndex);
int64_t StoreResetLeft(int resetIndex);

// Frame times gathered into seconds: true once a second has passed while
// the countdown is not below 0 (at most once a frame).
class StoreCountdown {
public:
    bool Tick(float dt, int resetIndex);

private:
    SecondTicker seconds_;
    bool pending_ = false;
};
