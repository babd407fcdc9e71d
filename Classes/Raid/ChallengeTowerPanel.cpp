/*
 * Runs the challenge tower window: a scrolling map of a hundred floors beside a column with the
 * selected floor's weapon bonuses, reward and recommended power. Init builds the nodes once.
 * Selecting a floor sets selectedRegionId_ and calls UpdateUi, which fills view_ from the tables,
 * the player's missions and the quota; label and button callbacks read view_ when Refresh runs.
 * The buttons send requests or open other panels and do not change the player's progress
 * themselves; arriving messages refresh the window.
 */
#include "Classes/Raid/ChallengeTowerPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/Util.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/Mission.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Raid/ContentEntries.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/ScrollView.h"

namespace tower_panel {

constexpr TextureSet kTowerSheet = 7;
// The map's inner size and the height of its visible part. ShowPanel turns a floor's position into
// a scroll percentage with the two heights, so they have to follow the tower if its pictures
// change.
constexpr float kContentW = 735, kContentH = 16318, kViewH = 620;
// Marks the lock under each floor button. Floor 10's button carries the same number as its own
// tag, but the lock is looked up among a button's children, so the two do not meet.
constexpr int kLockTag = 10;
constexpr int kTowerKind = 1;
constexpr int8_t kTowerQuotaSub = 1;
constexpr int8_t kNoRegionType = -1;  // 255 as the stored byte
constexpr int8_t kGameTower = 8;
constexpr int8_t kConfirmWeaponOrSkills = 32;
constexpr int16_t kNoWeaponId = 1000;
constexpr int kClaimMissionOffset = 1999;
constexpr size_t kQuotaCountAt = 1, kQuotaRecordsAt = 3;

const char* const kBonusIcons[ChallengeTowerPanel::kBonusKinds] = {
    "enhance_bonus_1_on.png", "enhance_bonus_2_on.png", "enhance_bonus_3_on.png", "enhance_bonus_4_on.png",
    "enhance_bonus_5_on.png", "enhance_bonus_8_on.png", "enhance_bonus_9_on.png", "enhance_bonus_10_on.png"};
const eng::Color3B kBonusText(237, 216, 193);
const eng::Color3B kMatched(61, 238, 37);
const eng::Color3B kNotMatched(255, 14, 13);

User* player() { return World::CurrentUser(); }

// The order here has to match kBonusIcons and the number GetWeaponBonusType returns, because
// updateFieldDetail uses one index for all three. An index outside the eight gives 0, which the
// callers treat as no penalty.
float bonusOf(const FieldData& f, int k) {
    const float bonuses[ChallengeTowerPanel::kBonusKinds] = {
        f.weaponBonusOneHandSword, f.weaponBonusTwoHandSword, f.weaponBonusAxe, f.weaponBonusMace,
        f.weaponBonusSpear,        f.weaponBonusBow,          f.weaponBonusGun, f.weaponBonusWand};
    return k >= 0 && k < ChallengeTowerPanel::kBonusKinds ? bonuses[k] : 0.0f;
}

const RegionMapData* regionOf(int regionId) {
    const CommonData* data = CurrentTables();
    return data ? GetRegionMapData(*data, int16_t(regionId)) : nullptr;
}

// The floor's region and field rows; each missing one logs its line (the
// detail's field line names the difficulty too) and gives null.
const FieldData* floorOf(int regionId, bool withDifficulty, const RegionMapData** regionOut) {
    const CommonData* data = CurrentTables();
    const RegionMapData* region = regionOf(regionId);
    if (!region) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, regionId);
        return nullptr;
    }
    // Set before the field is looked up, so the caller may hold a region even when the result is
    // null. With no region row the pointer is left untouched.
    if (regionOut) *regionOut = region;
    const FieldData* field = data ? GetFieldData(*data, region->fieldId) : nullptr;
    if (!field && withDifficulty)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d, difficulty:%d", LOG_SRC,
                   int(region->fieldId), int(region->difficulty));
    else if (!field)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d", LOG_SRC, int(region->fieldId));
    return field;
}

}  // namespace tower_panel

