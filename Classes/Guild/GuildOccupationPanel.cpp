/*
 * Builds the territory window and keeps it in step with the selected row. The selection is held as
 * selectedStageIndex_: getSelectedRegionId turns it into a region id, and the update methods look
 * that id up in the region table and in the player's GuildOccupationManager. They write strings
 * into view_, and Refresh brings them to the labels through their text callbacks. Selecting a row
 * sends a request and draws at once from what is already stored; when the answer comes, the
 * handlers redraw from the record. Init must run before ShowPanel, which does nothing without a
 * window.
 */
#include "Classes/Guild/GuildOccupationPanel.h"

#include <array>

#include "Classes/App/Util.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Guild/GuildOccupation.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"

namespace occupation_panel {

constexpr int kZ = 100;
constexpr int kGameTypeOccupation = 9;  // GameType GUILD_OCCUPATION
constexpr int8_t kQuotaSubType = 1;

// Without a TextManager the alias itself is shown, so callers get a string in either case.
std::string text(const std::string& alias) {
    return TextManager::Exists() ? TextFor(alias) : alias;
}
User* player() { return World::CurrentUser(); }
// Null has three causes, no player, no manager or no record yet, and the callers treat them alike
// by showing zero or the first wave.
const GuildOccupation* record(int16_t regionId) {
    const User* user = player();
    const GuildOccupationManager* m = user ? user->GetGuildOccupationManager() : nullptr;
    return m ? m->FindGuildOccupation(regionId) : nullptr;
}
const RegionMapData* region(int16_t regionId) {
    const CommonData* tables = CurrentTables();
    const RegionMapData* r = tables ? GetRegionMapData(*tables, regionId) : nullptr;
    if (!r) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, int(regionId));
    return r;
}
// first = 4 gives "(4~6)" after the name, as each row spans three stages.
std::string stageName(const std::string& nameAlias, int first) {
    return TextFormat::Format("%s (%d~%d)", text(nameAlias), first, first + 2);
}

}  // namespace occupation_panel

std::vector<OccupationStage> OccupationStagesOf(const CommonData& tables) {
    std::vector<OccupationStage> out;
    const int n = GetRegionMapDataSize(tables);
    for (int i = 0; i < n; ++i) {
        const RegionMapData* r = GetRegionMapDataByIndex(tables, i);
        if (!r || r->contentsType != FIELD_CONTENTS_GUILD_OCCUPATION) continue;
        // k counts the territory rows found so far, not the table's rows. As k / 4 rounds down,
        // rows 0 to 3 get first stage 1, rows 4 to 7 get 4, and row 8 gets 7.
        const int k = int(out.size());
        out.push_back({r->regionId, int16_t(3 * (k / 4) + 1), r->nameAlias, r->mapIcon});
    }
    return out;
}

std::optional<size_t> OccupationStageIndex(int16_t regionId, size_t rows) {
    // With 8 rows, 2001 gives 0 and 2008 gives 7, while 2000 (-1) and 2009 (8) are refused.
    const int index = int(regionId) - GuildOccupationPanel::kFirstRegionId;
    if (index < 0 || size_t(index) >= rows) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,territory region off the rows, regionId:%d, rows:%zu", LOG_SRC,
                   int(regionId), rows);
        return std::nullopt;
    }
    return size_t(index);
}

GuildOccupationPanel::GuildOccupationPanel() = default;
GuildOccupationPanel::~GuildOccupationPanel() = default;

