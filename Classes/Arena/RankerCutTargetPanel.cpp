/*
 * Shows the lobby from a handful of fields: the titles, names, quota text and enabled states are
 * closures that read playerName_, targetTitle_, quota_, startOn_ and selected_. The update methods
 * write those fields and then call Refresh, so a new value needs both steps. Init describes all
 * nodes as rows, builds them at once, binds the two fighter boxes and picks the first difficulty.
 * ShowPanel brings all the parts up to date before the panel becomes visible. The start button
 * leads to start(), which looks up the region for the selected difficulty and sends the enter
 * request.
 */
#include "Classes/Arena/RankerCutTargetPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"

namespace ranker_cut {

const eng::Color3B kButtonText(250, 241, 211);
// Passed to Lang() for the looks that differ in Japanese, such as smaller fonts and a wider reward
// button.
const std::vector<int32_t> kJapanese = {TEXT_LANGUAGE_JAPANESE};

User* player() { return World::CurrentUser(); }

}  // namespace ranker_cut

namespace rc = ranker_cut;

void RankerCutTargetPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 101);
    const Look chineseTitle = Look().At(0.5f, 0.899f);
    // Rows are only collected here; AddRow returns a row's index, which later rows pass to
    // Under(). A parent therefore has to be added before its children, and no node exists until
    // BuildNodes runs below.
    std::vector<NodeRow> rows;
    const int backdrop = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0).Name("backdrop"));
    const int playerFrame = AddRow(rows, NineSliceRow("public_window01sub.png", Points(420, 442), {0.21f, 0.531f}, 10)
                                             .Under(backdrop).Name("playerWindow"));
    // The "playerSlot" prefix given here must be the same as in the Bind call after the build, and
    // likewise "targetSlot" for the other box.
    FighterBoxRows(rows, player_, playerFrame, "playerSlot", "icon_help.png", 1);
    AddRow(rows, NineSliceRow("pvp_titlesub.png", Points(148, 47), {0.22f, 0.89f}, 2).Under(playerFrame)
                     .Lang(ChineseLanguages(), Look().At(0.22f, 0.899f)));
    AddRow(rows, LabelRow(TextFormat::Format("DUEL_USER_INFO_%d", 1), 32, {0.22f, 0.89f}, 3).Under(playerFrame)
                     .Alias().Looks(Plain()).Lang(rc::kJapanese, Look().FontSize(25).At(0.23f, 0.895f))
                     .Lang(ChineseLanguages(), Look().At(0.22f, 0.899f)).Name("playerTitle"));
    AddRow(rows, LabelRow("", 27, {0.5f, 0.75f}, 3).Under(playerFrame).CharacterNameFont()
                     .Looks(Plain()).Name("playerName").Text([this] { return playerName_; }));
    const int ranking = AddRow(rows, ButtonRow("challenge_ranking.png", {0.11f, 0.07f}, 12, [](eng::ui::Button*) {
                                         // The event carries two zero bytes, and the last argument
                                         // is their count, so it has to change with the array.
                                         const uint8_t totalTab[2] = {0, 0};
                                         PostClientEvent(ClientEvent::RankerCutRankingOpenEvent, totalTab, 2);
                                     }).Under(playerFrame).Scale(0.57f).Name("ranking"));
    AddRow(rows, LabelRow("RANK_TITLE", 28, {0.5f, 0.2f}, 1).Under(ranking).Alias().Looks(Plain()));
    const int reward =
        AddRow(rows, ButtonRow("button_white.png", {0.5f, 0.06f}, 12, [](eng::ui::Button*) { ShowRankingReward(); })
                         .Under(playerFrame).Size(Points(160, 51))
                         .Lang(rc::kJapanese, Look().Size(Points(200, 51)).At(0.55f, 0.06f)).Name("rankingReward"));
    AddRow(rows, SpriteRow("icon_giftbox.png", {0.17f, 0.5f}, 1).Under(reward).Scale(0.85f));
    AddRow(rows, LabelRow("TEXT_RANKING_REWARD", 20, {0.6f, 0.5f}, 1).Under(reward).Alias().Color(rc::kButtonText)
                     .Outline().Lang(rc::kJapanese, Look().FontSize(18)));

    const int targetFrame = AddRow(rows, NineSliceRow("public_window01sub.png", Points(420, 442), {0.79f, 0.531f}, 10)
                                             .Under(backdrop).Name("targetWindow"));
    FighterBoxRows(rows, target_, targetFrame, "targetSlot", "icon_help.png", 1);
    AddRow(rows, LabelRow("", 22, {0.5f, 0.89f}, 3).Under(targetFrame).Looks(Plain())
                     .Lang(ChineseLanguages(), chineseTitle).Name("targetTitle").Text([this] { return targetTitle_; }));
    AddRow(rows, SpriteRow("icon_100character.png", {0.5f, 0.59f}, 2).Under(targetFrame).Scale(0.95f));
    // The three buttons stand at x 0.2, 0.5 and 0.8. They share one handler body, which learns the
    // difficulty from the button's tag, so the tag must stay equal to d.
    for (int d = FIELD_DIFFICULTY_NORMAL; d <= FIELD_DIFFICULTY_NIGHTMARE; ++d) {
        const int b = AddRow(rows, ButtonRow("public_button10.png", {0.2f + 0.3f * float(d - 1), 0.06f}, 12,
                                             [this](eng::ui::Button* sender) {
                                                 changeDifficulty(FieldDifficulty(sender->tag()));
                                             })
                                       .Under(targetFrame).Pressed("public_button6.png").Disabled("public_button6.png")
                                       .Tag(d).Name("difficulty" + std::to_string(d))
                                       .Enabled([this, d] { return d != selected_; }));
        AddRow(rows, LabelRow(TextFormat::Format("%s_%d", "FIELD_DIFFICULTY", d), 20, {0.5f, 0.5f}, 1).Under(b)
                         .Alias().Color(rc::kButtonText).Outline());
    }
    const int step = AddRow(rows, ButtonRow("button_white.png", {0.8f, 0.8f}, 12,
                                            [](eng::ui::Button*) { ShowRankerCutStepReward(); })
                                      .Under(targetFrame).Size(Points(120, 51)).Name("stepReward"));
    AddRow(rows, LabelRow("TEXT_RANKER_CUT_STEP_REWARD_BTN", 20, {0.5f, 0.5f}, 1).Under(step).Alias()
                     .Color(rc::kButtonText).Outline());
    AddRow(rows, HelpButtonRow("ranker_cut", {0.97f, 0.97f}, 12).Under(targetFrame));

    AddRow(rows, SkeletonRow("pvp_icon", {0.5f, 0.531f}, 20).Under(backdrop).Plays("idle", true)
                     .Tweak([](eng::Node* n) { n->setScale(0.7f); }));
    AddRow(rows, ButtonRow("icon_decksetting.png", {0.5f, 0.283f}, 20, [](eng::ui::Button*) {
                     ShowDeckSettingPanel();
                 }).Under(backdrop).Sound(Click::Popup).Keep(deckSetting_).Name("deckSetting"));
    // The button's own sound is off because start() plays the click itself; with both, one touch
    // would sound twice.
    const int startButton =
        AddRow(rows, ButtonRow("pvplobby_start.png", {0.5f, 0.155f}, 20, [this](eng::ui::Button*) { start(); })
                         .Under(backdrop).Sound(Click::None).Name("start").Enabled([this] { return startOn_; }));
    const int plate =
        AddRow(rows, NineSliceRow("character_window.png", Points(115, 31), {0.5f, 0.8f}, 1).Under(startButton));
    AddRow(rows, LabelRow("DUEL_BATTLE_START", 21, {0.5f, 0.4f}, 1).Under(startButton).Alias().Looks(Plain()));
    // Shows the field's initial "a/a" until updateEntranceQuota has found a quota record.
    AddRow(rows, LabelRow("", 16, {0.5f, 0.5f}, 1).Under(plate).Looks(Plain()).Name("quota")
                     .Text([this] { return quota_; }));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(backdrop)];
    // Binding comes after the build, since it looks for the slot nodes under the finished frames;
    // the figure below in turn needs the frame that Bind sets.
    player_.Bind(n[size_t(playerFrame)], "playerSlot");
    target_.Bind(n[size_t(targetFrame)], "targetSlot");
    if (player_.frame) {
        player_.figure = std::make_unique<UiCreature>();
        player_.figure->Init(player_.frame, FractionOf(player_.frame, 0.5f, 0.4f), 0.57f, true, 100);
    }
    // Run once here so that the target title, the slots and the quota have values for the default
    // difficulty. The panel is hidden afterwards, as ShowPanel does nothing while it is visible.
    changeDifficulty(FieldDifficulty(selected_));
    HidePanel(false);
}

