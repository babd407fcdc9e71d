/*
 * Builds the player's plate (grade icon and name, hero level, SP level and gauges) and refreshes
 * it from values handed in and from the World's user. Init has to come first, since it makes the
 * labels and bars; the updates skip whichever of these are absent. UpdatePlayInfo is the full
 * refresh: it sets the name and the experience lines, then goes on to the grade when the level
 * differs from the last one it saw. UpdateExp can also run alone, and then leaves the grade as it
 * was.
 */
#include "Classes/Hud/UserInfoWidget.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/LeagueTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Sprite.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color4B kBlack(0, 0, 0, 255);
constexpr float kNameGap = 20;

// Without a World the press takes the same way as outside the lobby: the toast, not the league
// panel.
void touched(eng::ui::Button*) {
    World* world = World::GetInstance();
    if (world && world->IsInLobby()) {
        ShowUserLeagueInfoPanel();
        return;
    }
    ShowToast(TextManager::GetInstance()->GetTextData("ERRO_ONLY_USE_IN_LOBBY"), 0, 0.85f);
}

// "HERO EXP / 33%": the shown percent truncated, the fill not.
void fill(ProgressBarWidget* bar, const char* format, double value, double max) {
    // A maximum of zero or less would make the division meaningless, so the bar then keeps its
    // last text and fill.
    if (!bar || max <= 0) return;
    const float percent = float(value) / float(max) * 100.0f;
    // The cast drops the fraction before %.0f can round it: 996 of 1000 is 99.6, shown as 99%
    // rather than 100%, so a full figure appears only at the maximum.
    bar->SetBarText(TextFormat::Format(format, double(int64_t(percent))));
    bar->SetBarPercentage(percent);
}

}  // namespace

void UserInfoWidget::Init(eng::Node* parent, const eng::Vec2& position, bool withExpBar) {
    // A second call does nothing once the root exists.
    if (!parent || root_) return;
    root_ = MakeWidgetRoot(parent, position, 110);
    if (!root_) return;

    // Filled by Keep while the rows are built, then used as parents for the two bars.
    eng::Node* levelPlate = nullptr;
    eng::Node* spPlate = nullptr;
    // Each name is the position of its row in the list below, and Under uses it to pick the
    // parent. A row added, removed or moved needs the same change here, or children hang under the
    // wrong node. The last row has no name because nothing hangs under it.
    enum { kOuter, kInner, kTouch, kNamePlate, kIcon, kGrade, kName, kLevelPlate, kLevelBox, kLevel, kSpPlate, kSpBox };
    BuildNodes(root_, {
        NineSliceRow("user_window1.png", Points(380, 134), {0.5f, 0.5f}, 100),
        NineSliceRow("user_window2.png", Points(370, 124), {0.5f, 0.5f}, 0).Under(kOuter),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 0, touched).Size(Points(380, 131)),
        NineSliceRow("user_window3.png", Points(360, 39), {0.5f, 0.79f}, 0).Under(kInner),
        SpriteRow("pvp_challenger.png", {0.1f, 0.5f}, 100).Under(kNamePlate).Anchor(0.5f, 0.5f).Scale(0.3f)
            .Keep(gradeIcon_),
        LabelRow("Grade Name", 22, {0.22f, 0.5f}, 0).Under(kNamePlate).CharacterNameFont().Color(255, 211, 161)
            .Outline().Anchor(0, 0.5f).Keep(gradeLabel_),
        LabelRow("", 22, {0, 0.5f}, 0).Under(kGrade).CharacterNameFont().Outline().Anchor(0, 0.5f).Keep(nameLabel_),
        NineSliceRow("user_window3.png", Points(360, 39), {0.5f, 0.5f}, 0).Under(kInner).Keep(levelPlate),
        NineSliceRow("user_window4.png", Points(130, 33), {0.02f, 0.5f}, 0).Under(kLevelPlate).Anchor(0, 0.5f),
        LabelRow("Lv.1", 19, {0.5f, 0.5f}, 0).Under(kLevelBox).Color(255, 165, 0).Keep(levelLabel_),
        NineSliceRow("user_window3.png", Points(360, 39), {0.5f, 0.2f}, 0).Under(kInner).Keep(spPlate),
        NineSliceRow("user_window4.png", Points(130, 33), {0.02f, 0.5f}, 0).Under(kSpPlate).Anchor(0, 0.5f),
        LabelRow("SP Lv. xx", 19, {0.5f, 0.5f}, 0).Under(kSpBox).Color(255, 165, 0).Keep(spLevelLabel_),
    });
    placeName();

    // Without the exp bar expBar_ stays null, and fill skips it on each update.
    if (withExpBar && levelPlate) {
        expBar_ = std::make_unique<ProgressBarWidget>();
        expBar_->Init(levelPlate, "user_gaugebox.png", "", "user_gaugeexp.png", FractionOf(levelPlate, 0.68f, 0.5f),
                      100, 14, kWhite, kBlack);
    }
    if (spPlate) {
        spExpBar_ = std::make_unique<ProgressBarWidget>();
        spExpBar_->Init(spPlate, "user_gaugebox.png", "", "user_gaugehp.png", FractionOf(spPlate, 0.68f, 0.5f), 100,
                        14, kWhite, kBlack);
    }
}

