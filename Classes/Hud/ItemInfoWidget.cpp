/*
 * Shows one item icon on a framed button and opens the item tooltip when a filled slot is touched.
 * Init builds the button and fixes the tooltip's place; SetItemInfo and ClearItem then switch the
 * slot between filled and empty, an item id of 0 meaning empty. The touch handler reads that id at
 * the moment of the touch, so it needs no change when the item does.
 */
#include "Classes/Hud/ItemInfoWidget.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"

ItemInfoWidget::~ItemInfoWidget() {
    if (button_) button_->onTouch(nullptr);
}

void ItemInfoWidget::Init(eng::Node* parent, const std::string& frameImage, const eng::Vec2& position) {
    if (!parent || button_) return;
    button_ = eng::ui::Button::create(frameImage, "", "", eng::ui::TextureType::FRAME);
    if (!button_) return;
    button_->setPosition(position);
    parent->addChild(button_.get(), 100);
    // An empty slot ignores touches and plays no click.
    button_->onTouch([this](eng::Ref*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED || itemDataId_ == 0) return;
        PlayClick(Click::Button);
        ShowItemInfo(itemDataId_, tipPosition_);
    });
    const eng::Size p = parent->contentSize();
    const eng::Size b = button_->contentSize();
    // With the parent centred at x 400 and 200 wide, a slot at x 50 and 100 wide gives 400 - 100 +
    // 50 - 88 = 262.
    tipPosition_ = eng::Vec2(parent->position().x - 0.5f * p.width + position.x - 0.88f * b.width,
                             parent->position().y - 0.5f * p.height + position.y + 0.74f * b.height);
}

void ItemInfoWidget::SetItemInfo(int16_t itemDataId, const std::string& iconImage) {
    if (!button_) return;
    ClearItem();
    // Set before the icon lookup, so a slot whose picture is missing still opens its tooltip.
    itemDataId_ = itemDataId;
    SpriteCache* cache = SpriteCache::Running();
    eng::Sprite* icon = cache ? cache->GetSprite(iconImage) : eng::Sprite::fromFile(iconImage);
    if (!icon) return;
    icon->setPosition(button_->contentSize().width * 0.5f, button_->contentSize().height * 0.5f);
    button_->addChild(icon, 100);
}

void ItemInfoWidget::ClearItem() {
    itemDataId_ = 0;
    if (button_) button_->removeAllChildren();
}
