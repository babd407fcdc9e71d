// The party bonus icon of a HUD: two or three living members of the
// player's side show their icon and the touch area opens the party bonus
// pop-up; any other count disables it. The nodes belong to the scene graph.
#pragma once

#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class BuffPartyWidget {
public:
    BuffPartyWidget() = default;
    ~BuffPartyWidget() = default;
    BuffPartyWidget(const BuffPartyWidget&) = delete;
    BuffPartyWidget& operator=(const BuffPartyWidget&) = delete;

    // The touch area at position on parent (z-order 100), both icons hidden.
    void Init(eng::Node* parent, const eng::Vec2& position);
    // The icon of the living count; without the player's side nothing changes.
    void Update();

    eng::ui::Button* button() const { return button_; }
    eng::Sprite* iconTwo() const { return iconTwo_; }
    eng::Sprite* iconThree() const { return iconThree_; }

private:
    eng::ui::Button* button_ = nullptr;
    eng::Sprite* iconTwo_ = nullptr;
    eng::Sprite* iconThree_ = nullptr;
    int alive_ = 0;  // the living count the icons show
    Bindings shown_;
};