void GuildOccupationPanel::Init(eng::Node* parent) {
    using namespace occupation_panel;
    AttachCounted(parent);
    const bool japanese = TextManager::Exists() && TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE;
    const float scoreSize = japanese ? 22 : 25;
    enum { kMask, kWindow };
    BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZ).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(1160, 660), {0, 0}, kZ).Cascade()
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.46f)); }).Keep(window_).Name("window"),
    }, this);
    // Everything below hangs under window_, so Init stops if it was not built.
    if (!KeepRoot(window_, true, "territory window", LOG_SRC)) return;
    // The names are the row positions in the list below, used by Under and by n[kBonusBox]. A row
    // added, removed or moved needs the same change here, or parts hang under the wrong parent.
    enum { kEdge, kHelp, kClose, kTitlePlate, kTitle, kDetail, kStageName, kBonusPlate, kBonusTitle, kBonusBox,
           kInfoBox, kWave, kScoreTitle, kScore, kUsers, kDrops, kDropsIcon, kDropsLabel, kQuota, kDeck, kEnter,
           kEnterLabel };
    BuiltNodes n = BuildNodes(window_, {
        NineSliceRow("window_edge.png", Points(1160, 660), {0.5f, 0.5f}, kZ),
        HelpButtonRow("guild_occupation", {0.945f, 0.993f}, kZ, 1.0f, 18, 18).Under(kEdge),
        ButtonRow("button_exit.png", {0.994f, 0.993f}, kZ).Under(kEdge).Sound(Click::Popup).Closes().Name("close"),
        // At (0.35, 0.9) of the visible area.
        SpriteRow("title_contents.png", {0.334f, 0.98f}, kZ),
        LabelRow("", 40, {0.5f, 0.51f}, kZ).Under(kTitlePlate).Outline().Name("title")
            .Text([this] { return view_.title; }),
        NineSliceRow("popup_window2.png", Points(356, 487), {0.82f, 0.59f}, kZ),
        LabelRow("", 30, {0.5f, 0.94f}, kZ).Under(kDetail).Outline().Name("stageName")
            .Text([this] { return view_.stageName; }),
        NineSliceRow("ui_2_title.png", Points(330, 36), {0.5f, 0.85f}, kZ).Under(kDetail),
        LabelRow("TEXT_WEAPON_BONUS", 25, {0.5f, 0.5f}, kZ).Under(kBonusPlate).Alias().Color(255, 211, 161),
        NineSliceRow("ui_2.png", Points(330, 180), {0.5f, 0.63f}, kZ).Under(kDetail).Name("weaponBox"),
        NineSliceRow("ui_1.png", Points(330, 122), {0.5f, 0.29f}, kZ).Under(kDetail),
        LabelRow("10", 25, {0.1f, 0.8f}, kZ).Under(kInfoBox).Anchor(0, 0.5f).Outline().Name("wave")
            .Text([this] { return view_.wave; }),
        LabelRow("GUILD_OCCUPATION_TOTAL_SCORE", scoreSize, {0.1f, 0.5f}, kZ).Under(kInfoBox).Alias().Anchor(0, 0.5f)
            .Outline().Keep(scoreTitleLabel_).Name("scoreTitle"),
        LabelRow("-", scoreSize, {0.5f, 0.5f}, kZ).Under(kInfoBox).Anchor(0, 0.5f).Color(254, 176, 0).Outline()
            .Keep(scoreLabel_).Name("score").Text([this] { return view_.score; }),
        LabelRow("5/5", japanese ? 22 : 25, {0.1f, 0.2f}, kZ).Under(kInfoBox).Anchor(0, 0.5f).Outline()
            .Name("users").Text([this] { return view_.users; }),
        ButtonRow("button_5.png", {0.5f, 0.0862f}, kZ, [this](eng::ui::Button*) {
            // The region is looked up at the click, so the button follows whatever has been
            // selected since the window was built.
            ShowFieldDropGroceryInfoPanel(getSelectedRegionId());
        }).Under(kDetail).Size(Points(240, 48)).Sound(Click::Button).Name("drops"),
        SpriteRow("icon_material.png", {0.15f, 0.5f}, kZ).Under(kDrops).Scale(0.75f),
        LabelRow("TEXT_ACQUIRE_EQUIPMENT_INFO", 26, {0.6f, 0.5f}, kZ).Under(kDrops).Alias().Outline(),
        LabelRow("", japanese ? 30 : 28, {0.823f, 0.18f}, kZ).Color(237, 216, 193).Outline().Name("quota")
            .Text([this] { return view_.quota; }),
        ButtonRow("icon_decksetting.png", {0.72f, 0.09f}, kZ, [](eng::ui::Button*) { ShowDeckSettingPanel(); })
            .Sound(Click::Popup).Name("deck"),
        ButtonRow("public_button5.png", {0.86f, 0.09f}, kZ, [this](eng::ui::Button*) {
            checkWeaponBonusAndSkillSet();
        }).Scale(1.2f).Sound(Click::Popup).Keep(enterButton_).Name("enter"),
        LabelRow("ENTER_FIELD", 27, {0.5f, 0.52f}, kZ).Under(kEnter).Alias().Outline().Keep(enterLabel_)
            .Name("enterLabel"),
    }, this);
    // The nodes must exist first: the bonus box is built inside the kBonusBox node, and placeScore
    // needs both score labels kept by the call above.
    weaponBox_.Build(n[kBonusBox], FieldWeaponBonusPlaces());
    placeScore();
    initStage(window_);
    HidePanel(false);
}

