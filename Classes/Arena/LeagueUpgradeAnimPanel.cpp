#include "Classes/Arena/LeagueUpgradeAnimPanel.h"

#include "Classes/App/FigureServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/LeagueTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace league_upgrade {

constexpr const char* kEffectAnimation = "effect_leagueup";

const DuelLeagueData* leagueRow() {
    const User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    if (!ranking || !data) return nullptr;
    return GetDuelLeagueData(*data, int16_t(ranking->GetLeagueId()));
}

}  // namespace league_upgrade

namespace lu = league_upgrade;

void LeagueUpgradeAnimPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    const int content = AddRow(rows, GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade()
                                         .Name("content"));
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(content));
    AddRow(rows, SkeletonRow("leagueup", {0.5f, 0.5f}, 100).Under(content).Name("effect"));
    // Hidden until the sequence brings them up.
    AddRow(rows, SpriteRow("pvp_bronze.png", {0.5f, 0.49f}, 120).Under(content).Scale(1.3f).Anchor(0.5f, 0.2f)
                     .Hidden().Name("mark"));
    AddRow(rows, LabelRow("", 38, {0.5f, 0.36f}, 120).Under(content).Color(255, 195, 51).Anchor(0.5f, 0)
                     .Hidden().Name("league"));
    AddRow(rows, LabelRow("", 26, {0.5f, 0.225f}, 120).Under(content).Looks(Plain())
                     .Align(eng::TextHAlignment::CENTER).Anchor(0.5f, 0).Hidden().Name("message"));
    const BuiltNodes nodes = BuildNodes(this, rows, this);
    rootNode = nodes[size_t(content)];
    HidePanel(false);
}

void LeagueUpgradeAnimPanel::ShowPanel() {
    if (!rootNode) return;
    if (!runAnimationAction()) return;
    setVisible(true);
    touchEnable(true);
}

bool LeagueUpgradeAnimPanel::runAnimationAction() {
    const DuelLeagueData* row = lu::leagueRow();
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no league row for the promotion", LOG_SRC);
        CloseSlot();
        return false;
    }
    if (auto* mark = Named<eng::Sprite>("mark")) mark->setFrame(row->iconName);
    const std::string name = TextManager::GetInstance()->GetTextData(row->nameAlias);
    if (auto* league = Named<eng::Label>("league")) league->setText(name);
    if (auto* message = Named<eng::Label>("message"))
        message->setText(TextFormat::Format(TextManager::GetInstance()->GetTextData("TEXT_LEAGUE_UPGRADE_ANIM"), name));

    auto* effect = Named<skel::SkeletonNode>("effect");
    if (!effect && rootNode) {
        effect = CreateFigureSkeleton("league_upgrade.skel", "league_upgrade.atlas.txt", 1.0f, true);
        if (effect) {
            effect->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            effect->setName("effect");
            rootNode->addChild(effect, 100);
        } else {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no promotion effect", LOG_SRC);
        }
    }
    Timeline()
        .At(kMarkAt).Call([this] { setVisibleLeagueGradeMark(true); })
        .After(kTextAfter).Call([this] { setVisibleLeagueGradeText(true); })
        .After(kCloseAfter).Close()
        .Run(this);
    if (effect) {
        PlaceInParent(effect, 0.5f, 0.5f);
        effect->play(0, lu::kEffectAnimation, false);
    }
    return true;
}

void LeagueUpgradeAnimPanel::setVisibleLeagueGradeMark(bool on) {
    if (eng::Node* mark = Named("mark")) mark->setVisible(on);
}

void LeagueUpgradeAnimPanel::setVisibleLeagueGradeText(bool on) {
    if (eng::Node* league = Named("league")) league->setVisible(on);
    if (eng::Node* message = Named("message")) message->setVisible(on);
}
