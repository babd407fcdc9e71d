// The event window (slot 97): a modal popup with two tabs on its left, the
// daily schedules (EventDailyPanel) and the weekly event rankings
// (EventWeeklyPanel), both built by the window and refreshed on every show.
// Nodes: "eventTab0", "eventTab1" (buttons), "eventTabCaption0/1",
// "eventTabOpen0/1" (the open tab's icon), "eventClose"; the daily tab's
// "dailyRow0".."dailyRow6" with "dailyName", "dailyBonus", "dailyFever",
// "dailyStamp" under each, "dailyTimeCaption", "dailyTime"; the weekly tab's
// "weeklyRow<i>" with "weeklyName", "weeklyTime", "weeklyReward0..2",
// "weeklyCount0..2", "weeklyRanking".
#pragma once

#include "Classes/Events/EventWeeklyPanel.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"

struct FeverData;

class EventDailyPanel : public PanelBase {
public:
    static constexpr int8_t kDayCount = 7;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(EventDailyPanel)

    void updateEventEnhance();
    void updateEventFever();
    void updateLeftTime(float dt);

    // The schedule shown n days after today's current one: 1 after 7.
    static int16_t ScheduleOfDay(int16_t current, int n);
    // The fever row's text, the words looked up through text.
    static std::string FeverText(const FeverData& fever, const std::function<std::string(const char*)>& text);

    float GetAccumulator() const { return accumulator_; }

private:
    // What a day's row says; its bonus hangs on its name's right.
    struct DailyEventRow {
        std::string name, bonus, fever, stamp = "Stamp bonus (50%)";
        eng::Node *nameNode = nullptr, *bonusNode = nullptr;
    };
    std::vector<DailyEventRow> rows_;
    eng::Label* time_ = nullptr;
    eng::Node* timeBox_ = nullptr;
    // Below the growing support level the box tells the all-day buff, no time.
    bool growing_ = false;
    float accumulator_ = 0;
};

class EventTabPanel : public PanelBase {
public:
    enum TabType : int32_t { kTabDaily = 0, kTabWeekly = 1 };
    static constexpr int kTabCount = 2;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Both tabs, shown or not.
    void UpdateUi(float dt) override;
    PANEL_HEARS(EventTabPanel)

    // Shows the tab, refreshed also when it is the open one.
    void changeTab(int tab);

    int CurrentTab() const { return current_; }
    EventDailyPanel* DailyTab() const { return dynamic_cast<EventDailyPanel*>(tabs_.Page(kTabDaily)); }
    EventWeeklyPanel* WeeklyTab() const { return dynamic_cast<EventWeeklyPanel*>(tabs_.Page(kTabWeekly)); }

private:
    // Both pages made with the window.
    TabWindow tabs_;
    int current_ = kTabDaily;
};