void GuildOccupationPanel::initStage(eng::Node* window) {
    using namespace occupation_panel;
    enum { kFrame, kList, kBuffInfo };
    BuildNodes(window, {
        NineSliceRow("popup_window2.png", Points(739, 624), {0.334f, 0.5f}, kZ),
        ListRow(Points(739, 505), {0.51f, 0.489f}, kZ).Under(kFrame).Anchor(0.5f, 0.5f).Margin(8)
            .Keep(stageList_).Name("stageList"),
        LabelRow("TEXT_GUILD_OCCUPATION_PARTY_BUFF_INFO", 22, {0.5f, 0.036f}, kZ).Under(kFrame).Alias().Outline()
            .Box(Points(820, 62)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER),
    }, this);
    const CommonData* tables = CurrentTables();
    if (!stageList_ || !tables) return;
    stageList_->setScrollBarWidth(8);
    const std::vector<OccupationStage> stages = OccupationStagesOf(*tables);
    for (size_t i = 0; i < stages.size(); ++i) {
        const OccupationStage& s = stages[i];
        const std::string k = std::to_string(i);
        enum { kRow, kSelect, kIcon, kName, kRanking, kRankingLabel };
        BuiltNodes r = BuildNodes(stageList_, {
            LayoutRow("packagestore_categoryoff.png", Points(720, 100), {0, 0}, 0).SlicedBackground().Name("stage" + k),
            ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, kZ, [this](eng::ui::Button* b) {
                // The select button carries the region id as its tag, while the ranking button
                // below carries the row index; each handler expects its own kind.
                selectStage(int16_t(b->tag()));
            }).Under(kRow).Size(Points(720, 100)).Tag(s.regionId).Sound(Click::Button).Name("stageButton" + k),
            SpriteRow(s.mapIcon, {0.995f, 0.5f}, kZ).Under(kSelect).Anchor(1, 0.5f).Name("stageIcon" + k),
            LabelRow(stageName(s.nameAlias, s.firstStage), 30, {0.05f, 0.5f}, kZ).Under(kRow).Anchor(0, 0.5f)
                .Color(0, 0, 0).Name("stageLabel" + k),
            ButtonRow("challenge_ranking.png", {0.89f, 0.49f}, kZ, [this](eng::ui::Button* b) {
                requestRanking(b->tag());
            }).Under(kRow).Scale(0.9f).Tag(int(i)).Sound(Click::Popup).Name("stageRanking" + k),
            LabelRow("RANK_TITLE", 25, {0.46f, 0.31f}, kZ).Under(kRanking).Alias().Outline(),
        }, this);
        auto item = std::make_unique<OccupationStageItem>();
        item->layout = dynamic_cast<eng::ui::Widget*>(r[kRow]);
        item->select = dynamic_cast<eng::ui::Button*>(r[kSelect]);
        item->mapIcon = dynamic_cast<eng::Sprite*>(r[kIcon]);
        item->name = dynamic_cast<eng::Label*>(r[kName]);
        item->ranking = dynamic_cast<eng::ui::Button*>(r[kRanking]);
        item->regionId = s.regionId;
        item->firstStage = s.firstStage;
        if (!item->layout) continue;
        stageItems_.push_back(std::move(item));
    }
}

void GuildOccupationPanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    view_.score = "-";
    Refresh();
    // updateUi does not wait for the answer: it draws from the stored record, and onInfo redraws
    // when the answer comes.
    requestInfo();
    updateUi();
    ShowAsModal();
}

