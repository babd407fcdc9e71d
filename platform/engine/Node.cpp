/*
 * Keeps a tree of reference-counted nodes with their drawing order, transforms, look and running
 * state. Order and transforms are lazy: a change only leaves marks, and children(), the visit pass
 * or a transform query does the work. Opacity and colour are pushed down the tree at once.
 * insertChild and detachChild keep the tree's reference, the parent link and the ancestors' hook
 * counts in step. The hooks they run may change the tree, so the enter, exit and cleanup walks
 * hold the children first and check each one's parent again.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Actions.h"
#include "platform/engine/Dump.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scheduler.h"

namespace eng {
namespace {
// One counter for all nodes, raised on construction, on insertion and on a z change, so no two
// nodes share an arrival and siblings of equal z have a definite order.
uint64_t g_arrival = 0;

// The children as a walk found them, each held, so a hook that removes a
// sibling cannot free it under the walk.
// A few are held in place: most walks over the tree allocate nothing.
class HeldChildren {
public:
    explicit HeldChildren(const std::vector<Node*>& c) : size_(c.size()) {
        if (size_ > kInPlace) many_.assign(c.begin(), c.end());
        else std::copy(c.begin(), c.end(), few_);
        for (Node* n : *this) n->retain();
    }
    ~HeldChildren() {
        for (Node* n : *this) n->release();
    }
    // A copy would release children it never retained.
    HeldChildren(const HeldChildren&) = delete;
    HeldChildren& operator=(const HeldChildren&) = delete;
    Node* const* begin() const { return size_ > kInPlace ? many_.data() : few_; }
    Node* const* end() const { return begin() + size_; }

private:
    static constexpr size_t kInPlace = 16;
    size_t size_;
    Node* few_[kInPlace];
    std::vector<Node*> many_;
};
}  // namespace

// The upright box around the four mapped corners, so a turned rectangle gets its outer bounds:
// 10x20 at the origin turned 90 degrees counter-clockwise has corners (0,0), (0,10), (-20,0) and
// (-20,10), giving x -20, y 0, 20 wide and 10 high.
Rect Affine::applyRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                 apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Node::Node() { arrival_ = ++g_arrival; }

Node::~Node() {
    if (EventDispatcher* d = listened_ ? EventDispatcher::live() : nullptr) d->removeListenersOf(this);
    // Every child is let go of before any is released: a child's destructor
    // that takes a sibling off this node (an owner removing what it put
    // beside itself) then finds it detached, instead of erasing from the
    // list being walked.
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* c : children) {
        c->parent_ = nullptr;
        // A child retained elsewhere lives on as a root, and its cached world transform still
        // includes this node.
        c->invalidateWorld();
    }
    for (Node* c : children) c->release();
    // A node may go when no Runtime is current; then there is nothing to unregister from.
    if (Runtime* rt = Runtime::current()) {
        rt->actions().removeAll(this);
        rt->scheduler().unscheduleAllFor(this);
    }
}

// ---------- tree ----------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child) return;
    // Set before the insertion, so onEnter and onChildrenChanged can already find the child by its
    // tag.
    child->tag_ = tag;
    // Goes through the virtual two-argument form, so a class that overrides that one, as ListView
    // does, gets these additions too.
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ) {
    if (!child || child == this) return;
    if (child->parent_) {
        log("addChild: child already has a parent");
        return;
    }
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int z) {
    // The tree's own reference, given back by detachChild or by this node's destructor.
    child->retain();
    child->parent_ = this;
    child->invalidateWorld();
    child->localZ_ = z;
    child->arrival_ = ++g_arrival;
    // Appended after every child it does not sort before, the list stays
    // in drawing order and needs no sort.
    const Node* last = children_.empty() ? nullptr : children_.back();
    if (last && !reorderDirty_ && z < last->localZ_) {
        reorderDirty_ = true;
        // The children before the new one are still in order: with z values 0, 0, 5 and a new 2
        // the count is 3, and the sort has just the last child to place.
        sortedCount_ = children_.size();
    }
    // Room for a few at once: most nodes hold one to four.
    if (children_.capacity() == 0) children_.reserve(4);
    children_.push_back(child);
    // The child's count covers its whole subtree, so it is added in one go to this node and every
    // ancestor.
    addVisitHooks(child->visitHooks_);
    if (reorderDirty_ || child->visitPending_) markVisit();
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // Entered only once it is linked, ordered and has its displayed look, because onEnter may ask
    // for any of these.
    if (running_) child->onEnter();
    onChildrenChanged();
}

// Runs the exit and cleanup hooks while the child is still linked, then unlinks it. With erase
// false the caller has already emptied the list, as removeAllChildren does. Calling
// onChildrenChanged is left to the caller.
void Node::detachChild(Node* child, bool cleanup, bool erase) {
    // Keeps the child alive through its hooks and the release at the end, even if the tree held
    // the last reference.
    RefPtr<Node> hold(child);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Its own hook took it out already, and dropped the tree's reference.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    child->invalidateWorld();
    addVisitHooks(-child->visitHooks_);
    if (erase) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // Not found when removeAllChildren has swapped the list out and a hook removes a sibling.
        if (it != children_.end()) {
            // A child taken from the leading sorted run shortens it; one from behind it leaves the
            // count right.
            if (size_t(it - children_.begin()) < sortedCount_) --sortedCount_;
            children_.erase(it);
        }
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup, true);
    onChildrenChanged();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> old;
    // With the old list swapped out, children that hooks add meanwhile land in the fresh list and
    // survive the call.
    old.swap(children_);
    sortedCount_ = 0;
    HeldChildren held(old);
    for (Node* c : old) {
        // Skip a child a sibling's hook removed, or put back, meanwhile.
        if (c->parent_ != this || std::find(children_.begin(), children_.end(), c) != children_.end()) continue;
        detachChild(c, cleanup, false);
    }
    onChildrenChanged();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = childByTag(tag)) removeChild(c, cleanup);
}

void Node::sortChildren() const {
    if (!reorderDirty_) return;
    // Arrivals are unique, so the order is total and any sort gives the
    // same list: a few children added behind a sorted run are placed into
    // it one by one instead of sorting the whole list again.
    const auto before = [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    };
    const size_t sorted = std::min(sortedCount_, children_.size());
    if (sorted > 0 && children_.size() - sorted <= 8) {
        // upper_bound needs everything before it sorted, which each step keeps true. The rotate
        // moves the child into its place: z values 0, 0, 5, 2 become 0, 0, 2, 5.
        for (auto it = children_.begin() + long(sorted); it != children_.end(); ++it)
            std::rotate(std::upper_bound(children_.begin(), it, *it, before), it, it + 1);
    } else {
        std::stable_sort(children_.begin(), children_.end(), before);
    }
    reorderDirty_ = false;
    sortedCount_ = 0;
}

// Returns the live list, not a copy: adding or removing a child can invalidate iterators into it.
const std::vector<Node*>& Node::children() const {
    sortChildren();
    return children_;
}

// With duplicate tags the first in the stored order wins, and that is not the drawing order while
// a sort is pending.
Node* Node::childByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    // A new arrival puts the node behind siblings of the same z: of A, B, C at 0, moving A to 1
    // and back to 0 gives B, C, A.
    arrival_ = ++g_arrival;
    if (!parent_) return;
    parent_->reorderDirty_ = true;
    // The moved child may lie inside the leading run, so no part counts as sorted and the whole
    // list is sorted next time.
    parent_->sortedCount_ = 0;
    parent_->markVisit();
}

void Node::setVisible(bool v) {
    if (v && !visible_) {
        // Its marks stayed while it was hidden; its ancestors' were cleared.
        visitPending_ = true;
        // Starts at the parent because markVisit stops at a node already marked, as this one now
        // is.
        if (parent_) parent_->markVisit();
    }
    visible_ = v;
}

void Node::markVisit() {
    for (Node* n = this; n && !n->visitPending_; n = n->parent_) n->visitPending_ = true;
}

void Node::countVisitHook() { addVisitHooks(1); }

void Node::addVisitHooks(int n) {
    if (n == 0) return;
    for (Node* p = this; p; p = p->parent_) p->visitHooks_ += n;
}

bool Node::isAncestorOf(const Node* n) const {
    for (const Node* p = n ? n->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// ---------- geometry ----------

void Node::setPosition(const Vec2& p) {
    if (position_ == p) return;
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& a) {
    if (anchor_ == a) return;
    anchor_ = a;
    markTransformDirty();
}

void Node::setContentSize(const Size& s) {
    if (size_ == s) return;
    size_ = s;
    // The anchor is a fraction of the size, so a new size shifts the local transform as well.
    markTransformDirty();
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}
void Node::setScaleX(float s) { scaleX_ = s; markTransformDirty(); }
void Node::setScaleY(float s) { scaleY_ = s; markTransformDirty(); }
void Node::setRotation(float d) { rotationX_ = rotationY_ = d; markTransformDirty(); }
void Node::setRotationSkewY(float d) { rotationY_ = d; markTransformDirty(); }
void Node::setIgnoreAnchor(bool i) { ignoreAnchor_ = i; markTransformDirty(); }

void Node::invalidateWorld() {
    // A dirty node has only dirty nodes below it, so the walk can stop here. nodeToWorld keeps
    // this true by bringing the parent up to date before it marks a node clean.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Node* c : children_) c->invalidateWorld();
}

const Affine& Node::nodeToParent() const {
    if (!localDirty_) return local_;
    // Rotation is clockwise in degrees, as the engine's is.
    float rx = -rotationX_ * float(M_PI) / 180.f, ry = -rotationY_ * float(M_PI) / 180.f;
    float cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry);
    Affine t;
    // With equal rotations this is a plain turn and scale; different ones skew the axes.
    t.a = cy * scaleX_;
    t.b = sy * scaleX_;
    t.c = -sx * scaleY_;
    t.d = cx * scaleY_;
    Vec2 ap = ignoreAnchor_ ? Vec2() : Vec2(anchor_.x * size_.width, anchor_.y * size_.height);
    // Chosen so that the anchor point lands on position_. Size 100x50, anchor (0.5, 0.5), scale 2
    // and position (200, 100) give ap (50, 25), tx 100 and ty 50, so the node spans 100 to 300
    // across and 50 to 150 up.
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    local_ = t;
    localDirty_ = false;
    return local_;
}

const Affine& Node::nodeToWorld() const {
    if (!worldDirty_) return world_;
    world_ = parent_ ? parent_->nodeToWorld().concat(nodeToParent()) : nodeToParent();
    worldDirty_ = false;
    return world_;
}

Rect Node::boundingBox() const {
    return nodeToParent().applyRect(Rect(0, 0, size_.width, size_.height));
}

Rect Node::worldBoundingBox() const {
    return nodeToWorld().applyRect(Rect(0, 0, size_.width, size_.height));
}

// ---------- look ----------

void Node::setOpacity(uint8_t o) {
    realOpacity_ = o;
    // A parent that does not cascade counts as fully opaque, whatever its own opacity.
    uint8_t parentOp = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOp);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under 128 gives 16384 / 255 = 64.
    displayedOpacity_ = uint8_t(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* c : children_) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    cascadeOpacity_ = on;
    // Switching off hands the children 255, which brings back their own opacity.
    for (Node* c : children_) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& c) {
    realColor_ = c;
    Color3B parentCol = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentCol);
}

void Node::updateDisplayedColor(const Color3B& p) {
    displayedColor_ = Color3B(uint8_t(realColor_.r * p.r / 255), uint8_t(realColor_.g * p.g / 255),
                              uint8_t(realColor_.b * p.b / 255));
    if (cascadeColor_)
        for (Node* c : children_) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    for (Node* c : children_) c->updateDisplayedColor(on ? displayedColor_ : Color3B::WHITE);
}

// ---------- lifecycle ----------

void Node::onEnter() {
    // Set before the children are walked: a child added by a hook then enters through insertChild,
    // and the running_ test below keeps it from entering twice.
    running_ = true;
    if (EventDispatcher* d = listened_ ? EventDispatcher::live() : nullptr) d->resumeListenersOf(this);
    // Copy: a child's onEnter may change the list.
    HeldChildren kids(children());
    for (Node* c : kids) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    // Listeners are only paused here, and onEnter resumes them; the destructor removes them.
    if (EventDispatcher* d = listened_ ? EventDispatcher::live() : nullptr) d->pauseListenersOf(this);
    HeldChildren kids(children());
    for (Node* c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
}

// Drops the actions and schedules of the whole subtree. Listeners stay, so a node removed with
// cleanup and added again still has them.
void Node::cleanup() {
    if (Runtime* rt = Runtime::current()) {
        rt->actions().removeAll(this);
        rt->scheduler().unscheduleAllFor(this);
    }
    HeldChildren kids(children_);
    for (Node* c : kids)
        if (c->parent_ == this) c->cleanup();
}

// ---------- schedule ----------

void Node::scheduleUpdate(int priority) { Runtime::get().scheduler().scheduleUpdate(this, priority); }
void Node::unscheduleUpdate() { Runtime::get().scheduler().unscheduleUpdate(this); }
bool Node::isUpdateScheduled() const { return Runtime::get().scheduler().isUpdateScheduled(this); }
void Node::schedule(std::function<void(float)> fn, float interval, int repeat, float delay, const std::string& key) {
    // Registered under this node, which is how cleanup and the destructor find it again.
    Runtime::get().scheduler().schedule(this, std::move(fn), interval, repeat, delay, key);
}
void Node::unschedule(const std::string& key) { Runtime::get().scheduler().unschedule(this, key); }
void Node::unscheduleAll() { Runtime::get().scheduler().unscheduleAllFor(this); }

// ---------- actions ----------

Action* Node::runAction(Action* a) {
    if (!a) return nullptr;
    // Before onEnter the action waits, paused, for the node to run.
    Runtime::get().actions().add(a, this, false);
    return a;
}
void Node::stopAllActions() { Runtime::get().actions().removeAll(this); }
void Node::stopAction(Action* a) { Runtime::get().actions().remove(a); }
void Node::stopActionByTag(int tag) { Runtime::get().actions().removeByTag(tag, this); }
int Node::runningActionCount() const { return Runtime::get().actions().countFor(this); }

// ---------- visit ----------

void Node::visit() {
    if (!visible_) return;  // hidden subtrees cost nothing
    // Cleared first: whatever this pass marks below is reached next time.
    visitPending_ = false;
    onVisit();
    // children() does any pending sort here. The hook count covers whole subtrees, so a hook
    // several levels down is reached through unmarked parents.
    for (Node* c : children())
        if (c->visitPending_ || c->visitHooks_ > 0) c->visit();
}

// Gathers the chain upwards, then settles it in reverse, since an outer node may move the inner
// ones. n itself is not settled, and a null n does nothing.
void Node::settleAncestors(const Node* n) {
    std::vector<const Node*> chain;
    for (const Node* p = n ? n->parent() : nullptr; p; p = p->parent()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->settle();
}

// ---------- dump ----------

void Node::describe(Dump& d) const {
    if (localZ_ != 0) d.num("z", float(localZ_));
    Vec2 pos = position_;
    // position_ is in the parent's space, so the parent's transform takes it to the world, not
    // this node's own.
    if (d.options().world && parent_) pos = parent_->toWorld(position_);
    if (pos.x != 0 || pos.y != 0) d.pair("pos", pos.x, pos.y);
    if (!ignoreAnchor_ && anchor_ != defaultAnchor()) d.pair("anchor", anchor_.x, anchor_.y);
    if (size_ != defaultSize()) d.pair("size", size_.width, size_.height, 'x');
    if (scaleX_ != 1 || scaleY_ != 1) {
        if (scaleX_ == scaleY_) d.num("scale", scaleX_);
        else d.pair("scale", scaleX_, scaleY_);
    }
    if (rotationX_ != 0 || rotationY_ != 0) {
        if (rotationX_ == rotationY_) d.num("rot", rotationX_);
        else d.pair("rot", rotationX_, rotationY_);
    }
    if (!visible_) d.field("vis", "0");
    // The displayed value, so fading inherited from a parent shows up too.
    if (displayedOpacity_ != 255) d.num("op", displayedOpacity_);
    if (displayedColor_ != Color3B::WHITE)
        d.field("col", std::to_string(displayedColor_.r) + "," + std::to_string(displayedColor_.g) + "," +
                           std::to_string(displayedColor_.b));
}

// ---------- scene and layers ----------

bool Scene::init() {
    setContentSize(engine().visibleSize());
    return true;
}

bool Layer::init() {
    setIgnoreAnchor(true);
    setContentSize(engine().visibleSize());
    return true;
}

bool ColourLayer::initWithColor(const Color4B& c) {
    Size s = engine().visibleSize();
    return initWithColor(c, s.width, s.height);
}

bool ColourLayer::initWithColor(const Color4B& c, float w, float h) {
    if (!Layer::init()) return false;
    // Replaces the full visible size that Layer::init has just set.
    setContentSize(Size(w, h));
    setColor(Color3B(c.r, c.g, c.b));
    // The alpha goes into the node's opacity, as setColor takes only red, green and blue.
    setOpacity(c.a);
    return true;
}

void ColourLayer::describe(Dump& d) const { Layer::describe(d); }

}  // namespace eng
