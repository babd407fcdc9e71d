#include "platform/engine/EventDispatcher.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace eng {
namespace {

EventDispatcher* g_live = nullptr;

// A node's place in the drawing traversal: (z, arrival) of each node on the
// path below the scene, then (0, 0) for the node itself. Children sort by
// (z, arrival) and arrivals start at 1, so comparing these lists gives the
// drawing order, with negative-z children before their parent. The keys of
// one ordering share one list (a touch orders every listener in the scene:
// a list of its own for each cost more than the rest of the touch).
using DrawStep = std::pair<int, uint64_t>;

// Appends n's key to keys; false, with keys as before, when n is not in scene.
bool appendDrawKey(const Node* n, const Node* scene, std::vector<DrawStep>& keys) {
    const size_t begin = keys.size();
    keys.emplace_back(0, 0);
    const Node* p = n;
    for (; p->parent(); p = p->parent()) keys.emplace_back(p->localZOrder(), p->orderOfArrival());
    if (p != scene) {
        keys.resize(begin);
        return false;
    }
    // The (0, 0) of the node itself was pushed first and is now last.
    std::reverse(keys.begin() + std::ptrdiff_t(begin), keys.end());
    return true;
}

template <class F, class... A>
auto callCopy(const F& fn, A&&... args) {
    // A copy: the callback may replace or clear the listener's own function.
    F copy = fn;
    return copy(std::forward<A>(args)...);
}

}  // namespace

TouchListener* TouchListener::create() {
    auto* l = new TouchListener();
    l->autorelease();
    return l;
}

MultiTouchListener* MultiTouchListener::create() {
    auto* l = new MultiTouchListener();
    l->autorelease();
    return l;
}

KeyListener* KeyListener::create() {
    auto* l = new KeyListener();
    l->autorelease();
    return l;
}

EventDispatcher::EventDispatcher() {
    g_live = this;
    Runtime::get().addDumpMarker([this](const Node* n, std::string& out) { marker(n, out); });
}

EventDispatcher::~EventDispatcher() {
    if (g_live == this) g_live = nullptr;
    touches_.clear();
    for (auto& kv : listeners_) {
        kv.second->node_ = nullptr;
        kv.second->seq_ = 0;
    }
    byNode_.clear();
    listeners_.clear();
}

EventDispatcher* EventDispatcher::live() { return g_live; }

bool EventDispatcher::addListener(EventListener* l, Node* node) {
    if (!l || !node) {
        log("EventDispatcher: addListener without a %s", l ? "node" : "listener");
        return false;
    }
    if (l->node_) {
        log("EventDispatcher: listener already registered for a %s", typeName(l->node_).c_str());
        return false;
    }
    l->node_ = node;
    node->listened_ = true;
    l->seq_ = ++nextSeq_;
    l->paused_ = false;
    listeners_[l->seq_] = l;
    byNode_[node].push_back(l);
    return true;
}

void EventDispatcher::removeListener(EventListener* l) {
    if (!l || !l->node_) return;
    auto it = byNode_.find(l->node_);
    if (it != byNode_.end()) {
        auto& v = it->second;
        v.erase(std::remove(v.begin(), v.end(), l), v.end());
        if (v.empty()) byNode_.erase(it);
    }
    uint64_t seq = l->seq_;
    l->node_ = nullptr;
    l->seq_ = 0;
    // A dispatch under way holds its own reference, and skips it from now on.
    listeners_.erase(seq);
}

void EventDispatcher::removeListenersOf(Node* node) {
    auto it = byNode_.find(node);
    if (it == byNode_.end()) return;
    std::vector<EventListener*> ls = it->second;
    for (EventListener* l : ls) removeListener(l);
}

void EventDispatcher::pauseListenersOf(Node* node) {
    auto it = byNode_.find(node);
    if (it != byNode_.end())
        for (EventListener* l : it->second) l->paused_ = true;
}

void EventDispatcher::resumeListenersOf(Node* node) {
    auto it = byNode_.find(node);
    if (it != byNode_.end())
        for (EventListener* l : it->second) l->paused_ = false;
}

std::vector<EventListener*> EventDispatcher::listenersOf(const Node* node) const {
    auto it = byNode_.find(node);
    return it == byNode_.end() ? std::vector<EventListener*>() : it->second;
}

