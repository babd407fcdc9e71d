/*
 * Sends touches and keys through a Headless run and compares the order of the listener calls with
 * an expected text. The fixture's listeners append entries such as "A:began" to one shared list,
 * which the tests join with spaces or filter by phase and clear between rounds. One-by-one touch
 * listeners are asked first, from the topmost node down: a claim brings a listener the later
 * phases, and a claim that swallows keeps the touch from whatever comes after it, multi-touch
 * listeners included. Further tests change listeners and nodes between or during dispatches, or
 * free the node whose handler is running.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/BareScene.h"
#include "tests/support/LogLines.h"

using namespace eng;
using eng::test::Headless;
using eng::test::engineLogCount;
using eng::test::Match;

namespace {

// An empty list gives an empty string, which is how the tests say that nobody was called.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

// The names of the calls of one phase, in order.
std::string namesOf(const std::vector<std::string>& calls, const std::string& phase) {
    // Keeps the entries that end in a colon and the phase, and cuts that ending off: "A1:began"
    // has 8 characters, less 5 for the phase and 1 for the colon, which leaves "A1". The match is
    // exact, so the multi-touch entry "stick:began1" does not count as "began".
    std::vector<std::string> out;
    for (auto& c : calls)
        if (c.size() > phase.size() && c.compare(c.size() - phase.size() - 1, std::string::npos, ":" + phase) == 0)
            out.push_back(c.substr(0, c.size() - phase.size() - 1));
    return joined(out);
}

struct Input : ::testing::Test {
    Headless h;
    // Needs h, so it has to stay declared after it.
    Scene* scene = test::startBareScene(h);
    std::vector<std::string> calls;

    // How a test listener reacts to a touch. With the defaults it is asked at the beginning,
    // declines, and hears nothing more of that touch.
    struct Says {
        bool claims = false;
        bool swallows = false;
    };

    // Registers a recording one-by-one listener for n. The handler copies says, so its claim is
    // fixed here, while swallowing is a property of the listener that a test can still change
    // through the returned pointer.
    TouchListener* listen(Node* n, const std::string& name, Says says) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(says.swallows);
        l->onTouchBegan = [this, name, says](Touch*, Event* e) {
            calls.push_back(name + ":began");
            return says.claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ":cancelled"); };
        EXPECT_TRUE(dispatcher().addListener(l, n));
        return l;
    }

    // Like listen, but for all touches of a phase together: each entry ends in the number of
    // touches passed, so one finger going down gives "stick:began1".
    MultiTouchListener* listenMulti(Node* n, const std::string& name) {
        auto* l = MultiTouchListener::create();
        // Makes one handler per phase. Keeping what as a bare pointer is enough, because it points
        // to string literals.
        auto rec = [this, name](const char* what) {
            return [this, name, what](const std::vector<Touch*>& ts, Event*) {
                calls.push_back(name + ":" + what + std::to_string(ts.size()));
            };
        };
        l->onTouchesBegan = rec("began");
        l->onTouchesMoved = rec("moved");
        l->onTouchesEnded = rec("ended");
        l->onTouchesCancelled = rec("cancelled");
        dispatcher().addListener(l, n);
        return l;
    }

    // The frame is registered first so that the button has an image of 100 by 50 to be hit on. The
    // handler keeps events by reference, so no touch may reach the button once that vector is
    // gone.
    ui::Button* button(Node* parent, const Vec2& pos, std::vector<std::string>& events, const std::string& name) {
        SpriteFrameCache::get().addFrame("b.png", Size(100, 50));
        auto* b = ui::Button::create("b.png", "", "", ui::TextureType::FRAME);
        b->setPosition(pos);
        b->onTouch([&events, name](Ref*, ui::TouchEventType t) {
            // Indexed by the enum's value, so this order has to follow ui::TouchEventType.
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            events.push_back(name + ":" + names[int(t)]);
        });
        parent->addChild(b);
        return b;
    }
};

// In the fourth row B declines, A2 claims without swallowing, and A claims and swallows. A1, scene
// and C are therefore never asked, and the end of the touch goes to A2 and A alone.
TEST_F(Input, OneByOneListenersGoInReverseDrawingOrderUntilASwallowingClaim) {
    // Drawing order: C(-3), scene, A1(-1 under A), A, A2(1 under A), B(5).
    struct Case {
        const char* what;
        // Nodes not named here still listen, with the default Says.
        std::map<std::string, Says> says;
        const char* began;
        const char* ended;
    } cases[] = {
        {"nobody claims", {}, "B A2 A A1 scene C", ""},
        {"top swallows", {{"B", {true, true}}}, "B", "B"},
        {"parent swallows after its positive child", {{"A", {true, true}}}, "B A2 A", "A"},
        {"claim without swallow lets the touch go on",
         {{"A2", {true, false}}, {"A", {true, true}}},
         "B A2 A",
         "A2 A"},
        {"negative-z child comes after its parent", {{"A1", {true, true}}}, "B A2 A A1", "A1"},
        {"everyone claims, none swallows",
         {{"B", {true, false}}, {"C", {true, false}}, {"scene", {true, false}}},
         "B A2 A A1 scene C",
         "B scene C"},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        Node* A = create<Node>();
        Node* A1 = create<Node>();
        Node* A2 = create<Node>();
        Node* B = create<Node>();
        Node* C = create<Node>();
        // The scene's children are added as A, C, B with z 0, -3, 5, and A2 goes in before A1, so
        // the expected order can come only from z and not from the order of adding.
        scene->addChild(A, 0);
        A->addChild(A2, 1);
        A->addChild(A1, -1);
        scene->addChild(C, -3);
        scene->addChild(B, 5);
        std::map<std::string, Node*> nodes{{"A", A}, {"A1", A1}, {"A2", A2}, {"B", B}, {"C", C}, {"scene", scene}};
        std::vector<TouchListener*> made;
        // The map goes through the names alphabetically, so the order of registration differs from
        // the expected order too.
        for (auto& [name, n] : nodes) {
            auto it = c.says.find(name);
            made.push_back(listen(n, name, it == c.says.end() ? Says{} : it->second));
        }
        calls.clear();
        h.touchDown(1, Vec2(10, 10));
        h.touchUp(1, Vec2(10, 10));
        EXPECT_EQ(namesOf(calls, "began"), c.began) << c.what;
        EXPECT_EQ(namesOf(calls, "ended"), c.ended) << c.what;
        // The scene outlives the round, so its listener must be taken off by hand, or the next
        // round would record "scene" twice.
        for (auto* l : made) dispatcher().removeListener(l);
    }
}

// On one node the earlier listener goes first, so a1 comes before a2 although b was registered
// between them. Giving b a z of 0 puts it below a, whose z is 1, and moves it from first to last.
TEST_F(Input, OrderFollowsZChangesAndRegistrationWithinANode) {
    Node* a = create<Node>();
    Node* b = create<Node>();
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    listen(a, "a1", {});
    listen(b, "b", {});
    listen(a, "a2", {});
    h.tap(Vec2(0, 0));
    EXPECT_EQ(joined(calls), "b:began a1:began a2:began");
    calls.clear();
    b->setLocalZOrder(0);  // the order is recomputed at the next touch
    h.tap(Vec2(0, 0));
    EXPECT_EQ(joined(calls), "a1:began a2:began b:began");
}

// A listener set on a node directly is asked whether or not the node is visible, while a button
// checks its own visibility. In the last row the layer lets the touch go on, so the button's
// silence comes from its being hidden.
TEST_F(Input, HiddenLayersStillClaimButHiddenWidgetsDoNot) {
    struct Case {
        const char* what;
        bool layerVisible, layerSwallows, buttonVisible;
        const char* buttonSees;
    } cases[] = {
        {"hidden swallowing layer takes the tap", false, true, true, ""},
        {"visible swallowing layer takes the tap", true, true, true, ""},
        {"hidden layer that does not swallow", false, false, true, "btn:BEGAN btn:ENDED"},
        {"hidden button under a layer that does not swallow", true, false, false, ""},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        std::vector<std::string> events;
        Layer* panel = create<Layer>();
        scene->addChild(panel, 10);
        panel->setVisible(c.layerVisible);
        // The layer claims in each row and only its swallowing varies, so its own entries are the
        // same throughout.
        listen(panel, "layer", {true, c.layerSwallows});
        ui::Button* b = button(scene, Vec2(640, 360), events, "btn");
        b->setVisible(c.buttonVisible);
        Headless::TouchTarget top = h.topTouchTarget(Vec2(640, 360));
        EXPECT_EQ(top.node, panel) << c.what;
        EXPECT_EQ(top.swallows, c.layerSwallows) << c.what;
        calls.clear();
        h.tap(Vec2(640, 360));
        EXPECT_EQ(joined(calls), "layer:began layer:ended") << c.what;
        EXPECT_EQ(joined(events), c.buttonSees) << c.what;
    }
}

// The button is asked before the multi-touch listener although stick has the higher z. Only when
// its claim does not swallow, as in the last row, do both see the same tap.
TEST_F(Input, MultiTouchListenersNeverSeeASwallowedTouch) {
    struct Case {
        const char* what;
        Vec2 at;
        bool buttonSwallows;
        const char* multiSees;
        const char* buttonSees;
    } cases[] = {
        {"tap on the button", Vec2(640, 360), true, "", "btn:BEGAN btn:ENDED"},
        {"tap beside the button", Vec2(100, 100), true, "stick:began1 stick:ended1", ""},
        {"button that lets touches through", Vec2(640, 360), false, "stick:began1 stick:ended1",
         "btn:BEGAN btn:ENDED"},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        std::vector<std::string> events;
        // The joystick is drawn above the button: one-by-one still goes first.
        Node* stick = create<Node>();
        scene->addChild(stick, 50);
        listenMulti(stick, "stick");
        ui::Button* b = button(scene, Vec2(640, 360), events, "btn");
        b->setSwallowTouches(c.buttonSwallows);
        calls.clear();
        h.tap(c.at);
        EXPECT_EQ(joined(calls), c.multiSees) << c.what;
        EXPECT_EQ(joined(events), c.buttonSees) << c.what;
    }
}

// At first top claims without swallowing, so stick sees the touch begin. Once swallowing is on,
// the move and the cancel stop at top, and stick gets no end or cancel for a touch it saw begin.
TEST_F(Input, ASwallowingClaimantStopsMovesBeforeMultiTouchListeners) {
    Node* top = create<Node>();
    Node* stick = create<Node>();
    scene->addChild(stick, 1);
    scene->addChild(top, 2);
    TouchListener* l = listen(top, "top", {true, false});
    listenMulti(stick, "stick");
    h.touchDown(3, Vec2(5, 5));
    l->setSwallowTouches(true);  // swallowing is read at each phase
    h.touchMove(3, Vec2(6, 6));
    h.touchCancel(3, Vec2(6, 6));
    EXPECT_EQ(joined(calls), "top:began stick:began1 top:moved top:cancelled");
    h.touchDown(5, Vec2(1, 1));  // left down: the runtime still ends clean
    // An empty map means that no counted object is left alive, even with touch 5 still held.
    EXPECT_EQ(h.teardown(), (std::map<std::string, int>{}));
}

// In the first tap top removes low and adds fresh above everything; low is not asked any more, and
// fresh is not asked yet. In the second tap fresh comes first and claims, top declines, and the
// touch ends at fresh alone.
TEST_F(Input, ListenersRemovedDuringDispatchAreSkippedAtOnceAndNewOnesWaitForTheNextTouch) {
    Node* top = create<Node>();
    Node* mid = create<Node>();
    Node* low = create<Node>();
    scene->addChild(low, 1);
    scene->addChild(mid, 2);
    scene->addChild(top, 3);
    TouchListener* lowL = listen(low, "low", {true, false});
    TouchListener* midL = listen(mid, "mid", {true, false});
    auto* topL = TouchListener::create();
    // Limits the changes to the first tap; without it the second would add another orphan and
    // another fresh.
    bool first = true;
    topL->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("top:began");
        if (first) {
            first = false;
            dispatcher().removeListener(lowL);
            // It would claim and swallow, so being asked would also silence the listeners after
            // it.
            listen(create<Node>(), "orphan", {true, true});  // not in the scene: never asked
            Node* fresh = create<Node>();
            scene->addChild(fresh, 10);
            listen(fresh, "fresh", {true, false});
        }
        return false;
    };
    dispatcher().addListener(topL, top);
    // The middle one removes itself while claiming: it keeps nothing.
    midL->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("mid:began");
        dispatcher().removeListener(midL);
        // The claim comes from a listener that is no longer registered, so no "mid:ended" follows.
        return true;
    };
    h.tap(Vec2(1, 1));
    EXPECT_EQ(joined(calls), "top:began mid:began");
    calls.clear();
    h.tap(Vec2(1, 1));
    EXPECT_EQ(joined(calls), "fresh:began top:began fresh:ended");
}

TEST_F(Input, ListenersFollowTheirNodeOutOfAndBackIntoTheScene) {
    // The changes are plain function pointers, which lambdas can become only without captures, so
    // node and scene are passed in.
    struct Case {
        const char* what;
        void (*change)(Node* n, Scene* s);
        void (*restore)(Node* n, Scene* s);
    } cases[] = {
        {"removed without cleanup, then added again",
         [](Node* n, Scene*) { n->removeFromParent(false); },
         [](Node* n, Scene* s) { s->addChild(n); }},
        {"paused by the engine", [](Node* n, Scene*) { n->setPausedByEngine(true); },
         [](Node* n, Scene*) { n->setPausedByEngine(false); }},
        {"listeners paused for the node", [](Node* n, Scene*) { dispatcher().pauseListenersOf(n); },
         [](Node* n, Scene*) { dispatcher().resumeListenersOf(n); }},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        // Keeps the node alive while it is out of the tree. Removing it without cleanup leaves its
        // listener registered, so adding it back is enough for touches to arrive again.
        RefPtr<Node> n = create<Node>();
        scene->addChild(n.get());
        listen(n.get(), "n", {true, true});
        c.change(n.get(), scene);
        calls.clear();
        h.tap(Vec2(0, 0));
        // Nothing was recorded here, so the list needs no clearing before the second tap.
        EXPECT_EQ(joined(calls), "") << c.what;
        c.restore(n.get(), scene);
        h.tap(Vec2(0, 0));
        EXPECT_EQ(joined(calls), "n:began n:ended") << c.what;
    }
}

TEST_F(Input, ADestroyedNodeTakesItsListenersAlong) {
    Node* n = create<Node>();
    scene->addChild(n);
    TouchListener* l = listen(n, "n", {true, true});
    // Holds the listener past the end of its node, so that it can still be asked whether it is
    // registered.
    RefPtr<TouchListener> keep = l;
    n->removeFromParent();
    h.step(1);  // the node is freed at the drain
    EXPECT_FALSE(keep->isRegistered());
    EXPECT_TRUE(dispatcher().listenersOf(n).empty());
    h.tap(Vec2(0, 0));
    EXPECT_TRUE(calls.empty());
}

// Records its destruction twice: in its own alive field, and in a count that remains after the
// object is gone.
struct CloseButton : ui::Button {
    static int destroyed;
    int alive = 0x5AFE;
    ~CloseButton() override {
        alive = 0;
        ++destroyed;
    }
};
int CloseButton::destroyed = 0;

// The handler removes the panel that holds the button and then goes on using the button. In both
// modes the destructor must not have run while the handler is active. With eager drain the button
// is gone when touchUp returns; otherwise it goes in the next frame.
TEST_F(Input, AButtonOutlivesItsHandlerThatFreesItsPanel) {
    SpriteFrameCache::get().addFrame("close.png", Size(60, 60));
    for (bool eager : {false, true}) {
        h.runtime().mutableConfig().eagerDrain = eager;
        // The count is static, so it would carry over from the first round.
        CloseButton::destroyed = 0;
        Node* panel = create<Node>();
        scene->addChild(panel);
        auto* close = eng::create<CloseButton>("close.png", "", "", ui::TextureType::FRAME);
        close->setPosition(640, 360);
        panel->addChild(close);
        h.step(1);  // nothing but the tree holds them now
        // Starting values that fail the checks below if the handler never reaches its end.
        int aliveAfterRemoval = 0, destroyedInHandler = -1;
        close->onTouch([&](Ref* sender, ui::TouchEventType t) {
            // The handler is called for the beginning of the touch as well, when the panel has to
            // stay.
            if (t != ui::TouchEventType::ENDED) return;
            panel->removeFromParent(true);  // the panel's last reference: freed at once
            auto* self = static_cast<CloseButton*>(sender);
            self->setEnabled(false);
            aliveAfterRemoval = self->alive;
            destroyedInHandler = CloseButton::destroyed;
        });
        h.touchDown(0, Vec2(640, 360));
        h.touchUp(0, Vec2(640, 360));
        EXPECT_EQ(aliveAfterRemoval, 0x5AFE) << "eager drain " << eager;
        EXPECT_EQ(destroyedInHandler, 0) << "eager drain " << eager;
        EXPECT_EQ(CloseButton::destroyed, eager ? 1 : 0) << "eager drain " << eager;
        h.step(1);
        EXPECT_EQ(CloseButton::destroyed, 1);
    }
}

// Keys are not claimed as touches are: one listener's handling does not keep the key from the
// others. The press goes round first and the release after it, each time to b, with z 2, before a,
// with z 1.
TEST_F(Input, KeysReachEveryRunningListenerPressedThenReleased) {
    Node* a = create<Node>();
    Node* b = create<Node>();
    Node* off = create<Node>();
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    std::vector<std::string> keys;
    // Registers a recording key listener; an entry holds the name, the direction and the key code,
    // such as "a:down82".
    auto keyOf = [&](Node* n, const std::string& name) {
        auto* k = KeyListener::create();
        k->onKeyPressed = [&keys, name](int code, Event* e) {
            keys.push_back(name + ":down" + std::to_string(code));
        };
        k->onKeyReleased = [&keys, name](int code, Event*) { keys.push_back(name + ":up" + std::to_string(code)); };
        dispatcher().addListener(k, n);
        return k;
    };
    keyOf(a, "a");
    KeyListener* kb = keyOf(b, "b");
    keyOf(off, "off");  // not in the scene
    // b drops a's listener while the key is down: a still gets the press.
    KeyListener* ka = static_cast<KeyListener*>(dispatcher().listenersOf(a)[0]);
    kb->onKeyPressed = [&](int code, Event*) {
        keys.push_back("b:down" + std::to_string(code));
        dispatcher().removeListener(ka);
    };
    h.back();
    EXPECT_EQ(joined(keys), "b:down6 b:up6");
    keys.clear();
    keyOf(a, "a");
    // Only the press handler is dropped, so b stays registered and still reports the release, as
    // "b:up82".
    kb->onKeyPressed = nullptr;
    h.keyPress(82);
    EXPECT_EQ(joined(keys), "a:down82 b:up82 a:up82");
}

// topTouchTarget names the node that a touch at a point would meet first, without sending one. A
// disabled button is passed over, so the layer behind it is named instead.
TEST_F(Input, TopTouchTargetCallsNoListener) {
    struct Case {
        const char* what;
        Vec2 at;
        bool buttonEnabled;
        const char* want;  // "button", "layer" or "none"
    } cases[] = {
        {"on the button", Vec2(640, 360), true, "button"},
        {"on a disabled button", Vec2(640, 360), false, "layer"},
        {"beside the button", Vec2(10, 10), true, "layer"},
    };
    Layer* back = create<Layer>();
    scene->addChild(back, 0);
    listen(back, "layer", {true, false});
    std::vector<std::string> events;
    ui::Button* b = button(scene, Vec2(640, 360), events, "btn");
    for (const auto& c : cases) {
        b->setEnabled(c.buttonEnabled);
        Headless::TouchTarget t = h.topTouchTarget(c.at);
        std::string got = t.node == b ? "button" : t.node == back ? "layer" : "none";
        EXPECT_EQ(got, c.want) << c.what;
        // The layer was registered without swallowing, so of the two only the button reports it.
        EXPECT_EQ(t.swallows, got == "button") << c.what;
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(events.empty());
    dispatcher().removeListenersOf(back);
    // With the layer's listeners removed and the button's touch turned off, nothing is left to
    // find, and the node is null.
    b->setTouchEnabled(false);
    EXPECT_EQ(h.topTouchTarget(Vec2(640, 360)).node, nullptr);
}

// A touch id counts from its down to its up. The move before the down, the second down and the
// second up are ignored, and each leaves one log line, which makes the 3 counted at the end.
TEST_F(Input, TouchesCarryTheirLocationsAndUnknownIdsAreIgnored) {
    Node* n = create<Node>();
    scene->addChild(n);
    std::vector<std::string> seen;
    auto* l = TouchListener::create();
    // Writes the phase, the id and three x values: present, previous and start. The second move
    // gives "moved 4 30,20,10", since the touch came from 20 and went down at 10.
    auto rec = [&](const char* what, Touch* t) {
        seen.push_back(std::string(what) + " " + std::to_string(t->id()) + " " +
                       std::to_string(int(t->location().x)) + "," + std::to_string(int(t->previousLocation().x)) +
                       "," + std::to_string(int(t->startLocation().x)));
    };
    l->onTouchBegan = [&](Touch* t, Event* e) {
        EXPECT_EQ(e->currentTarget(), n);
        rec("began", t);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { rec("moved", t); };
    l->onTouchEnded = [&](Touch* t, Event*) { rec("ended", t); };
    dispatcher().addListener(l, n);
    h.touchMove(4, Vec2(1, 1));  // not down
    h.touchDown(4, Vec2(10, 0));
    // Had this been taken, the next entry would show 99 as its previous or start position and not
    // 10.
    h.touchDown(4, Vec2(99, 0));  // already down
    h.touchMove(4, Vec2(20, 0));
    h.touchMove(4, Vec2(30, 0));
    h.touchUp(4, Vec2(35, 0));
    h.touchUp(4, Vec2(35, 0));  // no longer down
    EXPECT_EQ(joined(seen), "began 4 10,10,10 moved 4 20,10,10 moved 4 30,20,10 ended 4 35,30,10");
    EXPECT_EQ(engineLogCount("EventDispatcher: ", Match::Prefix), 3u);
}

}  // namespace
