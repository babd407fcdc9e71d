// The field display's nodes and its panes by game mode.
#include "Classes/Hud/UiFieldPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Battle/Party.h"
#include "Classes/Guild/GuildOccupation.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Hud/UiFieldPanelReads.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Raid/BossChallenge.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/Actions.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

constexpr int kFieldDisplayZ = 110;
// "minigame_avoid_poo.plist": the sheet of the field display's pictures.
constexpr TextureSet kFieldSheet = 43;
// A tower floor's field id is this base plus the floor, so floors 1 to 100 use the ids 1001 to
// 1100.
constexpr int kTowerFieldBase = 1000;
constexpr int kTowerFloors = 100;
// The banner shows this number less the player's kills at the region's difficulty.
constexpr int kRankerCutKills = 100;
// Both ends belong to the range, so the dungeon countdown runs on ten field ids, 4021 to 4030.
constexpr int kFirstDungeonCountdownField = 4021;
constexpr int kLastDungeonCountdownField = 4030;
const eng::Color3B kReturnLabelColour(221, 255, 227);
const eng::Color3B kScoreColour(254, 176, 0);

// An offset from the corner of the visible area: the position of fraction (0, 0) is taken away, so
// at(0, 0) is zero.
eng::Vec2 at(float fx, float fy) { return HudVisiblePos(fx, fy) - HudVisiblePos(0, 0); }

// Without a user the melee picture is the fallback, which gives the button a face in any case.
const char* dashPicture() {
    User* u = HudUser();
    return !u || u->GetEquipedWeapeonIsMelee() ? "ingame_dash.png" : "ingame_chargingshot.png";
}

}  // namespace

UiFieldPanel::UiFieldPanel() : HudDisplay(kFieldDisplayZ) {}

UiFieldPanel::~UiFieldPanel() {
    // What lies on the parent outlives the display: nothing of it may call back here.
    for (skel::SkeletonNode* banner : {dieAnimation_.get(), bossAppearAnimation_.get(), stageClearAnimation_.get(),
                                       timeoutAnimation_.get(), missionAnimation_.get()})
        if (banner) banner->stopAllActions();
    if (acquireWindow_) acquireWindow_->stopAllActions();
    // The handlers of these two buttons capture this, and the buttons are children of the parent,
    // so they can still be pressed after the display is gone.
    for (eng::ui::Button* b : {retryButton_.get(), closeButton_.get()})
        if (b) b->onTouch(nullptr);
    // The attack buttons are taken apart completely: first the handler and the actions, so that
    // nothing calls back during the removal, then the children with the cooldown, and last the
    // button's place in the tree.
    for (auto& held : heldAttackButtons_) {
        if (!held) continue;
        held->onTouch(nullptr);
        held->stopAllActions();
        held->removeAllChildren(true);
        held->removeFromParent(true);
    }
}

// Null for a type outside 0 to kBuffPlaces - 1 as well as for a place that holds no icon.
BuffItemNotificationWidget* UiFieldPanel::buffIcon(int type) const {
    return type >= 0 && type < kBuffPlaces ? buffIcons_[size_t(type)].get() : nullptr;
}

void UiFieldPanel::Init(eng::Node* parent) {
    // rootNode marks the display as built, so a second Init changes nothing.
    if (!parent || rootNode) return;
    // Comes before the builders because they ask for pictures by name.
    SpriteCache::InitRunning({kFieldSheet});
    AttachAt(parent, kFieldDisplayZ);
    backKeyBlocked = true;
    rootNode = eng::create<eng::Node>();
    if (!rootNode) return;
    rootNode->setContentSize(parent->contentSize());
    addChild(rootNode);

    // The order matters: buildResults ends by refreshing the attack mode and the potion row, which
    // the two builders before it create.
    buildControls();
    buildBanner();
    buildResults(parent);
    // Built hidden; the banner's text waits for the first region (the world
    // scene starts in the lobby, which has none to show).
    touchEnable(false);
    setVisible(false);
}

