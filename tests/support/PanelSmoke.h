// The smoke walk of the game's panels: each folder keeps one table of its
// panels in tests/game/<Folder>/<Folder>SmokeTest.cpp, a row per slot and
// state it is seen in (each tab, each state), and a row per host that sits
// in no slot (a HUD display, a child panel, the character screen). The walk
// opens a row's panel, shows, refreshes and pictures it
// (build/<preset>/screens/<Folder>/<Class>-<state>.png), taps its centre, gives it
// the back key and closes it; then the z-order counter is back where it was
// and nothing it made is left alive.
//
// Every row is walked twice and checked the second time: the first open
// fills what the game keeps for the process (skeleton templates, the frame
// cache), which a player's second open finds there. What the picture shows
// reads as a player reads it: no text with a format's placeholder left in
// it, none that names a missing alias ("Invalid : ALIAS").
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelType.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Core.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/Headless.h"
#include "tests/support/ShownAliases.h"
#include "tests/support/SlotNames.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {

// A slot in one state: open calls the slot's opener with what a player
// could give it (and may set up the state first).
struct SlotSmokeRow {
    PanelType type = PanelType::None;
    std::string state;
    std::function<void(PanelManager&)> open;
};

// A host in no slot: make builds it on the scene and shows it; play (may be
// empty) drives it and checks what it must do once shown; close takes it
// down (empty: released at the frame's end).
struct HostSmokeRow {
    std::string name;  // its class, for the picture
    std::string state;
    std::function<eng::Node*(eng::Node* scene)> make;
    std::function<void(Headless& h, eng::Node* host)> play;
    std::function<void(eng::Node* host)> close;
};

// Both review requests (the star and the review dialog) ask once under one
// stored flag: a row that opens either clears it first.
inline void ClearReviewAsked() { GameManager::GetInstance()->GetStoredData()->SaveRequestReview(0); }

// The picture's name: "<Class>-<state>".
inline std::string SmokePictureName(const std::string& className, const std::string& state) {
    return className + "-" + state;
}

// What is alive apart from the frames and textures the frame cache keeps.
inline std::map<std::string, int> LiveOutsideFrameCache(const Headless& h) {
    std::map<std::string, int> m = h.liveObjects();
    m.erase("SpriteFrame");
    m.erase("Texture");
    return m;
}

// " Kind:before->after" for every kind whose count changed; "" when none did.
inline std::string LiveDiff(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::set<std::string> kinds;
    for (const auto& [k, n] : before) kinds.insert(k);
    for (const auto& [k, n] : after) kinds.insert(k);
    std::string diff;
    for (const std::string& k : kinds) {
        auto b = before.find(k), a = after.find(k);
        const int nb = b == before.end() ? 0 : b->second, na = a == after.end() ? 0 : a->second;
        if (na != nb) diff += " " + k + ":" + std::to_string(nb) + "->" + std::to_string(na);
    }
    return diff;
}

// Whether a shown text still holds a printf placeholder ("%d", "%lld",
// "%s", "%02d", ...); "%%" and a percent sign before a space are text.
inline bool HasUnfilledFormat(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ #0", text[j]) && text[j] != '\0') ++j;
        if (j > i + 1 && text[j - 1] == ' ') continue;  // "50% off": a sign and a space
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
        while (j < text.size() && std::strchr("hlzjt", text[j]) && text[j] != '\0') ++j;
        if (j < text.size() && std::strchr("diouxXfFeEgGcsp", text[j]) && text[j] != '\0') return true;
    }
    return false;
}

// "node text" for each shown text of the screen that holds a placeholder
// or names a missing alias. A row that names no alias at all shows the bare
// "Invalid : ", which is the table's gap, not a text the client or the
// server's text table owes.
inline std::vector<std::string> UnreadableTexts(const Headless& h, const eng::Node* screen) {
    std::vector<std::string> bad;
    std::vector<const eng::Node*> stack{screen};
    while (!stack.empty()) {
        const eng::Node* n = stack.back();
        stack.pop_back();
        if (!n || !n->isVisible()) continue;
        if (const std::string* shown = n->shownText(); shown && h.isShown(n)) {
            Aliases missing;
            harvestText(*shown, "", missing);
            if (HasUnfilledFormat(*shown) || !missing.empty())
                bad.push_back((n->name().empty() ? std::string("(unnamed)") : n->name()) + ": \"" + *shown + "\"");
        }
        for (const eng::Node* c : n->children()) stack.push_back(c);
    }
    return bad;
}

inline void ExpectReadableTexts(const Headless& h, const eng::Node* screen) {
    const std::vector<std::string> bad = UnreadableTexts(h, screen);
    EXPECT_TRUE(bad.empty()) << "the picture shows unfilled texts:" << joinedLines(bad);
}

