/*
 * Turns a panel type into its class name, from the manager's catalogue or by scanning the game's
 * own tables, and falls back to the type's number when no row matches.
 */
#include "tests/support/SlotNames.h"

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"

namespace eng::test {

std::string SlotClassName(PanelType type) {
    const PanelRow* row = PanelManager::GetInstance()->Catalogue().Row(type);
    return row ? row->className : std::to_string(int(type));
}

std::string GameSlotClassName(PanelType type) {
    for (const PanelRowSpan& table : GamePanelTables())
        for (size_t i = 0; i < table.count; ++i)
            if (table.rows[i].type == type) return table.rows[i].className;
    return std::to_string(int(type));
}

}  // namespace eng::test