void UiFieldPanel::buildControls() {
    // The joystick's touches count in the lower half of the left quarter.
    joystick_ = pondglass::Joystick::create("ingame_attack.png", "ingame_pin.png", pondglass::Joystick::TEXTURE_FRAME);
    if (joystick_) {
        const eng::Vec2 centre = HudVisiblePos(0.5f, 0.5f), top = HudVisiblePos(0.5f, 1.0f);
        // On a visible area of 1280 by 720 starting at the origin, centre.x is 640 and top.y is
        // 720, so the touch area is 320 by 360.
        joystick_->touchArea = pondglass::Rect(0, 0, centre.x / 2, top.y / 2);
        joystick_->setPosition(at(0.11f, 0.13f));
        joystick_->setMaxRadius(30);
        joystick_->setHandlerRotation(false);
        joystick_->setOperationType(pondglass::Joystick::OPERATION_FIXED);
        joystick_->setHandlerRotationType(pondglass::Joystick::ROTATION_FREE);
        rootNode->addChild(joystick_, 100);
    }

    // The dash button takes the worn weapon's picture when shown (updateDashSkillIcon).
    const char* pictures[2] = {"ingame_attack.png", "ingame_dash.png"};
    // Index 0 is the attack button and index 1 the dash button. The same index is the slot in
    // attackButtons_, the button's tag and the argument of onAttackButton, so the arrays must keep
    // one order.
    const eng::Vec2 places[2] = {{0.9f, 0.13f}, {0.78f, 0.088f}};
    for (int i = 0; i < 2; ++i) {
        AttackButtonSlot& slot = attackButtons_[size_t(i)];
        // Keep writes slot.button while BuildNodes runs, so the pointer is tested only after that
        // call. The index is captured by value, as the handler outlives the loop.
        std::vector<NodeRow> rows = {ButtonRow(pictures[i], places[i], 100, [this, i](eng::ui::Button*) {
                                         onAttackButton(i);
                                     }).OnBegan().Sound(Click::None).Tag(i).Keep(slot.button)};
        if (i == 0) rows.push_back(SpriteRow("ingame_attack_sword.png", {0.5f, 0.5f}, 100).Under(0));
        BuildNodes(rootNode, rows);
        if (!slot.button) continue;
        heldAttackButtons_[size_t(i)] = slot.button;
        // The attack button gets no cooldown; what follows is for the dash button alone.
        if (i == 0) continue;
        SpriteCache* cache = SpriteCache::Running();
        // Without a running cache or the picture, slot.cooldown stays null and the button works
        // without the dial, so users of the slot must test it.
        eng::Sprite* face = cache ? cache->GetSprite("ingame_dashtime.png") : nullptr;
        slot.cooldown = face ? eng::ProgressTimer::create(face) : nullptr;
        if (!slot.cooldown) continue;
        slot.cooldown->setType(eng::ProgressTimer::Type::RADIAL);
        // At 0 percent none of the radial overlay is drawn, which leaves the button's face
        // uncovered.
        slot.cooldown->setPercentage(0);
        slot.cooldown->setPosition(FractionOf(slot.button, 0.5f, 0.5f));
        slot.button->addChild(slot.cooldown, 100);
    }
}

