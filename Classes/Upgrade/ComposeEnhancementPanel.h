// The compose tab: a target piece kept and upgraded and a source piece used
// up, both weapons or both armor of one grade and transcend level. It shows
// the gold and equipment-coin cost and what the target becomes, and opens the
// confirmation of kind 11, whose gauge sends the request; the answer opens
// the composed piece's information and empties both slots.
#pragma once

#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Upgrade/UpgradeOpeners.h"

class ComposeEnhancementPanel : public PanelBase {
public:
    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // 559 the composed piece; 522 a transcended target or source.
    PANEL_HEARS(ComposeEnhancementPanel)
    // The target while none is chosen, else a source candidate. quiet: shown
    // again by a tab switch, without the refusals about the piece and without
    // the grade and level checks.
    void Show(long long instanceId, bool quiet);
    void resetPanel();

    bool getIsShowSelectMsg() const { return target_ == 0; }
    int64_t Target() const { return target_; }
    int64_t Source() const { return source_; }
    int64_t GoldCost() const { return gold_; }
    int64_t CoinCost() const { return coins_; }

private:
    // What it hears.
    void onComposed(const PacketBase& packet);
    void onTranscended(const PacketBase& packet);
    void showTarget(long long instanceId);
    void showSource(long long instanceId, bool quiet);
    void updatePanel();
    void updateSrcPanel();
    void updateComposeResultInfo();

    // What the window's labels show, applied by their rows.
    struct View {
        std::string targetName, sourceName, gold, coins, resultText;
        bool targetShown = true, sourceShown = true, select = true, maxStep = false, result = false;
        bool targetFrame = true, sourceFrame = true;
    };

    CharacterFrames frame_;
    View view_;
    int64_t target_ = 0, source_ = 0;
    int64_t gold_ = 0, coins_ = 0;
    EquipmentIcon targetIcon_, sourceIcon_;
};
