// The panel manager's rows by slot, built from the folders' tables
// (Classes/Panels/PanelTables.h); a row is Classes/Panels/PanelRow.h.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelType.h"

namespace panel_steps {
struct PanelHears;
}

// The slots that hear a message in the order they hear it, where that is
// not slot order.
struct PanelHearingOrder {
    std::vector<uint16_t> ids;
    std::vector<PanelType> slots;
};

// The manager's own rows, heard before any slot's, and the orders of the
// game's messages (Classes/Panels/PanelFanOut.cpp).
const std::vector<panel_steps::PanelHears>& FanOutRows();
const std::vector<PanelHearingOrder>& FanOutOrders();

// The rows by slot. Built from a list of tables: a row whose type is not a
// slot, or a second row for a slot, is logged as an ERROR and left out (the
// first row of a slot stays). The tables, the own rows and the orders stay
// while the catalogue does.
class PanelCatalogue {
public:
    explicit PanelCatalogue(const std::vector<PanelRowSpan>& tables,
                            const std::vector<panel_steps::PanelHears>& own = FanOutRows(),
                            const std::vector<PanelHearingOrder>& orders = FanOutOrders());
    // Null for a slot no class fills.
    const PanelRow* Row(PanelType type) const;
    // Puts a row (or none) in a slot's place and returns the one it
    // replaces; tests put recording panels in slots this way. The row must
    // stay while it is in place.
    const PanelRow* Put(PanelType type, const PanelRow* row);
    // The slots that have a row, in slot order.
    std::vector<PanelType> Filled() const;
    // The rows that hear messages (steps or their class's own rows), in slot order.
    const std::vector<const PanelRow*>& Hearing() const { return hearing_; }

    // One hearer of a message through the manager's roads: a list of steps
    // of a slot's row (or of the manager's own, slot None), or a class's own
    // row (steps null) on its slot.
    struct Hearer {
        const panel_steps::Heard* heard;
        const panel_steps::Steps* steps;
        PanelType slot;
        uint8_t when;
    };
    // The hearers of a message in the order they hear it: the manager's own
    // rows, then slot by slot (or in the message's order) the class's own
    // rows, then the steps of its row; null for none. Rows heard only when
    // asked are no hearers.
    const std::vector<Hearer>* HearersOf(uint16_t id) const {
        auto it = hearers_.find(id);
        return it == hearers_.end() ? nullptr : &it->second;
    }
    // Every id some row hears on a road, each once, in rising order.
    std::vector<uint16_t> HeardIds() const;

private:
    void findHearing();
    void orderHearing();

    std::array<const PanelRow*, kPanelTypeCount> rows_{};
    const std::vector<panel_steps::PanelHears>* own_;
    const std::vector<PanelHearingOrder>* orders_;
    std::vector<const PanelRow*> hearing_;
    // Found once per change of the rows: a message asks its own list only.
    std::unordered_map<uint16_t, std::vector<Hearer>> hearers_;
};

// The tables of every folder of the game, in subsystem order.
std::vector<PanelRowSpan> GamePanelTables();
