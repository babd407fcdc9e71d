// The openers of the social panels.
#include "Classes/Social/SocialOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

void ShowRecommender() { PanelManager::GetInstance()->ShowSlot(PanelType::RecommenderPanel); }
