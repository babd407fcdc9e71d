#include "tests/support/SlotNames.h"

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"

namespace eng::test {

std::string SlotClassName(PanelType type) {
    const PanelRow* row = PanelManager::GetInstance()->Catalogue().Row(type);
    return row ? row->className : std::to_string(int(type));
}

}  // namespace eng::test
