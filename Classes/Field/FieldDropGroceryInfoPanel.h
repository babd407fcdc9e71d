// What the monsters of one field can drop: the chance of each equipment kind
// in each of three grades, and up to twenty groceries (consumables and
// materials), each listed once in the row of its first monster. Everything
// comes from the tables; it sends nothing. Its nodes: "window", "scroll",
// the cells "weapon1".."acc3" (kind, then grade 1 normal to 3 unique), the
// "groceryHeading", the rows "row0".."row19" with their "icon" and "name",
// and "close".
#pragma once

#include "Classes/Panels/PanelBase.h"

struct DropGroceryRow {
    eng::ui::Widget* layout = nullptr;
    eng::Sprite* icon = nullptr;
    eng::Label* name = nullptr;
};

class FieldDropGroceryInfoPanel : public PanelBase {
public:
    static constexpr int kRowCount = 20;
    static constexpr int kRowHeight = 112;

    void Init(eng::Node* parent) override;
    void SetData(int regionId) { regionId_ = regionId; }
    // Refreshes and reports the random quest's drop-information action, once
    // per showing.
    void ShowPanel() override;
    void UpdateUi(float) override { updateFieldGroceryInfo(); }
    void updateFieldGroceryInfo();

    int RegionId() const { return regionId_; }
    const std::vector<DropGroceryRow>& Rows() const { return rows_; }

private:
    // The drops of the field, kept where a read stops early.
    void readDrops();

    struct Grocery {
        std::string icon = "transparent_10x10.png";
        std::string name;
    };

    std::vector<DropGroceryRow> rows_;
    // By kind (weapon, armor, accessory), then grade (normal, rare, unique).
    std::string percents_[3][3];
    bool headingShown_ = true;
    Grocery groceries_[kRowCount];
    eng::ui::ScrollView* scroll_ = nullptr;
    int regionId_ = 0;
};
