// The content links: the to-do list's entry buttons (client event 10054,
// int16 TodayWorkType) and the random quest's go button (10055, int16
// RandomQuestType and int16 data id of its quest record) take the player to
// the panels where the task is done.
#pragma once

class PacketBase;
class PanelManager;

void RunTodayWorkLink(PanelManager& pm, const PacketBase& event);
void RunRandomQuestLink(PanelManager& pm, const PacketBase& event);
