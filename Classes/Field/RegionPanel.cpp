/*
 * Runs the window in which the player picks a stage of a map and enters its field. The selected
 * stage, selectedStage_, is the shared state: the region id, the texts, the offline box and the
 * enter request are all derived from it. ShowPanel restores it from the stored settings,
 * selectStage changes it, and both then call UpdateUi to redraw the details. Entering saves the
 * choice, while the close button resets it. Entering only sends a request, and the window stays
 * open until the server has answered.
 */
#include "Classes/Field/RegionPanel.h"

#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Field/FieldReads.h"
#include "Classes/Guild/GuildOccupation.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Raid/BossChallenge.h"
#include "Server/CommonData/FieldTables.h"
#include "platform/engine/ScrollView.h"
#include "platform/skeleton/SkeletonNode.h"

namespace region_window {

constexpr TextureSet kRegionSheets[] = {5, 6};
constexpr int kRegionTutorial = 10;  // TUTORIAL_REGION_SELECTION
constexpr int16_t kQuestStageFourDataId = 38;
constexpr size_t kQuestDataIdAt = 2;  // 10055: the quest's data id, its second 16-bit value

// Returns null both when the tables are not available and when the region has no row, so callers
// need one check. The id is narrowed to 16 bits for the lookup.
const RegionMapData* regionRow(int32_t regionId) {
    const CommonData* t = field_reads::Tables();
    return t ? GetRegionMapData(*t, int16_t(regionId)) : nullptr;
}

// Used by the window's own buttons and by the enter event alike. The region is remembered as last
// entered when the request goes out, without waiting for the answer.
void sendEnterRegion(int32_t regionId) {
    SendGameRequest(kEnterRegionReq, int16_t(regionId), int8_t(0));
    if (World* w = World::GetInstance()) w->SetLastEnteredRegionId(regionId);
}

}  // namespace region_window

using namespace region_window;

// Stops each figure's actions before taking it off its parent, then clears the pointer so that no
// entry refers to a removed node.
RegionPanel::~RegionPanel() {
    for (skel::SkeletonNode*& figure : bossFigures_) {
        if (!figure) continue;
        figure->stopAllActions();
        figure->removeFromParent();
        figure = nullptr;
    }
}

void RegionPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kRegionSheets);
    AttachCounted(parent);
    buildFrame();
    HidePanel(false);
}

void RegionPanel::buildFrame() {
    // The names are positions in the row list below and serve both as parents and as indexes into
    // the result. A row inserted in the list needs its name at the same position here, or children
    // end up under the wrong node.
    enum { kMask, kWindow, kEdge, kHelp, kClose, kTitlePlate, kTitle };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask"),
        NineSliceRow("popup_window1.png", Points(1160, 680), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade()
            .Name("window"),
        NineSliceRow("window_edge.png", Points(1160, 680), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Name("edge"),
        ButtonRow("button_help.png", {0.945f, 0.993f}, 0, [](eng::ui::Button*) { ShowHelp("region", 1.0f, 0, 0); })
            .Under(kEdge).Anchor(0.5f, 0.5f).Sound(Click::Popup).Name("help"),
        ButtonRow("button_exit.png", {0.994f, 0.993f}, 0, [this](eng::ui::Button*) { closeTouched(); })
            .Under(kEdge).Anchor(0.5f, 0.5f).Sound(Click::Popup).Name("close"),
        SpriteRow("title_contents.png", {0.35f, 0.9f}, 110).Anchor(0.5f, 0.5f),
        LabelRow("", 40, {0.5f, 0.51f}, 100).Under(kTitlePlate).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE)
            .Outline().Name("title").Text([this] { return view_.title; }),
    }, this);
    window_ = n[kWindow];
    rootNode = window_;
    // Without the window nothing else is built, and ShowPanel refuses to show for the same reason.
    if (!window_) return;
    initStageMap();
    // A second numbering, starting at 0 again, for the rows built under window_. It must not be
    // mixed with the first one.
    enum { kDetail, kFieldName, kDeck, kEnter, kEnterLabel, kBoss, kBossLabel };
    // The enter and boss challenge buttons occupy the same place. Their Shown callbacks are exact
    // opposites on view_.bossDefeated, so one of them is visible at a time, and both call enter.
    BuiltNodes f = BuildNodes(window_, {
        NineSliceRow("popup_window2.png", Points(356, 530), {0.82f, 0.57f}, 0).Anchor(0.5f, 0.5f).Name("detail")
            .Keep(detailPanel_),
        LabelRow("", 36, {0.5f, 0.94f}, 100).Under(kDetail).Anchor(0.5f, 0.5f).Looks(Plain())
            .Name("fieldName").Text([this] { return view_.fieldName; }),
        ButtonRow("icon_decksetting.png", {0.72f, 0.1f}, 100,
                  [](eng::ui::Button*) { ShowDeckSettingPanel(); })
            .Anchor(0.5f, 0.5f).Sound(Click::Popup).Name("deck"),
        ButtonRow("public_button5.png", {0.865f, 0.1f}, 100, [this](eng::ui::Button*) { enter(); })
            .Anchor(0.5f, 0.5f).Scale(1.2f).Sound(Click::Popup).Name("enter")
            .Shown([this] { return view_.bossDefeated; }),
        LabelRow("ENTER_FIELD", 27, {0.5f, 0.5f}, 100).Under(kEnter).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()).Lang(ChineseLanguages(), Look().At(0.5f, 0.518f))
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.5f, 0.52f)).Name("enterLabel"),
        ButtonRow("public_button14.png", {0.865f, 0.1f}, 100, [this](eng::ui::Button*) { enter(); })
            .Size(Points(204, 74)).Anchor(0.5f, 0.5f).Cascade().Sound(Click::Popup).Name("bossChallenge")
            .Shown([this] { return !view_.bossDefeated; }),
        LabelRow("TEXT_BOSS_CHALLENGE", 32, {0.5f, 0.5f}, 100).Under(kBoss).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()).Lang(LongTextLanguages(), Look().FontSize(23)).Name("bossLabel"),
    }, this);
    buildFieldDetail();
}