namespace tp = tower_panel;

// The highest cleared floor, from 0 (nothing cleared, or no user) to 100. A stored 105 is logged
// and read as 100, a stored -1 as 0.
int ChallengeTowerPanel::ClearedFloor() {
    const User* user = tp::player();
    const int c = user ? user->GetRecord().challengeClearStage(tp::kTowerKind) : 0;
    // The map has a hundred floors; a server value past them must not index past the buttons.
    if (c < 0 || c > kFloors)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cleared floor out of range, floor:%d", LOG_SRC, c);
    return std::clamp(c, 0, kFloors);
}

// Floors count from 1 and the array from 0. The result is null outside 1 to 100 and for a button
// that could not be built, so callers check it.
eng::ui::Button* ChallengeTowerPanel::Floor(int floor) const {
    return floor >= 1 && floor <= kFloors ? floors_[size_t(floor - 1)] : nullptr;
}

void ChallengeTowerPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning({tp::kTowerSheet});
    AttachCounted(parent);
    // These four names are the positions of the first four rows. Later rows use the index AddRow
    // returns, so new ones belong after these four.
    enum { kRoot, kMask, kWindow, kEdge };
    std::vector<NodeRow> rows = {
        GroupRow(VisibleSize(), {0, 0}, 0),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Under(kRoot),
        NineSliceRow("popup_window1.png", Points(1160, 680), {0.5f, 0.5f}, 110).Under(kRoot).Name("window"),
        NineSliceRow("window_edge.png", Points(1160, 680), {0.5f, 0.5f}, 110).Under(kRoot),
    };
    AddRow(rows, ButtonRow("button_help.png", {0.955f, 0.985f}, 101).Under(kWindow).Sound(Click::Popup).Name("help")
                     .Acts([](eng::ui::Button*) { ShowHelp("challenge", 1.0f, 0, 0); }));
    AddRow(rows, ButtonRow("button_exit.png", {0.99f, 0.985f}, 100).Under(kWindow).Sound(Click::Popup).Name("close")
                     .Acts([](eng::ui::Button*) {
                         // Closing with this button also resets the remembered region type; hiding
                         // the panel by another route does not pass through here.
                         if (StoredData* stored = CurrentStoredData()) stored->SaveSelectedRegionType(tp::kNoRegionType);
                         PanelManager::GetInstance()->HidePanel(PanelType::ChallengeTowerPanel);
                     }));
    const int plate = AddRow(rows, SpriteRow("title_contents.png", {0.35f, 0.9f}, 110).Under(kRoot));
    AddRow(rows, LabelRow("", 40, {0.5f, 0.5f}, 1).Under(plate).Looks(Plain()).Name("title")
                     .Text([this] { return view_.title; }));
    // The detail column.
    const int column = AddRow(rows, NineSliceRow("popup_window2.png", Points(356, 530), {0.82f, 0.57f}, 1)
                                        .Under(kWindow));
    AddRow(rows, LabelRow("", 26, {0.5f, 0.95f}, 2).Under(column).Looks(Plain()).Name("floorName")
                     .Text([this] { return view_.floorName; }));
    const int header = AddRow(rows, NineSliceRow("ui_2_title.png", Points(330, 36), {0.5f, 0.76f}, 2).Under(column));
    AddRow(rows, LabelRow("TEXT_WEAPON_BONUS", 25, {0.5f, 0.5f}, 1).Under(header).Alias().Color(255, 211, 161)
                     .Outline());
    const int box = AddRow(rows, NineSliceRow("ui_2.png", Points(330, 180), {0.5f, 0.55f}, 2).Under(column));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(155, 6), {0.5f, 0.5f}, 1).Under(box)
                     .Tweak([](eng::Node* n) { n->setRotation(90); }));
    // Three heights in two columns, together with the upright line above, divide the box into
    // eight cells, one for each weapon kind.
    for (float y : {0.75f, 0.5f, 0.25f})
        for (float x : {0.25f, 0.75f})
            AddRow(rows, NineSliceRow("equipment_windowline.png", Points(118, 6), {x, y}, 1).Under(box));
    // Korean and Chinese move the bonus texts a little further from their icons: 0.175 instead of
    // 0.155 in the left column. The language is read once here, so the positions stay as they are
    // until the panel is built again.
    const bool wide = [] {
        const int lang = TextManager::GetInstance()->GetLanguageType();
        const auto& chinese = ChineseLanguages();
        return lang == TEXT_LANGUAGE_KOREAN || std::find(chinese.begin(), chinese.end(), lang) != chinese.end();
    }();
    // Kinds 0 to 3 fill the left column from the top and 4 to 7 the right. Kind 5, for example,
    // lands at x 0.59 and y 0.875 - 0.25 = 0.625, the middle of the second cell.
    for (int k = 0; k < kBonusKinds; ++k) {
        const float x = k < 4 ? 0.09f : 0.59f;
        const float y = 0.875f - 0.25f * float(k % 4);
        AddRow(rows, SpriteRow(tp::kBonusIcons[k], {x, y}, 2).Under(box).Scale(0.45f));
        AddRow(rows, LabelRow("", 18, {x + (wide ? 0.085f : 0.065f), y}, 2).Under(box).Anchor(0, 0.5f)
                         .Color(tp::kBonusText).Outline().Keep(bonus_[size_t(k)]).Name("bonus" + std::to_string(k)));
    }
    const int reward = AddRow(rows, NineSliceRow("ui_1.png", Points(330, 135), {0.5f, 0.26f}, 2).Under(column));
    AddRow(rows, LabelRow("CLEAR_REWARD", 29, {0.5f, 0.9f}, 2).Under(reward).Alias().Looks(Plain()));
    // The slot takes touches whatever the reward's state; claimReward checks the mission before it
    // sends anything.
    const int slot = AddRow(rows, ButtonRow("public_equipbox1.png", {0.2f, 0.42f}, 2).Under(reward)
                                      .Pressed("public_equipbox1.png").Scale(0.8f).Sound(Click::Popup)
                                      .Name("rewardSlot").Acts([this](eng::ui::Button*) { claimReward(); }));
    AddRow(rows, SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 1).Under(slot).Keep(rewardIcon_).Name("rewardIcon"));
    AddRow(rows, LabelRow("", 18, {0.82f, 0.2f}, 2).Under(slot).Looks(Count()).Name("rewardCount")
                     .Text([this] { return view_.rewardCount; }));
    AddRow(rows, LabelRow("", 23, {0.66f, 0.42f}, 2).Under(reward).Color(tp::kBonusText).Outline()
                     .Box(Points(216, 110)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                     .Name("rewardText").Text([this] { return view_.rewardText; }));
    // Order 5 puts the cover and its stamp above the slot and the text, which are at order 2.
    const int cover = AddRow(rows, NineSliceRow("mask_bg.png", Points(330, 135), {0.5f, 0.5f}, 5).Under(reward)
                                       .Opacity(180).Hidden().Name("received").Shown([this] { return view_.received; }));
    AddRow(rows, SpriteRow("stage_txt.png", {0.5f, 0.5f}, 1).Under(cover));
    const int drops = AddRow(rows, NineSliceRow("button_5.png", Points(240, 48), {0.5f, 0.07f}, 2).Under(column));
    // An invisible button stretched over the whole plate makes the icon and the caption touchable
    // as one. Region 0 stands for no selected floor, here and in the other handlers.
    AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 3).Under(drops).Size(OfParent(1, 1))
                     .Name("drops").Acts([this](eng::ui::Button*) {
                         if (selectedRegionId_ != 0) ShowFieldDropGroceryInfoPanel(selectedRegionId_);
                     }));
    AddRow(rows, SpriteRow("icon_material.png", {0.12f, 0.5f}, 1).Under(drops).Scale(0.75f));
    AddRow(rows, LabelRow("TEXT_ACQUIRE_EQUIPMENT_INFO", 26, {0.56f, 0.5f}, 1).Under(drops).Alias().Looks(Plain()));
    // The bottom row.
    AddRow(rows, LabelRow("", 30, {0.85f, 0.15f}, 2).Under(kWindow).Looks(Plain()).Name("quota")
                     .Text([this] { return view_.quota; }));
    AddRow(rows, ButtonRow("icon_decksetting.png", {0.7f, 0.08f}, 2).Under(kWindow).Scale(0.92f).Sound(Click::Popup)
                     .Name("deck").Acts([](eng::ui::Button*) { ShowDeckSettingPanel(); }));
    // UpdateUi decides whether the button is enabled; the touch then goes through the weapon and
    // skill check and not straight to the server.
    const int enter = AddRow(rows, ButtonRow("challenge_box1.png", {0.8f, 0.08f}, 2).Under(kWindow)
                                       .Sound(Click::Popup).Name("enter").Enabled([this] { return view_.enterEnabled; })
                                       .Acts([this](eng::ui::Button*) {
                                           if (selectedRegionId_ != 0) checkWeaponBonusAndSkillSet();
                                       }));
    AddRow(rows, LabelRow("ENTER_TOWER", 34, {0.5f, 0.5f}, 1).Under(enter).Alias().Looks(Plain()));
    const int sweepButton = AddRow(rows, ButtonRow("challenge_box2.png", {0.92f, 0.08f}, 2).Under(kWindow)
                                             .Sound(Click::Popup).Name("sweep")
                                             .Enabled([this] { return view_.sweepEnabled; })
                                             .Acts([this](eng::ui::Button*) { sweep(); }));
    AddRow(rows, LabelRow("COMMON_SWEEP", 34, {0.5f, 0.5f}, 1).Under(sweepButton).Alias().Looks(Plain()));
    const int ranking = AddRow(rows, ButtonRow("challenge_ranking.png", {0.6f, 0.15f}, 2).Under(kWindow)
                                         .Sound(Click::Popup).Name("ranking").Acts([](eng::ui::Button*) {
                                             // An int16 of 1 with the low byte first: the ranking
                                             // window subtracts one and opens its tab 0.
                                             const uint8_t body[2] = {1, 0};
                                             PostClientEvent(ClientEvent::ChallengeRankingOpenEvent, body, 2);
                                         }));
    AddRow(rows, LabelRow("RANK_TITLE", 25, {0.46f, 0.31f}, 1).Under(ranking).Alias().Looks(Plain()));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    window_ = n[kWindow];
    if (window_) initTowerMap(window_);
    HidePanel(false);
}

