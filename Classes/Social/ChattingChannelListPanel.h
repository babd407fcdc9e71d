// The chat channel list: channels 1 to 20, the player's own in the box at
// the top; touching another asks the game server to move there.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class ChattingChannelListPanel : public PanelBase {
public:
    static constexpr int kChannelCount = 20;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override;

private:
    void choose(int channel);

    RowPool channelRows_;
};
