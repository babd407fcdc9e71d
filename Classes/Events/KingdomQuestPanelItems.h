// The rows of the kingdom quest window's two lists, as node rows, and what
// filling a card and an ongoing row share: the rank letter, the three
// rewards, the league names of the lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

struct KingdomQuestData;
namespace kingdom_quest_items {

constexpr float kMessageSeconds = 0.85f;

// What an item's labels show, which veils lie over a card and which buttons
// take touches; the panel keeps one per item and the item's rows are bound
// to it (an ongoing row's "mainLabel", "price" and "bar" too).
struct ItemTexts {
    std::string rank, amount1, amount2, amount3, name, time, count, deadline, lockLabel, waitingCountdown, mainLabel,
        price, bar;
    float percent = 100;
    bool accepted = false, expired = false, locked = false, waiting = false;
    bool mainOn = true, completeOn = true;
    // An ongoing row's: whether it, its time and its complete-now show, its
    // caption greyed, its name's height over the bar.
    bool shown = true, timeShown = true, completeShown = false, greyCaption = false;
    float nameY = 0.8f;
};
// The items' texts by pool index.
using ItemsTexts = std::vector<ItemTexts>;

// An item's labels take its texts as the item's update leaves it, on every
// way out of the update.
class ShowsTextsOnExit {
public:
    ShowsTextsOnExit(const RowPool& pool, size_t item) : pool_(pool), item_(item) {}
    ShowsTextsOnExit(const ShowsTextsOnExit&) = delete;
    ShowsTextsOnExit& operator=(const ShowsTextsOnExit&) = delete;
    ~ShowsTextsOnExit() { pool_.Reapply(item_); }

private:
    const RowPool& pool_;
    size_t item_;
};

// An offered card: accept is its main button's action.
std::vector<NodeRow> CardRows(const NodeRow::Act& accept, const ItemsTexts& texts);
// An ongoing row: the claim (main button) and complete-now.
std::vector<NodeRow> OngoingRows(const NodeRow::Act& claim, const NodeRow::Act& completeNow, const ItemsTexts& texts);
// The item's buttons carry its number.
void TagButtons(eng::Node* item, int number);
void StyleList(eng::ui::ListView* list, const eng::Node* frame);

// The rank letter and the three rewards (icons on item, texts in texts);
// false (logged) for a rank id other than 1, 2 and 3.
bool FillRankAndRewards(eng::Node* item, const KingdomQuestData& quest, ItemTexts& texts);
// The name of the league a quest asks for, "" for the leagues without one.
std::string LeagueName(int32_t league);
// An empty slot's veil: the countdown to its next quest, or the
// coming-soon notice once that time has passed.
void ShowWaiting(eng::Node* item, ItemTexts& texts, int64_t secondsLeft);

}  // namespace kingdom_quest_items