void ChallengeTowerPanel::initTowerMap(eng::Node* window) {
    // Has to be set before the power box is built below, because that label takes this string as
    // its first text.
    view_.power = TextFormat::Format("%s : %d", TextFor("TEXT_BATTLE_POWER"), 0);
    BuiltNodes frame = BuildNodes(window, {
        NineSliceRow("ui_1.png", Points(739, 624), {0.334f, 0.5f}, 100).Name("mapFrame"),
    }, this);
    eng::Node* mapFrame = frame[0];
    map_ = eng::ui::ScrollView::create();
    // Leaving here skips the floors, the marker and the power box as well, which is why later code
    // tests map_ and marker_ before using them.
    if (!map_ || !mapFrame) return;
    map_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    map_->setContentSize(eng::Size(735, tp::kViewH));
    map_->setInnerSize(eng::Size(tp::kContentW, tp::kContentH));
    map_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    map_->setPosition(FractionOf(mapFrame, 0.5f, 0.5f));
    map_->setName("map");
    mapFrame->addChild(map_, 1);

    eng::Node* inner = map_->inner();
    const float mid = tp::kContentW / 2;
    // The rows are all created at 0,0 and placed after building, since stacking them needs the
    // real heights of the pictures.
    std::vector<NodeRow> rows;
    const int mountain = AddRow(rows, SpriteRow("tower_background_mountain.png", {0, 0}, 100).Anchor(0.5f, 0));
    std::vector<int> skies;
    for (int i = 0; i < 14; ++i)
        skies.push_back(AddRow(rows, SpriteRow("tower_background_sky.png", {0, 0}, 100).Anchor(0.5f, 0)));
    const int lower = AddRow(rows, SpriteRow("tower_lower.png", {0, 0}, 100).Anchor(0.5f, 0));
    const int firstFloor = int(rows.size());
    // Each floor adds exactly three rows: the button, the lock and the lock's picture. The
    // placement loop below steps by three to find the buttons, so a fourth row here has to change
    // that step too.
    for (int i = 0; i < kFloors; ++i) {
        // The tag is the floor number, and the touch handler passes it to selectFloor.
        const int b = AddRow(rows, ButtonRow("tower_clear.png", {0, 0}, 100).Pressed("tower_clear.png").Anchor(0.5f, 0)
                                       .Tag(i + 1).Sound(Click::Popup).Name("floor" + std::to_string(i + 1))
                                       .Acts([this](eng::ui::Button* sender) {
                                           if (sender) selectFloor(sender->tag());
                                       }));
        const int lock = AddRow(rows, SpriteRow("tower_lock.png", {0.5f, 0.5f}, 1).Under(b).Tag(tp::kLockTag)
                                          .Hidden().Name("lock"));
        AddRow(rows, SpriteRow("image_tower_lock.png", {0.5f, 0.5f}, 1).Under(lock));
    }
    const int eye = AddRow(rows, SkeletonRow("tower_eye", {0, 0}, 100).Anchor(0.5f, 0).Plays("animation", true));
    const int marker = AddRow(rows, SpriteRow("tower_now.png", {0, 0}, 100).Anchor(0.5f, 0).Name("marker"));
    AddRow(rows, SpriteRow("image_tower_select.png", {1.05f, 0.38f}, 1).Under(marker).Tag(tp::kLockTag));
    BuiltNodes n = BuildNodes(inner, rows, this);

    auto put = [](eng::Node* node, float x, float y) {
        if (node) node->setPosition(eng::Vec2(x, y));
    };
    put(n[size_t(mountain)], mid, 0);
    // The sky tiles start at the mountain's top edge and each is set on the one before. A tile
    // that was not made adds no height, so no gap is left.
    float skyY = n[size_t(mountain)] ? n[size_t(mountain)]->contentSize().height : 0;
    for (int s : skies) {
        put(n[size_t(s)], mid, skyY);
        if (n[size_t(s)]) skyY += n[size_t(s)]->contentSize().height;
    }
    put(n[size_t(lower)], mid, 0);
    // The floors rise from the top of the lower part. With the anchor at the bottom centre, y is a
    // button's lower edge, and adding its height gives the next floor's place.
    float y = n[size_t(lower)] ? n[size_t(lower)]->contentSize().height : 0;
    for (int i = 0; i < kFloors; ++i) {
        auto* button = dynamic_cast<eng::ui::Button*>(n[size_t(firstFloor + 3 * i)]);
        // Stored even when null, so that Floor reports the missing button; the floors above then
        // move down into its place.
        floors_[size_t(i)] = button;
        if (!button) continue;
        put(button, mid, y);
        y += button->contentSize().height;
    }
    // Here y is the top edge of the last floor, and the eye sinks five points into it.
    put(n[size_t(eye)], mid, y - 5);
    marker_ = dynamic_cast<eng::Sprite*>(n[size_t(marker)]);
    if (marker_ && floors_[0]) marker_->setPosition(floors_[0]->position());

    // The recommended power box, over the detail column.
    BuiltNodes box = BuildNodes(window, {
        ButtonRow("mail_box.png", {0.82f, 0.85f}, 3).Pressed("mail_box.png").Disabled("mail_box.png")
            .Size(Points(330, 46)).Sound(Click::Popup).Name("powerBox")
            .Acts([this](eng::ui::Button*) { ShowRecommendRegionPowerPanel(selectedRegionId_); }),
        LabelRow(view_.power, 24, {0.5f, 0.5f}, 1).Under(0).Looks(Plain())
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("power")
            .Text([this] { return view_.power; }),
        SpriteRow("magnifier.png", {0.08f, 0.5f}, 1).Under(0),
    }, this);
}

