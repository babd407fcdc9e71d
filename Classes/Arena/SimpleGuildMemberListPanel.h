// Another guild's members (slot 25): the guild's name over a list of its
// members, each with grade icon, name and level, leaders first. Filled and
// shown by every GetSimpleGuildMemberListRes. Nodes: "title", "list", rows
// with "grade", "name", "level"; "close".
#pragma once

#include <list>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class SimpleGuildMemberListPanel : public PanelBase {
public:
    // One member place; empty places carry grade -10.
    struct ListMember {
        int8_t grade = -10;
        std::string name;
        int32_t level = 0;
        bool filled = false;
        // Members before empty places, then by grade; equal ones keep their
        // order under a stable sort.
        static bool Compare(const ListMember& a, const ListMember& b) {
            return a.filled != b.filled ? a.filled : a.grade < b.grade;
        }
    };

    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }
    PANEL_HEARS(SimpleGuildMemberListPanel);
    void onMembers(const PacketBase& p);

    const RowPool& Rows() const { return rows_; }

private:
    // What a row shows: the grade's icon (kept when a grade has none), the
    // name and the level.
    struct Line {
        std::string icon = "guild_member_icon_1.PNG";
        std::string name, level;
    };
    RowPool rows_;
    std::list<ListMember> members_;
    std::vector<Line> lines_;
    std::string title_;
};
