// The openers of the event and quest panels: each opens its slot of the panel manager
// (Classes/Events/EventsOpeners.cpp).
#pragma once

void ShowKingdomQuestPanel(bool completed);
void InitEventPopup();
void ShowEventPopup();
// The attendance board (slot 30); fromButton: opened by the player, not by
// the lobby's arrival.
void ShowAttendance(bool fromButton);

// The lobby display's openers; each opens its slot until its panel lands.
void ShowEventTabPanel();
void ShowCastlePanel();
// The newcomers' board takes whether the player opened it (false: on an answer).
void ShowNewbieAttendance(bool fromButton);
void ShowEventBingoPanel();
void ShowTodayWorkPanel();

// The week attendance board (slot 89); nothing in the game opens it.
void ShowMiniAttendanceWeek();
void InitMiniAttendanceWeek();
