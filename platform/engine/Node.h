// The scene graph: nodes with z-order, geometry, look and lifecycle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace eng {

class Action;
class Dump;

class Node : public Ref {
public:
    Node();
    ~Node() override;

    virtual bool init() { return true; }

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // Children in drawing order: local z, then arrival.
    const std::vector<Node*>& children() const;
    size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;
    Node* parent() const { return parent_; }
    virtual void setLocalZOrder(int z);
    int localZOrder() const { return localZ_; }
    uint64_t orderOfArrival() const { return arrival_; }
    bool isAncestorOf(const Node* n) const;

    // --- identity ---
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& name() const { return name_; }

    // --- geometry ---
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& position() const { return position_; }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& anchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& s);
    const Size& contentSize() const { return size_; }
    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float rotation() const { return rotationX_; }
    virtual void setRotationSkewY(float degrees);
    float rotationSkewY() const { return rotationY_; }
    void setIgnoreAnchor(bool ignore);
    bool ignoresAnchor() const { return ignoreAnchor_; }

    // --- look ---
    virtual void setVisible(bool v);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o);
    uint8_t opacity() const { return realOpacity_; }
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& c);
    const Color3B& color() const { return realColor_; }
    const Color3B& displayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool cascadeOpacity() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool cascadeColor() const { return cascadeColor_; }

    // --- space ---
    const Affine& nodeToParent() const;
    const Affine& nodeToWorld() const;
    Affine worldToNode() const { return nodeToWorld().inverse(); }
    Vec2 toLocal(const Vec2& world) const { return worldToNode().apply(world); }
    Vec2 toWorld(const Vec2& local) const { return nodeToWorld().apply(local); }
    // In the parent's space.
    virtual Rect boundingBox() const;
    // In world space.
    virtual Rect worldBoundingBox() const;

    // --- lifecycle ---
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    virtual void update(float dt) {}
    bool isRunning() const { return running_; }
    // Paused nodes get no actions, schedules or touches.
    void setPausedByEngine(bool p) { paused_ = p; }
    bool isPaused() const { return paused_; }

    // --- schedule ---
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    // repeat: further runs after the first (-1 for ever); delay before the first.
    void schedule(std::function<void(float)> fn, float interval, int repeat, float delay, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key) {
        schedule(std::move(fn), interval, -1, 0, key);
    }
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
        schedule(std::move(fn), 0, 0, delay, key);
    }
    void unschedule(const std::string& key);
    void unscheduleAll();

    // --- actions ---
    Action* runAction(Action* a);
    void stopAllActions();
    void stopAction(Action* a);
    void stopActionByTag(int tag);
    int runningActionCount() const;

    // --- visit pass (drawing order, parallax, lazy layouts) ---
    // Goes down only to the visible nodes with something to do: a node
    // kind with a visit hook, or children to put back in drawing order.
    // Transforms are computed when asked for, not in the pass, so nodes
    // that stand still or only move cost the pass nothing.
    void visit();
    // Called for each visible node in the visit pass, before its children;
    // a kind that overrides it calls countVisitHook() in its constructor.
    virtual void onVisit() {}
    // Brings what this node places lazily (parallax children, list rows) up
    // to date now. Hit tests and queries settle a node's ancestors, top first,
    // so a point is hit where the next visit would draw it.
    virtual void settle() const {}
    // Settles every ancestor of n, from the top down.
    static void settleAncestors(const Node* n);

    // --- test hooks ---
    virtual void describe(Dump& d) const;
    // Text shown by this node, for the harness's text queries.
    virtual const std::string* shownText() const { return nullptr; }
    // The anchor a node of this kind starts with (dumps print differences).
    virtual Vec2 defaultAnchor() const { return Vec2(0, 0); }
    // The size a node of this kind has on its own (a sprite: its frame's).
    virtual Size defaultSize() const { return Size(); }

protected:
    // The local transform changed: it and every world transform below it
    // are recomputed when next asked for.
    void markTransformDirty() {
        localDirty_ = true;
        invalidateWorld();
    }
    // This node runs onVisit in every visit pass it is reached by.
    void countVisitHook();
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);
    virtual void onChildrenChanged() {}

    Vec2 position_;
    Vec2 anchor_;
    Size size_;

private:
    friend class ActionManager;
    friend class EventDispatcher;
    void sortChildren() const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup, bool erase);
    void invalidateWorld();
    // This node and its ancestors up to the first already marked are
    // reached by the next visit pass.
    void markVisit();
    void addVisitHooks(int n);

    Node* parent_ = nullptr;
    // Something here needs the visit pass (a new or reordered child);
    // cleared when the pass reaches the node. A hidden node keeps its mark,
    // and showing it marks its ancestors again.
    mutable bool visitPending_ = true;
    // Nodes with a visit hook in this subtree, this one included.
    int visitHooks_ = 0;
    // The action manager's slots of this node's actions, in order of
    // addition: a node with none (most of them) costs nothing on cleanup.
    std::vector<uint32_t> actionSlots_;
    mutable std::vector<Node*> children_;
    mutable bool reorderDirty_ = false;
    // While reorderDirty_: the leading children still in drawing order.
    mutable size_t sortedCount_ = 0;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = -1;
    std::string name_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    bool running_ = false;
    bool paused_ = false;
    // A listener was added for it once: only such a node is looked up in
    // the dispatcher as it enters, leaves or goes (hit numbers come and go
    // by the hundred).
    bool listened_ = false;

    // Lazy transforms, each kept until it is marked dirty. A node whose
    // world transform is clean has clean ancestors, so marking stops at the
    // first node already dirty and a query walks up only through dirty ones.
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable Affine local_;
    mutable Affine world_;
};

// The root of a running graph, the size of the visible area.
class Scene : public Node {
public:
    bool init() override;
};

// A full-screen node that ignores its anchor and can take touches and keys.
class TouchListener;
class Touch;
class Event;
class Layer : public Node {
public:
    bool init() override;
    virtual bool onTouchBegan(Touch* t, Event* e) { return false; }
    virtual void onTouchMoved(Touch* t, Event* e) {}
    virtual void onTouchEnded(Touch* t, Event* e) {}
    virtual void onTouchCancelled(Touch* t, Event* e) {}
    virtual void onKeyPressed(int keyCode, Event* e) {}
    virtual void onKeyReleased(int keyCode, Event* e) {}

protected:
    TouchListener* touchListener = nullptr;
};

class ColourLayer : public Layer {
public:
    bool init() override { return initWithColor(Color4B(0, 0, 0, 0)); }
    virtual bool initWithColor(const Color4B& c);
    virtual bool initWithColor(const Color4B& c, float w, float h);
    void describe(Dump& d) const override;
};

}  // namespace eng
