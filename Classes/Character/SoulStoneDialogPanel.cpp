#include "Classes/Character/SoulStoneDialogPanel.h"

#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/PotionTables.h"

namespace soul_stone_dialog {
constexpr int kZ = 110;
constexpr int kWidgetZ = 100;
constexpr int32_t kExplainingNpc = 5;
const eng::Color3B kStonesColour{236, 151, 93};
}  // namespace soul_stone_dialog

bool SoulStoneDialogPanel::buildFrame(eng::Node* parent, const std::string& descAlias, const eng::Vec2& stoneAt) {
    using namespace soul_stone_dialog;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, kZ);
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZ).Anchor(0, 0).Name("mask"),
    }, this);
    rootNode = n[0];
    if (!rootNode) return false;

    if ((npc_ = eng::create<NpcDialoguePanel>())) {
        npc_->Init(rootNode);
        npc_->SetNpcId(kExplainingNpc);
        npc_->SetDialogueBoxPos(eng::Vec2(0.5f, 0), eng::Vec2(0.5f, 0.005f));
        npc_->SetFixedText(TextManager::GetInstance()->GetTextData(descAlias));
        npc_->ShowPanel();
    }
    eng::Node* stoneWindow = BuildNodes(rootNode, {
        NineSliceRow("talk_window.png", Points(318, 70), stoneAt, kWidgetZ).Name("stoneWindow"),
    }, this)[0];

    const GroceryData* stone = GameData::GetInstance()->GetGroceryData(kSoulStoneId);
    if (!stone) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid soul stone data", LOG_SRC);
        return false;
    }
    if (!stoneWindow) return false;
    BuildNodes(stoneWindow, {
        SpriteRow(stone->iconImg, {0.12f, 0.65f}, kWidgetZ).Scale(0.9f).Name("stoneIcon"),
        LabelRow(stone->titleAlias, 25, {0.265f, 0.5f}, kWidgetZ).Alias().Anchor(0, 0.5f).Outline().Name("stoneName"),
        LabelRow("COMMON_TEXT_NEED", 25, {0.78f, 0.5f}, kWidgetZ).Alias().Anchor(0, 0.5f).Outline().Name("need"),
        LabelRow("", 25, {0.66f, 0.5f}, kWidgetZ).Color(kStonesColour).Outline().Name("stones"),
    }, this);
    return true;
}

void SoulStoneDialogPanel::buildButtons(std::function<void()> yes) {
    using namespace soul_stone_dialog;
    if (!rootNode) return;
    BuildNodes(rootNode, {
        ButtonRow("rebirth_button.png", {0.75f, 0.055f}, kWidgetZ, [yes](eng::ui::Button*) { if (yes) yes(); })
            .Size(Points(94, 40)).Name("yes"),
        LabelRow("DIALOGUE_YES", 24, {0.5f, 0.5f}, kWidgetZ).Under(0).Alias().Outline().Name("yesCaption"),
        ButtonRow("rebirth_button.png", {0.834f, 0.055f}, kWidgetZ, [this](eng::ui::Button*) { HidePanel(false); })
            .Size(Points(94, 40)).Name("no"),
        LabelRow("DIALOGUE_NO", 24, {0.5f, 0.5f}, kWidgetZ).Under(2).Alias().Outline().Name("noCaption"),
    }, this);
    complete_ = Named("yes") && Named("no");
}

void SoulStoneDialogPanel::ShowPanel() {
    // Without its buttons the swallowing mask would leave the player no way on.
    if (!complete_) return;
    ShowAsModal();
}
