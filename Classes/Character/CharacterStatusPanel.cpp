/*
 * Builds the tab's labels from a table of rows and fills them with the player's battle power and
 * battle values. The value labels own no text: their lambdas return the strings power_ and
 * values_, which updateBattleparameter writes before it calls Refresh. Init must have run first,
 * as it sets the rootNode that the showing and updating methods test. Messages, ticks, showing and
 * hiding are also passed on to the status upgrade panel, which Init makes as a child.
 */
#include "Classes/Character/CharacterStatusPanel.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "Classes/App/Util.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Character/BattleValueTexts.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"

namespace status_tab {

constexpr int kZ = 110;
constexpr int kWidgetZ = 100;
const eng::Color4B kOutline{58, 24, 1, 255};
const eng::Color3B kCaption{253, 209, 159};

// The language looks of the title and of the value rows (TextLanguageType).
NodeRow titleSizes(NodeRow row) {
    // A language in none of the three groups keeps the size its row was made with, 35 for the
    // title.
    return row.Lang(LongTextLanguages(), Look().FontSize(30))
        .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(28))
        .Lang(ChineseLanguages(), Look().FontSize(33));
}
NodeRow rowSizes(NodeRow row) {
    return row.Lang(LongTextLanguages(), Look().FontSize(19))
        .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17))
        .Lang(ChineseLanguages(), Look().FontSize(22));
}

// The text key of a value row's caption: row 3 gives BATTLE_PARAMETER_3, while the last row, 11,
// has a key of its own outside that series.
std::string rowAlias(int row) {
    if (row == CharacterStatusPanel::kParameterRows) return "SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE";
    return "BATTLE_PARAMETER_" + std::to_string(row);
}

std::string percent(float fraction) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f%%", double(fraction * 100.0f));
    return text;
}

}  // namespace status_tab

void CharacterStatusPanel::Init(eng::Node* parent) {
    using namespace status_tab;
    backKeyBlocked = true;
    AttachAt(parent, kZ);
    // These are positions in the rows list below: Under takes them as parents and n[kRoot] finds
    // the built node, so the first three rows must stay in this order with nothing put before
    // them.
    enum { kRoot, kRight, kPowerBox };
    std::vector<NodeRow> rows = {
        GroupRow(Points(frames_.baseSize.width, frames_.baseSize.height), {0, 0}, kZ)
            .Anchor(0.5f, 0.5f).Offset(frames_.basePos.x, frames_.basePos.y).Cascade().Name("root"),
        GroupRow(Points(frames_.rightSize.width, frames_.rightSize.height), {0, 0}, kWidgetZ)
            .Under(kRoot).Anchor(0.5f, 0.5f).Offset(frames_.rightPos.x, frames_.rightPos.y).Name("right"),
        NineSliceRow("talk_name.png", OfParent(0.55f, 0.1f), {0.5f, 0.735f}, kWidgetZ).Under(kRight).Name("powerBox"),
        LabelRow("TEXT_BATTLE_POWER", 23, {0.1f, 0.5f}, kWidgetZ).Under(kPowerBox).Alias().Anchor(0, 0.5f)
            .Align(eng::TextHAlignment::LEFT).Color(kCaption).Outline(kOutline, 1).Name("powerCaption"),
        LabelRow("", 23, {0.91f, 0.5f}, kWidgetZ).Under(kPowerBox).Anchor(1, 0.5f)
            .Align(eng::TextHAlignment::RIGHT).Outline(kOutline, 1).Name("power").Text([this] { return power_; }),
        ButtonRow("button_help.png", {0.935f, 0.983f}, kWidgetZ, [this](eng::ui::Button*) { showHelp(); })
            .Under(kRoot).Sound(Click::Popup).Name("help"),
        SpriteRow("ranking_label.png", {0.5f, 0.885f}, 30).Under(kRight).Anchor(0.5f, 0.6f).Scale(1, 0.95f)
            .Name("titlePlate"),
        titleSizes(LabelRow("MY_STATUS_INFO", 35, {0.5f, 0.885f}, kWidgetZ).Under(kRight).Alias()
            .Anchor(0.5f, 0.5f).Outline(kOutline, 1).Name("title")),
    };
    for (int n = 1; n <= kParameterRows; ++n) {
        // Eleven evenly spaced lines going down: row 1 stands at 0.755 - 0.056 * 2 = 0.643 of the
        // frame's height, row 11 at 0.755 - 0.056 * 12 = 0.083.
        const float y = 0.755f - 0.056f * float(n + 1);
        rows.push_back(rowSizes(LabelRow(rowAlias(n), 24, {0.175f, y}, kWidgetZ).Under(kRight).Alias()
            .Anchor(0, 0.5f).Color(kCaption).Outline(kOutline, 1).Scale(0.95f).Name("name" + std::to_string(n))));
        // The lambda copies n, since it is called after the loop variable is gone; rows count from
        // 1 and the array from 0.
        rows.push_back(rowSizes(LabelRow("", 24, {0.82f, y}, kWidgetZ).Under(kRight).Anchor(1, 0.5f)
            .Align(eng::TextHAlignment::RIGHT).Outline(kOutline, 1).Scale(0.95f).Name("value" + std::to_string(n))
            .Text([this, n] { return values_[size_t(n - 1)]; })));
    }
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    // Over the same frames of the screen; on this tab (which covers the same
    // node) rather than beside it, so that the two go together.
    if ((upgrade_ = eng::create<CharacterStatusUpgradePanel>())) {
        // The frames have to be handed over before Init, which sizes and places the upgrade
        // panel's groups by them.
        upgrade_->SetFrames(frames_);
        upgrade_->Init(this);
        addChildPanel(upgrade_);
    }
    HidePanel(false);
}

