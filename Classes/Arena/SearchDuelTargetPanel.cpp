/*
 * Runs the screen before a duel, with the player and the opponent side by side, and sends the
 * search and start requests. The nodes built in Init read their texts and states from view_, so
 * the update methods write view_ and then call Refresh. Opened in normal mode, the panel asks for
 * a target with the start button off, and the answer draws the opponent and turns the button on. A
 * revenge answer instead sets the mode and the record id, draws the opponent and then opens the
 * panel. Starting or hiding puts mode and id back to normal.
 */
#include "Classes/Arena/SearchDuelTargetPanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/Util.h"
#include "Classes/Arena/BattleRecord.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/DuelQueueMessages.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"

// Where 66 and 112 keep the opponent's fields; 112 leads with the battle
// record id and has no reserved run after the worn pieces.
struct SearchDuelTargetPanel::TargetLayout {
    // Byte offsets from the start of the packet body. The points have the highest offset in both
    // layouts, so the handlers check the body's length against that field.
    size_t potions, look, worn, level, costume, weapon, shield, name, points;
};

namespace duel_search {

constexpr SearchDuelTargetPanel::TargetLayout kSearched{0, 20, 40, 78, 80, 82, 84, 87, 113};
// The leading 8-byte id moves potions, look and worn pieces by 8. Nine worn pieces of 2 bytes from
// 48 end at 66, where the level follows at once; in kSearched they end at 58 and the level comes
// at 78.
constexpr SearchDuelTargetPanel::TargetLayout kRevenged{8, 28, 48, 66, 68, 70, 72, 75, 101};
constexpr size_t kWornPieces = 9;
// A pending repeat of a duel, counted by the result panel.
constexpr NotificationType kDuelRepeatPending = 2;
constexpr int32_t kAutoEntranceDuel = 2;  // AutoActionPanel's duel kind
const char* const kBoxName[2] = {"player", "target"};
const std::vector<int32_t> kKorean = {TEXT_LANGUAGE_KOREAN};
const std::vector<int32_t> kJapanese = {TEXT_LANGUAGE_JAPANESE};

// Gives null while there is no world, and player() passes that on, so callers test the result
// before using it.
World* world() { return World::IfExists(); }
User* player() {
    World* w = world();
    return w ? w->GetUser() : nullptr;
}

// A switch: its "on" button with the caption in its colour, and the "off"
// picture over it, shown while off says so, with its own grey caption.
void switchRows(std::vector<NodeRow>& rows, int under, const char* on, const char* off, const char* alias,
                const eng::Color3B& onColour, const eng::Color3B& offColour, float x, const std::string& name,
                NodeRow::Act act, const bool& isOff) {
    // The alias tells the two switches apart here: the automatic one alone gets a smaller Japanese
    // caption, so a changed alias must be changed in this test too.
    const bool autoCaption = std::string(alias) == "DULE_AUTO_BATTLE";
    auto caption = [&](const eng::Color3B& colour, int parent) {
        NodeRow r = LabelRow(alias, 13, {0.5f, 0.2f}, 1).Under(parent).Alias().Color(colour).Outline()
                        .Lang(kKorean, Look().FontSize(15));
        if (autoCaption) r.Lang(kJapanese, Look().FontSize(11.5f));
        return r;
    };
    // The index is kept because the lit caption and the off picture both hang under the button.
    const int button = AddRow(rows, ButtonRow(on, {x, 0.283f}, 20, std::move(act)).Under(under).Name(name));
    AddRow(rows, caption(onColour, button));
    // isOff is captured by reference and read again later, so the caller must pass a bool that
    // lives as long as the nodes, such as a field of view_, and not a temporary.
    const int cover = AddRow(rows, SpriteRow(off, {0.5f, 0.5f}, 2).Under(button).Name(name + "Off")
                                       .Shown([&isOff] { return isOff; }));
    AddRow(rows, caption(offColour, cover));
}

}  // namespace duel_search

namespace dsr = duel_search;

