/*
 * Builds the engine's state in a fixed order and takes it down in stages, draining the autorelease
 * pool between them so that objects freed late still find a runtime. While a runtime lives,
 * current_ points at it, and new objects link themselves into its registry. What is still linked
 * after shutdown is what the leak report counts. Logging and asset notes also gather here.
 */
#include "platform/engine/Runtime.h"

#include <cxxabi.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "platform/engine/Actions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scheduler.h"

namespace eng {

Runtime* Runtime::current_ = nullptr;

void AutoreleasePool::drain() {
    // Releasing can autorelease more (destructors drop children); loop until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // The two members trade buffers: objects_ takes over the empty spare one, so objects
        // autoreleased during the loop land there and not in the batch being walked. Afterwards
        // the cleared batch becomes the spare.
        batch.swap(releasing_);
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
        batch.clear();
        batch.swap(releasing_);
    }
}

ObjectRegistry::~ObjectRegistry() {
    for (Ref* r = head_; r;) {
        Ref* next = r->nextLive_;
        // Clearing the link keeps the destructor of an object that outlives the registry from
        // unlinking itself from freed memory.
        r->registry_ = nullptr;
        r->prevLive_ = r->nextLive_ = nullptr;
        r = next;
    }
}

void ObjectRegistry::add(Ref* r) {
    if (!r || r->registry_) return;
    r->registry_ = this;
    r->prevLive_ = nullptr;
    r->nextLive_ = head_;
    if (head_) head_->prevLive_ = r;
    head_ = r;
    ++size_;
}

void ObjectRegistry::remove(Ref* r) {
    if (!r || r->registry_ != this) return;
    if (r->prevLive_) r->prevLive_->nextLive_ = r->nextLive_;
    else head_ = r->nextLive_;
    if (r->nextLive_) r->nextLive_->prevLive_ = r->prevLive_;
    r->registry_ = nullptr;
    r->prevLive_ = r->nextLive_ = nullptr;
    --size_;
}

std::map<std::string, int> ObjectRegistry::countsByType() const {
    std::map<std::string, int> m;
    for (const Ref* r = head_; r; r = r->nextLive_) ++m[typeName(r)];
    return m;
}

std::string typeName(const Ref* r) {
    const char* mangled = typeid(*r).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? d : mangled;
    std::free(d);
    // Dumps show the class, not its namespace.
    size_t p = s.rfind("::");
    // A name such as eng::Sprite becomes Sprite. Template names stay whole, since the last "::"
    // may lie inside an argument.
    if (p != std::string::npos && s.find('<') == std::string::npos) s = s.substr(p + 2);
    return s;
}

Runtime::Runtime(RuntimeConfig cfg) : cfg_(std::move(cfg)), random_(cfg_.randomSeed) {
    if (current_) {
        std::fprintf(stderr, "engine: a second runtime while one is live\n");
        std::abort();
    }
    auto ps = std::make_unique<plat::State>();
    ps->phoneLanguage = cfg_.phoneLanguage;
    ps->settings = cfg_.settings;
    prevPlat_ = plat::install(std::move(ps));
    if (cfg_.virtualClock) plat::useVirtualClock(cfg_.epochMs);
    // Set before the three parts below are made, so that code running in their constructors can
    // already reach the runtime.
    current_ = this;
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    engine_ = std::make_unique<Engine>();
}

Runtime& Runtime::get() {
    if (!current_) {
        std::fprintf(stderr, "engine: no runtime\n");
        std::abort();
    }
    return *current_;
}

void Runtime::setFrame(uint64_t f) {
    frame_ = f;
    plat::state().frame = f;
}

void Runtime::log(const std::string& text) {
    EngineLogEntry e{frame_, text};
    if (engineLogSink_) engineLogSink_(e);
    // The sink gets every entry; only the stored list stops growing, at 200000 entries.
    if (engineLog_.size() < 200000) engineLog_.push_back(std::move(e));
}

void Runtime::noteMissingAsset(const std::string& what) {
    if (missingSeen_.insert(what).second) missing_.push_back(what);
}

const std::string* Runtime::noteMissingAsset(const std::string& kind, const std::string& name) {
    // The key is built in a member string to reuse its buffer. It has the form "kind name" and
    // shares missingSeen_ with the other overload, so either one suppresses a repeat of the other.
    // The returned pointer refers into missing_ and may dangle once another entry is added.
    missingKey_.assign(kind).append(1, ' ').append(name);
    if (missingSeen_.count(missingKey_)) return nullptr;
    missingSeen_.insert(missingKey_);
    missing_.push_back(missingKey_);
    return &missing_.back();
}

void Runtime::noteRefusedAsset(const std::string& what) {
    for (auto& m : refused_)
        if (m == what) return;
    refused_.push_back(what);
}

void Runtime::runFrameHooks(float dt) {
    for (size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i](dt);
}

namespace {
// Service slots handed out so far (constant-initialised, so a service asked
// for during static start-up still gets its own).
size_t serviceSlotsTaken = 0;
}  // namespace

size_t Runtime::takeServiceSlot() { return serviceSlotsTaken++; }

std::map<std::string, int> Runtime::shutdown() {
    // A second call, such as the destructor's after an explicit shutdown, only counts again.
    if (shutDown_) return objects_.countsByType();
    shutDown_ = true;
    engine_->shutdownScene();
    pool_.drain();
    actions_->clear();
    scheduler_->clear();
    pool_.drain();
    frameHooks_.clear();
    markers_.clear();
    while (!serviceOrder_.empty()) {
        serviceOrder_.pop_back();
        // Draining after each service frees what it autoreleased while the services made before it
        // still exist.
        pool_.drain();
    }
    slots_.clear();
    // Swept a second time for actions and callbacks added while services were being destroyed.
    actions_->clear();
    scheduler_->clear();
    pool_.drain();
    return objects_.countsByType();
}

Runtime::~Runtime() {
    // Runs while current_ is still set, because autorelease aborts without a runtime.
    shutdown();
    engine_.reset();
    actions_.reset();
    scheduler_.reset();
    current_ = nullptr;
    plat::install(std::move(prevPlat_));
}

void log(const char* fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    // Text beyond 2047 bytes is cut off.
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n < 0) buf[0] = 0;
    if (Runtime* rt = Runtime::current()) rt->log(buf);
    else std::fprintf(stderr, "%s\n", buf);
}

void releaseAtFrameEnd(Node* node) {
    if (!node) return;
    // Held first, since leaving the parent may drop the last other reference.
    holdUntilFrameEnd(node);
    node->removeFromParent(true);
}

}  // namespace eng
