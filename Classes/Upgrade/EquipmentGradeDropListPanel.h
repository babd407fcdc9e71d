// The equipment guide's grade list: normal, rare, unique and legend, with
// the marks of the grades whose guide reward can be claimed for the kind on
// show, as the guide computes them.
// Nodes as its family's (EquipmentDropListPanel.h).
#pragma once

#include "Classes/Upgrade/EquipmentDropListPanel.h"

class EquipmentGradeDropListPanel : public EquipmentDropListPanel {
public:
    static constexpr int kEntries = 4;

    EquipmentGradeDropListPanel() : EquipmentDropListPanel(kEntries) {}

    // The four entries and the grade's position (a grade outside 1 to 4 is
    // logged and keeps the position); the list shown.
    void SetData(int32_t grade);
    void UpdateNotification(bool normal, bool rare, bool unique, bool legend);

protected:
    uint16_t chosenEvent() const override;
    int currentPosition() const override { return position_; }
    void onEntry(int position) override;
    void addDroppedRows(std::vector<NodeRow>&, int) override {}
    NodeRow droppedRow(float width) const override;
    bool marksShown() const override { return false; }
    bool headerAfterKind() const override { return false; }
    bool headerAfterGrade() const override { return true; }

private:
    int position_ = 0;
};
