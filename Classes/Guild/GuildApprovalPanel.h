// The guild window's approve tab: the players who applied to the guild, in
// arrival order, each with accept (337), refuse (341) and details (368)
// buttons sent at once. Opening it lowers the applicants badge (29) by one.
#pragma once

#include <array>
#include <string>

#include "Classes/Guild/GuildShapes.h"

class GuildApprovalPanel : public GuildPage {
public:
    static constexpr size_t kRowCount = 30;

    GuildApprovalPanel() : GuildPage(120, NOTIFICATION_GUILD_ADMISSION) {}
    void UpdateUi(float dt) override;
    // 336, 338, 339, 342 and 343 refill the rows, shown or not.
    PANEL_HEARS(GuildApprovalPanel);

    const RowPool& Rows() const { return rows_; }
    enum class Ask { Accept, Refuse, Details };
    // The button of row index: nothing when no applicant stands there.
    void Send(Ask ask, int index);

protected:
    void BuildPage(eng::Node* content) override;

private:
    // What an applicant's row shows.
    struct Line {
        std::string name, level;
    };
    RowPool rows_;
    std::array<Line, kRowCount> lines_{};
};
