// The root layer that holds the current scene, the scene transition, the
// system-message queue and the quit popup.
#pragma once

#include <list>
#include <string>

#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

struct SystemMsgInfo {
    std::string font;
    std::string boxImage;
    int32_t fontSize = 0;
    float boxWidth = 0, boxHeight = 0;
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255;
};

struct SystemMsgData {
    std::string text;
    int32_t type = 0;
    float seconds = 0;
};

class Controller : public eng::Layer {
public:
    Controller();
    ~Controller() override;

    bool init() override;
    void update(float dt) override {}
    virtual void InitGame() {}
    virtual void changeScene(SceneType type) {}

    void removeScene(eng::Node* ignored);
    void trainsitEffect(float fadeOut, float fadeIn);
    void ReleaseController();
    void initMember();

    // System messages and the quit popup.
    void setSystemMessageInfo(eng::Node* parentIgnored, const SystemMsgInfo& info);
    const SystemMsgInfo& systemMessageInfo() const { return msgInfo_; }
    void ShowSystemMessage(const std::string& text, int type, float seconds);
    bool checkSameSystemMessage(const std::string& text) const;
    void processSystemMessage(float dt);
    void showSystemMessage();
    void ShowClosePopup(const std::string& window, const std::string& button, const std::string& text, int type);
    bool IsClosePopupShowing() const;
    void HideClosePopup();

    eng::Node* currentScene() const { return currentScene_; }
    eng::Node* outgoingScene() const { return outgoingScene_; }
    SceneType GetCurrentSceneType() const { return currentSceneType_; }
    // The same as a number, for the host's probe and the dumps.
    int currentSceneType() const { return int(currentSceneType_); }
    const std::list<SystemMsgData>& systemMessageQueue() const { return msgQueue_; }
    eng::Node* closePopup() const { return closePopup_.get(); }

protected:
    SystemMsgInfo msgInfo_;
    eng::Node* currentScene_ = nullptr;
    eng::Node* outgoingScene_ = nullptr;
    SceneType currentSceneType_ = SceneType::None;
    std::list<SystemMsgData> msgQueue_;
    float sinceLastMessage_ = 0;
    // Held so a popup that left with its scene is never touched after it is freed.
    eng::RefPtr<eng::Node> closePopup_;
};
