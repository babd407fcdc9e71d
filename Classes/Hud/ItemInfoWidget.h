// A small item slot: a framed button that may hold one item icon; touching a
// filled slot opens the item tooltip beside it. Panels hold it by value; the
// button belongs to the scene graph (the widget only keeps it alive for its
// own calls and takes its handler back when it goes).
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

class ItemInfoWidget {
public:
    ItemInfoWidget() = default;
    ~ItemInfoWidget();
    ItemInfoWidget(const ItemInfoWidget&) = delete;
    ItemInfoWidget& operator=(const ItemInfoWidget&) = delete;

    // The slot on parent at position, z-order 100; the tooltip's place is
    // fixed here, left of and above the slot in the parent's parent.
    void Init(eng::Node* parent, const std::string& frameImage, const eng::Vec2& position);
    // The icon at the slot's centre, replacing any icon it showed.
    void SetItemInfo(int16_t itemDataId, const std::string& iconImage);
    void ClearItem();

    eng::ui::Button* button() const { return button_.get(); }
    int16_t itemDataId() const { return itemDataId_; }
    const eng::Vec2& tipPosition() const { return tipPosition_; }

private:
    eng::RefPtr<eng::ui::Button> button_;
    int16_t itemDataId_ = 0;
    eng::Vec2 tipPosition_;
};
