// The base of every panel: a full-screen engine layer that also takes
// messages. It claims every touch that reaches it and swallows it only while
// touchEnable(true) is on, so a hidden panel's layer lets touches through to
// what lies below. Child panels are plain pointers the panel does not own.
//
// How to add a panel (README.md, "How to add a panel", shows one of each kind)
// ------------------
// 1. The class: Classes/<Folder>/<Name>.h/.cpp, derived from PanelBase (a
//    dialog from ConfirmPanel). The constructor sets plain members only.
// 2. Init(parent): attach to the parent (AttachCounted(parent) for the panels
//    the manager stacks, AttachAt(parent, z) for fixed z-orders; a z-order
//    from the manager is taken through TakeZOrder, never GetCurrentZOrder,
//    so closing gives it back), build the
//    nodes as rows (Classes/Panels/PanelNodes.h, in sources through
//    Classes/Panels/PanelKit.h: one row per node the
//    description names, kind, picture, size, place by fractions of the parent,
//    z-order; buttons as ButtonRow with their sound and action; skeletons as
//    SkeletonRow; looks by language as .Lang(...); a .Name() on each row code
//    or tests look at, found again with Named<T>()), keep the root in
//    rootNode, declare embedded panels with BuildChildPanels
//    (Classes/Panels/PanelShapes.h) and end with HidePanel(false).
//    Animations are a Timeline (Classes/Panels/PanelTimeline.h).
// 3. ShowPanel(): ShowAsModal() (or ShowEmbedded() for a panel inside another
//    one) does the usual: nothing until built or while shown, else UpdateUi(0),
//    show, swallow. UpdateUi(dt) redraws from the model. What the panel
//    hears is its kHears rows beside their handlers (PANEL_HEARS,
//    Classes/Panels/PanelHear.h); the manager's fan-out hands them on
//    (Classes/Panels/PanelFanOut.cpp).
// 4. Close buttons: ButtonRow(...).Closes() (the manager's HidePanel with the
//    panel's slot), or CloseSlot() from code.
// 5. The slot: a row in the folder's table Classes/<Folder>/<Folder>Panels.cpp
//    (PANEL(Class), a dialog DIALOG(Class, buttons[, window picture])), and
//    the folder's table listed once in Classes/Panels/PanelCatalogue.cpp.
// 6. The openers: free functions declared in Classes/<Folder>/<Folder>Openers.h,
//    one line each in Classes/<Folder>/<Folder>Openers.cpp through the kinds of
//    Classes/Panels/PanelOpeners.h (show, init, data every call, data before
//    Init, data once after Init).
// 7. Tests: a row in the smoke table (tests/game/Panels/PanelSmokeTest.cpp),
//    which opens, shows, taps, closes and pictures every panel; nodes found
//    by name (tests/support/PanelFind.h).
#pragma once

// A panel's header gets these with its base: the fixed-width integers,
// strings, vectors and functions, and the engine's classes by name.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Net/NetHandler.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelType.h"
#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"

class PanelBase : public eng::Layer, public NetHandler {
public:
    PanelBase();
    ~PanelBase() override;

    // The layer's init, then the touch listener; back key not blocked.
    bool init() override;

    virtual void Init(eng::Node* parent) = 0;
    virtual void ShowPanel() = 0;
    // While shown: stop swallowing, hide, hide the child panels. The argument
    // is for the panels that override it.
    virtual void HidePanel(bool fromManager);
    // dt is the frame time; 0 when called to refresh on showing. Most panels
    // have no per-frame work and keep this one, which does nothing.
    virtual void UpdateUi(float dt) {}
    // Runs the class's own rows of the message (PANEL_HEARS,
    // Classes/Panels/PanelHear.h) in order; nothing for a class with none.
    void ProcessPacket(const PacketBase* packet) override;
    // The class's own rows; PANEL_HEARS gives them.
    virtual PanelHearsSpan OwnHearing() const { return {}; }
    // Hides every child panel, in the order they were added.
    virtual void hide();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override {}
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {}

