// The pet panels: the pet hall and the card draw.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetShopCardPanel.h"

namespace pet_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;
namespace C = ClientEvent;

// The hall hands these to its tab menu; the to-do and quest links open it
// themselves (Classes/Panels/ContentLinks.cpp).
const PanelHears kHallHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify)},
     {Hand(P::MyPetPanel)}},
    {{ByHud(G::BuyShopItemRes), ByHud(G::ReceiveAdRewardRes)}, {Hand(P::MyPetPanel)}},
    {{ByController(G::PetListNotify), ByController(G::ChangePetRes), ByController(G::UpgradePetRes),
      ByController(G::ItemAcquisitionNotify), ByController(C::PetShopEvent)},
     {Hand(P::MyPetPanel)}},
};

const PanelRow kPetPanels[] = {
    PanelHearing(PANEL(MyPetPanel), kHallHears),
    PANEL(MyPetShopCardPanel),
};

}  // namespace pet_panels

PanelRowSpan PetPanelRows() { return RowsOf(pet_panels::kPetPanels); }