void CharacterStatusPanel::showHelp() {
    if (TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_KOREAN)
        ShowHelp("character_ability", 0.87f, 0, 0);
    else
        ShowHelp("character_ability", 1.0f, 21, 18);
}

// Calling this on a tab already shown is a plain refresh: the upgrade panel and the values are
// brought up to date, and only the switch to visible is skipped.
void CharacterStatusPanel::ShowPanel() {
    if (!rootNode) return;
    if (upgrade_) upgrade_->ShowPanel();
    updateBattleparameter();
    UpdateUi(1.0f);
    if (isVisible()) return;
    setVisible(true);
    touchEnable(false);
}

void CharacterStatusPanel::HidePanel(bool) {
    if (!isVisible()) return;
    touchEnable(false);
    setVisible(false);
    if (upgrade_) upgrade_->HidePanel(false);
    // Reached only when the tab was really showing: hiding it a second time returns above and
    // leaves the currency frame as it is.
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    hide();
}

void CharacterStatusPanel::UpdateUi(float dt) {
    if (upgrade_) upgrade_->UpdateUi(dt);
}

// Handed by the character screen.
const PanelHear<CharacterStatusPanel> CharacterStatusPanel::kHears[] = {
    {Asked(GameMessage::LevelUpNotify), &CharacterStatusPanel::onParametersChanged},
    {Asked(GameMessage::BattleParameterSyncNotify), &CharacterStatusPanel::onParametersChanged},
    {Asked(GameMessage::ReincarnationRes), &CharacterStatusPanel::onParametersChanged},
    {Asked(GameMessage::CreateUserNameRes), &CharacterStatusPanel::onUpgradeNews},
    {Asked(GameMessage::ChangeEquipmentRes), &CharacterStatusPanel::onUpgradeNews},
    {Asked(GameMessage::StrengthenSoulRes), &CharacterStatusPanel::onUpgradeNews},
    {Asked(GameMessage::ChangeEquipmentDeckRes), &CharacterStatusPanel::onUpgradeNews},
    {Asked(ClientEvent::ReincarnationPanelOpenEvent), &CharacterStatusPanel::onUpgradeNews},
};

PanelHearsSpan CharacterStatusPanel::Hearing() { return PanelHearsOf(kHears); }

// The upgrade panel takes the message first, then the battle values are read again. It has no
// entry for BattleParameterSyncNotify, so for that one only the values here change.
void CharacterStatusPanel::onParametersChanged(const PacketBase& packet) {
    if (upgrade_) upgrade_->ProcessPacket(&packet);
    updateBattleparameter();
}

// For the upgrade panel alone: the battle values are not read again on these messages, but on
// those that go to onParametersChanged.
void CharacterStatusPanel::onUpgradeNews(const PacketBase& packet) {
    if (upgrade_) upgrade_->ProcessPacket(&packet);
}

// Without a player the last texts stay. All strings are written before the single Refresh, so the
// labels change together.
void CharacterStatusPanel::updateBattleparameter() {
    const User* user = World::GetInstance()->GetUser();
    if (!user || !rootNode) return;
    const BattleParameter& values = user->GetBattleParameter();
    power_ = PowerText(GameLogic::CalcBattlePower(values, 1.0f));
    for (int n = 1; n <= kParameterRows; ++n) values_[size_t(n - 1)] = ParameterText(n, values);
    Refresh();
}

// For example 1234567.9 is cut, not rounded, to 1234567 and shown as 1,234,567.
std::string CharacterStatusPanel::PowerText(float power) {
    // Out of the 64-bit range (or not a number) there is no whole number to show.
    const double whole = std::trunc(double(power));
    // The limit lies just under 2^63, about 9.223e18; converting a larger double to int64_t is
    // undefined, so such a value is shown as 0.
    const int64_t shown = std::isfinite(whole) && std::fabs(whole) < 9.2e18 ? int64_t(whole) : 0;
    return Util::numberToCurrency(shown);
}

// The row number here also picks the caption in rowAlias, so both must keep the same order.
std::string CharacterStatusPanel::ParameterText(int row, const BattleParameter& v) {
    return BattleValueText(row, v);
}
