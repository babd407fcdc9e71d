// A ranking window of one tab and one list: the dimmed screen, the frame,
// the list area with its tab strip, the close button and the tab whose page
// is the list. Nodes: "frame", "area", "tab0", "close".
#pragma once

#include "Classes/Arena/RankingRecords.h"
#include "Classes/Panels/PanelShapes.h"

class RankingListPanel;

class SingleRankingWindow : public PanelBase {
public:
    void ShowPanel() override { ShowAsModal(); }
    // Shows the list, which asks when its time has come.
    void UpdateUi(float dt) override;
    RankingListPanel* List() const;

protected:
    struct Look {
        const char* frame;
        Extent frameSize, area;
        float areaY;
        Extent strip;
        const char* caption;
        float captionSize;
        RankingType type;
        int16_t subKey;
        // The tab is never opened: a touch only clicks, the button keeps its
        // normal picture and the caption stays white.
        bool tabOnlyClicks = false;
        // The refresh note over the list ("refreshNote"), hidden in Japanese,
        // where the tab is wider and further in; in Chinese the tab's caption
        // stands at its middle.
        bool noted = false;
        float frameY = 0.49f;  // of the mask
    };
    // Builds the window hidden, its list made on the tab's first show.
    void Build(eng::Node* parent, const Look& look);

    TabWindow tabs_;
};