// The surcharge for automatic entrance is added before the discount, so it is discounted as well,
// and the fraction is cut off at the end. A base of 10 plus 5 with a discount of 10 percent gives
// 13.5, charged as 13. A null discount leaves the full price.
int32_t SearchDuelTargetPanel::EntranceCost(const CommonRuleData& rules, int8_t timeSaving, int8_t autoEntrance,
                                            const PremiumBenefitsData* discount) {
    int32_t cost = timeSaving > 0 ? rules.energy_cost_by_training_boost : rules.energy_cost_by_training;
    if (autoEntrance > 0) cost += rules.duel_auto_entrance_cost;
    if (discount) cost = int32_t(double(cost) * (1.0 - double(discount->value) * 0.01));
    return cost;
}

SearchDuelTargetPanel::FatigueLook SearchDuelTargetPanel::Fatigue(const CommonRuleData& rules, int32_t count) {
    // The first step whose rating is not below the count wins, so the ratings must rise from step
    // 1 to step 4. With ratings 10, 20, 30 and 40, a count of 10 is still step 1 and 11 is step 2.
    const struct {
        int16_t rating;
        float penalty;
        eng::Color3B colour;
    } steps[] = {
        {rules.arena_fatigue_step_1_rating, rules.arena_fatigue_step_1_penalty, eng::Color3B(0, 255, 0)},
        {rules.arena_fatigue_step_2_rating, rules.arena_fatigue_step_2_penalty, eng::Color3B(200, 255, 0)},
        {rules.arena_fatigue_step_3_rating, rules.arena_fatigue_step_3_penalty, eng::Color3B(255, 255, 0)},
        {rules.arena_fatigue_step_4_rating, rules.arena_fatigue_step_4_penalty, eng::Color3B(255, 155, 0)},
    };
    // These defaults stand when the count is past the last step: red, with the penalty of step 4,
    // since no higher penalty exists. With a last rating of 40 that begins at 41.
    FatigueLook look;
    look.color = eng::Color3B(255, 0, 0);
    float penalty = rules.arena_fatigue_step_4_penalty;
    for (const auto& s : steps) {
        if (count > s.rating) continue;
        look.color = s.colour;
        penalty = s.penalty;
        break;
    }
    // The rule holds a fraction and the text wants whole percent: 0.25 becomes 25. The gauge is
    // measured against the last step, so 25 duels of 40 fill 62.5 percent.
    look.penaltyPercent = int32_t(penalty * 100.0f);
    const int16_t last = rules.arena_fatigue_step_4_rating;
    // No last step: an empty gauge rather than a division by zero.
    look.gaugePercent = last > 0 ? float(count) / float(last) * 100.0f : 0.0f;
    return look;
}

SearchDuelTargetPanel::SearchDuelTargetPanel() = default;
SearchDuelTargetPanel::~SearchDuelTargetPanel() = default;

