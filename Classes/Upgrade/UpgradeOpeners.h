// The openers of the equipment upgrading panels: each opens its slot of the panel manager
// (Classes/Upgrade/UpgradeOpeners.cpp); and the enhancement tabs, which the
// character screen hosts beside its inventory.
#pragma once

#include <cstdint>
#include <functional>

#include "Classes/Character/CharacterFrames.h"
#include "platform/engine/Fwd.h"

class PanelBase;
void ShowEquipmentGuide(int8_t kind);
// The action progress gauge of a kind (0 to 4) with its three values: it
// sends the kind's request when full.
void ShowActionProgressEffect(int8_t kind, int64_t a, int64_t b, int64_t c);
// The enhancement effect from step before to after of a reward (5: a piece
// of equipment); postDone posts client event 10024 when it is tapped through.
void ShowEnhancementEffectPanel(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before,
                                int64_t after, bool postDone);
// The auto-action waiting popup of a kind: 1 the region re-entry, 2 the
// duel repeat.
void ShowAutoEntrance(int32_t kind);

// The enhancement tabs (enhance, transcend, compose) for the character
// screen: built under parent on the screen's frames (the base and the left
// one; the inventory takes the right) and hidden; null when
// they cannot be made. The host keeps the panel as a child panel, shows and
// hides it, and hands it the messages and client events its tabs hear
// (63, 141, 418, 522, 559, 10024, 10029, 10031) through ProcessPacket.
// lobbyCurrency puts the world scene's currency frames back to the lobby's
// (gold and ruby) when the tabs are hidden.
PanelBase* MakeEnhancementTabs(eng::Node* parent, const CharacterFrames& frame, std::function<void()> lobbyCurrency);
// A piece picked in the inventory while the enhancement tab is open; a
// panel that is not the tabs is ignored.
void ShowEnhancementTabsPiece(PanelBase* tabs, long long instanceId);
