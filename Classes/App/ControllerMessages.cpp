// The system messages (toasts) and the quit popup of the controller.
#include "Classes/App/Controller.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Core.h"
#include "platform/engine/Label.h"

namespace {
// Marks the quit popup among its parent's children, so that ShowClosePopup can tell that one is
// already up.
constexpr int kPopupTag = 100;

// The style of one toast by MessageType: colour, font, position.
void applyMessageType(int type, SystemMsgInfo& style) {
    TextManager* tm = TextManager::GetInstance();
    // Set ahead of the switch so that type 4 can replace it. Types 2 and 3 change just the colour,
    // and a type without a case, such as 0, keeps the colour and position of the style passed in.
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

}  // namespace

void Controller::ShowSystemMessage(const std::string& text, int type, float seconds) {
    // The comparison covers waiting messages only. A toast on screen has left the queue, so the
    // same text can be queued again while it shows.
    if (checkSameSystemMessage(text)) return;
    msgQueue_.push_back(SystemMsgData{text, type, seconds});
}

bool Controller::checkSameSystemMessage(const std::string& text) const {
    for (const auto& m : msgQueue_)
        if (m.text == text) return true;
    return false;
}

void Controller::processSystemMessage(float dt) {
    // Time also adds up while the queue is empty, so after a quiet second a new message shows at
    // the next step. Messages queued together come out at least one second apart.
    sinceLastMessage_ += dt;
    if (sinceLastMessage_ >= 1.0f && !msgQueue_.empty()) {
        sinceLastMessage_ = 0;
        showSystemMessage();
    }
}

void Controller::showSystemMessage() {
    if (msgQueue_.empty()) return;
    // Copied, because pop_front destroys the element that front refers to.
    SystemMsgData msg = msgQueue_.front();
    msgQueue_.pop_front();
    // A copy, so one toast's colour, font and position do not carry over to the next.
    SystemMsgInfo style = msgInfo_;
    applyMessageType(msg.type, style);

    eng::Node* box = nullptr;
    // The label sits under row 0, the box. Text wider than 550 is shrunk: a width of 600 is drawn
    // at 510.
    BuildNodes(this, {
        NineSliceRow("adv_equip_window1.png", Points(1000, 60), {0, 0}, 140).Offset(style.x, style.y).Keep(box),
        LabelRow(msg.text, float(style.fontSize), {0.5f, 0.5f}, 0).Under(0).Font(style.font)
            .Color(style.r, style.g, style.b)
            .Tweak([](eng::Node* l) { l->setScale(int(l->contentSize().width) > 550 ? 0.85f : 1.0f); }),
    });
    if (!box) return;
    // Lets the box's fades reach the label, which is its child.
    box->setCascadeOpacityEnabled(true);
    // A toast lives 0.5 + seconds + 0.8 seconds, so 2.15 for a message of 0.85, and rises 80 units
    // while it fades out. One with a long duration can still be up when the next appears.
    box->runAction(eng::Sequence::make(
        eng::FadeIn::create(0.5f), eng::Delay::create(msg.seconds),
        eng::Spawn::make(eng::MoveBy::create(0.8f, eng::Vec2(0, 80)), eng::FadeOut::create(0.8f)),
        eng::RemoveSelf::create()));
}

void Controller::ShowClosePopup(const std::string& window, const std::string& button, const std::string& text,
                                int type) {
    // Without a current scene the popup goes on a new layer beside the controller, under the
    // controller's own parent.
    eng::Node* parent = currentScene_;
    if (!parent) {
        eng::Node* root = this->parent();
        if (!root) return;
        parent = eng::create<eng::Layer>();
        if (!parent) return;
        root->addChild(parent);
    }
    if (parent->childByTag(kPopupTag)) return;

    TextManager* tm = TextManager::GetInstance();
    const bool japanese = tm->GetLanguageType() == 2;
    // Types 2 and 3 have a single centred button labelled CONFIRMATION; type 1 has YES on the left
    // and NO on the right.
    const bool single = type == 2 || type == 3;
    // The second button's tag is the type, which its handler reads.
    auto second = [this](eng::ui::Button* sender) {
        int tag = sender->tag();
        if (tag == 1) {
            // The pressed button is inside the popup, so the popup is freed at the end of the
            // frame and not while its button's handler is running.
            if (closePopup_) eng::releaseAtFrameEnd(closePopup_.get());
            closePopup_.reset();
        } else if (tag != 3) {
            GameManager::GetInstance()->FinishGame();
        }
    };
    const eng::Vec2 centre = GameManager::GetVisiblePos(0.5f, 0.5f);
    eng::Node* popup = BuildNodes(parent, {
        NineSliceRow(window, Points(469, 279), {0, 0}, 120).Offset(centre.x, centre.y).Tag(kPopupTag),
    })[0];
    if (!popup) return;
    closePopup_ = popup;
    std::vector<NodeRow> rows = {
        NineSliceRow("window_edge.png", Points(483, 293), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_window2.png", Points(450, 194), {0.5f, 0.615f}, 0).Anchor(0.5f, 0.5f).Cascade(),
        LabelRow(text, japanese ? 23.f : 34.f, {0.5f, japanese ? 0.62f : 0.58f}, 100)
            .Align(eng::TextHAlignment::CENTER).Color(eng::Color3B::WHITE),
    };
    auto caption = [](const char* alias) {
        return LabelRow(alias, 28, {0.5f, 0.5f}, 100).Alias().Color(eng::Color3B::WHITE).Outline();
    };
    if (type == 1) {
        int yes = AddRow(rows, ButtonRow(button, {0.31f, 0.15f}, 100,
                                         [](eng::ui::Button*) { GameManager::GetInstance()->FinishGame(); }));
        rows.push_back(caption("YES").Under(yes));
    }
    // AddRow returns the row's index, which the caption needs in order to be placed under its
    // button.
    int other = AddRow(rows, ButtonRow(button, {single ? 0.5f : 0.69f, 0.15f}, 100, second).Tag(type));
    rows.push_back(caption(single ? "CONFIRMATION" : "NO").Under(other));
    BuildNodes(popup, rows);
}

bool Controller::IsClosePopupShowing() const {
    // closePopup_ keeps the node alive after its scene has dropped it, so a missing parent shows
    // that the popup is no longer on screen.
    return currentScene_ && closePopup_ && closePopup_->parent();
}

void Controller::HideClosePopup() {
    if (!IsClosePopupShowing()) return;
    closePopup_->stopAllActions();
    eng::releaseAtFrameEnd(closePopup_.get());
    closePopup_.reset();
}
