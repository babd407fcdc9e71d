/*
 * Shows the kingdom's tax income and the time left to the weekly reset in a small box. The tax
 * label reads the player model itself, while the reset label reads resetText_, so a change becomes
 * visible when Refresh has the labels read their sources again. UpdateUi rewrites the reset text
 * as seconds pass, and the tax notice leads to updateTax. Init must have built the root before a
 * show does anything.
 */
#include "Classes/Events/KingdomIncomeInfoPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Events/CastleReads.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"

namespace kingdom_income {

constexpr TextureSet kIncomeSheet = 2;

}  // namespace kingdom_income

void KingdomIncomeInfoPanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    backKeyBlocked = true;
    // Asked for before the nodes are built, as the rows below name their pictures.
    SpriteCache::InitRunning({kingdom_income::kIncomeSheet});
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    enum { kRoot, kFrame };
    // Positions in the list below, counted from 0 at the root: guild_window2.png is row 5 and
    // guild_checkbox.png row 8. A row added or removed before them means changing these numbers,
    // or the labels hang on the wrong box.
    constexpr int kAmountBox = 5, kResetBox = 8;
    const BuiltNodes n = BuildNodes(this, {
        GroupRow(OfParent(1, 1), {0, 0}, 0).Anchor(0, 0).Name("root"),
        NineSliceRow("guild_window1.png", Points(398, 192), {0.17f, 0.67f}, 0).Under(kRoot).Name("frame"),
        ButtonRow("button_help.png", {0.9f, 0.835f}, 0, [](eng::ui::Button*) { ShowHelp("kingdom_tax", 0.87f, 0, 0); })
            .Under(kFrame).Scale(0.9f).Sound(Click::Popup).Name("help"),
        LabelRow("TEXT_KINGDOM_INCOME", 35, {0.5f, 0.82f}, 0).Under(kFrame).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()),
        NineSliceRow("guild_line.png", Points(350, 6), {0.5f, 0.69f}, 0).Under(kFrame),
        NineSliceRow("guild_window2.png", Points(372, 56), {0.5f, 0.5f}, 0).Under(kFrame),
        SpriteRow("gold_02.png", {0.1f, 0.55f}, 0).Under(kAmountBox).Scale(0.6f),
        LabelRow("0", 32, {0.9f, 0.48f}, 0).Under(kAmountBox).Anchor(1, 0.5f).Color(255, 187, 0).Outline()
            .Align(eng::TextHAlignment::RIGHT).Name("tax").Text([] {
                const User* u = castle_reads::player();
                // Without a player the box reads as an income of 0.
                return Util::numberToCurrency(u ? u->GetKingdomTax() : 0);
            }),
        NineSliceRow("guild_checkbox.png", Points(302, 35), {0.5f, 0.2f}, 0).Under(kFrame),
        LabelRow("", 20, {0.5f, 0.5f}, 0).Under(kResetBox).Anchor(0.5f, 0.5f).Looks(Plain())
            .Name("reset").Text([this] { return resetText_; }),
    }, this);
    rootNode = n[kRoot];
    // A stand-by text until the first real countdown is written; ShowPanel replaces it before the
    // box is seen.
    resetText_ = TextFormat::Format("%s %s", castle_reads::text("DUEL_LEAGUE_LEFT_TIME"), "3d 88:88:88");
    Refresh();
    HidePanel(false);
}

void KingdomIncomeInfoPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // A whole second makes the ticker fire now, so the box never opens on an old countdown.
    UpdateUi(1.0f);
    updateTax();
    setVisible(true);
    touchEnable(false);
}

void KingdomIncomeInfoPanel::UpdateUi(float dt) {
    if (refresh_.Tick(dt) > 0) writeResetTime();
}

void KingdomIncomeInfoPanel::writeResetTime() {
    resetText_ = TextFormat::Format("%s %s", castle_reads::text("DUEL_LEAGUE_LEFT_TIME"),
                                    GameLogic::GetTimeInfo(castle_reads::resetCountdown(World::RESET_WEEKLY)));
    Refresh();
}

// Nothing is stored here: the label's own function fetches the tax again.
void KingdomIncomeInfoPanel::updateTax() { Refresh(); }

// Handed on by the castle.
const PanelHear<KingdomIncomeInfoPanel> KingdomIncomeInfoPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::KingdomTaxNotify),
     [](KingdomIncomeInfoPanel& p, const PacketBase&) { p.updateTax(); }},
};

PanelHearsSpan KingdomIncomeInfoPanel::Hearing() { return PanelHearsOf(kHears); }
