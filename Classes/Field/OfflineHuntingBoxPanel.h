// The lower box of the region window's detail, in two faces at one place:
// the offline hunting box (is the selected field the player's offline
// hunting field; make it so, or give it up) and, over it while the field's
// boss stands, the clear reward box naming what defeating the boss brings.
// The region window builds it under its detail panel, tells it the selected
// region, and calls updateOfflineField on every refresh and on the change
// answer (409), updateBossChallengeReward on every refresh. Its nodes:
// "offlineBox" with "offlineButton", "offlineOverlay", "offlineLabel" and
// "offlineInfo"; "clearRewardBox" with "rewardName", "rewardFrame",
// "rewardIcon" and "rewardCount".
#pragma once

#include <string>

#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"

class OfflineHuntingBox {
public:
    // Both boxes under the detail panel; the button acts on the region set.
    void Build(eng::Node* detail);
    void SetRegion(int regionId) { regionId_ = regionId; }
    int Region() const { return regionId_; }

    void updateOfflineField();
    void updateBossChallengeReward();
    // The offline hunting button's action, after its click: a boss not yet
    // defeated is told, the current offline field is given up at once,
    // another field asks through the offline hunting field dialog.
    void OnOfflineButton();

private:
    // What the two boxes show, kept until an update changes it.
    struct Offline {
        bool overlaid = false;  // another field than the offline one
        std::string info;
        bool infoGrey = false;
    };
    struct Reward {
        bool shown = false;
        std::string name, count;
    };

    Offline offline_;
    Reward reward_;
    Bindings offlineBound_, rewardBound_;
    eng::Sprite* rewardIcon_ = nullptr;
    int regionId_ = 0;
};
