// The result window of the avoid-the-droppings game: the rewards the server
// granted, as the finish answer (423) lists them, granted ones only and
// without gaps. Its confirm closes the whole game (slot 76). A child of the
// game panel, freed with it.
#pragma once

#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class AvoidPooGetRewardListPanel : public PanelBase {
public:
    static constexpr int kRowCount = kMiniGameRewardCount;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // Fills the rows from the granted rewards of the answer being handled;
    // nothing without one.
    void UpdateUi(float dt) override;
    PANEL_HEARS(AvoidPooGetRewardListPanel)

private:
    // The finish answer its map hands on: the rows filled from it.
    void finished(const PacketBase& packet);

    // The granted rewards, by row.
    struct Line {
        std::string icon;
        std::string name;
        std::string count;
    };
    std::vector<Line> lines_;
    RowPool rows_;
    const PacketBase* handling_ = nullptr;
};
