/*
 * Owns one engine run and drives it from outside. The constructor settles the writable folder and
 * builds the runtime, launch starts the game, and frames go through step, on which advance and
 * advanceUntil are built. Touch, key and text calls reach the engine between frames, each event
 * followed by a pool drain if the settings ask for it, while the queries walk the running scene's
 * tree. Teardown destroys the game's singletons and application while the runtime still exists,
 * then shuts the runtime down, and takes effect once.
 */
#include "tests/support/Headless.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/Base/Singleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/TextField.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/ScratchDir.h"

namespace eng::test {

// The application object still exists while the singletons' destructors run.
void resetProcess() {
    SingletonRegistry::destroyAll();
    delete Application::instance();
}

Headless::Headless(HeadlessConfig cfg) : cfg_(std::move(cfg)) {
    // The path must be final, with its closing slash, before the runtime is built from cfg_. Only
    // a folder made here is remembered in madeDir_ and removed at the end; a caller's own folder
    // is left alone.
    if (cfg_.writablePath.empty()) {
        madeDir_ = makeScratchDir("core-writable");
        if (!madeDir_.empty()) cfg_.writablePath = madeDir_ + "/";
    } else if (cfg_.writablePath.back() != '/') {
        cfg_.writablePath += '/';
    }
    std::srand(cfg_.srandSeed);
    rt_ = std::make_unique<Runtime>(cfg_);
    rt_->engine().setFrameInterval(cfg_.frameInterval);
    if (cfg_.phonePlatform) installPhonePlatform(jni());
}

// The folder goes last, after the runtime that was given its path.
Headless::~Headless() {
    teardown();
    rt_.reset();
    if (!madeDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(madeDir_, ec);
    }
}

std::map<std::string, int> Headless::teardown() {
    // A second call returns an empty map, so a test may tear down early to read the counts and the
    // destructor then does nothing more here.
    if (tornDown_) return {};
    tornDown_ = true;
    resetProcess();
    return rt_->shutdown();
}

void Headless::launch(AppInitEntry entry) {
    entry(plat::FakeJvm::env());
    launched_ = true;
    // The entry is expected to have created the application; without one, frames still start but
    // no game runs.
    if (Application* app = Application::instance()) app->run();
    rt_->engine().startFrames();
    rt_->pool().drain();
}

float Headless::dt() const { return float(rt_->engine().frameInterval()); }

void Headless::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine& e = rt_->engine();
        // Stops early once the engine has ended, so fewer frames than asked may run, and
        // afterFrame_ is not called for the rest.
        if (e.ended()) return;
        // At an interval of 1/60 s each such step adds 17 ms, 16.67 rounded.
        if (!e.framesRunning()) {
            // No frame runs while animation is stopped, but wall time passes.
            plat::advanceWallClock(std::llround(e.frameInterval() * 1000));
        } else {
            e.stepFrame(dt());
        }
        if (afterFrame_) afterFrame_();
    }
}

void Headless::advance(float seconds) {
    // Rounds up to whole frames. The small subtraction keeps float noise from adding one: at 1/60
    // s, 0.5 s gives 30 frames even if the division lands slightly above 30, while 0.51 s gives
    // 31.
    int n = int(std::ceil(seconds / dt() - 1e-4f));
    step(n < 0 ? 0 : n);
}

// Tests pred before any frame, so it can succeed without stepping. The limit is a frame count
// fixed at the start from the current dt: a later change of the frame interval changes the time
// covered, not the count.
bool Headless::advanceUntil(const std::function<bool()>& pred, float maxSeconds) {
    if (pred()) return true;
    int n = int(std::ceil(maxSeconds / dt()));
    for (int i = 0; i < n; ++i) {
        if (ended()) return pred();
        step(1);
        if (pred()) return true;
    }
    return false;
}

void Headless::advanceWallClock(float seconds) { plat::advanceWallClock(std::llround(double(seconds) * 1000)); }

