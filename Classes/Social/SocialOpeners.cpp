// The openers of the social panels.
#include "Classes/Social/SocialOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

void ShowRecommender() { PanelManager::GetInstance()->ShowSlot(PanelType::RecommenderPanel); }

// The lobby display's openers.
void ShowFriend() { PanelManager::GetInstance()->ShowSlot(PanelType::FriendPanel); }
void ShowMailbox() { PanelManager::GetInstance()->ShowSlot(PanelType::MailboxPanel); }