namespace smoke_detail {

inline void tapCentre(Headless& h) {
    const eng::Rect area = h.screenArea();
    h.tap(area.origin + eng::Vec2(area.size.width / 2, area.size.height / 2));
}

// The back key pressed on the screen and given to the manager; any notice
// it raised, and the quit popup the lobby HUD shows for a key no panel
// took, taken away again.
inline void clearBackKeyTraces() {
    while (World::GetInstance()->GetNotificationCount(1) > 0) World::GetInstance()->DeleteNotification(1);
    if (GameController* gc = GameController::GetInstance(); gc && gc->IsClosePopupShowing()) gc->HideClosePopup();
}
inline void backKey(Headless& h) {
    h.back();
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    clearBackKeyTraces();
}

// The walk's peer answers no request: a wait an earlier row raised is taken
// down before the next row opens, as its answer would have taken it down.
inline void clearEarlierWait() {
    if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
}

inline void hostOnce(Headless& h, eng::Node* scene, const HostSmokeRow& row, bool check) {
    clearEarlierWait();
    h.step(1);
    const std::map<std::string, int> before = LiveOutsideFrameCache(h);
    eng::Node* host = row.make(scene);
    if (!host) {
        if (check) ADD_FAILURE() << "nothing was made";
        return;
    }
    h.step(1);
    if (check) {
        EXPECT_TRUE(h.isShown(host)) << "made and shown on the scene";
        h.panelScreenshot(SmokePictureName(row.name, row.state));
        ExpectReadableTexts(h, rootOf(scene));
        if (row.play) row.play(h, host);
        clearBackKeyTraces();
    }
    if (row.close) row.close(host);
    else eng::releaseAtFrameEnd(host);
    h.step(2);
    if (check) {
        const std::string diff = LiveDiff(before, LiveOutsideFrameCache(h));
        EXPECT_TRUE(diff.empty()) << "objects left alive or gone:" << diff;
    }
}

}  // namespace smoke_detail

// One pass of a slot row; check false is the warm-up, which checks nothing.
inline void SmokeSlotOnce(Headless& h, eng::Node* scene, const SlotSmokeRow& row, bool check) {
    PanelManager* pm = PanelManager::GetInstance();
    smoke_detail::clearEarlierWait();
    h.step(1);
    const int32_t z = pm->GetZOrder();
    const std::map<std::string, int> before = LiveOutsideFrameCache(h);

    row.open(*pm);
    PanelBase* panel = pm->GetPanel(row.type);
    if (!panel) {
        if (check) ADD_FAILURE() << "the opener filled no slot";
        return;
    }
    if (check) {
        EXPECT_EQ(panel->GetPanelType(), row.type);
        EXPECT_EQ(panel->parent(), scene) << "a manager-held panel lives on the current scene";
    }
    panel->ShowPanel();
    panel->UpdateUi(0);
    h.step(1);
    if (check) {
        h.panelScreenshot(SmokePictureName(SlotClassName(row.type), row.state));
        ExpectReadableTexts(h, rootOf(scene));
    }
    smoke_detail::tapCentre(h);
    h.step(1);
    smoke_detail::backKey(h);
    h.step(1);
    pm->HidePanel(row.type);
    h.step(2);
    if (!check) return;

    EXPECT_EQ(pm->GetPanel(row.type), nullptr);
    EXPECT_FALSE(pm->IsVisible());
    EXPECT_EQ(pm->GetZOrder(), z) << "the z-order counter is back where it was";
    const std::string diff = LiveDiff(before, LiveOutsideFrameCache(h));
    EXPECT_TRUE(diff.empty()) << "objects left alive or gone:" << diff;
}

// The walk over one row, warm-up then checked; the checks are failures of
// the calling test.
inline void SmokeSlot(Headless& h, eng::Node* scene, const SlotSmokeRow& row) {
    SCOPED_TRACE(std::to_string(int(row.type)) + " " + row.state);
    SmokeSlotOnce(h, scene, row, false);
    SmokeSlotOnce(h, scene, row, true);
}

inline void SmokeHost(Headless& h, eng::Node* scene, const HostSmokeRow& row) {
    SCOPED_TRACE(row.name + " " + row.state);
    smoke_detail::hostOnce(h, scene, row, false);
    smoke_detail::hostOnce(h, scene, row, true);
}

