// The bonus pop-up of the buff icons (slot 61): the bonus's text and the
// time it has left, next to the icon. While the field or lobby HUD drives
// the panel manager it counts down each second and closes itself when the
// time runs out; a touch anywhere closes it. Closing frees it.
#pragma once

#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Panels/PanelBase.h"

class BuffItemInfoPanel : public PanelBase {
public:
    static constexpr float kWidestText = 180;

    void Init(eng::Node* parent) override;
    // Fills, places and shows the pop-up: endTime is a server time in
    // seconds (for the guild territory the seconds left), 0 for none.
    void SetData(const std::string& text, const eng::Vec2& position, int endTime, BuffItemType type);
    // Stays closed when its first refresh finds the time run out.
    void ShowPanel() override;
    void UpdateUi(float dt) override;

private:
    void close();
    // Shows the time left, refreshing only when it changes.
    void showTime(const std::string& text);

    eng::Sprite* box_ = nullptr;
    eng::Label* descLabel_ = nullptr;
    std::string desc_, time_;
    int32_t endTime_ = 0;
    float elapsed_ = 0;
    BuffItemType type_ = BUFF_ITEM_TYPE_PARTY;
    bool closed_ = false;
};
