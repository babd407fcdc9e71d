// What the panels hosted beside the character inventory share: the hosted
// page's frame (HostedFrameRows, Classes/Panels/PanelFrames.h), the gold cost
// line, and the panels they put on the UI root, which they remove when they
// go (a panel left on the root by a gone owner would stay there and swallow
// touches).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/Core.h"
#include "platform/engine/Ref.h"

// The gold cost line under a piece's slots, on the window row: its caption,
// the coin, the cost (named "cost", filled by cost) and the rule under it.
void AddCostRows(std::vector<NodeRow>& rows, int window, std::function<std::string()> cost);

// The game's UI root above node: the scene the panel manager's panels lie
// on (the running scene itself when node lies on none).
eng::Node* UiRootAbove(const eng::Node* node);

// A panel an owner makes on the UI root on first need and keeps as its
// child panel; removed from the root with the owner.
template <class P>
class RootChild {
public:
    RootChild() = default;
    RootChild(const RootChild&) = delete;
    RootChild& operator=(const RootChild&) = delete;
    ~RootChild() {
        if (panel_) eng::releaseAtFrameEnd(panel_.get());
    }
    // Made, built on the UI root above owner and listed as its child panel
    // on the first call; null when it cannot be made.
    P* Get(PanelBase* owner);
    P* Peek() const { return panel_.get(); }

private:
    eng::RefPtr<P> panel_;
};

template <class P>
P* RootChild<P>::Get(PanelBase* owner) {
    if (panel_) return panel_.get();
    eng::Node* root = UiRootAbove(owner);
    P* p = root ? eng::create<P>() : nullptr;
    if (!p) return nullptr;
    panel_ = p;
    p->Init(root);
    owner->addChildPanel(p);
    return p;
}
