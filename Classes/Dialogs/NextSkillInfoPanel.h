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
    // The description lines of one frame at that level, shown at the next
    // refresh (the skill is the dialog's own; the row is not read).
    void updateSkillDetail(SkillUpgradeData* data, short skillId, SkillInfoFrameNumbering frame, short level);

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    short skillId_ = 0;
    // What UpdateUi found, which the rows show.
    int16_t current_ = 0;
    int16_t next_ = 0;
    bool found_ = false;  // the skill's row
    std::string name_;
    bool top_ = false;
    bool greyed_ = false;
    std::array<std::string, 4> details_;  // by frame, then line
    std::array<int32_t, 2> detailCounts_{};
};