    void touchEnable(bool swallow);
    bool isSwallowingTouches() const;
    // No check for null or duplicates: the list does not own its panels.
    void addChildPanel(PanelBase* panel);
    const std::vector<PanelBase*>& childPanelList() const { return childPanels; }
    void registerTouchDispatcher();
    // The back-key cascade: children first (depth first), then this panel,
    // which closes when it is the back key, not blocked, visible and no panel
    // has taken this press yet (notification type 1).
    void OnKeyReleased(int keyCode, eng::Event* event);

    bool IsBuilt() const { return rootNode != nullptr; }
    bool IsBackKeyBlocked() const { return backKeyBlocked; }
    // The manager's slot this panel sits in; None for the panels that are not
    // manager-held (children, overlays).
    PanelType GetPanelType() const { return panelType_; }
    void SetPanelType(PanelType type) { panelType_ = type; }
    // Closes and frees this panel through its slot (hides it when it has none).
    void CloseSlot();
    // The manager's z-order values this panel holds: taken by AttachCounted
    // or TakeZOrder, given back by GiveBackZOrder or when the manager closes
    // it, so the counter comes back to where it was.
    int HeldZOrders() const { return heldZOrders_; }
    // The node its row named so, under this panel; null for none or no T.
    eng::Node* Named(const std::string& name) const;
    template <class T>
    T* Named(const std::string& name) const {
        return dynamic_cast<T*>(Named(name));
    }
    // Fills the nodes its rows bound (.Text, .Shown, .Image) from the
    // panel's state; done on every show after UpdateUi(0), and by the panel
    // wherever its state changes.
    void Refresh() const { bindings_.Apply(); }
    // Keeps a built row's binding for the refreshes (BuildNodes does it).
    void Bind(eng::Node* node, const RowBinding& binding) { bindings_.Add(node, binding); }
    void Bind(eng::Node* node, RowBinding&& binding) { bindings_.Add(node, std::move(binding)); }

protected:
    // Adds the panel to parent at the manager's next z-order.
    void AttachCounted(eng::Node* parent);
    void AttachAt(eng::Node* parent, int z);
    // The manager's next z-order, held by this panel (a dialog takes one on
    // every show); GiveBackZOrder returns one while it holds any.
    int TakeZOrder();
    void GiveBackZOrder();
    // The usual ShowPanel: nothing until built or while shown; else
    // UpdateUi(0), Refresh(), shown, swallowing on (modal) or off (embedded).
    void ShowAsModal() { showWith(true); }
    void ShowEmbedded() { showWith(false); }
    // Keeps root as rootNode when the build is whole and returns true; else
    // logs "<what> not built" at the caller's place (LOG_SRC), keeps no root
    // and hides, so the panel stays unbuilt:
    //   if (!KeepRoot(n[kMask], list != nullptr, "territory ranking", LOG_SRC)) return;
    bool KeepRoot(eng::Node* root, bool whole, const char* what, const char* file, const char* func, int line);
    // The ShowPanel of a panel that redraws (or replays) on every showing,
    // shown or not: false until built; else UpdateUi(0), Refresh(), shown,
    // swallowing. Here and in the usual ShowPanel, a panel whose UpdateUi
    // closed it (CloseSlot) is not shown (false).
    bool ShowAnew();

    eng::Node* rootNode = nullptr;
    bool backKeyBlocked = false;
    std::vector<PanelBase*> childPanels;

private:
    void showWith(bool swallow);
    bool reveal(bool swallow);
    PanelType panelType_ = PanelType::None;
    int heldZOrders_ = 0;
    bool closed_ = false;  // CloseSlot ran since the last reveal began
    Bindings bindings_;
};

struct PanelRow;

// The maker of a panel row (Classes/Panels/PanelCatalogue.h): new without
// throwing, engine init (destroyed when it fails), autoreleased. Dialog makers
// read the row's buttons and window picture before Init.
template <class P>
PanelBase* MakePanel(const PanelRow&) {
    return eng::create<P>();
}