void Headless::enterBackground() {
    if (Application* app = Application::instance()) app->onEnterBackground();
}

void Headless::enterForeground() {
    if (Application* app = Application::instance()) app->onEnterForeground();
}

bool Headless::ended() const { return rt_->engine().ended(); }

int64_t Headless::nowMs() const { return plat::wallClock(); }

Scene* Headless::scene() const { return rt_->engine().runningScene(); }

std::string Headless::dump(const Node* node, const DumpOptions& opts) const {
    return dumpTree(node ? node : scene(), opts);
}

// Depth first, a parent before its children, so the first match in tree order wins; root itself
// can match.
Node* Headless::find(Node* root, const std::function<bool(Node*)>& pred) {
    if (!root) return nullptr;
    if (pred(root)) return root;
    for (Node* c : root->children())
        if (Node* f = find(c, pred)) return f;
    return nullptr;
}

void Headless::findAll(Node* root, const std::function<bool(Node*)>& pred, std::vector<Node*>& out) {
    if (!root) return;
    if (pred(root)) out.push_back(root);
    for (Node* c : root->children()) findAll(c, pred, out);
}

// Matches the whole text exactly and also returns hidden labels; isShown tells those apart.
std::vector<Node*> Headless::labelsWithText(const std::string& s) const {
    std::vector<Node*> out;
    findAll(scene(), [&](Node* n) { const std::string* t = n->shownText(); return t && *t == s; }, out);
    return out;
}

// Shown means running, not fully transparent, visible along the whole parent chain, and rooted in
// the running scene, which rules out nodes under any other root. Being off screen or covered by
// another node is not considered.
bool Headless::isShown(const Node* n) const {
    if (!n || !n->isRunning()) return false;
    if (n->displayedOpacity() == 0) return false;
    const Node* top = n;
    for (const Node* p = n; p; p = p->parent()) {
        if (!p->isVisible()) return false;
        top = p;
    }
    return top == scene();
}

std::vector<ShownText> Headless::visibleTexts() const {
    std::vector<Node*> all;
    findAll(scene(), [&](Node* n) { return n->shownText() != nullptr && isShown(n); }, all);
    std::vector<ShownText> out;
    for (Node* n : all) out.push_back(ShownText{*n->shownText(), worldPos(n), n});
    return out;
}

Vec2 Headless::worldPos(const Node* n) {
    if (!n) return {};
    // A position is relative to the parent, so the parent does the conversion; a root's position
    // is taken as it is.
    return n->parent() ? n->parent()->toWorld(n->position()) : n->position();
}

Rect Headless::worldRect(const Node* n) { return n ? n->worldBoundingBox() : Rect(); }

const std::vector<plat::LogEntry>& Headless::platformLog() const { return plat::state().platformLog.entries(); }

// --- pictures ---

Rect Headless::screenArea() const {
    const Engine& e = rt_->engine();
    if (e.glView()) {
        Vec2 o = e.visibleOrigin();
        Size s = e.visibleSize();
        return Rect(o.x, o.y, s.width, s.height);
    }
    const Size& f = rt_->config().frameSize;
    return Rect(0, 0, f.width, f.height);
}

ScreenPicture Headless::picture() const {
    Rect a = screenArea();
    return paintScreen(scene(), a.size, a.origin);
}

bool Headless::screenshot(const std::string& path, std::string* why) const {
    Rect a = screenArea();
    std::string reason;
    bool ok = writeScreenPng(scene(), a.size, a.origin, path, reason);
    // why is written only on failure, so a caller's string keeps its old content after success.
    if (!ok && why) *why = reason;
    return ok;
}

std::string Headless::panelScreenshot(const std::string& panelType) const {
    const std::string path = panelScreenPath(panelType);
    std::string why;
    if (!screenshot(path, &why)) {
        std::fprintf(stderr, "panel picture %s not written: %s\n", path.c_str(), why.c_str());
        return "";
    }
    return path;
}

// --- input ---

