/*
 * Builds a popup that lists the switched-on costumes, each with its name, up to two stat bonuses
 * and a button that previews it on the player's own figure. Build describes the frame, creates its
 * nodes, then has costumeRows turn the costume tables into row descriptions, which rows_ builds
 * and puts into the list. The rows are made once in Build, and a button keeps just the costume id,
 * so tryOn reads the tables and the player afresh on each press. Build leaves the popup hidden
 * whatever its result.
 */
#include "Classes/Costume/CostumeAbilityInfoPanel.h"

#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Costume/CostumeLooks.h"
#include "Classes/Costume/CostumeStats.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/EquipmentManager.h"
#include "Server/CommonData/CostumeTables.h"

namespace costume_ability_popup {

constexpr int kWidgetZ = 100;

// The player detail popup with the player's own figure in the costume; nothing is sent.
void tryOn(int16_t costumeId) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CostumeData* costume = tables ? GetCostumeData(*tables, costumeId) : nullptr;
    User* user = HudUser();
    EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    // An unknown costume id, no player or no equipment manager means the press opens nothing.
    if (!costume || !user || !pieces) return;
    const WornLooks looks = PlayerWornLooks(*user);
    // Only the costume comes from the pressed row; props, appearance, weapon and shield looks,
    // level and name are the player's current ones.
    ShowRankerDetail("POPUP_COSTUME_PREVIEW", pieces->GetEquippedPropList(), user->GetAppearance(), costume->dataId,
                     looks.weaponLook, looks.shieldLook, -1, user->GetUserLevel(), std::string(user->GetName()));
}

// The row lists of the switched-on costumes; false when one is missing.
bool costumeRows(std::vector<std::vector<NodeRow>>& rows) {
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    const int count = data ? GetCostumeDataSize(*data) : 0;
    // Without tables the count is 0, so the result is true with no rows.
    for (int i = 0; i < count; ++i) {
        const CostumeData* costume = GetCostumeDataByIndex(*data, i);
        if (!costume) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume data is null, index: %d", LOG_SRC, i);
            return false;
        }
        // Tested before the ability lookup, so a switched-off costume may lack ability data
        // without failing the whole list.
        if (!costume->onOffSetting) continue;
        const CostumeAbilityData* ability = GetCostumeAbilityData(*data, costume->dataId);
        if (!ability) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,ability data is null, id: %d", LOG_SRC, int(costume->dataId));
            return false;
        }
        const int16_t id = costume->dataId;
        const std::vector<size_t> given = CostumeStatsGiven(ability->stat, 2);
        // An index past the given stats yields an empty text: with one stat, bonus(0) is its line
        // and bonus(1) is blank, so each row keeps the same six entries.
        auto bonus = [&](size_t k) { return k < given.size() ? CostumeStatLine(ability->stat, given[k], " ") : ""; };
        // Under takes an index within this row's list: 0 is the background, 4 the button that
        // carries the caption. An entry inserted before the button shifts that 4.
        rows.push_back({
            LayoutRow("mail_window.png", Points(900, 55), {0, 0}, 0).SlicedBackground().Name("abilityRow" + std::to_string(id)),
            LabelRow(costume->nameAlias, 20, {0.015f, 0.5f}, kWidgetZ).Under(0).Alias().Anchor(0, 0.5f)
                .Color(247, 178, 57).Outline().Name("name"),
            LabelRow(bonus(0), 20, {0.27f, 0.5f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Color(248, 232, 189).Outline()
                .Name("ability0"),
            LabelRow(bonus(1), 20, {0.57f, 0.5f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Color(248, 232, 189).Outline()
                .Name("ability1"),
            ButtonRow("public_button2.png", {0.93f, 0.5f}, kWidgetZ, [id](eng::ui::Button*) { tryOn(id); })
                .Under(0).Size(Points(100, 50)).Tag(id).Sound(Click::Popup).Name("tryOn"),
            LabelRow("COMMON_TEXT_SEE", 20, {0.5f, 0.5f}, kWidgetZ).Under(4).Alias().Looks(Caption()),
        });
    }
    return true;
}

}  // namespace costume_ability_popup

bool CostumeAbilityInfoPanel::Build(eng::Node* parent) {
    using namespace costume_ability_popup;
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 120);
    // The mask and the window stand at fractions of the node given to Init.
    if (parent) setContentSize(parent->contentSize());
    std::vector<NodeRow> frame = {GroupRow(VisibleSize(), {0, 0}, kWidgetZ).Name("content"),
                                  NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.556f}, 110)};
    const int window = AddTableWindow(frame, Points(950, 560), {0.5f, 0.5f}, 0.15f, {0.988f, 0.99f}, 120);
    frame.push_back(LabelRow("COMMON_TEXT_SHOW_DETAIL", 36, {0.5f, 0.917f}, kWidgetZ).Under(window).Alias()
                        .Outline().Name("title"));
    // The bar stands in from the corner by a ten-thousandth of the content's height.
    frame.push_back(ListRow(Points(910, 450), {0.5f, 0.4382f}, kWidgetZ).Under(window).Margin(10).Name("list")
                        .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL)
                        .ScrollBar(10, Points(0, 0.0001f * VisibleSize().h)));
    BuiltNodes n = BuildNodes(this, frame, this);
    // The "content" group must stay first in frame, as index 0 is taken for the root.
    rootNode = n[0];
    auto* list = n.Get<eng::ui::ListView>("list");
    std::vector<std::vector<NodeRow>> rows;
    // The tables are read only once the root and the list exist. When costumeRows fails, the rows
    // gathered before the missing entry are still built below, but Build returns false.
    const bool built = rootNode && list && costumeRows(rows);
    rows_.Build(rows);
    rows_.Into(list);
    rows_.Refill(rows_.Size(), nullptr);
    // Hidden on failure too: a half-built popup left up would neither
    // swallow touches nor close.
    PanelBase::HidePanel(false);
    return built;
}