// Does nothing before Init has built the nodes or when already shown. The three updates run before
// setVisible, so the panel does not appear with old values.
void RankerCutTargetPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    updateTarget();
    updateEntranceQuota();
    setVisible(true);
    touchEnable(false);
}

// The kills recorded for the difficulty are taken from 100: 37 kills leave 63. Without a user the
// full 100 is returned.
int16_t RankerCutTargetPanel::getCurrentTargetNum(FieldDifficulty difficulty) const {
    const User* user = rc::player();
    return int16_t(kTargets - (user ? int(user->GetRecord().rankerKillCount(difficulty)) : 0));
}

int16_t RankerCutTargetPanel::getPotionCount(FieldDifficulty difficulty) const {
    const CommonData* data = CurrentTables();
    const CommonRuleData* rules = data ? data->GetCommonRuleData() : nullptr;
    // The difficulty is an index into the rule's array, so it is checked before the read; out of
    // range or without rules the answer is 0.
    if (!rules || difficulty < FIELD_DIFFICULTY_NORMAL || difficulty > FIELD_DIFFICULTY_NIGHTMARE) return 0;
    return rules->ranker_potion_slot_count[difficulty];
}

// selected_ has to be set first, because both updates read the difficulty from it and not from an
// argument.
void RankerCutTargetPanel::changeDifficulty(FieldDifficulty difficulty) {
    selected_ = int8_t(difficulty);
    updateTarget();
    updateEntranceQuota();
}

