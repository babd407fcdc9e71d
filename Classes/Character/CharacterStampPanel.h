// Tab 6 of the character screen: the total of every bonus the owned stamps
// give, one line per bonus kind, and a grid of 80 cells with the icon and
// count of each owned kind in the order they first came, the number of kinds
// collected and the help. A touch on an owned stamp opens its detail. It
// reads the stamp collection and never changes it.
#pragma once

#include <array>
#include <memory>

#include "Classes/Panels/PanelBase.h"

class CharacterTabMenuPanel;

class CharacterStampPanel : public PanelBase {
public:
    static constexpr int kCellCount = 80;
    static constexpr int kAbilityLines = 21;

    // One grid cell, and what its icon and count show; the engine's tree
    // holds its nodes.
    struct StampCell {
        eng::ui::Button* button = nullptr;
        eng::Sprite* frameSprite = nullptr;
        eng::Sprite* iconSprite = nullptr;
        eng::Label* countLabel = nullptr;
        std::string icon, count;
    };

    CharacterStampPanel();
    ~CharacterStampPanel() override;

    void SetTabMenuPanel(CharacterTabMenuPanel* menu) { tabMenuPanel = menu; }
    void Init(eng::Node* parent) override;
    // Refreshes, back to the grid's top, shown; touches reach what lies below.
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    // The cells, then the bonus lines; on showing and on a level up only.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CharacterStampPanel)

    void updateList();
    void updateAbilityList();
    // The total of a bonus kind in percent, as the last refresh summed it.
    float AbilityTotal(int type) const;

private:
    // What it hears.
    void onLevelUp(const PacketBase& packet);
    void buildAbilityLines(eng::Node* window);
    void buildCells();
    void onCell(int index);

    CharacterTabMenuPanel* tabMenuPanel = nullptr;
    eng::Node* leftFrame = nullptr;
    // What the bonus lines and the acquisition count show.
    std::array<std::string, kAbilityLines> abilityNames{}, abilityValues{};
    std::string acquisition = "80/80";
    std::array<float, kAbilityLines> abilityTotals{};
    eng::Node* rightFrame = nullptr;
    eng::ui::ScrollView* stampScrollView = nullptr;
    std::vector<std::unique_ptr<StampCell>> stampCells;
};
