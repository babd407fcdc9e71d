// The panel manager's openers of the panels of the panel framework itself.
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
void PanelManager::ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId,
                                              int64_t amount) {
    OpenWith(*this, PanelType::ItemReceiveEffectPanel, DataWhen::EveryCall, Then::Show, &ItemReceiveEffectPanel::SetData,
             attachmentType, equipmentType, dataId, amount);
}

PanelBase* OpenOncePerInstall(PanelManager& pm, OpenerSlot slot) {
    if (pm.HasOpenerObserver()) pm.TellOpener(opener_detail::describeCall(slot.opener));
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    if (!stored || stored->GetRequestReview() > 0) return nullptr;
    stored->SaveRequestReview(1);
    return pm.ShowSlot(slot.type, nullptr);
}

void PanelManager::ShowRequestStar() { OpenOncePerInstall(*this, PanelType::RequestStarPanel); }

void PanelManager::ShowHelp(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize) {
    OpenWith(*this, PanelType::HelpPanel, DataWhen::EveryCall, Then::SetterShows, &HelpPanel::SetSceneName, topic,
             titleScale, titleFontSize, descFontSize);
}

void PanelManager::ShowRandomProbInfoPanel(const std::string& category, int16_t dataId) {
    OpenWith(*this, PanelType::RandomProbInfoPanel, DataWhen::EveryCall, Then::SetterShows,
             &RandomProbInfoPanel::SetData, category, dataId);
}

void PanelManager::ShowItemInfo(int16_t dataId, const eng::Vec2& position) {
    OpenWith(*this, PanelType::ItemSimpleInfoPanel, DataWhen::EveryCall, Then::SetterShows,
             &ItemSimpleInfoPanel::SetData, dataId, position);
}

void PanelManager::ShowGetUniqueAnimationPanel(long long equipmentId, bool transcend) {
    OpenWith(*this, PanelType::GetUniqueAnimationPanel, DataWhen::BeforeInit, Then::Show,
             &GetUniqueAnimationPanel::SetData, equipmentId, transcend);
}

// The panel takes the scene list again on every call and shows (an open one
// keeps playing).
void PanelManager::ShowProloguePanel() {
    OpenWith(*this, PanelType::PrologueAnimationPanel, DataWhen::EveryCall, Then::Show,
             &PrologueAnimationPanel::SetData);
}
