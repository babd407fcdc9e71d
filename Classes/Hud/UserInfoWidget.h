// The player's plate on the world HUD: league grade icon and name, the
// character's name, the level with its experience gauge and the SP level
// with its gauge. Touching it in the lobby opens the league information.
// The HUD root owns the one plate; the widget owns its two gauges, the nodes
// belong to the scene graph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/Hud/ProgressBarWidget.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class UserInfoWidget {
public:
    UserInfoWidget() = default;
    ~UserInfoWidget() = default;
    UserInfoWidget(const UserInfoWidget&) = delete;
    UserInfoWidget& operator=(const UserInfoWidget&) = delete;

    // The plate on parent at position, z-order 110; the experience gauge only
    // withExpBar. Placeholder texts until the first refresh.
    void Init(eng::Node* parent, const eng::Vec2& position, bool withExpBar);
    // The name, placed 20 points after the grade name's end.
    void UpdateUserName(const std::string& name);
    // Both levels; each gauge only when its maximum is above 0.
    void UpdateExp(int16_t level, int64_t exp, int64_t expMax, int16_t spLevel, int32_t spExp, int32_t spExpMax);
    // The grade the player's content level gives, then the name again. A
    // level without a league row is logged and the shown grade stays.
    void UpdateUserGrade();
    // Name and levels; the grade only when the level changed. The hit points
    // are not shown.
    void UpdatePlayInfo(const std::string& name, int64_t hp, int64_t hpMax, int16_t level, int64_t exp,
                        int64_t expMax, int16_t spLevel, int32_t spExp, int32_t spExpMax);

    eng::Node* rootNode() const { return root_; }
    eng::Label* levelLabel() const { return levelLabel_; }
    eng::Label* spLevelLabel() const { return spLevelLabel_; }
    eng::Label* gradeLabel() const { return gradeLabel_; }
    eng::Label* nameLabel() const { return nameLabel_; }
    ProgressBarWidget* expBar() const { return expBar_.get(); }
    ProgressBarWidget* spExpBar() const { return spExpBar_.get(); }
    eng::Sprite* gradeIcon() const { return gradeIcon_; }

private:
    void placeName();

    eng::Node* root_ = nullptr;
    eng::Label* levelLabel_ = nullptr;
    eng::Label* spLevelLabel_ = nullptr;
    eng::Label* gradeLabel_ = nullptr;
    eng::Label* nameLabel_ = nullptr;
    std::unique_ptr<ProgressBarWidget> expBar_;
    std::unique_ptr<ProgressBarWidget> spExpBar_;
    eng::Sprite* gradeIcon_ = nullptr;
    int16_t lastLevel_ = 0;
};
