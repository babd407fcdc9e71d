// The castle's mission board: five tabs (daily, weekly, guild weekly,
// achievements, growth package) on a tab window, each page a list of mission
// rows built once from the mission table and filled from the player's
// missions: the reward and its amount, the name, a progress bar and the reward
// button. The daily and weekly tabs show the time to their reset, refreshed
// once a gathered second; tabs 0 to 3 carry a badge while one of their
// missions can be claimed. The castle makes it on first use, hands it the
// mission update (118) and the league change (10021) and every frame's time.
// Nodes: "frame", "countdownBox", "countdown", "tab0".."tab4", "badge0"..
// "badge3"; the pages' in Classes/Events/QuestListPage.h.
#pragma once

#include <array>

#include "Classes/Events/QuestListPage.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelShapes.h"
#include "framework/Base/Countdown.h"

class QuestPanel : public PanelBase {
public:
    enum TabType : int32_t { TAB_DAILY = 0, TAB_WEEKLY, TAB_WEEKLY_GUILD, TAB_ACHIEVEMENT, TAB_GROWTH_PACKAGE };
    static constexpr int kTabs = 5;
    static constexpr int kBadgedTabs = 4;

    // The tab's MissionRepeatType (0 for any other value).
    static int32_t getRepeatType(int tab);
    // The amount a row shows: on the daily tab a gold reward times the
    // league number plus one, then, for a premium player with a benefit row,
    // its factor applied in single precision and rounded up.
    static int64_t RewardAmount(int tab, int32_t rewardType, int64_t value, int32_t leagueNumber, bool premium,
                                float premiumFactor);
    // The bar's percent: count x 100 / goal cut toward zero, at most 100 (0
    // for a goal of 0).
    static float BarPercent(int32_t count, int32_t goal);

    void Init(eng::Node* parent) override;
    // When built and hidden: refreshed, filled, every list at its top, the
    // current tab's page shown, not swallowing.
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(QuestPanel)

    void changeTab(int tab);
    void updateList();
    void updateRefreshTime(float dt);
    void updateNotification();
    // A row's reward button (after its click), for the tests.
    void TouchReward(int row);

    int currentTab() const { return currentTab_; }
    QuestListPage* Page(int tab) const;

private:
    void tabSelected(int tab);

    TabWindow tabs_;
    std::array<eng::Sprite*, kBadgedTabs> badges_{};
    eng::Node* countdownBox_ = nullptr;
    std::string countdownText_;
    int32_t currentTab_ = TAB_DAILY;
    SecondTicker refresh_;
};
