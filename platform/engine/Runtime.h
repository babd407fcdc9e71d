// The one object that owns all engine state. The harness (or the host) makes
// it; a second live runtime is an error.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/app/Platform.h"
#include "platform/engine/Core.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace eng {

class Ref;
class Node;
class Scheduler;
class ActionManager;
class Engine;

enum class AssetPolicy { Lenient, Strict };

struct RuntimeConfig {
    Size frameSize{1920, 1080};
    int64_t epochMs = 1767225600000LL;  // 2026-01-01 00:00:00 UTC
    bool virtualClock = true;
    std::string assetRoot;       // folder of the app's assets
    std::string writablePath;    // must be a real directory; "" makes a fresh one
    std::string phoneLanguage = "en";
    AssetPolicy assets = AssetPolicy::Lenient;
    uint32_t randomSeed = 5489;
    bool eagerDrain = false;     // drain after every injected event
    std::map<std::string, std::string> settings;  // settings of the run, see plat::setting
};

class AutoreleasePool {
public:
    void add(Ref* r) { objects_.push_back(r); }
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    // Room for the next batch: a busy frame's pool grows once, not every frame.
    std::vector<Ref*> releasing_;
};

// Live engine objects, counted by dynamic type for leak reports. An object
// is unlinked by its own destructor from the registry it joined; one that
// outlives the registry is let go of when the registry ends.
class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();
    void add(Ref* r);
    void remove(Ref* r);
    size_t size() const { return size_; }
    std::map<std::string, int> countsByType() const;

private:
    Ref* head_ = nullptr;
    size_t size_ = 0;
};

// Base of the engine's services, made on first use and destroyed in reverse
// order of creation when the runtime ends.
class Service {
public:
    virtual ~Service() = default;
};

struct EngineLogEntry {
    uint64_t frame;
    std::string text;
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig cfg = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current() { return current_; }
    static Runtime& get();

    const RuntimeConfig& config() const { return cfg_; }
    RuntimeConfig& mutableConfig() { return cfg_; }

    AutoreleasePool& pool() { return pool_; }
    ObjectRegistry& objects() { return objects_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    Engine& engine() { return *engine_; }

    template <class T>
    T& service() {
        const size_t slot = serviceSlot<T>();
        if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot]);
        T* s = new T();
        if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
        slots_[slot] = s;
        serviceOrder_.emplace_back(s);
        return *s;
    }
    template <class T>
    T* findService() {
        const size_t slot = serviceSlot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    uint64_t frame() const { return frame_; }
    void setFrame(uint64_t f);

    // The engine's own log (distinct from the phone log).
    void log(const std::string& text);
    const std::vector<EngineLogEntry>& engineLog() const { return engineLog_; }
    void clearEngineLog() { engineLog_.clear(); }
    void setEngineLogSink(std::function<void(const EngineLogEntry&)> s) { engineLogSink_ = std::move(s); }

    std::mt19937& random() { return random_; }

    // Assets substituted in lenient mode, listed for the report at exit.
    void noteMissingAsset(const std::string& what);
    // The same for "kind name": the entry when it is new, else null. Asked
    // for every label in a missing font and every missing frame, so a known
    // one is found without making a string or walking the list.
    const std::string* noteMissingAsset(const std::string& kind, const std::string& name);
    const std::vector<std::string>& missingAssets() const { return missing_; }
    // Assets a strict run found missing and refused, once each: a host
    // that promised strictness fails the run on them.
    void noteRefusedAsset(const std::string& what);
    const std::vector<std::string>& refusedAssets() const { return refused_; }

    // Hooks that extend the frame: run after the main-thread queue, before the visit.
    void addFrameHook(std::function<void(float)> hook) { frameHooks_.push_back(std::move(hook)); }
    void runFrameHooks(float dt);

    // Dump markers provided by services (e.g. touch listeners of a node).
    using MarkerFn = std::function<void(const Node*, std::string& out)>;
    void addDumpMarker(MarkerFn fn) { markers_.push_back(std::move(fn)); }
    const std::vector<MarkerFn>& dumpMarkers() const { return markers_; }

    // Tears the scene graph and services down and reports what is still alive.
    std::map<std::string, int> shutdown();

private:
    static Runtime* current_;
    RuntimeConfig cfg_;
    std::unique_ptr<plat::State> prevPlat_;
    AutoreleasePool pool_;
    ObjectRegistry objects_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<Engine> engine_;
    // A service type's place in slots_: fixed once for the process, the same
    // in every runtime. Looked up on every label and sprite made, where a map
    // keyed by type compared the types' names.
    static size_t takeServiceSlot();
    template <class T>
    static size_t serviceSlot() {
        static const size_t slot = takeServiceSlot();
        return slot;
    }
    std::vector<Service*> slots_;
    std::vector<std::unique_ptr<Service>> serviceOrder_;
    uint64_t frame_ = 0;
    std::vector<EngineLogEntry> engineLog_;
    std::function<void(const EngineLogEntry&)> engineLogSink_;
    std::mt19937 random_;
    std::vector<std::string> missing_;
    std::unordered_set<std::string> missingSeen_;
    std::string missingKey_;
    std::vector<std::string> refused_;
    std::vector<std::function<void(float)>> frameHooks_;
    std::vector<MarkerFn> markers_;
    bool shutDown_ = false;
};

// Demangled dynamic type name, as dumps and leak reports print it.
std::string typeName(const Ref* r);

}  // namespace eng
