// The tables of every folder's panels, each declared in its folder beside
// its definition (Classes/<Folder>/<Folder>Panels.h and .cpp). A new folder
// adds its header here and its line in GamePanelTables
// (Classes/Panels/PanelCatalogue.cpp); only the catalogue includes this, and
// a folder's smoke test only its own folder's header, so neither recompiles
// anything else.
#pragma once

#include "Classes/Arena/ArenaPanels.h"
#include "Classes/Character/CharacterPanels.h"
#include "Classes/Character/TemplePanels.h"
#include "Classes/Costume/CostumePanels.h"
#include "Classes/Costume/CostumeReceivePanels.h"
#include "Classes/Dialogs/DialogsPanels.h"
#include "Classes/Events/AttendancePanels.h"
#include "Classes/Events/EventWindowPanels.h"
#include "Classes/Events/EventsPanels.h"
#include "Classes/Events/QuestWidgetPanels.h"
#include "Classes/Field/FieldPanels.h"
#include "Classes/Field/OfflineHuntingPanels.h"
#include "Classes/Guild/GuildOccupationPanels.h"
#include "Classes/Guild/GuildPanels.h"
#include "Classes/Hud/HudPanels.h"
#include "Classes/MiniGame/MiniGamePanels.h"
#include "Classes/Options/OptionsPanels.h"
#include "Classes/PackageCatalogue/PackageCataloguePanels.h"
#include "Classes/Panels/PanelsPanels.h"
#include "Classes/Pet/PetPanels.h"
#include "Classes/Raid/RaidPanels.h"
#include "Classes/ShopCatalogue/ShopCataloguePanels.h"
#include "Classes/Shops/ShopsPanels.h"
#include "Classes/Social/FriendPanels.h"
#include "Classes/Social/MailboxPanels.h"
#include "Classes/Social/SocialPanels.h"
#include "Classes/Upgrade/UpgradePanels.h"
