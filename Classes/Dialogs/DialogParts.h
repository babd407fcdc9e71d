// What the dialogs of party, guild, rename, auto-play, feature confirmation,
// reading and mini-game results share: the player their buttons reach, the
// system message of a text alias, the notices' title look and the name line
// of the invite and rename dialogs.
#pragma once

#include <string>

#include "Classes/Panels/PanelLooks.h"
#include "Classes/Panels/TextEntry.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class User;
// Null while there is no player.
User* DialogUser();

// The text of alias as a system message (type 0, 0.85 s).
void ShowDialogMessage(const std::string& alias);

// The notices' title: size 27, gold on a brown outline.
inline TextLook NoticeTitle() { return TextLook().Size(27).Color(255, 187, 0).Outline(eng::Color4B(74, 37, 3, 255), 1); }
// A name line: the field on its box's stretched picture, at the box's size
// and kept there; the dialog rises with the keyboard. Null without a box.
eng::ui::TextField* BuildNameLine(TextEntry& entry, eng::Node* box, eng::Node* lifted, const TextEntry::Spec& spec);
