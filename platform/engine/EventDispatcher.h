// Touch and key listeners and their dispatch. Listeners belong to a node and
// are asked in the reverse of the drawing order, recomputed at each dispatch;
// one-by-one listeners come before multi-touch ones, and a swallowing
// one-by-one claimant hides the touch from everyone below it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Touch.h"
#include "platform/engine/Types.h"

namespace eng {

class Node;

struct KeyCode {
    static constexpr int BACK = 6;
};

class EventListener : public Ref {
public:
    enum class Kind { OneByOne, Multi, Key };
    Kind kind() const { return kind_; }
    // The node it is registered for, or null.
    Node* node() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }

protected:
    explicit EventListener(Kind k) : kind_(k) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    Node* node_ = nullptr;  // listeners do not retain their node
    uint64_t seq_ = 0;      // registration number; 0 when not registered
    bool enabled_ = true;
    bool paused_ = false;
};

// One touch at a time: began returns whether the listener claims it.
class TouchListener : public EventListener {
public:
    static TouchListener* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved, onTouchEnded, onTouchCancelled;
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    // Whether began would claim at a world point, asked by queries that must
    // call no listener (widgets set it; unset means "would claim").
    std::function<bool(const Vec2&)> claimTest;

private:
    TouchListener() : EventListener(Kind::OneByOne) {}
    bool swallow_ = false;
};

// All touches at once (the joystick).
class MultiTouchListener : public EventListener {
public:
    static MultiTouchListener* create();
    using Fn = std::function<void(const std::vector<Touch*>&, Event*)>;
    Fn onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;

private:
    MultiTouchListener() : EventListener(Kind::Multi) {}
};

class KeyListener : public EventListener {
public:
    static KeyListener* create();
    std::function<void(int keyCode, Event*)> onKeyPressed, onKeyReleased;

private:
    KeyListener() : EventListener(Kind::Key) {}
};

class EventDispatcher : public Service {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    // The dispatcher of the live runtime, or null when none was made (nodes
    // reach it from their destructors, which may run during shutdown).
    static EventDispatcher* live();

    // In the node's scene-graph order. False (and a log line) for a null
    // listener or node, or a listener already registered.
    bool addListener(EventListener* l, Node* node);
    void removeListener(EventListener* l);
    void removeListenersOf(Node* node);
    void pauseListenersOf(Node* node);
    void resumeListenersOf(Node* node);
    std::vector<EventListener*> listenersOf(const Node* node) const;

    // Input, in design points. A touch id already down, or one that is not
    // down, is logged and ignored.
    void touchBegan(int id, const Vec2& pt);
    void touchMoved(int id, const Vec2& pt);
    void touchEnded(int id, const Vec2& pt);
    void touchCancelled(int id, const Vec2& pt);
    bool isTouchDown(int id) const { return touches_.count(id) > 0; }
    // Every running key listener, never swallowed.
    void keyPressed(int code);
    void keyReleased(int code);

    // The first listener in dispatch order that passes the engine's own
    // checks at pt; calls no listener.
    struct Target {
        Node* node = nullptr;
        EventListener* listener = nullptr;
        bool swallows = false;
    };
    Target topTouchTarget(const Vec2& pt) const;

private:
    struct Entry {
        RefPtr<EventListener> l;
        uint64_t seq;
    };
    struct TouchState {
        RefPtr<Touch> touch;
        std::vector<Entry> claims;  // one-by-one claimants, in priority order
        std::vector<Entry> multis;  // multi-touch listeners that saw it begin
    };
    enum class Phase { Moved, Ended, Cancelled };

    std::vector<Entry> ordered(EventListener::Kind kind) const;
    static bool eligible(const Entry& e);
    void follow(TouchState& st, Phase phase);
    void key(int code, bool pressed);
    void marker(const Node* n, std::string& out) const;

    std::map<uint64_t, RefPtr<EventListener>> listeners_;  // by registration
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    // What ordered() sorts, kept between calls so a touch makes no lists of
    // its own: each entry with its drawing key's place in orderKeys_.
    struct Keyed {
        Entry e;
        size_t begin, end;
    };
    mutable std::vector<Keyed> keyed_;
    mutable std::vector<std::pair<int, uint64_t>> orderKeys_;
    std::map<int, TouchState> touches_;
    uint64_t nextSeq_ = 0;
};

// The live runtime's dispatcher (made on first use).
inline EventDispatcher& dispatcher() { return Runtime::get().service<EventDispatcher>(); }

}  // namespace eng
