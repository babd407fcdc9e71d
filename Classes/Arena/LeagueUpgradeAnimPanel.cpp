/*
 * Shows the player's new league as a timed sequence. Init builds the nodes with getters on three
 * strings; ShowPanel has runAnimationAction look up the league row, fill those strings, refresh
 * the nodes and start the timeline that reveals them and closes the panel.
 */
#include "Classes/Arena/LeagueUpgradeAnimPanel.h"

#include "Classes/Arena/Ranking.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Server/CommonData/LeagueTables.h"

void LeagueUpgradeAnimPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    // The mark and the texts stay hidden until the sequence brings them up.
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade().Name("content"),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(0),
        SkeletonRow("leagueup", {0.5f, 0.5f}, 100).Under(0).Name("effect"),
        SpriteRow("pvp_bronze.png", {0.5f, 0.49f}, 120).Under(0).Scale(1.3f).Anchor(0.5f, 0.2f).Hidden().Name("mark")
            .Image([this] { return icon_; }),
        LabelRow("", 38, {0.5f, 0.36f}, 120).Under(0).Color(255, 195, 51).Anchor(0.5f, 0).Hidden().Name("league")
            .Text([this] { return name_; }),
        LabelRow("", 26, {0.5f, 0.225f}, 120).Under(0).Looks(Plain().Outline(eng::Color4B::BLACK, -1))
            .Align(eng::TextHAlignment::CENTER).Anchor(0.5f, 0).Hidden().Name("message")
            .Text([this] { return message_; }),
    }, this);
    rootNode = n[0];
    // The older effect's files stand in when the promotion effect's are missing.
    if (rootNode && !n.Get("effect"))
        BuildNodes(rootNode, {SkeletonRow("league_upgrade", {0.5f, 0.5f}, 100).Name("effect")}, this);
    HidePanel(false);
}

// The sequence runs first because it may close the panel; on false the method returns without
// touching another member.
void LeagueUpgradeAnimPanel::ShowPanel() {
    if (!rootNode || !runAnimationAction()) return;
    setVisible(true);
    touchEnable(true);
}

bool LeagueUpgradeAnimPanel::runAnimationAction() {
    const User* user = World::CurrentUser();
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const CommonData* data = CurrentTables();
    // A missing user, ranking or table set also leaves row null, so the single check below covers
    // every failed step of the lookup.
    const DuelLeagueData* row = ranking && data ? GetDuelLeagueData(*data, int16_t(ranking->GetLeagueId())) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no league row for the promotion", LOG_SRC);
        CloseSlot();
        return false;
    }
    icon_ = row->iconName;
    const TextManager* tm = TextManager::GetInstance();
    name_ = tm->GetTextData(row->nameAlias);
    // The league name is put into the translated line, so name_ has to be set before this.
    message_ = TextFormat::Format(tm->GetTextData("TEXT_LEAGUE_UPGRADE_ANIM"), name_);
    // Must follow the three assignments, as the image and text getters read them here.
    Refresh();
    // At counts from the start and After from the step before: the mark appears at 0.33 s, the
    // texts at 1.83 s and the panel closes at 4.03 s.
    Timeline().At(0).From("effect", 0.5f, 0.5f).Play("effect", "effect_leagueup")
        .At(0.33f).Show({"mark"})
        .After(1.5f).Show({"league", "message"})
        .After(2.2f).Close()
        .Run(this);
    return true;
}