std::vector<EventDispatcher::Entry> EventDispatcher::ordered(EventListener::Kind kind) const {
    std::vector<Entry> out;
    Runtime* rt = Runtime::current();
    const Node* scene = rt ? rt->engine().runningScene() : nullptr;
    if (!scene) return out;
    std::vector<Keyed>& keyed = keyed_;
    std::vector<DrawStep>& keys = orderKeys_;
    keyed.clear();
    keys.clear();
    const Node* last = nullptr;
    for (auto& kv : listeners_) {
        EventListener* l = kv.second.get();
        // A node that is not running takes no event, and is in no running
        // scene: most listeners are of nodes kept off the scene.
        if (l->kind_ != kind || !l->node_ || !l->node_->isRunning()) continue;
        // A node's listeners often come one after another: the key is shared.
        if (l->node_ == last && !keyed.empty()) {
            keyed.push_back(Keyed{Entry{kv.second, kv.first}, keyed.back().begin, keyed.back().end});
            continue;
        }
        const size_t begin = keys.size();
        if (!appendDrawKey(l->node_, scene, keys)) continue;  // not in the running scene
        last = l->node_;
        keyed.push_back(Keyed{Entry{kv.second, kv.first}, begin, keys.size()});
    }
    // Reverse drawing order; listeners of one node stay in registration
    // order (their sequence numbers rise with it), so no stable sort's
    // buffer is needed.
    const auto before = [&](const Keyed& a, const Keyed& b) {
        const auto ak = keys.begin() + std::ptrdiff_t(a.begin), ae = keys.begin() + std::ptrdiff_t(a.end);
        const auto bk = keys.begin() + std::ptrdiff_t(b.begin), be = keys.begin() + std::ptrdiff_t(b.end);
        const auto [at, bt] = std::mismatch(ak, ae, bk, be);
        if (at == ae && bt == be) return a.e.seq < b.e.seq;  // one node's listeners
        if (at == ae) return false;                          // a is drawn first
        if (bt == be) return true;
        return *bt < *at;
    };
    std::sort(keyed.begin(), keyed.end(), before);
    out.reserve(keyed.size());
    for (auto& x : keyed) out.push_back(std::move(x.e));
    // The listeners are held by what is returned, not by the kept lists.
    keyed.clear();
    return out;
}

bool EventDispatcher::eligible(const Entry& e) {
    const EventListener* l = e.l.get();
    if (l->seq_ != e.seq || !l->enabled_ || l->paused_) return false;
    const Node* n = l->node_;
    return n && n->isRunning() && !n->isPaused();
}

void EventDispatcher::touchBegan(int id, const Vec2& pt) {
    if (touches_.count(id)) {
        log("EventDispatcher: touch %d is already down", id);
        return;
    }
    TouchState st;
    st.touch = RefPtr<Touch>(new Touch());
    st.touch->release();  // the state's reference is the only one
    Touch* t = st.touch.get();
    t->id_ = id;
    t->location_ = t->previous_ = t->start_ = pt;
    Event ev(Event::Type::Touch);
    bool swallowed = false;
    for (const Entry& e : ordered(EventListener::Kind::OneByOne)) {
        if (!eligible(e)) continue;
        auto* tl = static_cast<TouchListener*>(e.l.get());
        if (!tl->onTouchBegan) continue;
        Node* node = tl->node_;
        holdUntilFrameEnd(node);
        ev.target_ = node;
        bool claimed = callCopy(tl->onTouchBegan, t, &ev);
        // A listener removed inside its own call does not keep the touch.
        if (!claimed || tl->seq_ != e.seq) continue;
        st.claims.push_back(e);
        if (tl->isSwallowTouches()) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed) {
        std::vector<Touch*> ts{t};
        for (const Entry& e : ordered(EventListener::Kind::Multi)) {
            if (!eligible(e)) continue;
            auto* ml = static_cast<MultiTouchListener*>(e.l.get());
            Node* node = ml->node_;
            holdUntilFrameEnd(node);
            ev.target_ = node;
            if (ml->onTouchesBegan) callCopy(ml->onTouchesBegan, ts, &ev);
            if (ml->seq_ == e.seq) st.multis.push_back(e);
        }
    }
    touches_[id] = std::move(st);
}