// Collects the node descriptions in rows first and creates the nodes in one go with BuildNodes.
// The indices AddRow returns serve as parents until then, so a parent must be added before its
// children.
void SearchDuelTargetPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 101);
    // The rules may be missing at this point; the cost then starts as -0 until updateEntranceCost
    // can work it out.
    const CommonRuleData* r = CurrentCommonRules();
    view_.entranceCost = TextFormat::Format("-%d", r ? r->energy_cost_by_training : 0);
    view_.fatigue = TextFor("TEXT_DUEL_FATIGUE_DESC", 0);
    // A reference to the panel's field, not a copy: the Shown lambdas below capture it and must
    // see later changes of mode, after Init has returned.
    const bool& normal = view_.normal;
    std::vector<NodeRow> rows;
    const int mask = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0).Name("mask"));
    int frames[kBoxes];
    // Box 0 is the player on the left, box 1 the opponent on the right. The names given here, such
    // as "playerTitle" and "targetTitle", are looked up again after the build, so both places must
    // agree.
    for (int i = 0; i < kBoxes; ++i) {
        const std::string box = dsr::kBoxName[i];
        const float x = i == 0 ? 0.21f : 0.79f;
        frames[i] = AddRow(rows, NineSliceRow("public_window01sub.png", Points(420, 442), {x, 0.531f}, 10)
                                     .Under(mask).Name(box + "Box"));
        boxes_[i] = std::make_unique<FighterBox>();
        FighterBoxRows(rows, *boxes_[i], frames[i], box + "Slot", "potion_hps.png", 0.5f);
        AddRow(rows, NineSliceRow("pvp_titlesub.png", Points(148, 47), {0.22f, 0.89f}, 2).Under(frames[i]));
        AddRow(rows, LabelRow(TextFormat::Format("DUEL_USER_INFO_%d", i + 1), 32, {0.22f, 0.89f}, 3)
                         .Under(frames[i]).Alias().Looks(Plain())
                         .Lang(dsr::kJapanese, Look().FontSize(25)).Name(box + "Title"));
        AddRow(rows, LabelRow("", 27, {0.5f, 0.75f}, 3).Under(frames[i]).CharacterNameFont().Looks(Plain())
                         .Name(box + "Name").Text([this, i] { return view_.names[i]; }));
        NodeRow points = LabelRow("", 25, {i == 0 ? 0.05f : 0.95f, 0.82f}, 3).Under(frames[i])
                             .Color(255, 154, 35).Outline().Name(box + "Points")
                             .Text([this, i] { return view_.points[i]; });
        // The player's points are anchored at their left edge and the opponent's at their right,
        // so longer numbers grow inwards from the outer side of each box.
        if (i == 0) points.Anchor(0, 0.5f).Align(eng::TextHAlignment::LEFT);
        else points.Anchor(1, 0.5f).Align(eng::TextHAlignment::RIGHT);
        AddRow(rows, points);
    }
    // The reward, the search cost and the next button are shown in normal mode only; in a revenge
    // the opponent is given and there is nothing to search for.
    const int reward = AddRow(rows, NineSliceRow("popup_subbox.png", Points(238, 45), {0.5f, 0.045f}, 12)
                                        .Under(frames[0]).Name("winReward").Shown([&normal] { return normal; }));
    AddRow(rows, LabelRow(TextFormat::Format("%s:", TextFor("DUEL_WIN_REWARD")), 25, {0.05f, 0.5f}, 1)
                     .Under(reward).Anchor(0, 0.5f).Looks(Plain()));
    AddRow(rows, SpriteRow("enhancement_scroll.png", {0.72f, 0.5f}, 1).Under(reward).Scale(0.5f));
    AddRow(rows, LabelRow("99", 25, {0.95f, 0.5f}, 1).Under(reward).Anchor(1, 0.5f)
                     .Align(eng::TextHAlignment::RIGHT).Looks(Plain()).Name("rewardCount")
                     .Text([this] { return view_.rewardCount; }));
    AddRow(rows, SpriteRow("ingame_gold.png", {0.08f, 0.045f}, 12).Under(frames[1]).Scale(0.8f)
                     .Name("searchCostIcon").Shown([&normal] { return normal; }));
    AddRow(rows, LabelRow("", 27, {0.14f, 0.045f}, 12).Under(frames[1]).Looks(Price()).Name("searchCost")
                     .Text([this] { return view_.searchCost; }).Shown([&normal] { return normal; }));
    // Passes true to mark a repeated search, where ShowPanel passes false for the first one.
    const int next = AddRow(rows, ButtonRow("pvplobby_research.png", {0.78f, 0.045f}, 12, [this](eng::ui::Button*) {
                                      requestDuelTarget(true);
                                  }).Under(frames[1]).Name("next").Shown([&normal] { return normal; }));
    AddRow(rows, LabelRow("COMMON_TEXT_NEXT", 22, {0.5f, 0.5f}, 1).Under(next).Alias().Color(254, 164, 42));
    AddRow(rows, SkeletonRow("pvp_icon", {0.5f, 0.4f}, 20).Under(mask).Scale(0.7f).Plays("idle", true)
                     .Name("emblem"));
    AddRow(rows, ButtonRow("icon_decksetting.png", {0.41f, 0.283f}, 20, [](eng::ui::Button*) {
                     ShowDeckSettingPanel();
                 }).Under(mask).Scale(0.94f).Sound(Click::Popup).Name("deckSetting"));
    // The last argument is bound by reference to a field of view_, so updateTimeSaving changes the
    // cover by writing that field and refreshing.
    dsr::switchRows(rows, mask, "pvp_timeon.png", "pvp_timeoff.png", "DUEL_TIME_SAVE", eng::Color3B(255, 201, 21),
                    eng::Color3B(140, 140, 140), 0.5f, "timeSaving", [this](eng::ui::Button*) { TouchTimeSaving(); },
                    view_.timeSavingOff);
    dsr::switchRows(rows, mask, "pvp_autoon.png", "pvp_autooff.png", "DULE_AUTO_BATTLE", eng::Color3B(250, 241, 211),
                    eng::Color3B(227, 227, 227), 0.59f, "autoEntrance",
                    [this](eng::ui::Button*) { TouchAutoEntrance(); }, view_.autoEntranceOff);
    const int start = AddRow(rows, ButtonRow("pvplobby_start.png", {0.5f, 0.155f}, 20, [this](eng::ui::Button*) {
                                       startDuel(false);
                                   }).Under(mask).Name("start").Enabled([this] { return view_.startOn; }));
    AddRow(rows, LabelRow("DUEL_BATTLE_START", 21, {0.5f, 0.64f}, 1).Under(start).Alias().Color(255, 255, 255)
                     .Outline());
    AddRow(rows, SpriteRow("dimension_stone.png", {0.4f, 0.3f}, 1).Under(start).Scale(0.25f));
    AddRow(rows, LabelRow(view_.entranceCost, 19, {0.47f, 0.3f}, 1).Under(start).Looks(Price())
                     .Name("entranceCost").Text([this] { return view_.entranceCost; }));
    AddRow(rows, HelpButtonRow("duel", {0.4f, 0.9f}, 110).Under(mask));
    // The fatigue box hangs below the player's box by two chains.
    for (float x : {0.2f, 0.8f})
        AddRow(rows, SpriteRow("custom_chain.png", {x, -0.02f}, 110).Under(frames[0]));
    const int fatigue = AddRow(rows, NineSliceRow("public_window01sub.png", Points(420, 140), {0.5f, -0.18f}, 5)
                                         .Under(frames[0]).Name("fatigueBox"));
    AddRow(rows, NineSliceRow("popup_window1.png", Points(405, 125), {0.5f, 0.5f}, 0).Under(fatigue));
    AddRow(rows, LabelRow("TEXT_DUEL_FATIGUE_TITLE", 23, {0.06f, 0.78f}, 1).Under(fatigue).Anchor(0, 0.5f).Alias()
                     .Looks(Plain()));
    // The label is kept in fatigueDesc_ because its colour changes with the fatigue step and
    // updateFatigue sets it on the label directly, while the text goes through view_.
    AddRow(rows, LabelRow(view_.fatigue, 21, {0.94f, 0.78f}, 1)
                     .Under(fatigue).Anchor(1, 0.5f).Align(eng::TextHAlignment::RIGHT).Color(0, 255, 0).Outline()
                     .Keep(fatigueDesc_).Name("fatigueDesc").Text([this] { return view_.fatigue; }));
    AddRow(rows, LabelRow("TEXT_DUEL_FATIGUE_RESET_DESC", 19, {0.5f, 0.16f}, 1).Under(fatigue).Alias()
                     .Align(eng::TextHAlignment::CENTER).Looks(Plain()));
    AddRow(rows, GaugeRow("gauge_frame.png", "gauge_gauge.png", 20, {0.5f, 0.47f}, 100).Under(fatigue)
                     .GaugeFrame("gauge_frameback.png").Name("fatigueGauge")
                     .Percent([this] { return view_.fatiguePercent; }).Text([this] { return view_.fatigueGauge; }));
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(mask)];
    // The boxes can be bound only now, since their nodes did not exist before BuildNodes. A figure
    // is made only for a box whose frame was found, so later code tests figure before using it.
    for (int i = 0; i < kBoxes; ++i) {
        FighterBox& b = *boxes_[i];
        const std::string box = dsr::kBoxName[i];
        b.Bind(n[size_t(frames[i])], box + "Slot");
        b.title = n.Get<eng::Label>(box + "Title");
        b.name = n.Get<eng::Label>(box + "Name");
        b.points = n.Get<eng::Label>(box + "Points");
        if (b.frame) {
            b.figure = std::make_unique<UiCreature>();
            b.figure->Init(b.frame, FractionOf(b.frame, 0.5f, 0.4f), 0.57f, i == 0, 100);
        }
    }
    HidePanel(false);
}

