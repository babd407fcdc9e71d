/*
 * Turns the shared drop list into a grade picker that keeps a 0-based position while its caller
 * passes a 1-based grade. A tap stores the position and posts it in two client events, the chosen
 * one before the closed one, then folds the list.
 */
#include "Classes/Upgrade/EquipmentGradeDropListPanel.h"

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"

namespace {
const char* const kGradeAliases[EquipmentGradeDropListPanel::kEntries] = {
    "EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE", "EQUIPMENT_GRADE_LEGEND"};
}  // namespace

uint16_t EquipmentGradeDropListPanel::chosenEvent() const { return ClientEvent::EquipmentGradeChosenEvent; }

NodeRow EquipmentGradeDropListPanel::droppedRow(float width) const {
    return NineSliceRow("illustrated_scroll.png", Points(width, 255), {0, 0}, 100);
}

void EquipmentGradeDropListPanel::SetData(int32_t grade) {
    TextManager* tm = TextManager::GetInstance();
    for (int i = 0; i < kEntries; ++i) entryTexts_[size_t(i)] = tm->GetTextData(kGradeAliases[i]);
    // Grade 3 becomes position 2. Grade 0 or 5 is logged and the earlier position stays, but the
    // entries are still refreshed and the list is still shown.
    if (grade >= 1 && grade <= kEntries) position_ = grade - 1;
    else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment grade, grade:%d", LOG_SRC, int(grade));
    updateCaterogy();
    ShowPanel();
}

void EquipmentGradeDropListPanel::onEntry(int position) {
    position_ = position;
    postWithPosition(ClientEvent::EquipmentGradeChosenEvent, position);
    postWithPosition(ClientEvent::EquipmentDropListClosedEvent, position);
    setDropListVisible(false);
    updateCaterogy();
}

void EquipmentGradeDropListPanel::UpdateNotification(bool normal, bool rare, bool unique, bool legend) {
    const bool marks[kEntries] = {normal, rare, unique, legend};
    for (int i = 0; i < kEntries; ++i) setMark(i, marks[i]);
}
