// The costume panels.
#include "Classes/Costume/CostumeShopPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace costume_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;

// The shop keeps its counters and its shown tab current on the goods and
// purchase answers.
const PanelHears kCostumeShopHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify)},
     {Hand(P::CostumeShopPanel)}},
    {{ByHud(G::BuyShopItemRes), ByHud(G::ReceiveAdRewardRes), ByHud(G::BuyCostumeRes)}, {Hand(P::CostumeShopPanel)}},
};

const PanelRow kCostumePanels[] = {
    PanelHearing(PANEL(CostumeShopPanel), kCostumeShopHears),
};

}  // namespace costume_panels

PanelRowSpan CostumePanelRows() { return RowsOf(costume_panels::kCostumePanels); }
