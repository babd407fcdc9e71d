// The openers of the event and quest panels: each opens its slot of the panel manager
// (Classes/Events/EventsOpeners.cpp).
#pragma once

void ShowKingdomQuestPanel(bool completed);
void InitEventPopup();
void ShowEventPopup();
