// The system messages (toasts) and the quit popup of the controller.
#include "Classes/App/ButtonSound.h"
#include "Classes/App/Controller.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Core.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

namespace {
constexpr int kPopupTag = 100;

// The style of one toast by MessageType: colour, font, position.
void applyMessageType(int type, SystemMsgInfo& style) {
    TextManager* tm = TextManager::GetInstance();
    style.font = tm->GetFont();
    eng::Vec2 p;
    switch (type) {
        case 1:
            style.r = 255;
            style.g = 69;
            style.b = 140;
            p = GameManager::GetVisiblePos(0.5f, 0.45f);
            style.x = p.x;
            style.y = p.y;
            break;
        case 2:
            style.r = Util::Gold.r;
            style.g = Util::Gold.g;
            style.b = Util::Gold.b;
            break;
        case 3:
            style.r = Util::DarkGray.r;
            style.g = Util::DarkGray.g;
            style.b = Util::DarkGray.b;
            break;
        case 4:
            style.r = style.g = style.b = 255;
            style.font = tm->GetGlobalFont();
            p = GameManager::GetVisiblePos(0.5f, 0.75f);
            style.x = p.x;
            style.y = p.y;
            break;
        default:
            break;
    }
}

eng::Node* popupButton(const std::string& image, const std::string& text, const eng::Vec2& pos, int tag,
                       eng::Node* popup, eng::ui::Widget::TouchCallback onEnd) {
    auto* b = eng::ui::Button::create(image, "", "", eng::ui::TextureType::FRAME);
    if (!b) return nullptr;
    b->setPosition(pos);
    if (tag >= 0) b->setTag(tag);
    popup->addChild(b, 100);
    TextManager* tm = TextManager::GetInstance();
    if (eng::Label* l = eng::Label::create(text, tm->GetFont(), 28)) {
        l->setTextColor(eng::Color4B::WHITE);
        l->setOutline(eng::Color4B::BLACK, 1);
        l->setPosition(b->contentSize().width / 2, b->contentSize().height / 2);
        b->addChild(l, 100);
    }
    b->onTouch([onEnd](eng::Ref* sender, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onEnd(sender, t);
    });
    return b;
}
}  // namespace

void Controller::ShowSystemMessage(const std::string& text, int type, float seconds) {
    if (checkSameSystemMessage(text)) return;
    msgQueue_.push_back(SystemMsgData{text, type, seconds});
}

bool Controller::checkSameSystemMessage(const std::string& text) const {
    for (const auto& m : msgQueue_)
        if (m.text == text) return true;
    return false;
}

void Controller::processSystemMessage(float dt) {
    sinceLastMessage_ += dt;
    if (sinceLastMessage_ >= 1.0f && !msgQueue_.empty()) {
        sinceLastMessage_ = 0;
        showSystemMessage();
    }
}

void Controller::showSystemMessage() {
    if (msgQueue_.empty()) return;
    SystemMsgData msg = msgQueue_.front();
    msgQueue_.pop_front();
    SystemMsgInfo style = msgInfo_;
    applyMessageType(msg.type, style);

    eng::NineSliceSprite* box = eng::NineSliceSprite::fromFrame("adv_equip_window1.png");
    if (!box) return;
    box->setContentSize(eng::Size(1000, 60));
    box->setPosition(style.x, style.y);
    addChild(box, 140);

    if (eng::Label* label = eng::Label::create("", style.font, float(style.fontSize))) {
        label->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
        label->setTextColor(eng::Color4B(style.r, style.g, style.b, 255));
        box->addChild(label);
        label->setText(msg.text);
        label->setScale(int(label->contentSize().width) > 550 ? 0.85f : 1.0f);
    }

    box->setCascadeOpacityEnabled(true);
    box->runAction(eng::Sequence::make(
        eng::FadeIn::create(0.5f), eng::Delay::create(msg.seconds),
        eng::Spawn::make(eng::MoveBy::create(0.8f, eng::Vec2(0, 80)), eng::FadeOut::create(0.8f)),
        eng::RemoveSelf::create()));
}

void Controller::ShowClosePopup(const std::string& window, const std::string& button, const std::string& text,
                                int type) {
    eng::Node* parent = currentScene_;
    if (!parent) {
        eng::Node* root = this->parent();
        if (!root) return;
        parent = eng::create<eng::Layer>();
        if (!parent) return;
        root->addChild(parent);
    }
    if (parent->childByTag(kPopupTag)) return;

    eng::NineSliceSprite* popup = eng::NineSliceSprite::fromFrame(window);
    if (!popup) return;
    popup->setContentSize(eng::Size(469, 279));
    popup->setPosition(GameManager::GetVisiblePos(0.5f, 0.5f));
    parent->addChild(popup, 120, kPopupTag);
    closePopup_ = popup;
    const float w = popup->contentSize().width, h = popup->contentSize().height;

    if (eng::NineSliceSprite* edge = eng::NineSliceSprite::fromFrame("window_edge.png")) {
        edge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        edge->setPosition(0.5f * w, 0.5f * h);
        edge->setContentSize(eng::Size(483, 293));
        popup->addChild(edge);
    }
    if (eng::NineSliceSprite* inner = eng::NineSliceSprite::fromFrame("popup_window2.png")) {
        inner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        inner->setPosition(0.5f * w, 0.615f * h);
        inner->setContentSize(eng::Size(450, 194));
        inner->setCascadeOpacityEnabled(true);
        popup->addChild(inner);
    }
    TextManager* tm = TextManager::GetInstance();
    bool japanese = tm->GetLanguageType() == 2;
    if (eng::Label* msg = eng::Label::create(text, tm->GetFont(), japanese ? 23.f : 34.f, eng::Size(),
                                             eng::TextHAlignment::CENTER)) {
        msg->setTextColor(eng::Color4B::WHITE);
        msg->setPosition(0.5f * w, (japanese ? 0.62f : 0.58f) * h);
        popup->addChild(msg, 100);
    }

    if (type == 1) {
        popupButton(button, tm->GetTextData("YES"), eng::Vec2(0.31f * w, 0.15f * h), -1, popup,
                    [](eng::Ref*, eng::ui::TouchEventType) {
                        PlayButtonSound();
                        GameManager::GetInstance()->FinishGame();
                    });
    }
    bool single = type == 2 || type == 3;
    popupButton(button, tm->GetTextData(single ? "CONFIRMATION" : "NO"),
                eng::Vec2((single ? 0.5f : 0.69f) * w, 0.15f * h), type, popup,
                [this](eng::Ref* sender, eng::ui::TouchEventType) {
                    PlayButtonSound();
                    int tag = static_cast<eng::Node*>(sender)->tag();
                    if (tag == 1) {
                        if (closePopup_) eng::releaseAtFrameEnd(closePopup_.get());
                        closePopup_.reset();
                    } else if (tag != 3) {
                        GameManager::GetInstance()->FinishGame();
                    }
                });
}

bool Controller::IsClosePopupShowing() const {
    return currentScene_ && closePopup_ && closePopup_->parent();
}

void Controller::HideClosePopup() {
    if (!IsClosePopupShowing()) return;
    closePopup_->stopAllActions();
    eng::releaseAtFrameEnd(closePopup_.get());
    closePopup_.reset();
}
