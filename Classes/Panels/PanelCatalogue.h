// The panel manager's rows by slot, built from the folders' tables
// (Classes/Panels/PanelTables.h); a row is Classes/Panels/PanelRow.h.
#pragma once

#include <array>
#include <vector>

#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelType.h"

// The rows by slot. Built from a list of tables: a row whose type is not a
// slot, or a second row for a slot, is logged as an ERROR and left out (the
// first row of a slot stays).
class PanelCatalogue {
public:
    explicit PanelCatalogue(const std::vector<PanelRowSpan>& tables);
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

private:
    void findHearing();

    std::array<const PanelRow*, kPanelTypeCount> rows_{};
    std::vector<const PanelRow*> hearing_;
};

// The tables of every folder of the game, in subsystem order.
std::vector<PanelRowSpan> GamePanelTables();
