// The special attendance popups. The mini popup (slot 29) shows the five
// rewards of the player's league and checks the days up to the one the
// server's notice (449) names; it shows itself on a notice that reaches the
// player in the lobby after the region selection, and otherwise waits for
// the next notice. The week board (slot 89) lays out seven day cells with the
// first attended ones checked; nothing in the game opens it.
#pragma once

#include "Classes/Panels/PanelBase.h"

struct MiniDayCell {
    eng::Node* frame = nullptr;
    eng::Node* goods = nullptr;
    eng::Node* icon = nullptr;
    eng::Node* check = nullptr;
    eng::Node* day = nullptr;
    eng::Node* reward = nullptr;
};

class MiniAttendancePanel : public PanelBase {
public:
    static constexpr int kDays = 5;
    static constexpr int32_t kRegionSelectionTutorial = 10;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(MiniAttendancePanel)
    void showMiniAttendancePanel();

    int8_t TodayDay() const { return todayDay_; }
    size_t CellCount() const { return cells_.size(); }
    bool IsChecked(size_t cell) const;

private:
    // Today's day of the notice; the board shows once the region selection is done.
    void noticed(const PacketBase& packet);
    std::vector<MiniDayCell> cells_;
    int8_t todayDay_ = 0;
    bool isShown_ = false;
};

class MiniAttendanceWeekPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    // EnterRegionBattleNotify shows it, when handed to it: no road of the
    // manager's brings it.
    PANEL_HEARS(MiniAttendanceWeekPanel)
    // The week's attendance has no request or today mark of its own.
    void requestAttendance() {}
    void markTodayReward() {}

    // Held to the cells built.
    void SetAttendedCount(int8_t count) { attendedCount_ = count; }
    size_t CellCount() const { return cells_.size(); }
    bool IsChecked(size_t cell) const;

private:
    int32_t dayCount_ = 7;
    std::vector<MiniDayCell> cells_;
    int8_t attendedCount_ = 0;
};
