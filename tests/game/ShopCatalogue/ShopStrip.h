// Scrolling a shop's card strip as a player does before touching a card.
#pragma once

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/ScrollView.h"

namespace shop_strip {

// Scrolls the strip until the card stands in the middle of the view; cards
// past the view's edge take no touch until then.
inline void Reveal(eng::ui::ScrollView* view, const eng::Node* card) {
    if (!view || !card) return;
    const float room = view->innerSize().width - view->contentSize().width;
    if (room <= 0) return;
    const float left = card->position().x - view->contentSize().width / 2;
    view->jumpToPercent(eng::ui::ScrollView::Direction::HORIZONTAL, std::clamp(100 * left / room, 0.0f, 100.0f));
}

}  // namespace shop_strip
