// Tab 0 of the character screen: the battle power and eleven battle values
// of the player over the right frame, the status upgrade panel over the
// left one, and the help on character abilities. The screen makes it on its
// first switch to the tab, ticks it every frame and hands it its messages.
#pragma once

#include <array>

#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Panels/PanelBase.h"

struct BattleParameter;
class CharacterStatusUpgradePanel;

class CharacterStatusPanel : public PanelBase {
public:
    static constexpr int kParameterRows = 11;

    // The screen's frames the tab lays itself over; set before Init.
    void SetFrames(const CharacterFrames& frames) { frames_ = frames; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(CharacterStatusPanel)

    // The battle power and the eleven values from the player.
    void updateBattleparameter();

    // The battle power as shown: truncated, digits grouped by commas.
    static std::string PowerText(float power);
    // The text of value row 1..11 of the table; "" for another row.
    static std::string ParameterText(int row, const BattleParameter& values);

    CharacterStatusUpgradePanel* upgradePanel() const { return upgrade_; }

private:
    // What it hears.
    void onParametersChanged(const PacketBase& packet);
    void onUpgradeNews(const PacketBase& packet);
    void showHelp();

    CharacterFrames frames_;
    // The battle power and the parameter values as shown.
    std::string power_;
    std::array<std::string, kParameterRows> values_{};
    CharacterStatusUpgradePanel* upgrade_ = nullptr;
};
