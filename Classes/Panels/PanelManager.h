// The panel manager: one shared panel per PanelType slot, made on first use
// under the current scene, stacked by a running z-order, refreshed by a fixed
// list once a frame, closed by its slot, and handed the messages that concern
// it (the fan-out, Classes/Panels/PanelFanOut.cpp, with the content links of
// Classes/Panels/ContentLinks.cpp).
//
// The openers (Show or Init followed by the panel's name) are free functions
// beside their panels, one pair of files per subsystem folder:
// Classes/<Folder>/<Folder>Openers.h, defined in
// Classes/<Folder>/<Folder>Openers.cpp with the kinds of
// Classes/Panels/PanelOpeners.h over the slots and steps here. An opener
// comes with its panel; the slot's class comes from the folder's panel table
// (Classes/Panels/PanelCatalogue.h).
// See Classes/Panels/PanelBase.h for the whole road of adding a panel.
//
// A slot never points at a freed panel: closing empties it, a scene that is
// replaced takes its panels' slots with it (ReleaseScene), and a panel that
// goes any other way empties its own slot (ForgetPanel).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Net/NetHandler.h"
#include "Classes/Panels/PanelType.h"
#include "framework/Base/Singleton.h"
#include "platform/engine/Fwd.h"

class PacketBase;
class PanelBase;
class PanelCatalogue;
namespace panel_steps {
enum class Road : uint8_t;
}
struct PanelRow;

class PanelManager : public Singleton<PanelManager>, public NetHandler {
public:
    static constexpr int32_t kInitialZOrder = 120;
    // The floor HidePanel keeps the counter at; also the fixed z-order of the
    // lobby's NPC panels.
    static constexpr int32_t Z_ORDER_UILAYER = 110;

    PanelManager();
    ~PanelManager() override;

    // --- stacking ---
    // The next z-order, then one more for the panel after.
    int32_t GetCurrentZOrder() { return currentZOrder_++; }
    int32_t GetZOrder() const { return currentZOrder_; }
    // No floor here; a visible dialog that hides itself gives its value back.
    void SetCurrentZOrderMinus1() { --currentZOrder_; }

    // --- slots ---
    // Hides, stops and frees the slot's panel and empties the slot; the
    // counter gets back the values the panel holds (none for the lobby's NPC
    // panels and the other fixed z-orders), never going below
    // Z_ORDER_UILAYER. A type that is not a slot, or an empty slot, does nothing.
    void HidePanel(PanelType type);
    // HidePanel for every filled slot, 0 to 123.
    void HideAllPanel();
    // Any slot's panel visible.
    bool IsVisible() const;
    bool IsVisible(PanelType type) const;
    PanelBase* GetPanel(PanelType type) const;
    // The per-frame update of the fixed list of slots (the lobby and field
    // HUDs call it).
    void UpdateUi(float dt);
    // Empties every slot without touching the panels (the restart drops the
    // scenes that own them) and frees the panels set aside; the counter
    // keeps its value.
    void ReleaseAll();
    // Empties the slots whose panels live under scene, which is being
    // replaced; the panels go with it.
    void ReleaseScene(const eng::Node* scene);
    // Empties a slot (or the place aside) that still points at panel (its
    // destructor calls it).
    void ForgetPanel(const PanelBase* panel);
    // The back-key cascade over the slots, 0 to 123 (at most one panel closes
    // per press).
    void OnKeyReleased(int keyCode, eng::Event* event);

    // --- panels set aside (a harness that reuses a built panel) ---
    // Takes the slot's panel out of its slot and off its scene, hidden but
    // not freed, and keeps it: the slot is empty, the panel hears nothing,
    // and the z-orders it holds go back as HidePanel gives them. A panel set
    // aside for the slot before is freed. False for an empty slot.
    bool SetAside(PanelType type);
    // The panel set aside for the slot, back in it on the current scene and
    // shown as the slot's show opener shows a built panel. Null, and the
    // panel stays aside, when none is aside, the slot is filled or there is
    // no scene.
    PanelBase* PutBack(PanelType type);
    bool HasSetAside(PanelType type) const;
    // Frees every panel set aside; ReleaseAll does too.
    void DropSetAside();

    // --- the fan-out ---
    // Every panel that hears the message, by either road.
    void ProcessPacket(const PacketBase* packet) override;
    // The panels that hear the message by that road run their steps: the
    // manager's own rows first, then slot by slot (or in the message's own
    // order, Classes/Panels/PanelFanOut.cpp) the class's own rows (a slot's
    // panel handed the message) and the catalogue row's steps. The
    // marks: the costume and the stamp list came while in the lobby. False
    // when no panel hears it so.
    bool HandOn(const PacketBase& packet, panel_steps::Road road, bool costumeListInLobby, bool stampListInLobby);
    bool Hears(uint16_t id, panel_steps::Road road, bool costumeListInLobby, bool stampListInLobby) const;
    // Every id some panel hears, each once, in rising order.
    std::vector<uint16_t> HeardIds() const;

    // --- the classes of the slots ---
    const PanelCatalogue& Catalogue() const { return *catalogue_; }
    // Puts a row (or none) in a slot's place and returns the one it
    // replaces; tests put recording panels in slots this way.
    const PanelRow* PutPanelRow(PanelType type, const PanelRow* row);

    // --- opener kinds by slot (Classes/Panels/PanelOpeners.h builds the
    // typed ones on these) ---
    // The init opener: builds the slot's panel when the slot is empty. Null
    // when the slot has no class, the class fails to build or there is no
    // current scene to put it on.
    PanelBase* InitSlot(PanelType type, const char* opener = __builtin_FUNCTION());
    // The show opener: InitSlot, then ShowPanel.
    PanelBase* ShowSlot(PanelType type, const char* opener = __builtin_FUNCTION());
    // Builds a new panel for the slot, calling prepare (when given) before
    // Init; the slot points at it afterwards. A panel the slot held already
    // is closed first, so it is never orphaned.
    PanelBase* CreateSlot(PanelType type, const std::function<void(PanelBase*)>& prepare = {});

    // Told of every opener call and what it hands its panel, as
    // "ShowRegion(3)"; a run leaves it empty and it keeps nothing.
    using OpenerObserver = std::function<void(const std::string& call)>;
    void SetOpenerObserver(OpenerObserver observer) { openerObserver_ = std::move(observer); }
    bool HasOpenerObserver() const { return bool(openerObserver_); }
    void TellOpener(const std::string& call) const {
        if (openerObserver_) openerObserver_(call);
    }

private:
    // Lowers the counter by what a panel leaving the scene held.
    void giveBackZOrders(int held);

    std::array<PanelBase*, kPanelTypeCount> panels_{};
    // Retained by the manager while set aside.
    std::array<PanelBase*, kPanelTypeCount> aside_{};
    int32_t currentZOrder_ = kInitialZOrder;
    std::unique_ptr<PanelCatalogue> catalogue_;
    OpenerObserver openerObserver_;
};
