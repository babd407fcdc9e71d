// The pet setting tab: a grid with a cell for every pet kind, owned pets
// first by grade then table order, then the kinds not owned, greyed; the
// owned count out of all kinds; and the chosen pet's setting panel beside it.
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"

class MyPetSettingPanel;
struct PetInventoryCell {
    eng::Node* cell = nullptr;
    eng::Label* name = nullptr;
    eng::Sprite* ownedIcon = nullptr;
    eng::Sprite* offIcon = nullptr;
    eng::Label* company = nullptr;
    eng::Label* status = nullptr;
    int32_t percent = 100;  // the bar's, full until the first fill
    eng::Label* pieces = nullptr;
    eng::Node* outline = nullptr;
    int16_t dataId = 0;
    // What the cell's rows show, applied by their bindings.
    struct View {
        std::string name, status, pieces;
        std::string ownedIcon = "unique_beginner06.png", offIcon = "unique_beginner06.png";
        bool ownedShown = true, offShown = true, company = false, statusShown = true, outline = false;
    } view;
};

class MyPetInventoryPanel : public PanelBase {
public:
    MyPetInventoryPanel();
    ~MyPetInventoryPanel() override;

    void Init(eng::Node* parent) override;
    // Refreshes, also when already shown; touches reach the cells.
    void ShowPanel() override;
    void UpdateUi(float) override;
    // 235 refills the grid, 237 and 240 go to the setting panel; hidden too.
    PANEL_HEARS(MyPetInventoryPanel)

    void UpdateList();
    void UpdateSelectedOutLine(int16_t index);
    // A touch on cell i after its sound.
    void cellTouched(int i);

    size_t CellCount() const { return cells_.size(); }
    const PetInventoryCell* Cell(size_t i) const { return i < cells_.size() ? cells_[i].get() : nullptr; }
    MyPetSettingPanel* Setting() const { return setting_; }

private:
    // The grid's cells from the player's pets, before their rows are refreshed.
    void fillCells();
    void buildCell(eng::Node* inner, size_t i, const eng::Size& innerSize);

    std::vector<std::unique_ptr<PetInventoryCell>> cells_;
    eng::ui::ScrollView* grid_ = nullptr;
    std::string total_;
    MyPetSettingPanel* setting_ = nullptr;
};
