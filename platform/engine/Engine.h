// The engine object, the GL view and the application base class.
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace eng {

class Scene;
class Scheduler;
class ActionManager;

struct GlContextAttrs {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
};

enum class ResolutionPolicy { ShowAll, ExactFit, NoBorder };

class GlView : public Ref {
public:
    static GlView* create(const std::string& name);
    bool init(const std::string& name);
    void setDesignResolution(float w, float h, ResolutionPolicy p);
    const Size& frameSize() const { return frame_; }
    void setFrameSize(const Size& s) { frame_ = s; }
    const Size& designSize() const { return design_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    Size frame_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1, scaleY_ = 1;
};

class Engine {
public:
    Engine();
    ~Engine();

    void setGlView(GlView* v);
    GlView* glView() const { return view_; }
    void setContextAttrs(const GlContextAttrs& a) { attrs_ = a; }
    const GlContextAttrs& contextAttrs() const { return attrs_; }
    void setFrameInterval(double seconds) { interval_ = seconds; }
    double frameInterval() const { return interval_; }
    void setStatsShown(bool on) { stats_ = on; }
    bool statsShown() const { return stats_; }

    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    Size winSize() const;

    // First call runs the scene; later calls replace the running one.
    void runScene(Scene* s);
    Scene* runningScene() const { return scene_; }

    Scheduler& scheduler();
    ActionManager& actions();

    // Animation on or off: no frame runs while it is stopped.
    void startFrames() { framesRunning_ = true; }
    void stopFrames() { framesRunning_ = false; }
    bool framesRunning() const { return framesRunning_; }
    void end() { ended_ = true; }
    bool ended() const { return ended_; }
    // Frames again after an end, as a relaunch would (a harness that goes on
    // with the same game after a finish).
    void clearEnd() { ended_ = false; }

    // One frame in the fixed order: clock, actions, updates, timers,
    // main-thread queue, visit, drain.
    void stepFrame(float dt);
    uint64_t framesRun() const { return frames_; }

    // Releases the running scene (runtime shutdown).
    void shutdownScene();

private:
    GlView* view_ = nullptr;
    GlContextAttrs attrs_;
    double interval_ = 1.0 / 60;
    bool stats_ = true;
    Scene* scene_ = nullptr;
    bool framesRunning_ = true;
    bool ended_ = false;
    uint64_t frames_ = 0;
};

enum class LanguageType { ENGLISH, KOREAN, JAPANESE, CHINESE, CHINESE_TRADITIONAL, INDONESIAN, MALAY, THAI, OTHER };

// The application base class; the game subclasses it as its delegate.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance() { return instance_; }

    // Hands the GL context attributes to the engine.
    virtual void glContextAttrs() {}
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    virtual void setAnimationInterval(float interval);

    LanguageType currentLanguage() const;
    std::string currentLanguageCode() const;

    // Asks for the GL attributes, then launches.
    int run();

private:
    static Application* instance_;
};

// Engine access for game code.
Engine& engine();

}  // namespace eng
