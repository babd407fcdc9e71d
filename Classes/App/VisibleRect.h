// The visible area of the screen in design points and its edge and corner
// points. Taken from the engine on first use and kept from then on.
#pragma once

#include "platform/engine/Types.h"

class VisibleRect {
public:
    VisibleRect() = delete;

    static eng::Rect GetVisibleRect();
    static eng::Vec2 Left();
    static eng::Vec2 right();
    static eng::Vec2 Top();
    static eng::Vec2 Bottom();
    static eng::Vec2 Center();
    static eng::Vec2 LeftTop();
    static eng::Vec2 RightTop();
    static eng::Vec2 LeftBottom();
    static eng::Vec2 RightBottom();

private:
    // Reads the engine's visible area while none is stored yet.
    static void lazyInit();

    static eng::Rect s_visibleRect;
};
