#include "Classes/App/Controller.h"

#include "platform/engine/Actions.h"
#include "platform/engine/Core.h"

Controller::Controller() = default;
Controller::~Controller() = default;

bool Controller::init() { return eng::Layer::init(); }

void Controller::removeScene(eng::Node*) {
    if (!outgoingScene_) return;
    eng::Node* s = outgoingScene_;
    outgoingScene_ = nullptr;
    s->stopAllActions();
    s->removeAllChildren(true);
    // The fade's own call removes the scene: free it at the end of the frame.
    eng::releaseAtFrameEnd(s);
}

void Controller::trainsitEffect(float fadeOut, float fadeIn) {
    if (outgoingScene_) {
        outgoingScene_->runAction(eng::Sequence::make(eng::FadeOut::create(fadeOut),
                                                      eng::Call::create([this] { removeScene(nullptr); })));
    }
    if (currentScene_) currentScene_->runAction(eng::FadeIn::create(fadeIn));
}

void Controller::ReleaseController() {
    if (currentScene_) {
        currentScene_->stopAllActions();
        eng::releaseAtFrameEnd(currentScene_);
    }
    if (outgoingScene_) {
        // Mid-fade at the restart: the outgoing scene goes too, its fade's call with it.
        outgoingScene_->stopAllActions();
        eng::releaseAtFrameEnd(outgoingScene_);
    }
    initMember();
}

void Controller::initMember() {
    currentScene_ = nullptr;
    outgoingScene_ = nullptr;
    closePopup_.reset();
    currentSceneType_ = SceneType::None;
    sinceLastMessage_ = 0;
    msgQueue_.clear();
}

void Controller::setSystemMessageInfo(eng::Node*, const SystemMsgInfo& info) { msgInfo_ = info; }