void UiFieldPanel::buildBanner() {
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const int32_t display = TextManager::GetInstance()->GetDisplayLanguageType();
    // Used by both lines of text in the window for gained equipment, so they keep one size.
    const float windowFont = display == 0 || display == 2 ? 23.0f : 28.0f;
    const float stageLabelY = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL ? 0.26f
                              : language == TEXT_LANGUAGE_JAPANESE                                            ? 0.258f
                                                                                                              : 0.245f;
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;

    // Under(n) names a parent by its place in this list, counted from 0. A row inserted or removed
    // above a parent shifts its number, so the references to 0, 7, 10, 14, 16 and 19 must be
    // adjusted with it. Shown and Text read the members they capture, which is why the update
    // methods below change a member and then call Refresh instead of touching the node.
    BuiltNodes n = BuildNodes(rootNode, {
        SpriteRow("ingame_stage.png", {0.5f, 1.0f}, 120).Anchor(0.5f, 0.1f).Keep(stageFrame_),
        LabelRow("", 25, {0.5f, stageLabelY}, 100).Under(0).Color(255, 255, 255).Keep(stageLabel_)
            .Text([this] { return texts_.stage; }),
        ButtonRow("transparent_10x10.png", {0.5f, 1.0f}, 100, [this](eng::ui::Button*) { runStageFrameAction(); })
            .Pressed("transparent_10x10.png").Disabled("transparent_10x10.png").OnBegan().Sound(Click::None)
            .Size(Points(260, 120)).Anchor(0.5f, 0.65f).Color(0, 0, 0).Keep(stageButton_),
        LabelRow("GUILD_OCCUPATION_TOTAL_SCORE", 25, {0.5f, 0.82f}, 100).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()).Keep(guildScoreTitle_).Shown([this] { return occupationShown_; }),
        LabelRow("0", 25, {0.5f, 0.78f}, 100).Anchor(0.5f, 0.5f).Color(kScoreColour).Outline().Keep(guildScoreLabel_)
            .Shown([this] { return occupationShown_; }).Text([this] { return texts_.guildScore; }),
        LabelRow("", 25, {0.5f, 0.82f}, 100).Looks(Caption())
            .Keep(eventScoreTitle_).Shown([this] { return eventTotalShown_; })
            .Text([this] { return texts_.eventTitle; }),
        LabelRow("0", 25, {0.5f, 0.78f}, 100).Anchor(0.5f, 0.5f).Color(kScoreColour).Outline().Keep(eventScoreLabel_)
            .Shown([this] { return eventTotalShown_; }).Text([this] { return texts_.eventScore; }),
        // 7: the tower's kill count under the banner.
        NineSliceRow("ingame_mark.png", Points(248, 47), {0.5f, -0.1f}, 100).Under(0).Anchor(0.5f, 1.0f).Hidden()
            .Keep(killCountFrame_).Shown([this] { return killCountShown_; }),
        LabelRow(TextFormat::Format("%s :", TextFor("CHALLENGE_TOWER_LEFT_MONSTER")), 21,
                 {japanese ? 0.1f : 0.39f, 0.5f}, 100).Under(7).Color(255, 255, 255)
            .Tweak([japanese](eng::Node* l) { if (japanese) l->setAnchorPoint(eng::Vec2(0, 0.5f)); }),
        LabelRow("", 21, {japanese ? 0.8f : 0.76f, 0.5f}, 100).Under(7).Color(255, 255, 255).Keep(killCountLabel_)
            .Text([this] { return texts_.killCount; }),
        // 10: the window of an equipment piece gained.
        NineSliceRow("adv_equip_window1.png", Points(600, 185), {0.5f, 0.7f}, 120).Cascade().Opacity(0)
            .Keep(acquireWindow_),
        LabelRow("", windowFont, {0.5f, 0.12f}, 100).Under(10).Anchor(0.5f, 0.5f).Color(255, 255, 255).Cascade()
            .Keep(acquireNameLabel_),
        LabelRow("TEXT_ACQUIRE_EQUIPMENT_TITLE", windowFont, {0.5f, 0.87f}, 100).Under(10).Alias()
            .Anchor(0.5f, 0.5f).Color(255, 255, 255).Cascade(),
        ButtonRow("ingame_autoon.png", {0.9f, 0.49f}, 100, [this](eng::ui::Button*) { onAutoButton(); }).OnBegan()
            .Keep(autoButton_),
        // 14: the return button.
        ButtonRow("ingame_return.png", {0.966f, 0.49f}, 100, [this](eng::ui::Button*) { onReturnButton(); })
            .OnBegan().Keep(returnButton_).Shown([this] { return returnShown_; }),
        LabelRow("TEXT_RETURN_BUTTON", 20, {0.48f, 0.26f}, 100).Under(14).Alias().Color(kReturnLabelColour).Outline()
            .Keep(returnLabel_),
        // 16: the countdown.
        SpriteRow("minigame_timelabel.png", {0.5f, 0.9f}, 130).Cascade().Keep(timeFrame_)
            .Shown([this] { return timeShown_; }),
        SpriteRow("icon_clock.png", {0.173f, 0.5f}, 0).Under(16),
        LabelRow(CountdownText(0), 38, {0.93f, 0.5f}, 0).Under(16).Anchor(1.0f, 0.5f).Color(243, 55, 55)
            .Keep(timeLabel_).Text([this] { return CountdownText(timeLeft_); }),
        // 19: the inventory-full notice.
        NineSliceRow("popup_message.png", Points(400, 50), {0.5f, 0.2f}, 0).Hidden().Keep(inventoryFullPopup_)
            .Shown([this] { return inventoryFull_; }),
        LabelRow("WAREHOUSE_EQUIPMENT_FAIL_INVENTORY_FULL", 32, {0.5f, 0.5f}, 100).Under(19).Alias()
            .Looks(Caption()).Keep(inventoryFullLabel_),
    }, this);
    (void)n;

    // The icon is a child of the window and is placed by the window's size, so it can be made only
    // once the window exists.
    if (acquireWindow_) acquireIcon_.Init(acquireWindow_, "public_equipbox1.png", FractionOf(acquireWindow_, 0.5f, 0.5f), 1.0f);

    World* w = HudWorld();
    const CommonData* t = CurrentTables();
    // Null when the world, the tables or the event's row is missing; the title then keeps the text
    // it had.
    const EventRankingData* event = w && t ? GetEventRankingDataByDataId(*t, w->GetEventRankingDataId()) : nullptr;
    if (event) texts_.eventTitle = TextFormat::Format("Total %s", TextFor(event->nameAlias));

    for (int type = kFirstBuffItemType; type < kLastBuffItemType; ++type) {
        // Places are 0.045 of the visible width apart: type 1 lies at 0.35 and type 3 at 0.35 + 2
        // * 0.045 = 0.44. updateBuffIcon later hands these places out by order of appearance and
        // not by type.
        buffIconPositions_[size_t(type)] = at(0.35f + 0.045f * float(type - 1), 0.923f);
        buffIcons_[size_t(type)] = std::make_unique<BuffItemNotificationWidget>();
        buffIcons_[size_t(type)]->Init(rootNode, buffIconPositions_[size_t(type)], BuffItemType(type));
    }

    potionSlot_ = std::make_unique<IngamePotionSlot>();
    // Unlike the duel's row, this one takes presses.
    potionSlot_->Init(rootNode, at(0.465f, 0.498f), true);
    actionSkillSlot_ = std::make_unique<ActionSkillSlotWidget>();
    actionSkillSlot_->Init(rootNode, at(0.5f, 0.5f), true);
}

