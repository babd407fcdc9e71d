// The panels of the panel framework itself, and the tower prologue, which
// the scenes' folder has no table for.
#include "Classes/Panels/GetUniqueAnimationPanel.h"
#include "Classes/Panels/HelpPanel.h"
#include "Classes/Panels/ItemReceiveEffectPanel.h"
#include "Classes/Panels/ItemSimpleInfoPanel.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/RandomProbInfoPanel.h"
#include "Classes/Panels/RequestStarPanel.h"
#include "Classes/Scenes/PrologueAnimationPanel.h"

namespace {

const PanelRow kPanelsPanels[] = {
    {PanelType::ItemReceiveEffectPanel, "ItemReceiveEffectPanel", &MakePanel<ItemReceiveEffectPanel>},
    {PanelType::RequestStarPanel, "RequestStarPanel", &MakePanel<RequestStarPanel>},
    {PanelType::HelpPanel, "HelpPanel", &MakePanel<HelpPanel>},
    {PanelType::RandomProbInfoPanel, "RandomProbInfoPanel", &MakePanel<RandomProbInfoPanel>},
    {PanelType::ItemSimpleInfoPanel, "ItemSimpleInfoPanel", &MakePanel<ItemSimpleInfoPanel>},
    {PanelType::GetUniqueAnimationPanel, "GetUniqueAnimationPanel", &MakePanel<GetUniqueAnimationPanel>},
    {PanelType::PrologueAnimationPanel, "PrologueAnimationPanel", &MakePanel<PrologueAnimationPanel>},
};

}  // namespace

PanelRowSpan PanelsPanelRows() { return RowsOf(kPanelsPanels); }
