// The system-message queue of the controller.
#include "Classes/Controller.h"

void Controller::ShowSystemMessage(const std::string& text, int type, float seconds) {
    // A text still waiting is not queued twice, even with another type or duration; the first
    // entry's values stay. Once it has left the queue it may be added again.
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
    // Takes at most one message a second. The time also runs while the queue is empty, so a
    // message queued after a quiet second is taken at the next call.
    if (sinceLastMessage_ >= 1.0f && !msgQueue_.empty()) {
        sinceLastMessage_ = 0;
        showSystemMessage();
    }
}

void Controller::showSystemMessage() {
    if (msgQueue_.empty()) return;
    msgQueue_.pop_front();
}

void Controller::ShowClosePopup(const std::string&, const std::string&, const std::string&, int) {}
bool Controller::IsClosePopupShowing() const { return currentScene_ && closePopup_; }
void Controller::HideClosePopup() {
    if (currentScene_ && closePopup_) {
        closePopup_->stopAllActions();
        closePopup_->removeFromParent(true);
        closePopup_ = nullptr;
    }
}
