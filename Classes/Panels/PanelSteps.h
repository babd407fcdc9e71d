// What the fan-out and the content links do with a message, as rows of steps
// in the words of their tables: hand it to a slot's panel, create the panel
// (its init opener), open it (its show opener), refresh it, or call one of
// the openers that take data; and what the panels hear, by which road.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Classes/Panels/PanelType.h"

class PacketBase;
class PanelManager;

namespace panel_steps {

enum class Verb : uint8_t {
    Hand,              // ProcessPacket on the slot's panel when the slot is filled
    HandWhileVisible,  // the same, only while that panel is visible
    Create,            // the init opener: build the panel when the slot is empty
    Open,              // the show opener: build when empty, then ShowPanel
    Refresh,           // UpdateUi(0) when the slot is filled (not handed the message)
    Region,            // ShowRegion(arg)
    StoredRegion,      // ShowRegion(the stored last region type, a negative one as 0)
    KingdomQuest,      // ShowKingdomQuestPanel(arg != 0)
    EquipmentGuide,    // ShowEquipmentGuide(arg)
    Call,              // a step of its own
};

using StepFn = void (*)(PanelManager& pm, const PacketBase& packet);

struct Step {
    Verb verb = Verb::Hand;
    PanelType slot = PanelType::None;
    int32_t arg = 0;
    StepFn fn = nullptr;
};

constexpr Step Hand(PanelType t) { return Step{Verb::Hand, t, 0, nullptr}; }
constexpr Step HandWhileVisible(PanelType t) { return Step{Verb::HandWhileVisible, t, 0, nullptr}; }
constexpr Step Create(PanelType t) { return Step{Verb::Create, t, 0, nullptr}; }
constexpr Step Open(PanelType t) { return Step{Verb::Open, t, 0, nullptr}; }
constexpr Step Refresh(PanelType t) { return Step{Verb::Refresh, t, 0, nullptr}; }
constexpr Step Region(int32_t regionType) { return Step{Verb::Region, PanelType::RegionPanel, regionType, nullptr}; }
constexpr Step StoredRegion() { return Step{Verb::StoredRegion, PanelType::RegionPanel, 0, nullptr}; }
constexpr Step KingdomQuest(bool completed) {
    return Step{Verb::KingdomQuest, PanelType::CastlePanel, completed ? 1 : 0, nullptr};
}
constexpr Step EquipmentGuide(int32_t kind) {
    return Step{Verb::EquipmentGuide, PanelType::EquipmentGuidePanel, kind, nullptr};
}
constexpr Step Call(StepFn fn) { return Step{Verb::Call, PanelType::None, 0, fn}; }

using Steps = std::vector<Step>;

// How a message comes to the panels that hear it: the controller hands it
// in any scene, or the world scene's HUD does when the scene takes it. Asked:
// no road of the manager's; a panel's own row heard only when something
// hands the message to the panel itself (Classes/Panels/PanelHear.h).
enum class Road : uint8_t { Controller, Hud, Asked };
// A list the panels hear only once the player received it in the lobby.
enum class Gate : uint8_t { None, CostumeListInLobby, StampListInLobby };

struct Heard {
    uint16_t id = 0;
    Road road = Road::Controller;
    Gate gate = Gate::None;
};

constexpr Heard ByController(uint16_t id, Gate gate = Gate::None) { return Heard{id, Road::Controller, gate}; }
constexpr Heard ByHud(uint16_t id) { return Heard{id, Road::Hud, Gate::None}; }

// Messages the panels hear and the steps each of them runs, in order.
struct PanelHears {
    std::vector<Heard> messages;
    Steps steps;
};

// Runs the steps in order.
void Run(PanelManager& pm, const PacketBase& packet, const Steps& steps);

}  // namespace panel_steps
