/*
 * Fits a design resolution onto the frame, owns the running scene and the view, and advances the
 * runtime one frame at a time. The scene and view are held by reference count: each setter retains
 * the new object before letting go of the old one, and shutdownScene() drops both. stepFrame()
 * drives the runtime's actions, scheduler and pool around a visit of the scene. The application
 * base class launches the game and maps the phone's language to an enum.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scheduler.h"

namespace eng {

// ---------- GL view ----------

GlView* GlView::create(const std::string& name) {
    auto* v = new GlView();
    if (!v->init(name)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool GlView::init(const std::string& name) {
    name_ = name;
    frame_ = Runtime::get().config().frameSize;
    design_ = frame_;
    return true;
}

// With a 1920x1080 frame and a 1280x960 design, sx is 1.5 and sy is 1.125: ShowAll scales by
// 1.125, NoBorder by 1.5, ExactFit by each on its own axis. A size of zero or less is ignored,
// which also guards the divisions.
void GlView::setDesignResolution(float w, float h, ResolutionPolicy p) {
    if (w <= 0 || h <= 0) return;
    design_ = Size(w, h);
    policy_ = p;
    float sx = frame_.width / w, sy = frame_.height / h;
    switch (p) {
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(sx, sy); break;
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(sx, sy); break;
        case ResolutionPolicy::ExactFit: scaleX_ = sx; scaleY_ = sy; break;
    }
}

Size GlView::visibleSize() const {
    // NoBorder pushes part of the design off the frame. In the 1920x1080 example, 1080 / 1.5
    // leaves 720 of 960 design units visible, and visibleOrigin() centres them at y = 120.
    if (policy_ == ResolutionPolicy::NoBorder)
        return Size(std::min(design_.width, frame_.width / scaleX_), std::min(design_.height, frame_.height / scaleY_));
    return design_;
}

Vec2 GlView::visibleOrigin() const {
    Size v = visibleSize();
    return Vec2((design_.width - v.width) / 2, (design_.height - v.height) / 2);
}

// ---------- engine ----------

Engine& engine() { return Runtime::get().engine(); }

Engine::Engine() = default;

Engine::~Engine() { shutdownScene(); }

void Engine::shutdownScene() {
    if (scene_) {
        // The view is still set while the scene exits, so size queries made from onExit() keep
        // working.
        if (scene_->isRunning()) scene_->onExit();
        scene_->cleanup();
        scene_->release();
        scene_ = nullptr;
    }
    if (view_) {
        view_->release();
        view_ = nullptr;
    }
}

void Engine::setGlView(GlView* v) {
    // Retaining first keeps the view alive when the same one is set again.
    if (v) v->retain();
    if (view_) view_->release();
    view_ = v;
}

Size Engine::visibleSize() const { return view_ ? view_->visibleSize() : Size(); }
Vec2 Engine::visibleOrigin() const { return view_ ? view_->visibleOrigin() : Vec2(); }
Size Engine::winSize() const { return view_ ? view_->designSize() : Size(); }

void Engine::runScene(Scene* s) {
    if (!s || s == scene_) return;
    s->retain();
    Scene* old = scene_;
    scene_ = s;
    // scene_ already names the new scene while the old one exits, and the old one is gone before
    // the new one enters.
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    s->onEnter();
}

Scheduler& Engine::scheduler() { return Runtime::get().scheduler(); }
ActionManager& Engine::actions() { return Runtime::get().actions(); }

void Engine::stepFrame(float dt) {
    Runtime& rt = Runtime::get();
    ++frames_;
    rt.setFrame(rt.frame() + 1);
    if (rt.config().virtualClock) {
        int64_t fps = interval_ > 0 ? std::llround(1.0 / interval_) : 60;
        if (fps <= 0) fps = 60;
        // Time is computed from the frame number, so rounding never accumulates: at 60 fps, frame
        // 100 is epochMs + 1666.
        plat::setVirtualClock(rt.config().epochMs + int64_t(rt.frame()) * 1000 / fps);
    }
    rt.actions().step(dt);
    rt.scheduler().runUpdates(dt);
    rt.scheduler().runTimers(dt);
    rt.runFrameHooks(dt);
    rt.scheduler().runMainThread();
    if (scene_) scene_->visit();
    // Drained last, so objects autoreleased during the frame last through the visit.
    rt.pool().drain();
}

// ---------- application ----------

Application* Application::instance_ = nullptr;

Application::Application() { instance_ = this; }
Application::~Application() {
    // A newer application may have taken the slot.
    if (instance_ == this) instance_ = nullptr;
}

void Application::setAnimationInterval(float interval) { engine().setFrameInterval(interval); }

std::string Application::currentLanguageCode() const { return plat::phoneLanguage(); }

LanguageType Application::currentLanguage() const {
    const std::string& c = plat::phoneLanguage();
    std::string p = c.substr(0, 2);
    if (p == "en") return LanguageType::ENGLISH;
    if (p == "ko") return LanguageType::KOREAN;
    if (p == "ja") return LanguageType::JAPANESE;
    if (p == "zh") {
        // "zh-TW" gives traditional Chinese, "zh-CN" falls through to CHINESE.
        if (c.find("TW") != std::string::npos || c.find("HK") != std::string::npos ||
            c.find("Hant") != std::string::npos)
            return LanguageType::CHINESE_TRADITIONAL;
        return LanguageType::CHINESE;
    }
    if (p == "id" || p == "in") return LanguageType::INDONESIAN;
    if (p == "ms") return LanguageType::MALAY;
    if (p == "th") return LanguageType::THAI;
    return LanguageType::OTHER;
}

int Application::run() {
    glContextAttrs();
    onLaunch();
    return 0;
}

}  // namespace eng