// Does nothing while the panel is already open, so a second call neither searches again nor takes
// another pending repeat.
void SearchDuelTargetPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    updateTimeSaving();
    updateDuelAuto();
    updateFatigue();
    // In revenge mode the opponent has been drawn before this call, and a search here would
    // replace it.
    if (duelMode_ == kNormal) {
        // The figure may still be dressed as the opponent of an earlier opening. It stays hidden
        // until updateTarget has dressed it anew.
        if (boxes_[1] && boxes_[1]->figure) boxes_[1]->figure->SetVisible(false);
        requestDuelTarget(false);
        // There is nobody to fight until the search is answered; onTargetFound turns the button on
        // again.
        view_.startOn = false;
        Refresh();
        startAutoEntrance();
    }
    setVisible(true);
    touchEnable(false);
}

void SearchDuelTargetPanel::HidePanel(bool) {
    if (!isVisible()) return;
    // ShowPanel searches in normal mode only, so a mode left at revenge would keep the next
    // opening from asking for a target.
    duelMode_ = kNormal;
    // A revenge left unstarted must not remove its record at the next start.
    revengeRecordId_ = 0;
    touchEnable(false);
    setVisible(false);
    hide();
}

// Fills the player's half and the search cost; the opponent's half comes from updateTarget.
// Without a user or a built box the old content stays.
void SearchDuelTargetPanel::UpdateUi(float) {
    User* user = dsr::player();
    if (!user || !boxes_[0]) return;
    FighterBox& me = *boxes_[0];
    view_.names[0] = TextFormat::Format("Lv.%d %s", user->GetHeroLevel(), user->GetName());
    me.DressAsPlayer(*user);
    const Ranking* ranking = user->GetRanking();
    view_.points[0] = TextFormat::Format("%d pt", int32_t(ranking ? ranking->GetDuelPoint() : 0));
    if (const PotionSlot* potions = user->GetPotionSlot()) updatePotionSlot(0, potions->GetDeck(potions->GetCurrentDeck()));
    const CommonRuleData* r = CurrentCommonRules();
    const int64_t perLevel = r ? r->training_target_searching_cost : 0;
    // The price grows with the user level, multiplied in 64 bits: 50 per level at level 30 costs
    // 1500.
    view_.searchCost = Util::numberToCurrency(perLevel * int64_t(user->GetUserLevel()));
    Refresh();
}

