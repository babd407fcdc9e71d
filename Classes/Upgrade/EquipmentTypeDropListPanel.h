// The equipment guide's kind list: the eight weapon kinds, the three armor
// slots or the four accessory slots of the tab on show, one remembered
// position per category, and the reward marks of the kinds' badges.
// Nodes as its family's (EquipmentDropListPanel.h), and "shortBox",
// "tallBox" in the dropped part.
#pragma once

#include <array>

#include "Classes/Upgrade/EquipmentDropListPanel.h"

class EquipmentTypeDropListPanel : public EquipmentDropListPanel {
public:
    static constexpr int kEntries = 8;

    EquipmentTypeDropListPanel() : EquipmentDropListPanel(kEntries) {}

    // The category of an EquipmentType and its entries; the list shown.
    void SetData(int32_t equipmentType);
    // The current category's position (one out of its range is logged and
    // ignored); the list closed, its header updated.
    void SelectEquipmentType(int position);
    void updateNotification();

    int Category() const { return category_; }
    int LastPosition() const { return lastPosition_; }
    // The badge (NotificationType) of a category's entry, 0 for none.
    static int BadgeOf(int category, int position);
    // The text alias of a category's entry, "" for none.
    static const char* AliasOf(int category, int position);

protected:
    uint16_t chosenEvent() const override;
    int currentPosition() const override { return positions_[size_t(category_)]; }
    void onEntry(int position) override;
    void afterHeader() override { updateNotification(); }
    void addDroppedRows(std::vector<NodeRow>& rows, int droppedRow) override;
    NodeRow droppedRow(float width) const override;
    bool marksShown() const override { return true; }
    std::string headerAlias() const override { return "EQUIPMENT_CATEGORY"; }
    void onOpened() override { showBoxes(); }
    bool headerAfterKind() const override { return true; }
    bool headerAfterGrade() const override { return false; }

private:
    void showBoxes();

    int category_ = 0;
    std::array<int, 3> positions_{};
    int lastPosition_ = 0;
    int32_t kind_ = 1;
};