// A one-shot animation or a timed reveal shows its pieces only a while
// after it starts, so the walk's picture of its first frame hides them: the
// row's play lets the virtual clock run standsAfter seconds (a time before
// it closes) and pictures it again under the same name, its texts read
// again; stands (may be empty) checks what must show by then. stillUp
// (may be empty) says whether the host is still there to look at.
inline HostSmokeRow PicturedOnceItStands(HostSmokeRow row, float standsAfter,
                                         std::function<void(Headless& h, eng::Node* host)> stands = {},
                                         std::function<bool(eng::Node* host)> stillUp = {}) {
    row.play = [picture = SmokePictureName(row.name, row.state), standsAfter, stands, stillUp](Headless& h,
                                                                                                eng::Node* host) {
        h.advance(standsAfter);
        if (stillUp && !stillUp(host)) {
            ADD_FAILURE() << "closed before " << standsAfter << " s";
            return;
        }
        EXPECT_TRUE(h.isShown(host)) << "still shown " << standsAfter << " s after it started";
        if (stands) stands(h, host);
        h.panelScreenshot(picture);
        ExpectReadableTexts(h, rootOf(host));
    };
    return row;
}

// A panel made on the scene as its host makes it: ground (may be empty)
// lays what it reads, start hands it its data and starts it.
template <class P>
HostSmokeRow AnimatedHost(std::string name, std::string state, float standsAfter, std::function<void(P*)> start,
                          std::function<void()> ground = {},
                          std::function<void(Headless& h, eng::Node* host)> stands = {}) {
    HostSmokeRow row{std::move(name), std::move(state),
                     [start, ground](eng::Node* scene) -> eng::Node* {
                         if (ground) ground();
                         P* panel = eng::create<P>();
                         if (!panel) return nullptr;
                         panel->Init(scene);
                         start(panel);
                         return panel;
                     },
                     {},
                     {}};
    return PicturedOnceItStands(std::move(row), standsAfter, std::move(stands));
}

// A slot's panel opened by its opener, as a player's action opens it, run
// by the manager's frames and closed through the manager.
inline HostSmokeRow AnimatedSlot(PanelType type, std::string state, float standsAfter,
                                 std::function<void(PanelManager&)> open,
                                 std::function<void(Headless& h, eng::Node* host)> stands = {}) {
    HostSmokeRow row{GameSlotClassName(type), std::move(state),
                     [type, open](eng::Node*) -> eng::Node* {
                         PanelManager* pm = PanelManager::GetInstance();
                         open(*pm);
                         return pm->GetPanel(type);
                     },
                     {},
                     [type](eng::Node*) { PanelManager::GetInstance()->HidePanel(type); }};
    return PicturedOnceItStands(std::move(row), standsAfter, std::move(stands), [type](eng::Node* host) {
        return PanelManager::GetInstance()->GetPanel(type) == host;
    });
}

// The guard of a folder's table: each slot of the folder's panel table has
// a row, each row's slot is in that table, and no slot names a state twice.
inline void ExpectRowsCoverTable(const std::vector<SlotSmokeRow>& rows, PanelRowSpan table) {
    std::set<int> slots;
    for (size_t i = 0; i < table.count; ++i) slots.insert(int(table.rows[i].type));
    std::set<int> covered;
    std::set<std::pair<int, std::string>> seen;
    for (const SlotSmokeRow& r : rows) {
        EXPECT_FALSE(r.state.empty()) << "slot " << int(r.type) << ": a row names its state";
        EXPECT_TRUE(seen.insert({int(r.type), r.state}).second) << "slot " << int(r.type) << " " << r.state << " twice";
        EXPECT_TRUE(slots.count(int(r.type))) << "slot " << int(r.type) << " is not one of this folder's panels";
        covered.insert(int(r.type));
    }
    for (int s : slots) EXPECT_TRUE(covered.count(s)) << "slot " << s << " of this folder's panels has no smoke row";
}

// Host rows name their class and state, each pair once.
inline void ExpectHostRowsDistinct(const std::vector<HostSmokeRow>& rows) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const HostSmokeRow& r : rows) {
        EXPECT_FALSE(r.name.empty() || r.state.empty()) << "a host row names its class and its state";
        EXPECT_TRUE(seen.insert({r.name, r.state}).second) << r.name << " " << r.state << " twice";
        EXPECT_TRUE(r.make) << r.name << " has no maker";
    }
}

// The walk's ground: the logged-in player in the world scene on the lobby
// region with the HUD up, over the fixture tables, as a player opens the
// panels. Each folder's smoke test derives its own fixture from it (test
// names stay distinct across the binaries).
struct SmokeInWorld : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        // The servers take their turn after every frame the walk steps, so
        // the keep-alives are answered however long a row waits.
        w.serveEveryFrame();
    }
    void walk(const std::vector<SlotSmokeRow>& rows) {
        for (const SlotSmokeRow& row : rows) SmokeSlot(w.h(), scene(), row);
    }
    void walk(const std::vector<HostSmokeRow>& rows) {
        for (const HostSmokeRow& row : rows) SmokeHost(w.h(), scene(), row);
    }
    eng::Node* scene() const { return w.scene(); }
};

}  // namespace eng::test
