// The equipment warehouse beside the character inventory: a grid of 40 cells
// of the pieces the player stores, the stored count against the capacity of
// the premium level, and a touch on a stored piece asks the server to move it
// back to the inventory. Cells at or past the capacity are locked. The close
// button posts WarehouseEquipmentEvent (10048), which the inventory answers
// by leaving its warehouse mode.
#pragma once

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Panels/PanelBase.h"

class EquipmentWarehousePanel : public PanelBase {
public:
    static constexpr int kCellCount = 40;

    EquipmentWarehousePanel();
    ~EquipmentWarehousePanel() override;

    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(EquipmentWarehousePanel)
    void updateInventory();

    // The warehouse's room at the player's premium level now: 0 below level
    // 1 or without its benefit row, else the row's value cut to an integer.
    static int Capacity();

private:
    // What it hears.
    void onMoved(const PacketBase& packet);
    // What a cell shows, applied by its rows; a cell takes touches while it holds a piece.
    struct Cell {
        bool empty = true, picture = true, step = true, oneHand = true, twoHand = true, breakLimit = true, lock = true;
        std::string frame = "public_equipbox3.png", stepText, breakLimitText;
    };
    void buildCells(eng::Node* inner);
    void drawCell(Cell& cell, int index, int capacity);
    void onCell(int index);

    CharacterFrames frame_;
    std::vector<Cell> cells_;
};
