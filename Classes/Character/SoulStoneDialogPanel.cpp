/*
 * Builds the parts common to the soul stone dialogs in two steps: a derived Init calls buildFrame
 * and, only if that returns true, buildButtons. The first step makes the mask the rootNode, and
 * the rest hangs under it. Since completeness is judged by the buttons, leaving out the second
 * step is enough to keep a dialog from being shown.
 */
#include "Classes/Character/SoulStoneDialogPanel.h"

#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/PotionTables.h"

bool SoulStoneDialogPanel::buildFrame(eng::Node* parent, const std::string& descAlias, const eng::Vec2& stoneAt) {
    constexpr int16_t kSoulStoneId = 2010;  // its grocery row
    constexpr int32_t kExplainingNpc = 5;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 110);
    rootNode = BuildNodes(this, {NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask")})[0];
    if (!rootNode) return false;
    // npc_ stays null when the NPC can't be made; the dialog is still built, so users of npc_ must
    // check it.
    if ((npc_ = NpcDialoguePanel::MakeShown(rootNode, kExplainingNpc))) {
        npc_->SetDialogueBoxPos(eng::Vec2(0.5f, 0), eng::Vec2(0.5f, 0.005f));
        npc_->SetFixedText(TextFor(descAlias));
    }
    const GroceryData* stone = GameData::GetInstance()->GetGroceryData(kSoulStoneId);
    if (!stone) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid soul stone data", LOG_SRC);
    std::vector<NodeRow> rows = {NineSliceRow("talk_window.png", Points(318, 70), stoneAt, 100).Name("stoneWindow")};
    // The inner rows take their icon and title from the stone's row, so without it the window
    // stays bare.
    if (stone)
        AddRows(rows, {
            SpriteRow(stone->iconImg, {0.12f, 0.65f}, 100).Scale(0.9f).Name("stoneIcon"),
            LabelRow(stone->titleAlias, 25, {0.265f, 0.5f}, 100).Alias().Anchor(0, 0.5f).Outline().Name("stoneName"),
            LabelRow("COMMON_TEXT_NEED", 25, {0.78f, 0.5f}, 100).Alias().Anchor(0, 0.5f).Outline().Name("need"),
            LabelRow("", 25, {0.66f, 0.5f}, 100).Color(236, 151, 93).Outline().Name("stones"),
        }, 0);
    BuildNodes(rootNode, rows, this);
    return stone && Named("stoneWindow");
}

// The handler keeps its own copy of yes, which therefore outlives this call; an empty one makes
// the click do nothing.
void SoulStoneDialogPanel::buildButtons(std::function<void()> yes) {
    if (!rootNode) return;
    // Under takes a position in this list: 0 is the Yes button and 2 the No button. A row inserted
    // before them shifts both numbers.
    BuildNodes(rootNode, {
        ButtonRow("rebirth_button.png", {0.75f, 0.055f}, 100, [yes](eng::ui::Button*) { if (yes) yes(); })
            .Size(Points(94, 40)).Name("yes"),
        LabelRow("DIALOGUE_YES", 24, {0.5f, 0.5f}, 100).Under(0).Alias().Outline().Name("yesCaption"),
        ButtonRow("rebirth_button.png", {0.834f, 0.055f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Size(Points(94, 40)).Name("no"),
        LabelRow("DIALOGUE_NO", 24, {0.5f, 0.5f}, 100).Under(2).Alias().Outline().Name("noCaption"),
    }, this);
}