void EventDispatcher::follow(TouchState& st, Phase phase) {
    Touch* t = st.touch.get();
    Event ev(Event::Type::Touch);
    bool stopped = false;
    for (const Entry& e : st.claims) {
        if (!eligible(e)) continue;
        auto* tl = static_cast<TouchListener*>(e.l.get());
        const auto& fn = phase == Phase::Moved ? tl->onTouchMoved
                         : phase == Phase::Ended ? tl->onTouchEnded
                                                 : tl->onTouchCancelled;
        Node* node = tl->node_;
        holdUntilFrameEnd(node);
        ev.target_ = node;
        if (fn) callCopy(fn, t, &ev);
        if (tl->isSwallowTouches()) {
            stopped = true;
            break;
        }
    }
    if (stopped) return;
    std::vector<Touch*> ts{t};
    for (const Entry& e : st.multis) {
        if (!eligible(e)) continue;
        auto* ml = static_cast<MultiTouchListener*>(e.l.get());
        const auto& fn = phase == Phase::Moved ? ml->onTouchesMoved
                         : phase == Phase::Ended ? ml->onTouchesEnded
                                                 : ml->onTouchesCancelled;
        Node* node = ml->node_;
        holdUntilFrameEnd(node);
        ev.target_ = node;
        if (fn) callCopy(fn, ts, &ev);
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& pt) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        log("EventDispatcher: move of touch %d, which is not down", id);
        return;
    }
    // A copy: a callback may end or begin touches.
    TouchState st = it->second;
    st.touch->previous_ = st.touch->location_;
    st.touch->location_ = pt;
    follow(st, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, const Vec2& pt) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        log("EventDispatcher: end of touch %d, which is not down", id);
        return;
    }
    TouchState st = std::move(it->second);
    touches_.erase(it);
    st.touch->previous_ = st.touch->location_;
    st.touch->location_ = pt;
    follow(st, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id, const Vec2& pt) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        log("EventDispatcher: cancel of touch %d, which is not down", id);
        return;
    }
    TouchState st = std::move(it->second);
    touches_.erase(it);
    st.touch->previous_ = st.touch->location_;
    st.touch->location_ = pt;
    follow(st, Phase::Cancelled);
}

void EventDispatcher::key(int code, bool pressed) {
    Event ev(Event::Type::Key);
    for (const Entry& e : ordered(EventListener::Kind::Key)) {
        if (!eligible(e)) continue;
        auto* kl = static_cast<KeyListener*>(e.l.get());
        const auto& fn = pressed ? kl->onKeyPressed : kl->onKeyReleased;
        if (!fn) continue;
        Node* node = kl->node_;
        holdUntilFrameEnd(node);
        ev.target_ = node;
        callCopy(fn, code, &ev);
    }
}

void EventDispatcher::keyPressed(int code) { key(code, true); }
void EventDispatcher::keyReleased(int code) { key(code, false); }

EventDispatcher::Target EventDispatcher::topTouchTarget(const Vec2& pt) const {
    for (const Entry& e : ordered(EventListener::Kind::OneByOne)) {
        if (!eligible(e)) continue;
        auto* tl = static_cast<TouchListener*>(e.l.get());
        if (!tl->onTouchBegan) continue;
        if (tl->claimTest && !tl->claimTest(pt)) continue;
        return Target{tl->node_, tl, tl->isSwallowTouches()};
    }
    for (const Entry& e : ordered(EventListener::Kind::Multi))
        if (eligible(e)) return Target{e.l->node_, e.l.get(), false};
    return Target{};
}

void EventDispatcher::marker(const Node* n, std::string& out) const {
    auto it = byNode_.find(n);
    if (it == byNode_.end()) return;
    std::vector<std::string> kinds;
    for (const EventListener* l : it->second) {
        std::string k;
        switch (l->kind_) {
            case EventListener::Kind::OneByOne:
                k = static_cast<const TouchListener*>(l)->isSwallowTouches() ? "1by1/swallow" : "1by1";
                break;
            case EventListener::Kind::Multi: k = "multi"; break;
            case EventListener::Kind::Key: k = "key"; break;
        }
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
    }
    out += " touch=";
    for (size_t i = 0; i < kinds.size(); ++i) out += (i ? "," : "") + kinds[i];
}

}  // namespace eng