// Builds on the parent and not on rootNode. At z-order 120 these nodes draw above the display's
// own 110, but hiding the display does not hide them, so hideFieldEffect has to, and the
// destructor must detach their callbacks. Under(6) and Under(8) count rows of this list.
void UiFieldPanel::buildResults(eng::Node* parent) {
    eng::NineSliceSprite* dimmer = nullptr;
    skel::SkeletonNode *die = nullptr, *appear = nullptr, *clear = nullptr, *timeout = nullptr, *mission = nullptr;
    // Keep fills these plain pointers during the build; the members take them over afterwards, so
    // that the destructor can still reach nodes whose parent is not this display.
    eng::ui::Button *retry = nullptr, *close = nullptr;
    BuildNodes(parent, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 120).Anchor(0, 0).Hidden().Keep(dimmer)
            .Shown([this] { return dimmed_; }),
        SkeletonRow("clear_die", {0.5f, 0.37f}, 120).Hidden().Keep(die).Shown([this] { return dieShown_; }),
        SkeletonRow("boss_appear", {0.5f, 0.21f}, 120).Opacity(0).Keep(appear),
        SkeletonRow("boss_clear", {0.5f, 0.6f}, 120).Opacity(0).Keep(clear),
        SkeletonRow("ingame_timeout", {0.5f, 0.55f}, 120).Opacity(0).Keep(timeout),
        SkeletonRow("mission", {0.5f, 0.6f}, 120).Opacity(0).Keep(mission),
        // 6, 8: retry and close after a death in a boss challenge.
        ButtonRow("public_button6.png", {0.68f, 0.2f}, 120, [this](eng::ui::Button*) { onRetryButton(); }).OnBegan()
            .Size(Points(180, 80)).Hidden().Keep(retry).Shown([this] { return retryShown_; }),
        LabelRow("TEXT_RETRY", 26, {0.5f, 0.5f}, 100).Under(6).Alias().Anchor(0.5f, 0.5f).Color(255, 255, 255)
            .Outline(),
        ButtonRow("public_button10.png", {0.32f, 0.2f}, 120, [this](eng::ui::Button*) { onCloseButton(); }).OnBegan()
            .Size(Points(180, 80)).Hidden().Keep(close).Shown([this] { return retryShown_; }),
        LabelRow("CLOSE", 26, {0.5f, 0.5f}, 100).Under(8).Alias().Looks(Caption()),
    }, this);
    dimmer_ = dimmer;
    dieAnimation_ = die;
    bossAppearAnimation_ = appear;
    stageClearAnimation_ = clear;
    timeoutAnimation_ = timeout;
    missionAnimation_ = mission;
    retryButton_ = retry;
    closeButton_ = close;

    // Left to the end because both calls work on nodes made by the earlier builders.
    updateAttackMode();
    if (potionSlot_) potionSlot_->UpdatePotionSlot();
}

