// The daily attendance board (slot 30): the basic attendance's rewards, at
// most 28, seven a row, with the days attended ticked. Opened by the lobby
// on the attendance answer (earlier days at once, today half a second later)
// or from the option panel (every day up to today at once). Sends nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Fwd.h"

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
};
AttendanceReward PickAttendanceReward(const AttendanceData& row, bool withGold);

// The player's day of the basic or the newbie attendance (0 without a player).
int8_t PlayerAttendanceDay(bool newbie);

// "1st Day", "2nd Day" in English, else the translated day text with the day.
std::string AttendanceDayText(int day);

class AttendancePanel : public PanelBase {
public:
    static constexpr int kMaxCells = 28;
    static constexpr int kPerRow = 7;
    static constexpr float kTodayDelay = 0.5f;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;

    // Set before every show by its opener: true from the option panel.
    void SetFromButton(bool fromButton) { fromButton_ = fromButton; }
    void markTodayReward();

private:
    void buildCells(eng::Node* window);

    int checkedUpTo_ = 0;  // the cells checked at once
    bool fromButton_ = false;
};
