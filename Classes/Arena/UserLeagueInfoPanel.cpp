/*
 * Builds the duel league popup once as a table of node rows, then refills it from the player's
 * ranking and the league tables each time it is shown. The labels do not hold their own text:
 * their callbacks read the panel's text members, so updateUserLeagueInfo writes those members and
 * the Refresh after it brings them to the screen. Icons, the gauge and its marker are set directly
 * on the nodes found or made in Init, which therefore has to run before ShowPanel. When the league
 * table has no entry above the player's league, the panel turns to a layout that shows the current
 * league alone.
 */
#include "Classes/Arena/UserLeagueInfoPanel.h"

#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/LeagueTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/ProgressTimer.h"

namespace league_info {

constexpr TextureSet kSheets[] = {27, 2};
const eng::Color3B kOrange(255, 144, 0);
const eng::Color3B kGreen(74, 236, 89);
// The league skill grows at leagues 7, 14, 21 and 28.
constexpr int kSkillStepLeagues = 7;
// Lies between 28 and 35, so together with the multiple-of-seven test league 28 is the last that
// counts as a step and 35 no longer does.
constexpr int kLastSkillStepLeague = 34;

struct RewardLook {
    const char* name;
    const char* icon;
    float scale;
    const char* alias;
};
// The order must follow the kGold, kScroll, kExp enum, because rewardText picks the league fields
// by the row's index. The name is also the node name under which Init finds the built row again.
const RewardLook kRewardLooks[UserLeagueInfoPanel::kRewardRows] = {
    {"gold", "gold_01.png", 0.4f, "TEXT_LEAGUE_INFO_GOLD_REWARD_RANGE"},
    {"scroll", "enhancement_scroll.png", 0.45f, "TEXT_LEAGUE_INFO_SCROLL_REWARD_RANGE"},
    {"exp", "ingame_exp.png", 1.0f, "TEXT_LEAGUE_INFO_EXP_REWARD_RANGE"},
};

struct SkillLook {
    const char* name;
    SkillType type;
    const char* icon;
    float damageFactor;
};
// A row's index ties it to skills_ and skillTexts_, and its name is the node name Init looks up.
// The damage factor is a multiple of one, so 1.2 reads as 120 percent in SkillPercent.
const SkillLook kSkillLooks[UserLeagueInfoPanel::kSkillRows] = {
    {"dash", SKILL_DASH, "dash_icon.png", 1.2f},
    {"charge", SKILL_CHARGING_SHOT, "skill_chargingshot.png", 2.0f},
};

void placeAt(eng::Node* n, float fx, float fy) {
    if (n) PlaceInParent(n, fx, fy);
}

// The reward range of a league row: gold in 64 bits, the others in 32.
std::string rewardText(int row, const DuelLeagueData& league) {
    const std::string format = TextFor(kRewardLooks[row].alias);
    switch (row) {
        case UserLeagueInfoPanel::kGold: return TextFormat::Format(format, league.rewardGoldMin, league.rewardGoldMax);
        case UserLeagueInfoPanel::kScroll:
            return TextFormat::Format(format, league.rewardEnhanceMin, league.rewardEnhanceMax);
        default: return TextFormat::Format(format, league.rewardExpMin, league.rewardExpMax);
    }
}

// The level label of a card.
std::string levelText(int32_t level) { return TextFormat::Format("LV.%d", level); }

// Serves both kinds of layout: a reward or skill row has labels named first and second, a card has
// name and level. The layout is tested before each probe, so a null layout goes straight to the
// card names.
UserLeagueInfoPanel::LeagueInfoSlot slotOf(eng::Node* layout) {
    UserLeagueInfoPanel::LeagueInfoSlot s;
    s.layout = layout;
    s.icon = FindNamed<eng::Sprite>(layout, "icon");
    s.first = FindNamed<eng::Label>(layout, layout && FindNamed(layout, "first") ? "first" : "name");
    s.second = FindNamed<eng::Label>(layout, layout && FindNamed(layout, "second") ? "second" : "level");
    return s;
}

}  // namespace league_info

namespace li = league_info;