void ChallengeTowerPanel::updateTowerMap() {
    const int c = ClearedFloor();
    // Starts at 2 because floor 1 can be entered with nothing cleared; its lock stays hidden as
    // built.
    for (int floor = 2; floor <= kFloors; ++floor) {
        eng::ui::Button* button = Floor(floor);
        eng::Node* lock = button ? button->childByTag(tp::kLockTag) : nullptr;
        // The first floor without a button or a lock ends the pass, and the floors above it keep
        // the locks they have.
        if (!lock) break;
        // The floor after the last cleared one is open too: with 3 cleared, floor 4 shows no lock
        // and floor 5 does.
        lock->setVisible(c + 1 < floor);
    }
}

void ChallengeTowerPanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    const int c = ClearedFloor();
    // Opens on the highest cleared floor, not on the next one to beat, and on floor 1 when nothing
    // is cleared.
    const int floor = c > 0 ? c : 1;
    selectedRegionId_ = kFirstRegion + floor;
    if (eng::ui::Button* button = Floor(floor)) {
        if (marker_) marker_->setPosition(button->position());
        const float h = button->contentSize().height;
        // The distance from the top of the map to a line two button heights above the floor's
        // lower edge, which becomes the top of the view and leaves one floor visible above. With y
        // 8000 and h 150 it is 16318 - 8000 - 300 = 8018; divided by the 15698 points that can
        // scroll, that is about 51 percent. Near the top the distance turns negative and 0 is
        // used.
        const float d = (tp::kContentH - button->position().y) - 2 * h;
        const float p = d > 0 ? d / (tp::kContentH - tp::kViewH) * 100 : 0;
        if (map_) map_->jumpToPercent(eng::ui::ScrollView::Direction::VERTICAL, p);
    }
    // The content and the locks are brought up to date before the window becomes visible, so it
    // does not open with the state of its last showing.
    UpdateUi(0);
    updateTowerMap();
    setVisible(true);
    touchEnable(true);
}

