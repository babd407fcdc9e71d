// The castle's kingdom quests: two tabs in one window. The offered tab shows
// the four slots of the kingdom quest model as four cards, each on the card
// its slotIndex names (a slot naming no card 0..3 is left out, logged), and
// accepts through the accept dialog; the ongoing tab lists the accepted
// quests (the kingdom missions) with their progress, the reward claim and
// the complete-now purchase. The header shows the quests the player may
// still take and the time to the weekly reset. Countdowns follow the server
// clock, refreshed once a gathered second. The castle makes it on first use,
// hands it its messages and every frame's time, shown or not.
// Nodes: "frame", "help", "quota", "reset", "tab0", "tab1", "list0", "list1";
// on each card "rank", "name", "time", "count", "deadline", "main",
// "mainLabel", "accepted", "expired", "lock", "lockLabel", "waiting",
// "waitingNotice", "waitingCountdown"; on each ongoing row also "complete",
// "price", "bar".
#pragma once

#include <array>

#include "Classes/Events/KingdomQuestPanelItems.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/Countdown.h"

class KingdomQuestPanel : public PanelBase {
public:
    enum TabType : int32_t { TAB_OFFERED = 0, TAB_ONGOING = 1 };
    static constexpr int kCards = 4;
    static constexpr int kOngoingRows = 12;
    // The ongoing rows whose time labels the refresh writes.
    static constexpr int kTimedOngoingRows = 8;

    static int32_t getRepeatType(int tab);
    // "A", "B", "C" for rank ids 3, 2, 1; "" for another.
    static const char* RankLetter(int16_t rankId);

    KingdomQuestPanel();
    ~KingdomQuestPanel() override;

    void Init(eng::Node* parent) override;
    // When built and hidden: every list and countdown refreshed, shown, not
    // swallowing (the castle keeps the touches).
    void ShowPanel() override;
    // As ShowPanel; when it showed the panel, ongoing opens the ongoing tab.
    void ShowKingomQuestPanel(bool ongoing);
    void UpdateUi(float dt) override;
    PANEL_HEARS(KingdomQuestPanel)

    void changeTab(int tab);
    void updateList();
    void updateQuestList();
    void updateOngoingList();
    void updateQuestLevelLimit();
    void updateRefreshTime(float dt);

    // The buttons (after their click), for the tests: a card's accept, an
    // ongoing row's claim and complete-now.
    void TouchAccept(int card);
    void TouchClaim(int row);
    void TouchCompleteNow(int row);

    int currentTab() const { return currentTab_; }
    eng::ui::Widget* Card(int card) const { return cards_.At(size_t(card)); }
    eng::ui::Widget* OngoingRow(int row) const { return ongoing_.At(size_t(row)); }
    // The slot a card shows (-1: none since the last fill).
    int CardSlot(int card) const;
    int64_t OngoingPrice(int row) const;
    int32_t OngoingSecondsLeft(int row) const;

private:
    struct OngoingState {
        int64_t price = 0;
        int32_t secondsLeft = -1;
    };

    void refreshCards();
    // false once the rebuild must run again (a running quest ran out).
    bool refreshOngoingTimes();

    int32_t currentTab_ = TAB_OFFERED;
    TabBar tabBar_;
    std::array<eng::Node*, 2> pages_{};
    RowPool cards_;
    RowPool ongoing_;
    std::array<int, kCards> cardSlot_{};
    // What the cards' and the ongoing rows' labels show.
    kingdom_quest_items::ItemsTexts cardTexts_ = kingdom_quest_items::ItemsTexts(kCards);
    kingdom_quest_items::ItemsTexts ongoingTexts_ = kingdom_quest_items::ItemsTexts(kOngoingRows);
    std::array<OngoingState, kOngoingRows> ongoingState_{};
    // The header's quota left and time to the weekly reset.
    std::string quotaText_ = "3/3", resetText_ = "88:88:88";
    SecondTicker refresh_;
};
