// The table of each folder's panels, defined in its Classes/<Folder>/<Folder>Panels.cpp.
// A new folder adds its line here and in GamePanelTables
// (Classes/Panels/PanelCatalogue.cpp); only the catalogue and the folders'
// smoke tests include this, so a new folder recompiles nothing else.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan PanelsPanelRows();
PanelRowSpan HudPanelRows();

PanelRowSpan DialogsPanelRows();
PanelRowSpan UpgradePanelRows();
// Classes/Shops/ShopsPanels.cpp
PanelRowSpan ShopsPanelRows();
PanelRowSpan ArenaPanelRows();
PanelRowSpan RaidPanelRows();
PanelRowSpan OptionsPanelRows();
PanelRowSpan FieldPanelRows();
PanelRowSpan OfflineHuntingPanelRows();
// Classes/MiniGame/MiniGamePanels.cpp
PanelRowSpan MiniGamePanelRows();
// Classes/Character/TemplePanels.cpp
PanelRowSpan TemplePanelRows();
// Classes/Social/SocialPanels.cpp
PanelRowSpan SocialPanelRows();
// Classes/Social/FriendPanels.cpp
PanelRowSpan FriendPanelRows();
// Classes/Social/MailboxPanels.cpp
PanelRowSpan MailboxPanelRows();
// Classes/Character/CharacterPanels.cpp
PanelRowSpan CharacterPanelRows();
// Classes/Costume/CostumePanels.cpp
PanelRowSpan CostumePanelRows();
// Classes/Costume/CostumeReceivePanels.cpp
PanelRowSpan CostumeReceivePanelRows();
// Classes/Events/QuestWidgetPanels.cpp
PanelRowSpan QuestWidgetPanelRows();
// Classes/Events/EventsPanels.cpp
PanelRowSpan EventsPanelRows();
// Classes/Pet/PetPanels.cpp
PanelRowSpan PetPanelRows();
// Classes/Guild/GuildPanels.cpp
PanelRowSpan GuildPanelRows();
// Classes/Events/AttendancePanels.cpp
PanelRowSpan AttendancePanelRows();
// Classes/Events/EventWindowPanels.cpp
PanelRowSpan EventWindowPanelRows();
// Classes/Guild/GuildOccupationPanels.cpp
PanelRowSpan GuildOccupationPanelRows();
// Classes/ShopCatalogue/ShopCataloguePanels.cpp
PanelRowSpan ShopCataloguePanelRows();
// Classes/PackageCatalogue/PackageCataloguePanels.cpp
PanelRowSpan PackageCataloguePanelRows();