void ChallengeTowerPanel::selectFloor(int floor) {
    // With 3 floors cleared, 1 to 4 can be selected and a touch on a higher one does nothing. At
    // 100 cleared the second test still stops 101.
    if (floor < 1 || floor > kFloors || floor > ClearedFloor() + 1) return;
    if (marker_ && Floor(floor)) marker_->setPosition(Floor(floor)->position());
    selectedRegionId_ = kFirstRegion + floor;
    UpdateUi(0);
}

void ChallengeTowerPanel::UpdateUi(float) {
    const RegionMapData* region = nullptr;
    const FieldData* field = tp::floorOf(selectedRegionId_, false, &region);
    // Without the floor's rows the window keeps what it showed before.
    if (!field) return;
    const int floor = selectedRegionId_ - kFirstRegion;
    view_.title = TextFor(region->regionAlias);
    view_.floorName = TextFormat::Format("%s %d", TextFor(region->nameAlias), floor);
    // Cleared first, so the stamp of the floor shown before does not stay on one whose reward is
    // still open.
    view_.received = false;

    std::string description;
    const MissionData* reward = nullptr;
    User* user = tp::player();
    const MissionManager* missions = user ? user->GetMissionManager() : nullptr;
    // The player's own mission tells whether the reward was earned or taken. If the player has no
    // such mission, the table still supplies the reward to display, without the stamp or the claim
    // text.
    if (const Mission* mission = missions ? missions->GetByDataId(field->rewardMissionId) : nullptr) {
        reward = mission->GetData();
        // Tested before IsAchieved, so a reward already taken shows its stamp and name and not the
        // call to collect it.
        if (mission->IsRewarded()) view_.received = true;
        else if (mission->IsAchieved()) description = "GET_CLEAR_REWARD";
    } else {
        reward = GameData::Exists() ? GameData::GetInstance()->GetMissionData(field->rewardMissionId) : nullptr;
    }
    if (!reward) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mission data, missionId:%d", LOG_SRC,
                   int(field->rewardMissionId));
        // The title and floor name set above are still shown; the quota, the two buttons, the
        // bonuses and the power are not updated on this path.
        Refresh();
        return;
    }
    float scale = 1.0f;
    const std::string icon = GameLogic::GetRewardAttachmentIconInfo(
        RewardAttachmentType(reward->rewardType), EquipmentType(0), reward->rewardDataId, &scale);
    if (rewardIcon_) {
        // An icon that cannot be made keeps the frame it has.
        if (icon.empty() || !rewardIcon_->setFrame(icon))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no reward icon, type:%d, dataId:%d", LOG_SRC,
                       int(reward->rewardType), int(reward->rewardDataId));
        else
            rewardIcon_->setScale(scale);
    }
    view_.rewardCount = TextFormat::Format("x%lld", (long long)reward->rewardValue);
    // Empty unless the reward is waiting to be collected; the text then names the reward instead.
    if (description.empty())
        description = GameLogic::GetRewardAttachmentNameAlias(RewardAttachmentType(reward->rewardType),
                                                              EquipmentType(0), reward->rewardDataId);
    view_.rewardText = TextFor(description);
    // Shows the reward even when no quota is found and the method returns below. The later Refresh
    // is needed because the quota text and the button flags are set after this one.
    Refresh();

    const ContentQuota* quota = FindPlayerQuota(CONTENT_QUOTA_ENTER_CHALLENGE_TOWER, tp::kTowerQuotaSub);
    if (!quota) return;
    // The shown entries take the player's premium level into account, so they can differ from the
    // quota's own remaining uses.
    const ContentEntries e =
        EffectiveEntries(*quota, PREMIUM_BENEFITS_TOWER_ADMISSIONS_INCREASE, User::GetPreminumLevel());
    view_.quota = TextFormat::Format("%s : %d/%d", TextFor("TOWER_REMAINED_QUOTA"), e.remaining, e.maximum);
    // With 5 floors cleared and entries left, floor 5 can be entered and swept, floor 6 only
    // entered, and floor 7 neither.
    const int c = ClearedFloor();
    const int f = region->regionId - kFirstRegion;
    // Entering tests the quota's own uses, sweeping the shown entries.
    view_.enterEnabled = f <= c + 1 && quota->GetRemaining() > 0;
    view_.sweepEnabled = e.remaining > 0 && f <= c;
    Refresh();
    updateFieldDetail();
    updateRecommendPower();
}