// The name label is a child of the grade label, so its place is measured from that label's corner:
// a grade text 100 wide puts the name at x = 120. It has to run again after the grade text changes
// width.
void UserInfoWidget::placeName() {
    if (!nameLabel_ || !gradeLabel_) return;
    nameLabel_->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameLabel_->setPosition(gradeLabel_->contentSize().width + kNameGap, gradeLabel_->contentSize().height * 0.5f);
}

void UserInfoWidget::UpdateUserName(const std::string& name) {
    if (!nameLabel_) return;
    nameLabel_->setText(name);
    placeName();
}

void UserInfoWidget::UpdateExp(int16_t level, int64_t exp, int64_t expMax, int16_t spLevel, int32_t spExp,
                               int32_t spExpMax) {
    TextManager* texts = TextManager::GetInstance();
    if (levelLabel_) levelLabel_->setText(TextFormat::Format("%s %d", texts->GetTextData("USER_HERO_LEVEL"), level));
    if (spLevelLabel_)
        spLevelLabel_->setText(TextFormat::Format("%s %d", texts->GetTextData("TEXT_SP_LEVEL_2"), spLevel));
    fill(expBar_.get(), "HERO EXP / %.0f%%", double(exp), double(expMax));
    fill(spExpBar_.get(), "SP EXP / %.0f%%", double(spExp), double(spExpMax));
}

// The level and the name come from the World's user, not from what UpdatePlayInfo was given.
void UserInfoWidget::UpdateUserGrade() {
    World* world = World::GetInstance();
    User* user = world ? world->GetUser() : nullptr;
    const GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    if (!user || !tables) return;
    const DuelLeagueData* league =
        GetDuelLeagueDataByIndex(*tables, GetDuelLeagueIndex(*tables, user->GetUserLevel()));
    // Leaves before anything is changed, so the plate keeps its former icon, grade and name.
    if (!league) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid DuelLeagueData", LOG_SRC);
        return;
    }
    if (gradeIcon_) {
        SpriteCache* cache = SpriteCache::Running();
        eng::Sprite* icon = cache ? cache->GetSprite(league->iconName) : nullptr;
        if (icon && icon->frame()) gradeIcon_->setFrame(icon->frame());
    }
    // Integer division puts five consecutive ids in one grade: 1 to 5 give 1, 6 to 10 give 2.
    const int grade = (league->dataId + 4) / 5;
    if (gradeLabel_)
        gradeLabel_->setText(
            TextManager::GetInstance()->GetTextData(TextFormat::Format("TEXT_HERO_GRADE_%d", grade)));
    // Comes after the grade text is set, because this also moves the name to the new end of the
    // grade label.
    UpdateUserName(std::string(user->GetName()));
}

void UserInfoWidget::UpdatePlayInfo(const std::string& name, int64_t, int64_t, int16_t level, int64_t exp,
                                    int64_t expMax, int16_t spLevel, int32_t spExp, int32_t spExpMax) {
    UpdateUserName(name);
    UpdateExp(level, exp, expMax, spLevel, spExp, spExpMax);
    // The league lookup and the icon change are done only when the level moves, not on each
    // refresh.
    if (level != lastLevel_) {
        lastLevel_ = level;
        UpdateUserGrade();
    }
}
