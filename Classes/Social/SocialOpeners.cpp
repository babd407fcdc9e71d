// The openers of the social panels.
#include "Classes/Social/SocialOpeners.h"

#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/SelectWhisperOrReportViolationPanel.h"

void ShowRecommender() { PanelManager::GetInstance()->ShowSlot(PanelType::RecommenderPanel); }

// The lobby display's openers.
void ShowFriend() { PanelManager::GetInstance()->ShowSlot(PanelType::FriendPanel); }
void ShowMailbox() { PanelManager::GetInstance()->ShowSlot(PanelType::MailboxPanel); }

// The emoticon picker and the chat user action menu.
void ShowEmoticonPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EmoticonPanel); }
void ShowSelectWhisperOrReportViolationPanel(int64_t leagueScore, int8_t nameLength, const std::string& name) {
    OpenWith(*PanelManager::GetInstance(), PanelType::SelectWhisperOrReportViolationPanel, DataWhen::EveryCall,
             Then::Show, &SelectWhisperOrReportViolationPanel::SetData, leagueScore, nameLength, name);
}

// The friends window's register tab, from a name.
void ShowFriendRegisterWithName(const std::string& name) {
    OpenWith(*PanelManager::GetInstance(), {PanelType::FriendPanel, "FriendPanel::ShowTabRegisterWithFriendName"},
             DataWhen::EveryCall, Then::SetterShows, &FriendPanel::ShowTabRegisterWithFriendName, name);
}
// The mailbox window.
void InitMailbox() { PanelManager::GetInstance()->InitSlot(PanelType::MailboxPanel); }