// Writes the bonus labels directly, not through view_, and leaves in weaponBonusMatched_ the
// answer that checkWeaponBonusAndSkillSet reads. It has to run again whenever the floor or the
// worn weapon changes.
void ChallengeTowerPanel::updateFieldDetail() {
    const FieldData* field = tp::floorOf(selectedRegionId_, true, nullptr);
    if (!field) return;
    for (int k = 0; k < kBonusKinds; ++k) {
        eng::Label* label = bonus_[size_t(k)];
        if (!label) continue;
        const float b = tp::bonusOf(*field, k);
        // The plus sign is written here, while a negative value brings its own minus: 15 gives
        // +15% and -10 gives -10%. Zero counts as an increase and shows +0%.
        label->setText(b >= 0 ? TextFormat::Format("+%.0f%% %s", double(b), TextFor("TEXT_INCREASE"))
                              : TextFormat::Format("%.0f%% %s", double(b), TextFor("TEXT_DECREASE")));
        // Resets the colour on each pass, so the highlight of a weapon worn before does not
        // remain.
        label->setColor(tp::kBonusText);
    }
    const User* user = tp::player();
    const EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    const Equipment* weapon = pieces ? pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    const int w = int(GameLogic::GetWeaponBonusType(weapon ? weapon->GetDataId() : tp::kNoWeaponId));
    // A match means no penalty, so a bonus of 0 is enough. A weapon kind outside the eight also
    // reads 0 and matches, but no label is coloured for it.
    weaponBonusMatched_ = tp::bonusOf(*field, w) >= 0;
    if (w >= 0 && w < kBonusKinds && bonus_[size_t(w)])
        bonus_[size_t(w)]->setColor(weaponBonusMatched_ ? tp::kMatched : tp::kNotMatched);
}

