#include "Classes/Panels/ItemReceiveEffectPanel.h"

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

void ItemReceiveEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    const char* clear = "transparent_10x10.png";
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade(),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(0),
        NineSliceRow(clear, Points(780, 200), {0.5f, 0.5f}, 110).Under(0),
        LabelRow("TEXT_REWARD", 35, {0.5f, 0.9f}, 100).Under(2).Alias().Anchor(0.5f, 0.5f).Color(255, 251, 176)
            .Outline(eng::Color4B::BLACK, -1).Name("title"),
        SpriteRow("paladin.png", {0.5f, 0.5f}, 100).Under(2).Name("icon"),
        LabelRow("reward desc x 100", 25, {0.5f, 0.1f}, 100).Under(2).Anchor(0.5f, 0.5f).Color(255, 255, 255)
            .Outline().Name("description"),
        ButtonRow(clear, {0.5f, 0.5f}, 110).Under(0).Size(VisibleSize()).Anchor(0.5f, 0.5f).Pressed(clear)
            .Disabled(clear).Closes().Name("close"),
        SkeletonRow("item_receive", {0.5f, 0.5f}, 50).Under(0).Name("burst"),
    }, this);
    rootNode = n[0];
    if (auto* close = n.Get<eng::ui::Button>("close")) close->setEnabled(false);
}

void ItemReceiveEffectPanel::SetData(int32_t kind, int32_t equipmentType, int16_t dataId, int64_t amount) {
    if (auto* close = Named<eng::ui::Button>("close")) close->setEnabled(false);
    if (eng::Node* title = Named("title")) title->setVisible(false);
    TextManager* tm = TextManager::GetInstance();
    const RewardAttachmentType k = RewardAttachmentType(kind);
    const EquipmentType slot = EquipmentType(equipmentType);
    const std::string name = tm->GetTextData(GameLogic::GetRewardAttachmentNameAlias(k, slot, dataId));
    if (auto* description = Named<eng::Label>("description")) {
        description->setText(
            TextFormat::Format(tm->GetTextData("REWARD_ACQUIRE_GROCERY"), name, Util::numberToCurrency(amount)));
        description->setVisible(false);
    }
    float scale = 1.0f;
    const std::string picture = GameLogic::GetRewardAttachmentIconInfo(k, slot, dataId, &scale);
    if (auto* icon = Named<eng::Sprite>("icon")) {
        icon->setFrame(picture);
        icon->setScale(scale);
        icon->setVisible(false);
    }
    groceryDataId_ = kind == REWARD_ATTACHMENT_GROCERY ? dataId : 0;
}

void ItemReceiveEffectPanel::ShowPanel() {
    if (!rootNode) return;
    PanelManager* pm = PanelManager::GetInstance();
    if (groceryDataId_ == kPetCoinGrocery && pm->IsVisible(PanelType::MyPetShopCardPanel)) {
        CloseSlot();
        return;
    }
    UpdateUi(0);
    Timeline().At(0).Play("burst", "effect_item_receive")
        .At(kRevealDelay).Show({"title", "description", "icon"}).Enable({"close"})
        .Run(this);
    setVisible(true);
    touchEnable(true);
}
