// The base of the arena's popups that their close button ends through their
// slot (the ranking rewards, the ranker-cut step rewards and the ranker-cut
// ranking): each opening builds one on the UI root at the manager's next
// z-order, hidden until shown, and shows it as a modal. A build that stops
// at a missing row keeps what it made and still ends hidden.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

// The arena's popup lists keep their scroll bar shown: width, colour and
// place from the list's corner.
void KeepScrollBarShown(eng::Node* list, float width, const eng::Color3B& colour, const eng::Vec2& fromCorner);

class SelfClosingPopup : public PanelBase {
public:
    void Init(eng::Node* parent) final;
    void ShowPanel() override { ShowAsModal(); }
    // False after a build that stopped at a missing row.
    bool IsComplete() const { return complete_; }

protected:
    explicit SelfClosingPopup(bool blocksBackKey) : blocksBackKey_(blocksBackKey) {}
    // Builds the popup under the panel and sets rootNode; false when it
    // stopped at a missing row.
    virtual bool Build() = 0;
    // The full-screen backdrop behind the window.
    static NodeRow Backdrop(int z);

private:
    bool blocksBackKey_;
    bool complete_ = false;
};