// Replaces the placeholder that initTowerMap wrote. UpdateUi calls it after its own last Refresh,
// so it needs one here for the label to change.
void ChallengeTowerPanel::updateRecommendPower() {
    const int64_t p = int64_t(GameLogic::CalcRecommendRegionPower(selectedRegionId_));
    view_.power = TextFormat::Format("%s : %s", TextFor("TEXT_RECOMMEND_REGION_POWER"), Util::numberToCurrency(p));
    Refresh();
}

// Enters at once if the weapon has no penalty on this floor and the skill set matches; otherwise a
// warning is opened and no request is sent from here. Reason 1 is the weapon and 2 the skills. The
// weapon is tested first, so when both fail the warning carries reason 1.
void ChallengeTowerPanel::checkWeaponBonusAndSkillSet() {
    int reason = 1;
    if (weaponBonusMatched_) {
        if (GameLogic::IsSkillSetAllMatch()) {
            SendGameRequest(kEnterRegionReq, int16_t(selectedRegionId_), int8_t(0));
            return;
        }
        reason = 2;
    }
    ShowConfirmAction(tp::kConfirmWeaponOrSkills, tp::kGameTower, selectedRegionId_, reason, TextFor("TEXT_WARNING"));
}

void ChallengeTowerPanel::claimReward() {
    if (selectedRegionId_ == 0) return;
    const User* user = tp::player();
    const MissionManager* missions = user ? user->GetMissionManager() : nullptr;
    // The claim names mission s + 1999 whatever the field's reward mission is.
    const int16_t id = int16_t(selectedRegionId_ + tp::kClaimMissionOffset);
    const Mission* mission = missions ? missions->GetByDataId(id) : nullptr;
    // Just asks the server; the window changes when the mission messages listed in kHears arrive.
    if (mission && mission->IsAchieved()) SendGameRequest(kReceiveMissionRewardReq, id);
}

