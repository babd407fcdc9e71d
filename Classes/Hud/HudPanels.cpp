// The pop-ups of the HUDs' bonus icons.
#include "Classes/Hud/BuffItemInfoPanel.h"
#include "Classes/Hud/BuffPartyInfoPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace {

using namespace panel_steps;

// A member joining or leaving, or the party changing, redraws an open
// party pop-up.
const PanelHears kBuffPartyHears[] = {
    {{ByHud(ArenaMessage::RegionUserEnterNotify), ByHud(ArenaMessage::RegionUserLeaveNotify),
      ByHud(ClientEvent::PartyUpdateEvent)},
     {Refresh(PanelType::BuffPartyInfoPanel)}},
};

const PanelRow kHudPanels[] = {
    PANEL(BuffItemInfoPanel),
    PanelHearing(PANEL(BuffPartyInfoPanel), kBuffPartyHears),
};

}  // namespace

PanelRowSpan HudPanelRows() { return RowsOf(kHudPanels); }