// Takes the mode from duelMode_, so a caller sets that field first. It decides which mode-bound
// rows are shown and whether the reward count reads "?" or is empty.
void SearchDuelTargetPanel::changeDuelMode(long long) {
    view_.normal = duelMode_ == kNormal;
    view_.rewardCount = view_.normal ? "?" : "";
    Refresh();
    if (view_.normal) updateEntranceCost();
}

void SearchDuelTargetPanel::updateTarget(int level, const char* name, const AppearanceProperty& look,
                                         const int16_t* wornEquipment, int16_t costumeId, int16_t weaponLookId,
                                         int16_t shieldLookId, int points, const PotionSlotProperty& potions) {
    if (!boxes_[1]) return;
    FighterBox& them = *boxes_[1];
    // A std::string cannot be made from a null pointer, so a null name is replaced by an empty
    // one.
    view_.names[1] = TextFormat::Format("Lv.%d %s", level, std::string(name ? name : ""));
    if (them.figure) {
        them.figure->UpdateApperance(look, costumeId);
        them.figure->UpdateEquipment(costumeId, weaponLookId, shieldLookId, wornEquipment, false, false);
    }
    view_.points[1] = TextFormat::Format("%d pt", points);
    Refresh();
    updatePotionSlot(1, potions);
    // Shown last, once look and equipment are set, which ends the hiding done in ShowPanel.
    if (them.figure) them.figure->SetVisible(true);
}

// The index is tested before boxes_ is read with it; a box that does not exist is skipped.
void SearchDuelTargetPanel::updatePotionSlot(int boxIndex, const PotionSlotProperty& potions) {
    if (boxIndex < 0 || boxIndex >= kBoxes || !boxes_[boxIndex]) return;
    boxes_[boxIndex]->ShowDeck(potions);
    Refresh();
}

void SearchDuelTargetPanel::requestDuelTarget(bool again) {
    SendGameRequest(kSearchTrainingTargetReq, uint8_t(again ? 1 : 0));
}