void UiFieldPanel::ShowPanel() {
    // A panel already visible is left alone, so a repeated call does not start the banner's
    // movement a second time.
    if (!rootNode || isVisible()) return;
    updateBuffIcon();
    updateDashSkillIcon();
    updateTimeFrame();
    updateReturnToLobbyButton();
    updateEquipmentInventoryState();
    UpdateUi(0);
    runStageFrameAction();
    setVisible(true);
    touchEnable(false);

    // Takes back what the refresh above decided: the return button stays hidden unless the game
    // type is one of the three that ask for it again below.
    returnShown_ = false;
    // Restores the usual place first, since an earlier ranker cut may have moved the button.
    if (autoButton_) autoButton_->setPosition(at(0.9f, 0.49f));
    const GameType g = HudGameType();
    switch (g) {
        case GameType::Region:
        case GameType::GuildOccupation:
        case GameType::Dungeon:
            updateReturnToLobbyButton();
            killCountShown_ = false;
            break;
        case GameType::RankerCut:
            killCountShown_ = false;
            // The auto button takes the hidden return button's place.
            if (autoButton_) autoButton_->setPosition(at(0.966f, 0.49f));
            break;
        // Game types without a case of their own, the tower among them, show the kill count.
        default: killCountShown_ = true; break;
    }
    // The two scores occupy the same spot under the banner. They test different game types, so at
    // most one of them is visible.
    occupationShown_ = g == GameType::GuildOccupation;
    if (occupationShown_) updateGuildOccupationScore();
    const CommonRuleData* r = CurrentCommonRules();
    eventTotalShown_ = g == GameType::Region && r && r->total_event_ranking_value_visible;
    if (eventTotalShown_) updateTotalEventRankingValueScore();
    // Needed even after the updates above, because the score updates are conditional and the flags
    // set here would otherwise not reach the nodes.
    Refresh();
}

void UiFieldPanel::HidePanel(bool) {
    if (!isVisible()) return;
    // Must run while the panel is being hidden, since the dimmer and the banners lie on the parent
    // and do not follow this node's visibility.
    hideFieldEffect();
    touchEnable(false);
    setVisible(false);
    hide();
}

void UiFieldPanel::hideFieldEffect() {
    dying_ = false;
    // The dimmer and the death banner are hidden through their flags, while the two banners below
    // are hidden by opacity, the way they were built. Their actions stop first, or a running fade
    // could bring them back.
    dimmed_ = dieShown_ = false;
    Refresh();
    for (skel::SkeletonNode* banner : {stageClearAnimation_.get(), timeoutAnimation_.get()}) {
        if (!banner) continue;
        banner->stopAllActions();
        banner->setOpacity(0);
    }
    // More than a new text: in a tower region this goes through initMonsterSpawnInfo and sets the
    // enemy side's kill count back to 0.
    updateStage();
}