// Both are defined here because the header only forward declares ProgressBarWidget, and the
// unique_ptr holding the gauge needs the complete type to destroy it.
UserLeagueInfoPanel::UserLeagueInfoPanel() = default;
UserLeagueInfoPanel::~UserLeagueInfoPanel() = default;

// Works in double and cuts the fraction off at the end: factor 1.2 with k 5 and 0.5 per league
// gives 120 + 2.5, shown as 122.
int32_t UserLeagueInfoPanel::SkillPercent(float factor, int k, float upByLeague) {
    double percent = 100.0 * double(factor);
    // Only a positive product is added, so k 0, or a negative k with a positive rate, leaves the
    // base percent.
    if (double(k) * double(upByLeague) > 0) percent += double(k) * double(upByLeague);
    return int32_t(percent);
}

// With k 0, as for the current value in league 1, this is the plain cooldown; 10 seconds with k 4
// and 0.5 per league gives 8.
float UserLeagueInfoPanel::SkillCooldown(float cooltime, int k, float downByLeague) {
    return cooltime - float(k) * downByLeague;
}

float UserLeagueInfoPanel::GaugePercent(int32_t level, int32_t current, int32_t next) {
    // Reached the next league: full, also when both entrance levels agree.
    if (level >= next) return 100;
    // Doubles keep the difference of two 32-bit levels from overflowing and the division from
    // dropping its fraction: level 15 between 10 and 20 gives 5 / 10, so 50.
    const double span = double(next) - double(current);
    // Reached only when level is below next while current is not; stopping here avoids dividing by
    // zero or by a negative span.
    if (span <= 0) return 0;
    return float((double(level) - double(current)) / span * 100.0);
}

void UserLeagueInfoPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    SpriteCache::InitRunning(li::kSheets);
    AttachCounted(parent);
    const std::string cardTitle = TextFor("HELP_CHAR_TITLE_22");
    // Placeholder texts for the Refresh inside Init, before any league has been read.
    currentText_ = {TextFormat::Format("%s%d", cardTitle, 1), "Lv.0"};
    nextText_ = {TextFormat::Format("%s%d", cardTitle, 2), "Lv.0"};
    for (int i = 0; i < kRewardRows; ++i) {
        const std::string alias = TextFor(li::kRewardLooks[i].alias);
        rewardTexts_[i] = {alias, alias};
    }
    const std::string skillFormat = TextFor("TEXT_LEAGUE_INFO_SKILL_CONTENT");
    for (SlotText& t : skillTexts_) t = {skillFormat, skillFormat};
    subTitle_ = TextFor("TEXT_LEAGUE_INFO_SUB_TITLE");
    // A callback rather than a value, so the nodes given it disappear at the Refresh after
    // topLayout_ is set, without being touched one by one.
    auto notTop = [this] { return !topLayout_; };
    std::vector<NodeRow> rows;
    const int base = AddRow(rows, GroupRow(VisibleSize(), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f));
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0).Under(base));
    const int window = AddRow(rows, NineSliceRow("hide_window.png", Points(980, 550), {0.5f, 0.5f}, 10).Under(base)
                                        .Name("window"));
    AddRow(rows, NineSliceRow("minigame_edge.png", Points(996, 566), {0.5f, 0.5f}, 20).Under(base));
    const int bar = AddRow(rows, NineSliceRow("event_box2.png", Points(956, 58), {0.5f, 0.935f}, 10).Under(window));
    AddRow(rows, LabelRow("DUEL_LEAGUE_INFO", 26, {0.02f, 0.5f}, 10).Under(bar).Alias().Looks(Plain().Anchor(0, 0.5f)));
    AddRow(rows, LabelRow("", 26, {0.3f, 0.5f}, 10).Under(bar).CharacterNameFont()
                     .Anchor(0, 0.5f).Color(li::kOrange).Outline().Name("name").Text([this] { return name_; }));
    // The text callbacks outlive this loop, so they capture the card pointer by value; it points
    // at a panel member and stays valid as long as the panel does.
    for (SlotText* card : {&currentText_, &nextText_}) {
        const bool current = card == &currentText_;
        const int c = AddRow(rows, GroupRow(Points(200, 190), {current ? 0.115f : 0.885f, 0.695f}, 10).Under(window)
                                       .Anchor(0.5f, 0.5f).Name(current ? "currentCard" : "nextCard"));
        // This has to follow the group's AddRow at once, while rows.back() is still the card
        // itself and not one of its children.
        if (!current) rows.back().Shown(notTop);
        AddRow(rows, SpriteRow("pvp_bronze.png", {0.5f, 0.62f}, 10).Under(c).Name("icon"));
        AddRow(rows, LabelRow("", 22, {0.5f, 0.2f}, 10).Under(c).Looks(Plain()).Name("name")
                         .Text([card] { return card->first; }));
        AddRow(rows, LabelRow("", 20, {0.5f, 0.05f}, 10).Under(c).Color(li::kOrange).Outline().Name("level")
                         .Text([card] { return card->second; }));
    }
    AddRow(rows, LabelRow("", 22, {0.5f, 0.615f}, 10).Under(window).Looks(Plain()).Name("progress")
                     .Text([this] { return progress_; }).Shown(notTop));
    AddRow(rows, LabelRow("", 22, {0.5f, 0.535f}, 10).Under(window).Looks(Plain()).Name("subTitle")
                     .Text([this] { return subTitle_; }));
    const int box = AddRow(rows, NineSliceRow("event_box2.png", Points(950, 250), {0.5f, 0.255f}, 10).Under(window));
    const int rewardPane = AddRow(rows, NineSliceRow("event_window2.png", Points(462, 236), {0.25f, 0.5f}, 10)
                                            .Under(box).Name("rewardPane"));
    const int skillPane = AddRow(rows, NineSliceRow("event_window2.png", Points(462, 236), {0.75f, 0.5f}, 10)
                                           .Under(box).Name("skillPane"));
    AddRow(rows, LabelRow("TEXT_LEAGUE_INFO_DUEL_WIN_REWARD_TITLE", 22, {0.5f, 0.9f}, 10).Under(rewardPane).Alias()
                     .Looks(Plain()));
    AddRow(rows, LabelRow("TEXT_LEAGUE_INFO_SKILL_TITLE", 22, {0.5f, 0.9f}, 10).Under(skillPane).Alias()
                     .Looks(Plain()));
    for (int i = 0; i < kRewardRows; ++i) {
        const li::RewardLook& look = li::kRewardLooks[i];
        const int r = AddRow(rows, GroupRow(Points(350, 55), {0.5f, 0.65f - 0.2545f * float(i)}, 10).Under(rewardPane)
                                       .Anchor(0.5f, 0.5f).Name(look.name));
        AddRow(rows, SpriteRow(look.icon, {0.09f, 0.5f}, 10).Under(r).Scale(look.scale).Name("icon"));
        const SlotText* t = &rewardTexts_[i];
        AddRow(rows, LabelRow("", 20, {0.5f, 0.5f}, 10).Under(r).Looks(Plain().Anchor(1, 0.5f)).Name("first")
                         .Text([t] { return t->first; }));
        AddRow(rows, LabelRow("", 20, {0.98f, 0.5f}, 10).Under(r).Anchor(1, 0.5f).Color(li::kGreen).Outline()
                         .Name("second").Text([t] { return t->second; }).Shown(notTop));
    }
    AddRow(rows, SpriteRow("icon_arrow4.png", {0.6f, 0.43f}, 20).Under(rewardPane).Name("rewardArrow").Shown(notTop));
    for (int i = 0; i < kSkillRows; ++i) {
        const li::SkillLook& look = li::kSkillLooks[i];
        const int r = AddRow(rows, GroupRow(Points(400, 70), {0.5f, 0.583f - 0.35f * float(i)}, 10).Under(skillPane)
                                       .Anchor(0.5f, 0.5f).Name(look.name));
        AddRow(rows, SpriteRow(look.icon, {0.071f, 0.5f}, 10).Under(r).Scale(0.65f).Name("icon"));
        const SlotText* t = &skillTexts_[i];
        AddRow(rows, LabelRow("", 18, {0.196f, 0.5f}, 10).Under(r).Looks(Plain().Anchor(0, 0.5f)).Name("first")
                         .Text([t] { return t->first; }));
        // Hidden either by this row's own flag, when the league is no skill step, or by the top
        // layout.
        AddRow(rows, LabelRow("", 18, {0.68f, 0.5f}, 10).Under(r).Anchor(0, 0.5f).Color(li::kGreen).Outline()
                         .Name("second").Text([t] { return t->second; })
                         .Shown([this, t] { return t->secondShown && !topLayout_; }));
    }
    AddRow(rows, SpriteRow("icon_arrow4.png", {0.55f, 0.43f}, 20).Under(skillPane)
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.58f, 0.43f)).Name("skillArrow")
                     .Shown([this] { return skillStep_ && !topLayout_; }));
    AddRow(rows, ButtonRow("button_exit.png", {1, 1}, 30).Under(window).Sound(Click::Popup).Closes().Name("close"));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(base)];

    current_ = li::slotOf(n.Get("currentCard"));
    next_ = li::slotOf(n.Get("nextCard"));
    for (int i = 0; i < kRewardRows; ++i) rewards_[i] = li::slotOf(n.Get(li::kRewardLooks[i].name));
    for (int i = 0; i < kSkillRows; ++i) skills_[i] = li::slotOf(n.Get(li::kSkillLooks[i].name));
    Refresh();

    // The gauge is a widget outside the row table, so it has no Shown callback and
    // takeTopLeagueLayout hides it by hand.
    if (eng::Node* w = n[size_t(window)]) {
        gauge_ = std::make_unique<ProgressBarWidget>();
        gauge_->Init(w, "gauge_back2.png", "", "gauge_blue.png", FractionOf(w, 0.5f, 0.7f), 100, 20,
                     eng::Color3B::WHITE, eng::Color4B::BLACK);
        gauge_->SetBarPercentage(0);
        if (eng::Sprite* back = gauge_->background()) {
            back->setName("gauge");
            marker_ = eng::Sprite::fromFrame("icon_arrow3.png");
            if (marker_) {
                marker_->setName("marker");
                marker_->setRotation(90);
                marker_->setAnchorPoint(eng::Vec2(1, 0.5f));
                back->addChild(marker_, 110);
            }
        }
        placeMarker();
    }
    HidePanel(false);
}

