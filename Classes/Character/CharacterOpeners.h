// The openers of the character growth panels: each opens its slot of the panel manager
// (Classes/Character/CharacterOpeners.cpp).
#pragma once

#include <cstdint>

#include "Classes/Character/CharacterFrames.h"
#include "platform/engine/Fwd.h"

class PanelBase;

void ShowStampDetailPanel(int16_t stampDataId);

// --- the status side of the character screen (in no slot) ---

// The status tab (tab 0), built hidden on parent (the screen's root node)
// over those frames, with its status upgrade panel; null when it cannot be
// made. The screen lists it among its child panels and hands it ShowPanel,
// HidePanel, UpdateUi every frame and the messages of its forwarding table.
PanelBase* MakeCharacterStatusTab(eng::Node* parent, const CharacterFrames& frames);
// The mailbox's ticket page (its fourth tab), built hidden on parent (the
// mailbox window); null when it cannot be made. The mailbox shows and hides
// it with its tabs and hands it ItemListNotify and ChangeAppearanceRes.
PanelBase* MakeTicketPage(eng::Node* parent);
// The temple (slot 19), built on first use and shown on its menu.
void ShowTemplePanel();
// The lobby display's openers; each opens its slot until its panel lands.
void ShowStampMachine();
// The deck setting panel (slot 108), which the content windows' deck buttons open.
void ShowDeckSettingPanel();
