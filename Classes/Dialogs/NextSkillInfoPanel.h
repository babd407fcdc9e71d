// A skill at the player's upgrade level beside the same skill one level
// higher: each level's number, the skill's name and up to two description
// lines; at the top level the skill is marked finished instead.
#pragma once

#include <array>

#include "Classes/Dialogs/ConfirmPanel.h"

struct SkillUpgradeData;

enum SkillInfoFrameNumbering : int32_t {
    SKILL_INFO_FRAME_CURRENT = 0,
    SKILL_INFO_FRAME_NEXT = 1,
};

class NextSkillInfoPanel : public ConfirmPanel {
public:
    // The highest upgrade level; a level at or past it has no next one.
    static constexpr int16_t kTopLevel = 25;

    void SetData(short skillId) { skillId_ = skillId; }
    short SkillId() const { return skillId_; }
    void UpdateUi(float) override;
    // The description lines of one frame at that level (the skill is the
    // dialog's own; the row is not read).
    void updateSkillDetail(SkillUpgradeData* data, short skillId, SkillInfoFrameNumbering frame, short level);

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    eng::Label* detail(int frame, int line) const { return details_[size_t(frame * 2 + line)]; }

    short skillId_ = 0;
    eng::Label* currentLevel_ = nullptr;
    eng::Label* nextLevel_ = nullptr;
    eng::Label* currentName_ = nullptr;
    eng::Label* nextName_ = nullptr;
    eng::Label* max_ = nullptr;
    std::array<eng::Label*, 4> details_{};
    std::array<eng::Node*, 2> arrows_{};
};