void RankerCutTargetPanel::updateTarget() {
    const FieldDifficulty d = SelectedDifficulty();
    targetTitle_ = TextFor("DUEL_HUNDRED_CUT_LEFT_TARGET", getCurrentTargetNum(d));
    // Five slots to show: a rule above that fills them all.
    const int carried = std::min<int>(getPotionCount(d), RankerCutWindow::kSlots);
    // Slots are taken from the left: with 3 carried, slots 0 to 2 count as filled and 3 and 4 as
    // empty.
    for (int i = 0; i < RankerCutWindow::kSlots; ++i) target_.states[i].empty = i >= carried;
    Refresh();
}

void RankerCutTargetPanel::updateEntranceQuota() {
    const User* user = rc::player();
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = quotas ? quotas->FindContentQuota(CONTENT_QUOTA_ENTER_RANKER_CUT, selected_) : nullptr;
    // Without a record for this difficulty the text and the start button's state keep their last
    // values.
    if (!quota) return;
    // A record without table data shows a maximum of 0; the remaining count is still its own.
    const int16_t max = quota->GetData() ? quota->GetData()->quota : int16_t(0);
    quota_ = TextFormat::Format("%s : %d/%d", TextFor("TOWER_REMAINED_QUOTA"), quota->GetRemaining(), max);
    // One entry left is enough. At 0 the start button is disabled by the next Refresh, and this is
    // where the quota is applied, since start() does not look at it.
    startOn_ = quota->GetRemaining() >= 1;
    Refresh();
}

// Without a user the window keeps what it showed. The name is refreshed first, then the figure is
// dressed, and the deck is shown only if the user has potion slots, taking the deck currently
// chosen.
void RankerCutTargetPanel::UpdateUi(float) {
    User* user = rc::player();
    if (!user) return;
    playerName_ = TextFormat::Format("Lv.%d %s", user->GetHeroLevel(), user->GetName());
    Refresh();
    player_.DressAsPlayer(*user);
    if (const PotionSlot* potions = user->GetPotionSlot())
        updatePotionSlot(0, potions->GetDeck(potions->GetCurrentDeck()));
}

// Window 0 is the player's; every other number goes to the target window.
void RankerCutTargetPanel::updatePotionSlot(int window, const PotionSlotProperty& deck) {
    (window == 0 ? player_ : target_).ShowDeck(deck);
    Refresh();
}

// Leaves at the first obstacle: no target left shows a message, a missing region is logged, and a
// region id of 0 ends quietly. Only after these is the request sent.
void RankerCutTargetPanel::start() {
    PlayClick(Click::Button);
    const FieldDifficulty d = SelectedDifficulty();
    if (getCurrentTargetNum(d) == 0) {
        ShowToast(TextFor("TEXT_RANKER_CUT_COMPLETE_STAGE"), 0, 0.85f);
        return;
    }
    const CommonData* data = CurrentTables();
    // The region to enter is not stored in the panel; it is found from the ranker-cut content type
    // and the selected difficulty at each touch.
    const RegionMapData* region =
        data ? GetRegionMapDataByTypeDifficulty(*data, FIELD_CONTENTS_RANKER_CUT, d) : nullptr;
    if (!region) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, type:%d, difficulty:%d", LOG_SRC,
                   int(FIELD_CONTENTS_RANKER_CUT), int(d));
        return;
    }
    if (region->regionId == 0) return;
    SendGameRequest(kEnterRegionReq, region->regionId, int8_t(0));
}
