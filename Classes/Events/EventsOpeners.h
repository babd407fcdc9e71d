// The openers of the event and quest panels: each opens its slot of the panel manager
// (Classes/Events/EventsOpeners.cpp).
#pragma once

void ShowKingdomQuestPanel(bool completed);
void InitEventPopup();
void ShowEventPopup();

// The lobby display's openers; each opens its slot until its panel lands.
void ShowEventTabPanel();
void ShowCastlePanel();
// The attendance boards take whether they open on their own (false: on an answer).
void ShowAttendance(bool fromButton);
void ShowNewbieAttendance(bool fromButton);
void ShowEventBingoPanel();
void ShowTodayWorkPanel();
void ShowMiniGame();
