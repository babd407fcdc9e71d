#include "Classes/Panels/ItemSimpleInfoPanel.h"

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Server/CommonData/PotionTables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

void ItemSimpleInfoPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    enum { kBox, kClose, kName, kDescription };
    BuildNodes(this, {
        SpriteRow("stage_box.png", {0.5f, 0.5f}, 100).Cascade().Keep(box_),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Scale(150, 75).Closes(),
        LabelRow("", 18, {0.05f, 0.8f}, 100).Under(kBox).Anchor(0, 0.5f).Color(255, 183, 0).Keep(name_),
        LabelRow("", 17, {0.05f, chinese ? 0.64f : 0.61f}, 100).Under(kBox).Anchor(0, 1).Color(255, 255, 255)
            .Box(chinese ? OfParent(0.92f, 0.5f) : OfParent(0.9f, 0.61f)).Keep(description_),
    }, this);
    rootNode = box_;
    HidePanel(false);
}

void ItemSimpleInfoPanel::SetData(int16_t dataId, const eng::Vec2& position) {
    const GroceryData* item = GameData::GetInstance()->GetGroceryData(dataId);
    if (!item) return;
    TextManager* tm = TextManager::GetInstance();
    if (name_) name_->setText(tm->GetTextData(item->titleAlias));
    if (description_) description_->setText(tm->GetTextData(item->descAlias));
    if (box_) box_->setPosition(position);
    ShowPanel();
}

void ItemSimpleInfoPanel::ShowPanel() {
    if (!box_) return;
    ShowAsModal();
}
