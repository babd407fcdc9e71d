// The dialogs of Classes/Dialogs/DialogsPanels.cpp once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Main/GameManager.h"
#include "tests/game/Dialogs/AskingPanel.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kDialogsSmokeRows = {
    {PanelType::UpdateNoticePanel, "notice", [](PanelManager& pm) { ShowUpdateNotice(); }},
    {PanelType::ServerMaintenaceNoticePanel, "notice", [](PanelManager& pm) { ShowServerMaintenanceNotice(); }},
    {PanelType::SelectLanguagePanel, "options", [](PanelManager& pm) { ShowSelectLanguage(false); }},
    {PanelType::SelectLanguagePanel, "first-run", [](PanelManager& pm) { ShowSelectLanguage(true); }},
    {PanelType::RequestReviewPanel, "asked",
     [](PanelManager& pm) {
         // Asked once a phone, under the flag the star request shares.
         eng::test::ClearReviewAsked();
         ShowRequestReview();
     }},
    // equipment, skill, friend, duel, package, private store, online mode, ads boost
    {PanelType::ShowEquipmentPanel, "owned", [](PanelManager&) { ShowEquipmentInfo(70001LL); }},
    {PanelType::ShowEquipmentPanel, "record",
     [](PanelManager&) { ShowEquipmentInfo(eng::test::WorldPlayer::Piece(1, 5, fixtures::world_rows::kRing, 12)); }},
    {PanelType::NextSkillInfoPanel, "learned",
     [](PanelManager&) {
         eng::test::AddSkill(14001, "SKILL_DOUBLE_ATTACK", true);
         eng::test::SetSkillLevel(14001, 7);
         ShowNextSkillInfoPanel(14001);
     }},
    {PanelType::NextSkillInfoPanel, "not-learned",
     [](PanelManager&) {
         eng::test::AddSkill(14002, "SKILL_DOUBLE_ATTACK", true);
         ShowNextSkillInfoPanel(14002);
     }},
    {PanelType::NextSkillInfoPanel, "top",
     [](PanelManager&) {
         eng::test::AddSkill(14003, "SKILL_WAR_STOMP", true);
         eng::test::SetSkillLevel(14003, 25);
         ShowNextSkillInfoPanel(14003);
     }},
    {PanelType::DeleteFriendCheckPanel, "asked", [](PanelManager&) { ShowDeleteFriendCheckPanel(880099); }},
    {PanelType::ShowDuelTimeSavingInfoPanel, "explained", [](PanelManager&) { ShowTimeSavingInfo(); }},
    {PanelType::ShowDuelAutoEntrancePanel, "explained", [](PanelManager&) { ShowDuelAuto(); }},
    {PanelType::CheckingPriceBuyAllEquipment, "asked",
     [](PanelManager&) { ShowCheckingPriceBuyAllEquipmentPanel(5000); }},
    {PanelType::ConfirmPrivateStoreBuyAllPanel, "asked", [](PanelManager&) { ShowConfirmPrivateStoreBuyAll(5000); }},
    {PanelType::AdsBoostDescPanel, "off",
     [](PanelManager&) {
         GameManager::GetInstance()->GetStoredData()->SaveIsAdsBoostOn(0);
         ShowAdsBoostDescPanel();
     }},
    {PanelType::AdsBoostDescPanel, "on",
     [](PanelManager&) {
         GameManager::GetInstance()->GetStoredData()->SaveIsAdsBoostOn(1);
         ShowAdsBoostDescPanel();
     }},
    {PanelType::AppliedAdsBoostItemDescPanel, "applied", [](PanelManager&) { ShowAppliedAdsBoostItemDescPanel(); }},
    {PanelType::NewbieGrowthSupportPackagePanel, "offered",
     [](PanelManager&) {
         eng::test::AddNewbiePackage();
         ShowNewbieGrowthSupportPackage();
     }},
    {PanelType::OnlineOfflineModePanel, "online-tab", [](PanelManager&) { ShowOnlineOfflineModePanel(); }},
};

// The dialogs that sit in no slot, each asked for by a panel that owns it;
// the owner's end takes the dialog with it.
template <class D>
eng::test::HostSmokeRow askedDialog(const char* name, int64_t piece) {
    return {name, "asked",
            [piece](eng::Node* scene) -> eng::Node* {
                auto* owner = eng::create<eng::test::AskingPanel<D>>();
                owner->Init(scene);
                owner->ShowPanel();
                return owner->Ask(piece) ? owner : nullptr;
            },
            {}, [](eng::Node* owner) { owner->removeFromParent(); }};
}

const std::vector<eng::test::HostSmokeRow> kDialogsHostRows = {
    askedDialog<DecomposeEquipmentPanel>("DecomposeEquipmentPanel", 70001),
    askedDialog<SellEquipmentPanel>("SellEquipmentPanel", 70003),
};

struct DialogsSmoke : eng::test::SmokeInWorld {};

TEST_F(DialogsSmoke, EveryDialogInNoSlotIsTakenDownByItsOwner) {
    eng::test::ExpectHostRowsDistinct(kDialogsHostRows);
    walk(kDialogsHostRows);
}

TEST_F(DialogsSmoke, EveryDialogOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kDialogsSmokeRows); }

TEST(DialogsSmokeTable, EveryDialogOfThisFolderHasItsRowAndEveryRowItsDialog) {
    eng::test::ExpectRowsCoverTable(kDialogsSmokeRows, DialogsPanelRows());
}

}  // namespace
