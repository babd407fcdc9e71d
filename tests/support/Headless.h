// The headless driver: owns the engine runtime, launches the game through its
// app-init entry, steps frames on the virtual clock and observes the screen.
// Tests and the host drive the game only through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Jni.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Draw.h"
#include "platform/engine/Dump.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "tests/support/Screenshot.h"

namespace eng::test {

struct HeadlessConfig : RuntimeConfig {
    // Frame interval used until the game sets its own.
    double frameInterval = 1.0 / 60;
    // srand seed for code that uses the C generator.
    unsigned int srandSeed = 1;
    // The app's platform part: the Java methods the game's bridge calls can
    // be found, and their calls are recorded (PhonePlatform.h). False leaves
    // the fake VM empty, so every bridge call is a no-op.
    bool phonePlatform = true;
};

using AppInitEntry = void (*)(JNIEnv*);

struct ShownText {
    std::string text;
    Vec2 world;
    const Node* node;
};

class Headless {
public:
    explicit Headless(HeadlessConfig cfg = {});
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Runtime& runtime() { return *rt_; }
    Engine& engine() { return rt_->engine(); }
    const HeadlessConfig& config() const { return cfg_; }
    const std::string& writablePath() const { return rt_->config().writablePath; }

    // Calls the entry with the fake environment, then runs the application.
    void launch(AppInitEntry entry);

    // --- time ---
    float dt() const;
    void step(int frames = 1);
    // Runs after every frame a step takes (a test's server taking its turn).
    void setAfterFrame(std::function<void()> f) { afterFrame_ = std::move(f); }
    void advance(float seconds);
    bool advanceUntil(const std::function<bool()>& pred, float maxSeconds);
    void advanceWallClock(float seconds);
    void enterBackground();
    void enterForeground();
    bool ended() const;
    uint64_t frame() const { return rt_->frame(); }
    int64_t nowMs() const;

    // --- observation ---
    Scene* scene() const;
    std::string dump(const Node* node = nullptr, const DumpOptions& opts = {}) const;
    static Node* find(Node* root, const std::function<bool(Node*)>& pred);
    static void findAll(Node* root, const std::function<bool(Node*)>& pred, std::vector<Node*>& out);
    template <class T>
    std::vector<T*> byType(Node* root = nullptr) const {
        std::vector<Node*> all;
        findAll(root ? root : (Node*)scene(), [](Node* n) { return dynamic_cast<T*>(n) != nullptr; }, all);
        std::vector<T*> out;
        for (Node* n : all) out.push_back(static_cast<T*>(n));
        return out;
    }
    std::vector<Node*> labelsWithText(const std::string& s) const;
    std::vector<ShownText> visibleTexts() const;
    bool isShown(const Node* n) const;
    static Vec2 worldPos(const Node* n);
    static Rect worldRect(const Node* n);

    // --- pictures (see Screenshot.h) ---
    // The area a picture shows, in design points: the visible area once the
    // game set its design size (1280 x 720), else the frame size.
    Rect screenArea() const;
    // The running scene drawn over that area.
    ScreenPicture picture() const;
    // The same as a PNG file; false, with why filled, when it cannot be written.
    bool screenshot(const std::string& path, std::string* why = nullptr) const;
    // For a panel smoke test: writes panelScreenPath(panelType), making its
    // folder, and returns that path; "" when it could not be written (said on
    // standard error). A picture never fails a test: people look at them.
    std::string panelScreenshot(const std::string& panelType) const;

    // --- input: touches, keys, keyboard text (between frames, design points) ---
    // Each touch call is one event; tap is down, one frame, up (a node is
    // tapped at its world centre); drag moves in steps, a frame before each.
    void touchDown(int id, const Vec2& pt);
    void touchMove(int id, const Vec2& pt);
    void touchUp(int id, const Vec2& pt);
    void touchCancel(int id, const Vec2& pt);
    void tap(const Vec2& pt);
    // False (nothing sent) for a null node.
    bool tap(const Node* node);
    void drag(const Vec2& from, const Vec2& to, int steps = 10);
    // Pressed, then released, to every running key listener.
    void keyPress(int code);
    void back();
    // The on-screen keyboard: typeText gives the field that has it one
    // INSERT (a newline closes the keyboard after the text before it),
    // deleteBackward one DELETE_BACKWARD, closeKeyboard a DETACH. Each is
    // false, and sends nothing, when no field has the keyboard (or, for
    // typeText, when the text is not UTF-8 or nothing fits).
    bool typeText(const std::string& utf8);
    bool deleteBackward();
    bool closeKeyboard();
    // The text field that has the keyboard, or null.
    const Node* keyboardField() const;
    // The first listener in dispatch order that passes the engine's checks at
    // pt (running, not paused; for a widget: visible, enabled, hit); calls no
    // listener. node is null when nobody would take the touch.
    struct TouchTarget {
        const Node* node = nullptr;
        bool swallows = false;
        bool multi = false;
    };
    TouchTarget topTouchTarget(const Vec2& pt) const;
    static Vec2 worldCentre(const Node* n);

    // --- recorders: audio, jni, http, store, draw ---
    // The audio engine with its record of calls; finish(id) ends a sound by
    // itself, declareDuration(file, s) times a file.
    AudioEngine& audio();
    // This run's fake Java VM: static calls with decoded arguments, and the
    // registered methods with their scripted results.
    plat::FakeJvm& jni() { return plat::FakeJvm::current(); }
    // From the first call on, requests wait here instead of going to the
    // network, until respond(i, code, body, error) answers one (delivered in
    // the next frame).
    HttpManualResponder& http();
    // The key-value store; raw(key), keys(), describe() show what it holds.
    KeyValueStore& kv();
    // The recorded debug-drawing primitives.
    draw::Recorder& draw() { return draw::Recorder::get(); }

private:
    plat::JvmScope jvmScope_;  // a fresh fake VM for each run

public:

    // --- logs and assets ---
    const std::vector<plat::LogEntry>& platformLog() const;
    const std::vector<EngineLogEntry>& engineLog() const { return rt_->engineLog(); }
    const std::vector<std::string>& missingAssets() const { return rt_->missingAssets(); }
    const std::vector<std::string>& refusedAssets() const { return rt_->refusedAssets(); }

    // Live engine objects by type (what a restart or teardown leaves).
    std::map<std::string, int> liveObjects() const { return rt_->objects().countsByType(); }

    // Ends the game's singletons and the runtime; returns what was still alive.
    std::map<std::string, int> teardown();

private:
    HeadlessConfig cfg_;
    std::unique_ptr<Runtime> rt_;
    std::function<void()> afterFrame_;
    std::string madeDir_;
    bool launched_ = false;
    bool tornDown_ = false;
};

// Destroys every game singleton in reverse order of creation, then the
// application delegate. The harness's teardown calls it before the runtime ends.
void resetProcess();

}  // namespace eng::test
