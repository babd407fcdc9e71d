// The pet panels: the pet hall and the card draw.
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetShopCardPanel.h"

namespace pet_panels {

// The hall says what it hears in its own rows (MyPetPanel.cpp).
const PanelRow kPetPanels[] = {
    PANEL(MyPetPanel),
    PANEL(MyPetShopCardPanel),
};

}  // namespace pet_panels

PanelRowSpan PetPanelRows() { return RowsOf(pet_panels::kPetPanels); }
