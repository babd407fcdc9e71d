#include "Classes/Panels/ItemReceiveEffectPanel.h"

#include <string>

#include "Classes/App/SpineManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

void ItemReceiveEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    std::vector<eng::Node*> n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade(),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(0),
        NineSliceRow("transparent_10x10.png", Points(780, 200), {0.5f, 0.5f}, 110).Under(0).Keep(board_),
        LabelRow("TEXT_REWARD", 35, {0.5f, 0.9f}, 100).Under(2).Alias().Anchor(0.5f, 0.5f).Color(255, 251, 176)
            .Outline(eng::Color4B::BLACK, -1).Keep(title_),
        SpriteRow("paladin.png", {0.5f, 0.5f}, 100).Under(2).Keep(icon_),
        LabelRow("reward desc x 100", 25, {0.5f, 0.1f}, 100).Under(2).Anchor(0.5f, 0.5f).Color(255, 255, 255)
            .Outline().Keep(description_),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 110).Under(0).Size(VisibleSize()).Anchor(0.5f, 0.5f)
            .Pressed("transparent_10x10.png").Disabled("transparent_10x10.png").Closes().Keep(closeButton_),
    }, this);
    rootNode = n[0];
    if (closeButton_) closeButton_->setEnabled(false);
}

void ItemReceiveEffectPanel::SetData(int32_t kind, int32_t equipmentType, int16_t dataId, int64_t amount) {
    if (closeButton_) closeButton_->setEnabled(false);
    if (title_) title_->setVisible(false);
    TextManager* tm = TextManager::GetInstance();
    const RewardAttachmentType k = RewardAttachmentType(kind);
    const EquipmentType slot = EquipmentType(equipmentType);
    const std::string name = tm->GetTextData(GameLogic::GetRewardAttachmentNameAlias(k, slot, dataId));
    const std::string count = Util::numberToCurrency(amount);
    if (description_) {
        description_->setText(TextFormat::Format(tm->GetTextData("REWARD_ACQUIRE_GROCERY"), name, count));
        description_->setVisible(false);
    }
    float scale = 1.0f;
    const std::string picture = GameLogic::GetRewardAttachmentIconInfo(k, slot, dataId, &scale);
    if (icon_) {
        icon_->setFrame(picture);
        icon_->setScale(scale);
        icon_->setVisible(false);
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
    runAnimationAction();
    setVisible(true);
    touchEnable(true);
}

void ItemReceiveEffectPanel::runAnimationAction() {
    if (!effect_) {
        SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
        effect_ = spines ? spines->CreateWithBinary("item_receive.skel", "item_receive.atlas.txt", 1.0f, true) : nullptr;
        if (effect_) {
            effect_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            rootNode->addChild(effect_, 50);
        }
    }
    if (effect_) {
        PlaceInParent(effect_, 0.5f, 0.5f);
        effect_->play(0, "effect_item_receive", false);
    }
    runAction(eng::Sequence::create({eng::Delay::create(kRevealDelay), eng::Call::create([this] { appearDesc(); })}));
}

void ItemReceiveEffectPanel::appearDesc() {
    for (eng::Node* n : {(eng::Node*)title_, (eng::Node*)description_, (eng::Node*)icon_})
        if (n) n->setVisible(true);
    if (closeButton_) closeButton_->setEnabled(true);
}
