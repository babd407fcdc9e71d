// What the attendance boards show of a day: the reward its row names, the
// player's day and the day's caption.
#pragma once

#include <cstdint>
#include <string>

struct AttendanceData;

// What an attendance row shows: the first reward it names. The daily board
// does not show gold; the newbie board does.
struct AttendanceReward {
    enum Kind : uint8_t { None, Diamond, Gold, Energy, Grocery, RandomBox };
    Kind kind = None;
    std::string icon;       // "" when the grocery or random box row is missing
    std::string nameAlias;  // the reward's name, a text alias
    float scale = 1;
    int64_t amount = 0;
    bool rowMissing = false;  // a grocery or random box the tables lack
    float iconY = 0.5f;       // the icon's height in its cell; the energy stone stands a little higher
};
AttendanceReward PickAttendanceReward(const AttendanceData& row, bool withGold);

// The player's day of the basic or the newbie attendance (0 without a player).
int8_t PlayerAttendanceDay(bool newbie);

// "1st Day", "2nd Day" in English, else the translated day text with the day.
std::string AttendanceDayText(int day);