void UiFieldPanel::updateStage() {
    World* w = HudWorld();
    if (!w) return;
    const RegionMapData* row = FieldRegionRow(w->GetRegionId());
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, int(w->GetRegionId()));
        return;
    }
    switch (row->contentsType) {
        case FIELD_CONTENTS_CHALLENGE: {
            // The last two decimal digits give the floor, with 0 standing for the hundredth:
            // region 2305 is floor 5 and field 1005, region 2300 is floor 100 and field 1100.
            int floor = row->regionId % kTowerFloors;
            if (floor == 0) floor = kTowerFloors;
            texts_.stage = TextFormat::Format("%s %d%s", TextFor(row->regionAlias), floor, TextFor("TOWER_FLOOR"));
            initMonsterSpawnInfo(row->regionId, int16_t(kTowerFieldBase + floor));
            break;
        }
        case FIELD_CONTENTS_RANKER_CUT: {
            User* u = HudUser();
            // With 37 kills the banner shows 63 left; without a user the kills count as 0 and it
            // shows 100.
            const int kills = u ? int(u->GetRecord().rankerKillCount(row->difficulty)) : 0;
            texts_.stage = TextFormat::Format("%s : %d", TextFor("TEXT_RANKER_LEFT"), kRankerCutKills - kills);
            break;
        }
        case FIELD_CONTENTS_GUILD_OCCUPATION: {
            const GuildOccupation* occupation = FieldOccupation(row->regionId);
            // Without an occupation for the region the banner starts at wave 1. The number shown
            // is also kept in wave_.
            const int wave = occupation ? occupation->GetWave() : 1;
            texts_.stage = TextFormat::Format("%s : %d", TextFor("TEXT_WAVE"), wave);
            wave_ = wave;
            break;
        }
        default: texts_.stage = TextFor(row->regionAlias); break;
    }
    Refresh();
}

// Starts a tower floor's count: takes the target from the field's row, zeroes the enemy side's
// kills and rewrites the label. The rows are checked before anything changes, so a failed lookup
// leaves the former target and count in place.
void UiFieldPanel::initMonsterSpawnInfo(int16_t regionId, int16_t fieldId) {
    if (!FieldRegionRow(regionId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid region map, dataId:%d", LOG_SRC, int(regionId));
        return;
    }
    const CommonData* t = CurrentTables();
    const FieldData* field = t ? GetFieldData(*t, fieldId) : nullptr;
    if (!field) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, regionId:%d, fieldId:%d", LOG_SRC, int(regionId),
                   int(fieldId));
        return;
    }
    maxSpawnCount_ = field->maxSpawnCount;
    if (Party* enemies = FieldEnemySide()) enemies->SetKillCount(0);
    updateBossAppearKillCount();
}

// Writes kills over target, such as 3/20. Without an enemy side the old text stays.
void UiFieldPanel::updateBossAppearKillCount() {
    Party* enemies = FieldEnemySide();
    if (!enemies) return;
    texts_.killCount = TextFormat::Format("%d/%d", enemies->GetKillCount(), maxSpawnCount_);
    Refresh();
}

void UiFieldPanel::updateTimeFrame() {
    World* w = HudWorld();
    const CommonRuleData* r = CurrentCommonRules();
    const GameType g = HudGameType();
    auto start = [&](int16_t minutes) {
        timeShown_ = true;
        // One second is taken off at once: a limit of 3 minutes starts at 179 and reads 2m59s.
        // Clearing secondTimer_ drops any fraction of a second left from an earlier countdown.
        timeLeft_ = int32_t(minutes) * 60 - 1;
        secondTimer_ = 0;
    };
    if (g == GameType::Region) {
        // In a region the countdown belongs to the boss fight, so it is hidden once the boss is
        // beaten, and also when there are no rules to give a limit.
        if (bossBeaten() || !r) timeShown_ = false;
        else start(r->boss_challenge_clear_time_limit);
    } else if (g == GameType::Dungeon) {
        const RegionMapData* row = w ? FieldRegionRow(w->GetRegionId()) : nullptr;
        // Without the region's row the countdown keeps its visibility.
        if (!row) return;
        // A dungeon outside the field range, or one without rules, shows no countdown.
        if (row->fieldId >= kFirstDungeonCountdownField && row->fieldId <= kLastDungeonCountdownField && r)
            start(r->dungeon_clear_time_limit);
        else
            timeShown_ = false;
    } else {
        timeShown_ = false;
    }
    Refresh();
}