// Row i is taken as region 2001 + i by arithmetic, not by the id the row stores, so the table's
// territory regions must run from 2001 in order and without gaps for row and id to agree. An id
// missing from the table gives 0.
int16_t GuildOccupationPanel::getSelectedRegionId() const {
    const CommonData* tables = CurrentTables();
    const RegionMapData* r =
        tables ? GetRegionMapData(*tables, int16_t(kFirstRegionId + int(selectedStageIndex_))) : nullptr;
    return r ? r->regionId : int16_t(0);
}

void GuildOccupationPanel::requestInfo() { SendGameRequest(kGetGuildOccupationInfoReq, getSelectedRegionId()); }

void GuildOccupationPanel::selectStage(int16_t regionId) {
    // The index is checked before the selection changes, so a refused id keeps the old one. The
    // selection must be set before the two calls at the end, which both work from it.
    const std::optional<size_t> index = OccupationStageIndex(regionId, stageItems_.size());
    if (!index) return;
    selectedStageIndex_ = *index;
    requestInfo();
    updateUi();
}

void GuildOccupationPanel::updateUi() {
    using namespace occupation_panel;
    const RegionMapData* r = region(getSelectedRegionId());
    if (!r) return;
    const OccupationStageItem* row = Stage(selectedStageIndex_);
    if (!row) return;
    view_.title = text(r->regionAlias);
    view_.stageName = stageName(r->nameAlias, row->firstStage);
    Refresh();
    if (enterLabel_) enterLabel_->setVisible(true);
    if (enterButton_) enterButton_->setEnabled(true);
    const User* user = player();
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = quotas ? quotas->FindContentQuota(CONTENT_QUOTA_GUILD_OCCUPATION, kQuotaSubType) : nullptr;
    if (!quota) return;
    const CommonData* tables = CurrentTables();
    const ContentQuotaData* quotaRow =
        tables ? GetContentQuotaData(*tables, CONTENT_QUOTA_GUILD_OCCUPATION, kQuotaSubType) : nullptr;
    // Remaining entries come from the player's quota and the total from the table: 3 left of 5
    // reads "3/5" after the label. A missing table row shows 0 as the total.
    view_.quota = TextFormat::Format("%s : %d/%d", text("TOWER_REMAINED_QUOTA"), int(quota->GetRemaining()),
                                     quotaRow ? int(quotaRow->quota) : 0);
    Refresh();
    updateFieldDetail();
    updateGuildScore();
    updateUserCount();
    updateWave();
}

void GuildOccupationPanel::updateFieldDetail() {
    const RegionMapData* r = occupation_panel::region(getSelectedRegionId());
    if (!r) return;
    const CommonData* tables = CurrentTables();
    const FieldData* f = tables ? GetFieldData(*tables, r->fieldId) : nullptr;
    if (!f) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d, difficulty:%d", LOG_SRC, int(r->fieldId),
                   int(r->difficulty));
        return;
    }
    // The values are positional: each place in the array stands for one weapon kind of the box, so
    // the order here must match the box's own.
    weaponBox_.Show(std::array<float, WeaponBonusBox::kKinds>{
        f->weaponBonusOneHandSword, f->weaponBonusTwoHandSword, f->weaponBonusAxe, f->weaponBonusMace,
        f->weaponBonusSpear, f->weaponBonusBow, f->weaponBonusGun, f->weaponBonusWand});
}

void GuildOccupationPanel::updateGuildScore() {
    const GuildOccupation* o = occupation_panel::record(getSelectedRegionId());
    // No record counts as a score of 0, so the dash set by ShowPanel goes at the first update.
    view_.score = TextFormat::Format("%s", Util::numberToCurrency(o ? o->GetScore() : 0));
    Refresh();
    placeScore();
}

// The score follows its title, whatever the title's length.
void GuildOccupationPanel::placeScore() {
    // The gap is a tenth of the title's width: a title 200 wide leaves 20. Without a title the gap
    // is 0.
    PlaceAfter(scoreLabel_, scoreTitleLabel_, scoreTitleLabel_ ? 0.1f * scoreTitleLabel_->contentSize().width : 0);
}

