#include "Classes/Panels/TextEntry.h"

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextField.h"

eng::ui::TextField* TextEntry::Build(eng::Node* box, eng::Node* lifted, const Spec& spec) {
    if (!box) return nullptr;
    spec_ = spec;
    lifted_ = lifted;
    field_ = eng::ui::TextField::create(TextManager::GetInstance()->GetTextData(spec.placeholder), spec.font,
                                        spec.fontSize);
    if (!field_) return nullptr;
    field_->setColor(spec.color);
    // The field keeps the box's size whatever it holds, so its touch area
    // is the whole box.
    field_->setFixedSize(true);
    field_->setContentSize(box->contentSize());
    field_->setHAlign(eng::TextHAlignment::CENTER);
    field_->setVAlign(eng::TextVAlignment::CENTER);
    if (!spec.name.empty()) field_->setName(spec.name);
    box->addChild(field_, spec.z);
    PlaceInParent(field_, spec.at.x, spec.at.y);
    // The entry lives with the panel that holds the field.
    field_->onEvent([this](eng::Ref*, eng::ui::TextFieldEventType type) { onEvent(int(type)); });
    return field_;
}

void TextEntry::Mirror(eng::Label* label) {
    mirror_ = label;
    if (mirror_) mirror_->setText(text_);
}

void TextEntry::SetText(const std::string& text) {
    text_ = CutToBytes(text, spec_.maxBytes);
    if (field_) field_->setText(text_);
    if (mirror_) mirror_->setText(text_);
}

void TextEntry::CloseKeyboard() {
    if (field_) field_->detachInput();
}

void TextEntry::onEvent(int type) {
    switch (eng::ui::TextFieldEventType(type)) {
        // The moves are relative: each goes only with a real change, so a
        // close without an open never sends the panel down off the screen.
        case eng::ui::TextFieldEventType::ATTACH:
            if (lifted_ && !raised_) lifted_->runAction(eng::MoveBy::create(spec_.riseSeconds, eng::Vec2(0, spec_.rise)));
            raised_ = true;
            break;
        case eng::ui::TextFieldEventType::DETACH:
            copyFromField(false);
            if (lifted_ && raised_) lifted_->runAction(eng::MoveBy::create(spec_.riseSeconds, eng::Vec2(0, -spec_.rise)));
            raised_ = false;
            break;
        case eng::ui::TextFieldEventType::INSERT:
        case eng::ui::TextFieldEventType::DELETE_BACKWARD: copyFromField(true); break;
    }
}

void TextEntry::copyFromField(bool changed) {
    if (!field_) return;
    const std::string& typed = field_->text();
    if (spec_.maxBytes > 0 && typed.size() > spec_.maxBytes) field_->setText(CutToBytes(typed, spec_.maxBytes));
    text_ = field_->text();
    if (mirror_) mirror_->setText(text_);
    if (changed && onChange_) onChange_(text_);
}

std::string TextEntry::CutToBytes(const std::string& text, size_t maxBytes) {
    if (maxBytes == 0 || text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Back off the continuation bytes of a character the limit splits.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