// The request must go out before the reset below, because it carries the current mode. A revenge
// record is deleted from the user's list as soon as the request is sent, and the cleared id keeps
// the next start from deleting it again.
void SearchDuelTargetPanel::startDuel(bool automatic) {
    SendGameRequest(kStartTrainingReq, int8_t(duelMode_), uint8_t(automatic ? 1 : 0));
    if (revengeRecordId_ > 0) {
        User* user = dsr::player();
        if (BattleRecord* records = user ? user->GetBattleRecord() : nullptr) records->DeleteProp(revengeRecordId_);
    }
    duelMode_ = kNormal;
    revengeRecordId_ = 0;
}

// Without rules the price shown stays as it was. A missing user or missing stored settings count
// as the switch being off.
void SearchDuelTargetPanel::updateEntranceCost() {
    const CommonRuleData* r = CurrentCommonRules();
    const User* user = dsr::player();
    if (!r) return;
    const int8_t timeSaving = user ? user->GetRecord().duelTimeSaving() : 0;
    const StoredData* stored = CurrentStoredData();
    const int8_t autoEntrance = stored ? stored->GetSettings().autoDuelEntrance : 0;
    const int level = User::GetPreminumLevel();
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    // The discount is looked up only for a premium level above 0 and with the tables loaded;
    // otherwise it is null, which EntranceCost takes as no discount.
    const PremiumBenefitsData* discount =
        level > 0 && data ? GetPremiumBenefitsData(*data, PREMIUM_BENEFITS_DUEL_COST_DISCOUNT, PremiumLevel(level))
                          : nullptr;
    view_.entranceCost = TextFormat::Format("-%d", EntranceCost(*r, timeSaving, autoEntrance, discount));
    Refresh();
}

// The price is worked out again with the switch, because time saving selects a different base
// cost.
void SearchDuelTargetPanel::updateTimeSaving() {
    const User* user = dsr::player();
    view_.timeSavingOff = !user || user->GetRecord().duelTimeSaving() <= 0;
    Refresh();
    updateEntranceCost();
}

// This switch is kept in the stored settings, while time saving is read from the user's record.
void SearchDuelTargetPanel::updateDuelAuto() {
    const StoredData* stored = CurrentStoredData();
    view_.autoEntranceOff = !stored || stored->GetSettings().autoDuelEntrance <= 0;
    Refresh();
    updateEntranceCost();
}

void SearchDuelTargetPanel::updateFatigue() {
    const User* user = dsr::player();
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const CommonRuleData* r = CurrentCommonRules();
    if (!ranking || !r) return;
    // Wins and losses count alike. They are added in 64 bits and then clamped, so the sum cannot
    // overflow on its way to the 32-bit count.
    const int64_t fought = int64_t(ranking->GetWinCount()) + int64_t(ranking->GetLoseCount());
    fatigueCount_ = int32_t(std::clamp<int64_t>(fought, INT32_MIN, INT32_MAX));
    const FatigueLook look = Fatigue(*r, fatigueCount_);
    view_.fatigueGauge = TextFormat::Format("%d/%d", fatigueCount_, int32_t(r->arena_fatigue_step_4_rating));
    view_.fatiguePercent = look.gaugePercent;
    if (fatigueDesc_) fatigueDesc_->setTextColor(eng::Color4B(look.color.r, look.color.g, look.color.b, 255));
    view_.fatigue = TextFor("TEXT_DUEL_FATIGUE_DESC", look.penaltyPercent);
    Refresh();
}

// Nothing is redrawn here. Turning it off sends 0, and the switch changes when the answer reaches
// onSettingChanged.
void SearchDuelTargetPanel::TouchTimeSaving() {
    const User* user = dsr::player();
    if (!user || user->GetRecord().duelTimeSaving() <= 0) {
        // The explanation's confirm turns it on.
        ShowTimeSavingInfo();
        return;
    }
    SendGameRequest(kChangeUserSettingsReq, kTimeSavingSetting, int8_t(0));
}

void SearchDuelTargetPanel::TouchAutoEntrance() {
    StoredData* stored = CurrentStoredData();
    if (!stored) return;
    // Flips the setting and stores it without a request to the server, so the switch and the price
    // can be redrawn at once.
    stored->SaveAutoDuelEntrance(stored->GetSettings().autoDuelEntrance <= 0 ? 1 : 0);
    updateDuelAuto();
}

