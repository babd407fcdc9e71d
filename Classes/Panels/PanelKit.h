// What nearly every panel source uses, in one include: the rows and their
// nodes, texts and their formats (TextFor), the log, the tables, the player
// and the message ids. Sources only: headers stay lean and include what they name.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTexts.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

// The words of a panel's hearing rows (Classes/Panels/PanelHear.h), the same
// in every panel source.
using panel_steps::Asked;
using panel_steps::ByController;
using panel_steps::ByHud;
using panel_steps::kCreateFirst;
using panel_steps::kOnceBuilt;
using panel_steps::kWhileVisible;