void GuildOccupationPanel::updateUserCount() {
    using namespace occupation_panel;
    const int16_t id = getSelectedRegionId();
    const RegionMapData* r = region(id);
    if (!r) return;
    const GuildOccupation* o = record(id);
    // The player count comes from the record and the limit from the region table, so a region
    // without a record still shows its limit, as 0/30 when maxUserCount is 30.
    view_.users = TextFormat::Format("%s : %d/%d", text("GUILD_OCCUPATION_CURRENT_USER_COUNT"),
                                     o ? int(o->GetUserCount()) : 0, int(r->maxUserCount));
    Refresh();
}

void GuildOccupationPanel::updateWave() {
    const GuildOccupation* o = occupation_panel::record(getSelectedRegionId());
    // A region without a record shows wave 1, the value a new record starts with.
    view_.wave = TextFormat::Format("%s : %d", occupation_panel::text("TEXT_WAVE"),
                                    o ? int(o->GetWave()) : int(GuildOccupation::kFirstWave));
    Refresh();
}

void GuildOccupationPanel::checkWeaponBonusAndSkillSet() {
    using namespace occupation_panel;
    const int16_t id = getSelectedRegionId();
    // The step depends on the weapon match of the box as last shown, which is why
    // updateFieldDetail has to run after a change of stage or deck. Only Send enters at once; the
    // two warnings open a confirm dialog instead, told apart by the 1 or 2 passed after the region
    // id, and any other step does nothing.
    switch (RaidWeaponAndSkillStep(weaponBox_.Matched())) {
        case RaidEnterStep::WarnWeapon: ShowConfirmAction(32, kGameTypeOccupation, id, 1, text("TEXT_WARNING")); break;
        case RaidEnterStep::WarnSkillSet: ShowConfirmAction(32, kGameTypeOccupation, id, 2, text("TEXT_WARNING")); break;
        case RaidEnterStep::Send: SendGameRequest(kEnterRegionReq, id, int8_t(0)); break;
        default: break;
    }
}

void GuildOccupationPanel::requestRanking(int row) {
    // The row comes from the button's tag. A negative or too large one gives no item, and the log
    // then shows the row number in place of the region id.
    const OccupationStageItem* item = row >= 0 ? Stage(size_t(row)) : nullptr;
    const CommonData* tables = CurrentTables();
    if (!item || !tables || !GetRegionMapData(*tables, item->regionId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guildOccupation, regionId:%d", LOG_SRC,
                   item ? int(item->regionId) : row);
        return;
    }
    // Kept for onRanking, which opens the ranking window from these two and ignores the packet.
    // They are set only after the checks, so a refused row leaves them alone.
    rankingRegionId_ = item->regionId;
    rankingFirstStage_ = item->firstStage;
    SendGameRequest(kGetGuildOccupationRankingReq, item->regionId);
}

// The region answers and notices, the ranking answer only while shown, and
// the deck answer (the worn weapon may have changed).
const PanelHear<GuildOccupationPanel> GuildOccupationPanel::kHears[] = {
    {ByController(GameMessage::GetGuildOccupationInfoRes), &GuildOccupationPanel::onInfo, kOnceBuilt},
    {ByController(GameMessage::GetGuildOccupationInfoNotify), &GuildOccupationPanel::onInfoNotice, kOnceBuilt},
    {ByHud(GameMessage::ChangeEquipmentDeckRes), &GuildOccupationPanel::onDeckChanged, kOnceBuilt},
    {ByController(GameMessage::GetGuildOccupationRankingRes), &GuildOccupationPanel::onRanking,
     kWhileVisible | kOnceBuilt},
};

PanelHearsSpan GuildOccupationPanel::Hearing() { return PanelHearsOf(kHears); }

// The packet is ignored: the values are read from the manager's record, which therefore has to be
// updated before this runs.
void GuildOccupationPanel::onInfo(const PacketBase&) {
    updateGuildScore();
    updateWave();
}

// A notice about another region changes that region's record only, so this redraw leaves the shown
// numbers as they were.
void GuildOccupationPanel::onInfoNotice(const PacketBase&) {
    updateUserCount();
    updateWave();
}

// Opening on the answer, not on the click, matters because the ranking window sends no request and
// lists what the record holds.
void GuildOccupationPanel::onRanking(const PacketBase&) {
    ShowGuildOccupationRanking(rankingRegionId_, rankingFirstStage_);
}