// Needs both the switch on and a pending repeat; with either missing the player starts by hand.
void SearchDuelTargetPanel::startAutoEntrance() {
    const StoredData* stored = CurrentStoredData();
    World* w = dsr::world();
    if (!stored || !w || stored->GetSettings().autoDuelEntrance <= 0) return;
    if (w->GetNotificationCount(dsr::kDuelRepeatPending) <= 0) return;
    // Taken before the countdown: one pending repeat starts one entrance.
    w->DeleteNotification(dsr::kDuelRepeatPending);
    ShowAutoEntrance(dsr::kAutoEntranceDuel);
}

// Reads the opponent from either packet, with the layout giving the offsets. The caller must have
// checked the body's length and set duelMode_ before.
void SearchDuelTargetPanel::showTarget(const PacketBase& p, const TargetLayout& at) {
    PotionSlotProperty potions;
    AppearanceProperty look;
    potions.Load(p, at.potions);
    look.Load(p, at.look);
    int16_t worn[dsr::kWornPieces] = {};
    // Each piece takes 2 bytes: piece 3 is read at 40 + 6 = 46 in a search answer and at 48 + 6 =
    // 54 in a revenge answer.
    for (size_t i = 0; i < dsr::kWornPieces; ++i) worn[i] = p.i16(at.worn + 2 * i);
    // Held in a local string so that the pointer from c_str stays valid while updateTarget runs.
    const std::string name(p.text(at.name, size_t(kUserNameMaxLength)));
    changeDuelMode();
    updateTarget(p.i16(at.level), name.c_str(), look, worn, p.i16(at.costume), p.i16(at.weapon), p.i16(at.shield),
                 p.i16(at.points), potions);
}

// Handed by the arena.
const PanelHear<SearchDuelTargetPanel> SearchDuelTargetPanel::kHears[] = {
    {Asked(GameMessage::SearchTrainingTargetRes), &SearchDuelTargetPanel::onTargetFound},
    {Asked(GameMessage::StartTrainingFail), &SearchDuelTargetPanel::onStartRefused},
    {Asked(GameMessage::FinishTrainingNotify), &SearchDuelTargetPanel::onDuelFinished},
    {Asked(GameMessage::RevengeRes), &SearchDuelTargetPanel::onRevengeTarget},
    {Asked(GameMessage::ChangeUserSettingsRes), &SearchDuelTargetPanel::onSettingChanged},
    {Asked(ClientEvent::AutoEntranceEvent), &SearchDuelTargetPanel::onAutoEntrance},
};

void SearchDuelTargetPanel::onTargetFound(const PacketBase& p) {
    // The points start at 113 and take 2 bytes, so a body under 115 bytes is dropped and the start
    // button stays as it was.
    if (!BodyHolds(p, 0, dsr::kSearched.points + 2, "duel target too short", LOG_SRC)) return;
    showTarget(p, dsr::kSearched);
    view_.startOn = true;
    updateTimeSaving();
}

// Lets the player press start again after a refusal.
void SearchDuelTargetPanel::onStartRefused(const PacketBase&) {
    view_.startOn = true;
    Refresh();
}

// The gauge is drawn from the win and loss counts, so it is worked out again after a duel.
void SearchDuelTargetPanel::onDuelFinished(const PacketBase&) { updateFatigue(); }

void SearchDuelTargetPanel::onRevengeTarget(const PacketBase& p) {
    if (!BodyHolds(p, 0, dsr::kRevenged.points + 2, "revenge target too short", LOG_SRC)) return;
    // Id and mode are set before the two calls below: showTarget picks the shown rows by the mode,
    // and ShowPanel would start a search if it were still normal.
    revengeRecordId_ = p.i64(0);
    duelMode_ = kRevenge;
    showTarget(p, dsr::kRevenged);
    ShowPanel();
}

void SearchDuelTargetPanel::onSettingChanged(const PacketBase& p) {
    // The length is tested before the byte is read. Answers about other settings are ignored.
    if (p.has(0, 1) && p.i8(0) == kTimeSavingSetting) updateTimeSaving();
}

// Closes the countdown that startAutoEntrance opened, then starts with the automatic flag set to
// 1, where the start button sends 0.
void SearchDuelTargetPanel::onAutoEntrance(const PacketBase&) {
    PanelManager::GetInstance()->HidePanel(PanelType::AutoActionPanel);
    startDuel(true);
}

PanelHearsSpan SearchDuelTargetPanel::Hearing() { return PanelHearsOf(kHears); }