void RegionPanel::SetInfo(int mapNumber) {
    mapNumber_ = mapNumber;
    ShowPanel();
}

// Selects the stage, fills the window and only then makes it visible, so the earlier contents do
// not appear first. The scrolling comes last.
void RegionPanel::ShowPanel() {
    // A window already on screen keeps its selected stage and does not read the settings again.
    if (!window_ || isVisible()) return;
    StoredData* stored = CurrentStoredData();
    // Without stored data the first stage is selected.
    const int8_t storedIndex = stored ? stored->GetSettings().selectedFieldIndex : 0;
    // The map, the world map and the quest links write it; anything else
    // would select no stage at all.
    if (storedIndex < 0 || storedIndex >= kStageCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid selected field index:%d", LOG_SRC, int(storedIndex));
        selectedStage_ = 0;
    } else {
        selectedStage_ = storedIndex;
    }
    updateStageMap();
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    // The tutorial is reported as finished as soon as it is opened, not when the player reaches
    // its end.
    if (stored && !stored->IsTutorialDone(kRegionTutorial)) {
        ShowTutorialOfType(kRegionTutorial);
        SendGameRequest(kFinishTutorialReq, int8_t(kRegionTutorial));
    }
    scrollToUnlocked();
}

// The view scrolls so that the last stage a boss opened stands near the top.
void RegionPanel::scrollToUnlocked() {
    // Turns the count into an index: 5 opened stages give 4, and 0 stays 0.
    unlockedCount_ = std::max(unlockedCount_ - 1, 0);
    // The upper limit keeps the index inside stageButtons_ when every stage is open.
    const int index = std::min(unlockedCount_, kStageCount - 1);
    eng::ui::Button* button = stageButtons_[size_t(index)];
    if (!stageScroll_ || !button) return;
    // Positions count from the bottom, so this is the distance from the top of the content, less
    // two button heights to leave room above. With a content height of 1000, a button at 700 that
    // is 80 high gives 140.
    const float x = kStageContentHeight - button->position().y - 2 * button->contentSize().height;
    // With a scroll range of 400 those 140 become 35 percent. Stages near the top give zero or
    // less and stay at 0; the far end is capped at 100.
    const float percent = x > 0 ? std::min(x / kStageScrollRange * 100, 100.0f) : 0.0f;
    stageScroll_->jumpToPercent(eng::ui::ScrollView::Direction::VERTICAL, percent);
}

// Logs a missing row for the caller, which only has to stop on null.
const RegionMapData* RegionPanel::selectedRegionRow() const {
    const int32_t regionId = getSelectedRegionId();
    const RegionMapData* region = regionRow(regionId);
    if (!region) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, int(regionId));
    return region;
}