void ChallengeTowerPanel::sweep() {
    if (selectedRegionId_ == 0) return;
    const RegionMapData* region = tp::regionOf(selectedRegionId_);
    if (!region) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, selectedRegionId_);
        return;
    }
    // The sweep request names the field, contents type and difficulty from the region's row,
    // unlike entering, which sends the region id. The cleared floor and the entries are not tested
    // again here; the button's enabled state covers them.
    SendGameRequest(kGetSweepResultReq, region->fieldId, int8_t(region->contentsType), int8_t(region->difficulty));
}

// The missions and the tower's entries refresh the window; the deck answer
// its weapon bonus (the worn weapon may have changed).
const PanelHear<ChallengeTowerPanel> ChallengeTowerPanel::kHears[] = {
    {ByHud(GameMessage::UpdateMissionNotify), &ChallengeTowerPanel::onMissions},
    {ByHud(GameMessage::ReceiveMissionRewardRes), &ChallengeTowerPanel::onMissions},
    {ByController(GameMessage::ContentQuotaNotify), &ChallengeTowerPanel::onQuota},
    {ByHud(GameMessage::ChangeEquipmentDeckRes), &ChallengeTowerPanel::onDeckChanged},
};

PanelHearsSpan ChallengeTowerPanel::Hearing() { return PanelHearsOf(kHears); }

void ChallengeTowerPanel::onQuota(const PacketBase& p) {
    // The action byte, the count, then that many records; a count past the body is ignored.
    const size_t count = p.u16(tp::kQuotaCountAt);
    // The whole block is measured before the loop, so the reads below stay inside the body for
    // whatever count was sent.
    if (!p.has(tp::kQuotaRecordsAt, count * ContentQuotaProperty::kSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quota records past the body, count:%zu, size:%zu", LOG_SRC, count,
                   p.bodyLength());
        return;
    }
    for (size_t i = 0; i < count; ++i)
        if (p.i8(tp::kQuotaRecordsAt + i * ContentQuotaProperty::kSize) == CONTENT_QUOTA_ENTER_CHALLENGE_TOWER) {
            // One refresh covers the message, so the search stops at the first tower record.
            // UpdateUi takes the numbers from the player's quota and not from this record;
            // messages without a tower record leave the window alone.
            UpdateUi(0);
            return;
        }
}
