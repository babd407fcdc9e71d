// The openers of the panels of the panel framework itself.
#include "Classes/Panels/PanelsOpeners.h"

#include "Classes/App/StoredData.h"
#include "Classes/Panels/GetUniqueAnimationPanel.h"
#include "Classes/Panels/HelpPanel.h"
#include "Classes/Panels/ItemReceiveEffectPanel.h"
#include "Classes/Panels/ItemSimpleInfoPanel.h"
#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Panels/RandomProbInfoPanel.h"
#include "Classes/Scenes/PrologueAnimationPanel.h"
#include "framework/Main/GameManager.h"

// The effect takes the receipt on every call.
void ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount) {
    OpenWith(*PanelManager::GetInstance(), PanelType::ItemReceiveEffectPanel, DataWhen::EveryCall, Then::Show,
             &ItemReceiveEffectPanel::SetData, attachmentType, equipmentType, dataId, amount);
}

// The observer hears of the call first, even when nothing opens afterwards. Returns null without
// showing when there is no stored data or the flag is already above 0, so a caller must expect
// null.
PanelBase* OpenOncePerInstall(PanelManager& pm, OpenerSlot slot) {
    if (pm.HasOpenerObserver()) pm.TellOpener(opener_detail::describeCall(slot.opener));
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    if (!stored || stored->GetRequestReview() > 0) return nullptr;
    // Stored before the slot is shown, so the request counts as made however the panel is closed.
    // The next call reads 1 and returns null.
    stored->SaveRequestReview(1);
    return pm.ShowSlot(slot.type, nullptr);
}

void ShowRequestStar() { OpenOncePerInstall(*PanelManager::GetInstance(), PanelType::RequestStarPanel); }

void ShowHelp(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize) {
    OpenWith(*PanelManager::GetInstance(), PanelType::HelpPanel, DataWhen::EveryCall, Then::SetterShows,
             &HelpPanel::SetSceneName, topic, titleScale, titleFontSize, descFontSize);
}

// SetterShows fits because RandomProbInfoPanel::SetData ends in ShowPanel itself; a setter that
// only stored its arguments would need Then::Show, as the item receive effect has. EveryCall
// matters as well, since category and dataId choose the rows and differ between calls.
void ShowRandomProbInfoPanel(const std::string& category, int16_t dataId) {
    OpenWith(*PanelManager::GetInstance(), PanelType::RandomProbInfoPanel, DataWhen::EveryCall, Then::SetterShows,
             &RandomProbInfoPanel::SetData, category, dataId);
}

void ShowItemInfo(int16_t dataId, const eng::Vec2& position) {
    OpenWith(*PanelManager::GetInstance(), PanelType::ItemSimpleInfoPanel, DataWhen::EveryCall, Then::SetterShows,
             &ItemSimpleInfoPanel::SetData, dataId, position);
}

// BeforeInit, unlike the EveryCall of the other openers here: the arguments are meant for the
// panel before its nodes are built.
void ShowGetUniqueAnimationPanel(long long equipmentId, bool transcend) {
    OpenWith(*PanelManager::GetInstance(), PanelType::GetUniqueAnimationPanel, DataWhen::BeforeInit, Then::Show,
             &GetUniqueAnimationPanel::SetData, equipmentId, transcend);
}

// The panel takes the scene list again on every call and shows (an open one
// keeps playing).
void ShowProloguePanel() {
    OpenWith(*PanelManager::GetInstance(), PanelType::PrologueAnimationPanel, DataWhen::EveryCall, Then::Show,
             &PrologueAnimationPanel::SetData);
}
