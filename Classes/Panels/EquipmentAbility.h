// The ability table of an equipment piece: eight cells in four rows of two,
// each a stat name, its value and, when the table compares, the difference
// to another set of values with an up or down arrow. What it compares with
// is fixed at Init. A plain object a panel holds by value, built under one
// of the panel's nodes and refilled whole by every UpdateProp.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class EquipmentAbility {
public:
    enum CompareTarget : int32_t {
        COMPARE_EQUIPPED = 0,   // the piece worn in the same slot of the current deck
        COMPARE_NEXT_STEP = 1,  // the same piece one step higher
        COMPARE_BASE_STEP = 2,  // the same piece unenhanced
    };
    struct CompareInfo {
        eng::Label* difference = nullptr;
        eng::Sprite* up = nullptr;
        eng::Sprite* down = nullptr;
    };
    struct Cell {
        eng::Label* name = nullptr;
        eng::Label* value = nullptr;
        CompareInfo compare;
    };
    static constexpr int kCells = 8;

    EquipmentAbility();

    void Init(CompareTarget target, eng::Node* parent, const eng::Vec2& position);
    void UpdateProp(const EquipmentProperty& prop);
    void UpdateProp2(const EquipmentProperty& prop);
    // Names, values and the comparison.
    void update();
    // Names and values only.
    void update2();
    void compareValue(CompareInfo& info, bool better);
    // The difference text of an accessory's row: whole for HP, else two
    // decimals when it has a fraction; never a sign.
    static std::string ListedDifferenceText(bool hpRow, float d);

    CompareTarget Target() const { return target_; }
    const EquipmentProperty& Shown() const { return prop_; }
    eng::NineSliceSprite* Box() const { return box_; }
    const Cell& CellAt(int i) const { return cells_[size_t(i)]; }
    // The value label's place as a fraction of the box's width.
    float ValueFraction(int cell) const;

private:
    void fill(bool compare);
    // The cells' texts for the shown piece, before their rows are refreshed.
    void fillTexts(bool compare);
    struct CellText {
        std::string name, value, difference;
    };

    EquipmentProperty prop_;
    CompareTarget target_ = COMPARE_EQUIPPED;
    eng::NineSliceSprite* box_ = nullptr;
    std::array<Cell, kCells> cells_{};
    // Held apart, so the rows' bindings stay right when the object moves.
    std::shared_ptr<std::array<CellText, kCells>> texts_;
    Bindings bound_;
};
