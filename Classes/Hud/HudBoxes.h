// What the HUD root hands the boxes of other subsystems it carries: the
// character screen, the whole chat and the community box. Each row names
// the box's own message handling; the root hands a row's message to the
// box while the row is open.
#pragma once

#include "Classes/Hud/HudHears.h"

class CharacterTabMenuPanel;
class CommunityTabPanel;
class WholeChattingPanel;

HudHearsSpan<CharacterTabMenuPanel> CharacterScreenHearing();
HudHearsSpan<WholeChattingPanel> WholeChatHearing();
HudHearsSpan<CommunityTabPanel> CommunityBoxHearing();
