/*
 * Caches the engine's visible rectangle in one static and derives the edge midpoints, corners and
 * centre from it. Each public getter calls lazyInit before reading the static, so callers need no
 * set-up call, but a later change of the engine's visible area is not picked up while a rectangle
 * is stored.
 */
#include "Classes/App/VisibleRect.h"

#include "framework/Base/Singleton.h"
#include "platform/engine/Engine.h"

eng::Rect VisibleRect::s_visibleRect;

void VisibleRect::lazyInit() {
    // A size of zero in both directions means nothing is stored yet.
    if (s_visibleRect.size.width != 0 || s_visibleRect.size.height != 0) return;
    eng::Engine& e = eng::engine();
    s_visibleRect = eng::Rect(e.visibleOrigin().x, e.visibleOrigin().y, e.visibleSize().width, e.visibleSize().height);
    // Process-wide state: a test reset forgets it with the singletons.
    if (s_visibleRect.size.width != 0 || s_visibleRect.size.height != 0)
        SingletonRegistry::add("VisibleRect", [] { s_visibleRect = eng::Rect(); });
}

eng::Rect VisibleRect::GetVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

eng::Vec2 VisibleRect::Left() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    // With origin (0, 40) and size 960 by 560, this gives (0, 320).
    return eng::Vec2(r.origin.x, r.origin.y + r.size.height / 2);
}

eng::Vec2 VisibleRect::right() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    return eng::Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height / 2);
}

eng::Vec2 VisibleRect::Top() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    // The origin is the bottom-left corner and y grows upwards, so the top edge adds the height.
    return eng::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height);
}

eng::Vec2 VisibleRect::Bottom() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    return eng::Vec2(r.origin.x + r.size.width / 2, r.origin.y);
}

eng::Vec2 VisibleRect::Center() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    return eng::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

eng::Vec2 VisibleRect::LeftTop() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    return eng::Vec2(r.origin.x, r.origin.y + r.size.height);
}

eng::Vec2 VisibleRect::RightTop() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    return eng::Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height);
}

eng::Vec2 VisibleRect::LeftBottom() {
    lazyInit();
    return s_visibleRect.origin;
}

eng::Vec2 VisibleRect::RightBottom() {
    lazyInit();
    const eng::Rect& r = s_visibleRect;
    return eng::Vec2(r.origin.x + r.size.width, r.origin.y);
}
