#include "Classes/Panels/ItemReceiveEffectPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"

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
        SpriteRow("paladin.png", {0.5f, 0.5f}, 100).Under(2).Name("icon").Image([this] { return icon_; }),
        LabelRow("reward desc x 100", 25, {0.5f, 0.1f}, 100).Under(2).Looks(Caption()).Name("description")
            .Text([this] { return description_; }),
        ButtonRow(clear, {0.5f, 0.5f}, 110).Under(0).Size(VisibleSize()).Anchor(0.5f, 0.5f).Pressed(clear)
            .Disabled(clear).Closes().Name("close"),
        SkeletonRow("item_receive", {0.5f, 0.5f}, 50).Under(0).Name("burst"),
    }, this);
    rootNode = n[0];
}

void ItemReceiveEffectPanel::SetData(int32_t kind, int32_t equipmentType, int16_t dataId, int64_t amount) {
    TextManager* tm = TextManager::GetInstance();
    const RewardAttachmentType k = RewardAttachmentType(kind);
    const EquipmentType slot = EquipmentType(equipmentType);
    const std::string name = tm->GetTextData(GameLogic::GetRewardAttachmentNameAlias(k, slot, dataId));
    description_ = TextFormat::Format(tm->GetTextData("REWARD_ACQUIRE_GROCERY"), name, Util::numberToCurrency(amount));
    float scale = 1.0f;
    icon_ = GameLogic::GetRewardAttachmentIconInfo(k, slot, dataId, &scale);
    if (eng::Node* icon = Named("icon")) icon->setScale(scale);
    groceryDataId_ = kind == REWARD_ATTACHMENT_GROCERY ? dataId : 0;
}

void ItemReceiveEffectPanel::ShowPanel() {
    if (!rootNode) return;
    if (groceryDataId_ == kPetCoinGrocery && PanelManager::GetInstance()->IsVisible(PanelType::MyPetShopCardPanel)) {
        CloseSlot();
        return;
    }
    ShowAnew();
    // Hidden and shut until the reveal, each receipt anew.
    Timeline().At(0).Hide({"title", "description", "icon"}).Disable({"close"})
        .From("burst", 0.5f, 0.5f).Play("burst", "effect_item_receive")
        .At(kRevealDelay).Show({"title", "description", "icon"}).Enable({"close"})
        .Run(this);
}