// Redraws everything that depends on the selected stage. Without a region row it returns before
// changing anything, so the previous details remain.
void RegionPanel::UpdateUi(float) {
    const RegionMapData* region = selectedRegionRow();
    if (!region) return;
    view_.title = field_reads::Text(region->regionAlias);
    view_.fieldName = field_reads::Text(region->nameAlias);
    updateFieldDetail();
    // The box is told its region first, because the two update calls on it below take no region
    // themselves.
    offlineBox_.SetRegion(getSelectedRegionId());
    offlineBox_.updateOfflineField();
    updateEnterButton();
    offlineBox_.updateBossChallengeReward();
    updatePreClearInfo();
    updateRecommendPower();
    // Set before Refresh so that this redraw already sees the new mark; selectStage has cleared
    // the old one.
    marked_[size_t(selectedStage_)] = 1;
    Refresh();
    field_reads::Paint(stageLabels_[size_t(selectedStage_)], eng::Color3B::GREEN);
}

// Ignores an index outside the map, which protects the arrays indexed by selectedStage_. The old
// stage's mark is cleared while selectedStage_ still points to it.
void RegionPanel::selectStage(int index) {
    if (index < 0 || index >= kStageCount) return;
    // Drawn plain at once: UpdateUi marks nothing for a stage without its row.
    marked_[size_t(selectedStage_)] = 0;
    Refresh();
    selectedStage_ = index;
    UpdateUi(0);
}

void RegionPanel::updateEnterButton() {
    // Decides which of the two overlaid buttons is visible: the plain enter button once the
    // region's boss is defeated, the challenge button before that.
    view_.bossDefeated = field_reads::BossDefeated(getSelectedRegionId());
    Refresh();
}

// The server decides whether the field may be entered; the lobby display
// closes the window when the field's enter notification arrives.
void RegionPanel::enter() {
    const int32_t regionId = getSelectedRegionId();
    sendEnterRegion(regionId);
    if (StoredData* stored = CurrentStoredData()) {
        // Map and stage are saved whatever the server will answer, so the next ShowPanel selects
        // this stage again.
        stored->SaveSelectedRegionType(int8_t(mapNumber_));
        stored->SaveSelectedFieldIndex(int8_t(selectedStage_));
    }
    checkIsSendRankingReqPacket();
}

// Requests the guild occupation ranking of the selected region, but only for a player in a guild;
// guild number 0 means none.
void RegionPanel::checkIsSendRankingReqPacket() {
    const User* u = field_reads::Player();
    if (!u || u->GetGuildNo() == 0) return;
    const RegionMapData* region = regionRow(getSelectedRegionId());
    if (!region) return;
    const GuildOccupationManager* occupations = u->GetGuildOccupationManager();
    if (!occupations) return;
    const GuildOccupation* known = occupations->FindGuildOccupation(region->guildOccupationId);
    // A ranking already at hand is not requested again. An occupation that is known but has no
    // ranking entries still leads to a request.
    if (known && known->GetRankingCount() > 0) return;
    SendGameRequest(kGetGuildOccupationRankingReq, region->guildOccupationId);
}

// Unlike enter, closing discards the choice: the stored stage returns to 0 and the stored map type
// to -1, so the next opening starts at the first stage unless something else has stored another.
void RegionPanel::closeTouched() {
    selectedStage_ = 0;
    if (StoredData* stored = CurrentStoredData()) {
        stored->SaveSelectedFieldIndex(0);
        stored->SaveSelectedRegionType(-1);
    }
    PanelManager::GetInstance()->HidePanel(PanelType::RegionPanel);
}

const PanelHear<RegionPanel> RegionPanel::kHears[] = {
    {ByHud(GameMessage::ChangeEquipmentDeckRes), [](RegionPanel& p, const PacketBase&) { p.updateFieldDetail(); }},
    {ByController(ClientEvent::EnterSelectedRegionEvent),
     [](RegionPanel& p, const PacketBase&) { sendEnterRegion(p.getSelectedRegionId()); }},
    // The offline field changed: the box's button says so.
    {ByController(GameMessage::ChangeOfflineRegionRes),
     [](RegionPanel& p, const PacketBase&) { p.offlineBox_.updateOfflineField(); }},
    // Handed by the random quest's link (Classes/Panels/ContentLinks.cpp).
    {Asked(ClientEvent::RandomQuestGoEvent),
     [](RegionPanel& p, const PacketBase& packet) {
         // Only this one quest moves the selection. Stages count from 0, so index 3 is the fourth
         // stage; other quests leave the window as it is.
         if (packet.i16(kQuestDataIdAt) == kQuestStageFourDataId) p.selectStage(3);
     }},
};

PanelHearsSpan RegionPanel::Hearing() { return PanelHearsOf(kHears); }