// On the bar's top edge at its filled end.
void UserLeagueInfoPanel::placeMarker() {
    // Reads the bar's current percentage, so it has to run after SetBarPercentage. A bar 300 wide
    // centred at 200 starts at 50, and at 50 percent the marker stands at x 200.
    eng::ProgressTimer* bar = gauge_ ? gauge_->bar() : nullptr;
    if (!marker_ || !bar) return;
    const eng::Size size = bar->contentSize();
    const eng::Vec2 centre = bar->position();
    const float left = centre.x - size.width * 0.5f;
    marker_->setPosition(eng::Vec2(left + size.width * bar->percentage() / 100.0f, centre.y + size.height * 0.5f));
}

void UserLeagueInfoPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(0);
    updateUserLeagueInfo();
    Refresh();
    checkUserLeagueTutorial();
    setVisible(true);
    touchEnable(true);
}

void UserLeagueInfoPanel::checkUserLeagueTutorial() {
    const StoredData* stored = CurrentStoredData();
    if (stored && !stored->IsTutorialDone(kTutorialType)) ShowTutorialOfType(kTutorialType);
}

void UserLeagueInfoPanel::updateUserLeagueInfo() {
    // Each failed lookup logs and leaves what was filled before it, so after an early return the
    // panel is still shown, with older or placeholder texts.
    const User* user = World::CurrentUser();
    if (!user) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,User is NULL", LOG_SRC);
        return;
    }
    name_ = TextFormat::Format("%s", user->GetName());
    const Ranking* ranking = user->GetRanking();
    if (!ranking) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Ranking is NULL", LOG_SRC);
        return;
    }
    const int league = ranking->GetLeagueId();
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const DuelLeagueData* cur = data ? GetDuelLeagueData(*data, int16_t(league)) : nullptr;
    // Also covers missing game data, as cur is then null; past this point data can be
    // dereferenced.
    if (!cur) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid leagueData, user DueldGrade : %d", LOG_SRC, league);
        return;
    }
    if (current_.icon) current_.icon->setFrame(cur->iconName);
    currentText_ = {TextFor(cur->nameAlias), li::levelText(cur->entranceLevel == 0 ? 1 : cur->entranceLevel)};
    // Null here means that there is no league above the player's; it is acted on only after the
    // skill rows are filled.
    const DuelLeagueData* next = GetDuelLeagueData(*data, int16_t(league + 1));
    for (int i = 0; i < kRewardRows; ++i) rewardTexts_[i].first = li::rewardText(i, *cur);

    const CommonRuleData* rules = data->GetCommonRuleData();
    const float up = rules ? rules->dash_damage_up_by_league : 0;
    const float down = rules ? rules->dash_cooltime_down_by_league : 0;
    // League 14 is a step and 15 is not; once the top layout is taken there is no next value to
    // point to.
    const bool step = league % li::kSkillStepLeagues == 0 && league <= li::kLastSkillStepLeague && !topLayout_;
    for (int i = 0; i < kSkillRows; ++i) {
        const li::SkillLook& look = li::kSkillLooks[i];
        const SkillData* skill = GetSkillDataByType(*data, CREATURE_KNIGHT, look.type);
        if (!skill) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,curSkillData is NULL", LOG_SRC);
            // Leaves the whole method, so the next card, the progress text and the gauge keep
            // their earlier state too.
            return;
        }
        const std::string format = TextFor("TEXT_LEAGUE_INFO_SKILL_CONTENT");
        LeagueInfoSlot& row = skills_[i];
        SlotText& texts = skillTexts_[i];
        // League 1 is the base, so a league stands for league - 1 steps: league 14 gives k 13, and
        // its next league, below, k 14.
        texts.first = TextFormat::Format(format, SkillPercent(look.damageFactor, league - 1, up),
                                         SkillCooldown(skill->cooltime, league - 1, down));
        // Each row's pass sets the arrow, so a missing later row leaves it as the earlier set it.
        texts.secondShown = skillStep_ = step;
        if (step) {
            li::placeAt(row.icon, 0.071f, 0.5f);
            li::placeAt(row.first, 0.196f, 0.5f);
            texts.second = TextFormat::Format(format, SkillPercent(look.damageFactor, league, up),
                                              SkillCooldown(skill->cooltime, league, down));
        } else {
            // With the second value hidden, the icon and the first label move in toward the
            // middle; the other branch moves them back, as the league can change between two
            // shows.
            li::placeAt(row.icon, 0.33f, 0.5f);
            li::placeAt(row.first, 0.48f, 0.5f);
        }
    }
    if (!next) {
        // Runs after the loop so that its centred positions win over those a step league may just
        // have set.
        takeTopLeagueLayout();
        return;
    }
    if (next_.icon) next_.icon->setFrame(next->iconName);
    nextText_ = {TextFor(next->nameAlias), li::levelText(next->entranceLevel)};
    const int32_t level = user->GetUserLevel();
    progress_ = TextFormat::Format("%s (%d / %d)", TextFor("USER_HERO_LEVEL"), level, next->entranceLevel);
    if (gauge_) gauge_->SetBarPercentage(GaugePercent(level, cur->entranceLevel, next->entranceLevel));
    placeMarker();
    for (int i = 0; i < kRewardRows; ++i) rewardTexts_[i].second = li::rewardText(i, *next);
}

void UserLeagueInfoPanel::takeTopLeagueLayout() {
    // This flag alone hides the next card, the arrows and the second values, at the Refresh that
    // ShowPanel runs afterwards.
    topLayout_ = true;
    if (marker_) marker_->setVisible(false);
    if (gauge_) gauge_->SetVisible(false);
    li::placeAt(current_.layout, 0.5f, 0.695f);
    for (LeagueInfoSlot& row : rewards_) {
        li::placeAt(row.icon, 0.31f, 0.5f);
        li::placeAt(row.first, 0.8f, 0.5f);
    }
    for (LeagueInfoSlot& row : skills_) {
        li::placeAt(row.icon, 0.33f, 0.5f);
        li::placeAt(row.first, 0.48f, 0.5f);
    }
    subTitle_ = TextFor("TEXT_LEAGUE_INFO_SUB_TITLE_CUR_REWARD");
}