namespace {
// Eager-drain runs free what nothing holds after every injected event.
void afterEvent(Runtime& rt) {
    if (rt.config().eagerDrain) rt.pool().drain();
}
}  // namespace

void Headless::touchDown(int id, const Vec2& pt) {
    dispatcher().touchBegan(id, pt);
    afterEvent(*rt_);
}

void Headless::touchMove(int id, const Vec2& pt) {
    dispatcher().touchMoved(id, pt);
    afterEvent(*rt_);
}

void Headless::touchUp(int id, const Vec2& pt) {
    dispatcher().touchEnded(id, pt);
    afterEvent(*rt_);
}

void Headless::touchCancel(int id, const Vec2& pt) {
    dispatcher().touchCancelled(id, pt);
    afterEvent(*rt_);
}

void Headless::tap(const Vec2& pt) {
    touchDown(0, pt);
    step(1);
    // No frame follows the release, so a test must step before it looks for effects that need one.
    touchUp(0, pt);
}

bool Headless::tap(const Node* node) {
    if (!node) return false;
    tap(worldCentre(node));
    return true;
}

void Headless::drag(const Vec2& from, const Vec2& to, int steps) {
    // Zero steps would send no move at all.
    if (steps < 1) steps = 1;
    touchDown(0, from);
    for (int i = 1; i <= steps; ++i) {
        step(1);
        // With 10 steps t runs 0.1, 0.2 up to 1, so the last move lands on the end point before
        // the release there.
        float t = float(i) / float(steps);
        touchMove(0, from + (to - from) * t);
    }
    step(1);
    touchUp(0, to);
}

void Headless::keyPress(int code) {
    dispatcher().keyPressed(code);
    afterEvent(*rt_);
    dispatcher().keyReleased(code);
    afterEvent(*rt_);
}

void Headless::back() { keyPress(KeyCode::BACK); }

bool Headless::typeText(const std::string& utf8) {
    bool sent = ui::TextInput::get().insert(utf8);
    afterEvent(*rt_);
    return sent;
}

bool Headless::deleteBackward() {
    bool sent = ui::TextInput::get().deleteBackward();
    afterEvent(*rt_);
    return sent;
}

bool Headless::closeKeyboard() {
    bool sent = ui::TextInput::get().close();
    afterEvent(*rt_);
    return sent;
}

const Node* Headless::keyboardField() const {
    ui::TextInput* in = ui::TextInput::live();
    return in ? in->attached() : nullptr;
}

Headless::TouchTarget Headless::topTouchTarget(const Vec2& pt) const {
    EventDispatcher::Target t = dispatcher().topTouchTarget(pt);
    TouchTarget out;
    out.node = t.node;
    out.swallows = t.swallows;
    out.multi = t.listener && t.listener->kind() == EventListener::Kind::Multi;
    return out;
}

Vec2 Headless::worldCentre(const Node* n) {
    if (!n) return {};
    // Parallax children and list rows are where the next visit would put them.
    Node::settleAncestors(n);
    // The centre is taken in the node's own space and converted after the ancestors have settled;
    // converting earlier could aim a tap at an outdated place.
    return n->toWorld(Vec2(n->contentSize().width / 2, n->contentSize().height / 2));
}

// --- recorders ---

AudioEngine& Headless::audio() { return rt_->service<AudioEngine>(); }

HttpManualResponder& Headless::http() {
    HttpClient& client = rt_->service<HttpClient>();
    // Later calls find the responder installed by the first, so requests already waiting in it are
    // kept.
    if (auto* manual = dynamic_cast<HttpManualResponder*>(client.responder())) return *manual;
    auto manual = std::make_unique<HttpManualResponder>();
    // Taken before the move: ownership passes to the client, but the object stays where it is and
    // the reference remains valid while the client keeps it.
    HttpManualResponder& ref = *manual;
    client.setResponder(std::move(manual));
    return ref;
}

KeyValueStore& Headless::kv() { return rt_->service<KeyValueStore>(); }

}  // namespace eng::test