void UiFieldPanel::updateReturnToLobbyButton() {
    // Hidden only in a region whose boss is not yet beaten. As bossBeaten is false without a world
    // or user, the button stays hidden there too.
    returnShown_ = !(HudGameType() == GameType::Region && !bossBeaten());
    Refresh();
}

void UiFieldPanel::updateBuffIcon() {
    // Closes the gaps in the icon row. Places are handed out from 1 in type order, so if only
    // types 2 and 5 are shown they take places 1 and 2. Update runs before the test because it may
    // change whether an icon is shown, and it runs even for icons that find the row full.
    int n = 1;
    for (int i = 0; i < kBuffPlaces; ++i) {
        BuffItemNotificationWidget* icon = buffIcons_[size_t(i)].get();
        if (!icon) continue;
        icon->Update();
        if (!icon->IsShown() || n >= kBuffPlaces) continue;
        icon->SetBuffItemPosition(buffIconPositions_[size_t(n)]);
        ++n;
    }
}

void UiFieldPanel::updateDashSkillIcon() {
    // Slot 1 is the dash button. Its picture depends on the worn weapon, so this has to run again
    // after a change of weapon.
    if (eng::ui::Button* dash = attackButtons_[1].button) dash->setImages(dashPicture(), "", "", eng::ui::TextureType::FRAME);
}

void UiFieldPanel::updateEquipmentInventoryState() {
    User* u = HudUser();
    const EquipmentManager* equipment = u ? u->GetEquipmentManager() : nullptr;
    // Full means the count has reached the size, so 50 pieces in 50 places raise the notice.
    // Without a user or equipment manager the notice stays hidden.
    inventoryFull_ = equipment && equipment->GetInventoryCount() >= int(u->GetRecord().equipmentInventorySize());
    Refresh();
}

void UiFieldPanel::updateGuildOccupationScore() {
    World* w = HudWorld();
    const GuildOccupation* occupation = w ? FieldOccupation(w->GetRegionId()) : nullptr;
    // A region without an occupation shows a score of 0.
    texts_.guildScore = TextFormat::Format("%s", Util::numberToCurrency(occupation ? occupation->GetScore() : 0));
    Refresh();
}

void UiFieldPanel::updateTotalEventRankingValueScore() {
    World* w = HudWorld();
    texts_.eventScore = TextFormat::Format("%s", Util::numberToCurrency(w ? w->GetTotalEventRankingValue() : 0));
    Refresh();
}

void UiFieldPanel::runStageFrameAction() {
    if (!stageFrame_) return;
    const float h = stageFrame_->contentSize().height;
    // The banner drops by three quarters of its height, waits and rises by the same amount: at a
    // height of 200 it moves 150 down and 150 up within 5 seconds. The moves are relative, so
    // overlapping runs would add up; the button is disabled for that time to keep presses from
    // starting one.
    stageFrame_->runAction(eng::Sequence::make(eng::Call::create([this] { setStageButtonEnable(false); }),
                                               eng::MoveBy::create(1.0f, eng::Vec2(0, -0.75f * h)),
                                               eng::Delay::create(3.0f),
                                               eng::MoveBy::create(1.0f, eng::Vec2(0, 0.75f * h)),
                                               eng::Call::create([this] { setStageButtonEnable(true); })));
}

void UiFieldPanel::setStageButtonEnable(bool enable) {
    if (stageButton_) stageButton_->setEnabled(enable);
}

// False also when the world, the user or the challenge record is missing, so callers treat unknown
// as not beaten: in a region the countdown runs and the return button is hidden.
bool UiFieldPanel::bossBeaten() const {
    World* w = HudWorld();
    User* u = HudUser();
    const BossChallenge* boss = u ? u->GetBossChallenge() : nullptr;
    return w && boss && boss->DepeatBoss(w->GetRegionId());
}

std::string UiFieldPanel::CountdownText(int32_t secondsLeft) {
    // A countdown that has run below zero reads 0m0s and not a negative time.
    if (secondsLeft < 0) return TextFormat::Format("%dm%ds", 0, 0);
    // Seconds are not padded: 125 gives 2m5s.
    return TextFormat::Format("%dm%ds", secondsLeft / 60, secondsLeft % 60);
}
