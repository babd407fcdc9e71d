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

// An offered card: accept is its main button's action.
std::vector<NodeRow> CardRows(const NodeRow::Act& accept);
// An ongoing row: the claim (main button) and complete-now.
std::vector<NodeRow> OngoingRows(const NodeRow::Act& claim, const NodeRow::Act& completeNow);
// The item's buttons carry its number.
void TagButtons(eng::Node* item, int number);
void StyleList(eng::ui::ListView* list, const eng::Node* frame);

void SetText(eng::Node* item, const std::string& name, const std::string& text);
// The rank letter and the three rewards; false (logged) for a rank id
// other than 1, 2 and 3.
bool FillRankAndRewards(eng::Node* item, const KingdomQuestData& quest);
// The name of the league a quest asks for, "" for the leagues without one.
std::string LeagueName(int32_t league);
// An empty slot's veil: the countdown to its next quest, or the
// coming-soon notice once that time has passed.
void ShowWaiting(eng::Node* item, int64_t secondsLeft);

}  // namespace kingdom_quest_items
