/*
 * Lets the player change a guild member's grade or start a banishment, and shows the guild's
 * notice. In the grade dialog a tap on a grade button records a choice and refreshes the buttons;
 * confirm then checks that choice and sends the request, opens a further confirmation for a new
 * leader, or shows a message. One table of grades builds the buttons and later sets which are
 * enabled, with the node names linking the two. SetData reads the member's present grade from the
 * player's guild, and the checks compare the choice with it.
 */
#include "Classes/Dialogs/GuildDialogPanels.h"

#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelOpeners.h"

namespace guild_dialogs {

// The action confirmation's kinds these dialogs open.
constexpr int8_t kConfirmBanishMember = 20;
// Both kinds have to stay within the 1 to 32 that ShowConfirmAction takes.
constexpr int8_t kConfirmDelegateLeader = 25;

struct GradeRow {
    // The button's node name, by which UpdateUi finds it again. The labels add to it, as in
    // "leaderCaption" and "leaderDescription", so it must be unique in the table.
    const char* name;
    int32_t grade;
    // Height of the row as a fraction of its parent. The rows are 0.185 apart: 0.68, 0.495, 0.31.
    float y;
    const char* caption;
    const char* description;
};
const GradeRow kGradeRows[] = {
    {"leader", GUILD_MEMBER_GRADE_LEADER, 0.68f, "GUILD_MEMBER_GRADE_LEADER", "GUILD_LEADER_AUTHORITY"},
    {"coLeader", GUILD_MEMBER_GRADE_CO_LEADER, 0.495f, "GUILD_MEMBER_GRADE_CO_LEADER", "GUILD_CO_LEADER_AUTHORITY"},
    {"member", GUILD_MEMBER_GRADE_MEMBER, 0.31f, "GUILD_MEMBER_GRADE_MEMBER", "GUILD_MEMBER_GRADE_MEMBER"},
};

const Guild* playerGuild() {
    // Null without a user or without a guild; callers test for it.
    const User* user = DialogUser();
    return user ? user->GetGuild() : nullptr;
}

// A label of the grade rows: caption size 25, 22 in the languages whose texts run long.
NodeRow gradeLabel(const char* alias, float size, const eng::Vec2& at) {
    // The reduction is relative to the size passed in: 26 becomes 23 and 25 becomes 22.
    return LabelRow(alias, size, at, 100).Alias().Outline().Lang(LongTextLanguages(), Look().FontSize(size - 3));
}

}  // namespace guild_dialogs

// --- the grade dialog ---

DialogRow ChangeGuildMemberGradePanel::Frame() {
    using namespace guild_dialogs;
    std::vector<NodeRow> rows;
    for (const GradeRow& g : kGradeRows) {
        // AddRow gives back the row's index, which the caption below uses to hang under its
        // button, so the button has to be added first.
        const int button = AddRow(rows, ButtonRow("public_button12_2.png", {0.29f, g.y}, 100).Disabled("public_button18.png")
                                            .Name(g.name).Acts([this, grade = g.grade](eng::ui::Button*) {
                                                // The refresh follows the choice, so the button just
                                                // chosen is disabled and the one chosen before is
                                                // enabled again. A refused choice leaves the buttons
                                                // as they were.
                                                changeMemberGrade(grade);
                                                UpdateUi(0);
                                            }));
        AddRow(rows, gradeLabel(g.caption, 26, {0.5f, 0.5f}).Under(button).Color(255, 255, 255)
                         .Name(std::string(g.name) + "Caption"));
        AddRow(rows, gradeLabel(g.description, 25, {0.53f, g.y}).Color(235, 205, 170).Anchor(0, 0.5f)
                         .Name(std::string(g.name) + "Description"));
    }
    // Anchored by its top edge at a height of -0.05, the button hangs below the lower edge of its
    // parent.
    const int banish = AddRow(rows, ButtonRow("public_button14.png", {0.5f, -0.05f}, 100).Size(Points(200, 70))
                                        .Anchor(0.5f, 1.0f).Name("banish").Acts([this](eng::ui::Button*) {
                                            // Nothing is sent from here: the action confirmation
                                            // takes over with the member's number, read at the
                                            // tap.
                                            ShowConfirmAction(kConfirmBanishMember, memberUserNo_, 0, 0, "");
                                        }));
    AddRow(rows, gradeLabel("GUILD_BANISH", 26, {0.5f, 0.5f}).Under(banish).Color(255, 255, 255)
                     .Name("banishCaption"));
    AddRow(rows, NineSliceRow("guild_line.png", Points(444, 6), {0.5f, 0.8f}, 0).Under(DialogRow::kInner).Opacity(50));
    return DialogRow().Window(489, 455).Edge(501, 467).Inner(473, 358, 0.5f, 0.57f)
        .Title("GUILD_CHANGE_MEMBER_GRADE").TitleAt(0.5f, 0.892f).TitleLooks(TextLook().Color(248, 232, 189))
        .ConfirmAt(0.35f, 0.088f).CloseAt(0.65f, 0.088f).ConfirmText("CONFIRMATION").CloseText("COMMON_TEXT_CANCLE")
        .Rows(std::move(rows))
        // Wider buttons, set further apart.
        .Lang(SmallTextLanguages(), [](DialogRow& f) {
            f.ConfirmAt(0.3f, 0.088f).CloseAt(0.7f, 0.088f).Buttons(132, 54);
        });
}

void ChangeGuildMemberGradePanel::initSubUi() {
    eng::Node* window = Named("window");
    eng::Node* edge = Named("edge");
    // Window and edge move to the same spot, a little above the centre, so that the border stays
    // around the window.
    if (window) PlaceInParent(window, 0.5f, 0.56f);
    if (edge) PlaceInParent(edge, 0.5f, 0.56f);
    OnTapped(confirm_, [this] { requestChangeGrade(); });
    OnTapped(close_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ChangeGuildMemberGradePanel); });
}

void ChangeGuildMemberGradePanel::SetData(int64_t memberUserNo) {
    memberUserNo_ = memberUserNo;
    const Guild* guild = guild_dialogs::playerGuild();
    if (const GuildMemberProperty* member = guild ? guild->GetMember(memberUserNo) : nullptr) {
        currentGrade_ = member->grade();
        // Drops the choice made for a member shown before, so that confirm cannot apply it to this
        // one.
        chosenGrade_ = 0;
    }
}

void ChangeGuildMemberGradePanel::changeMemberGrade(int32_t grade) {
    // Leader and co-leader can be chosen whatever the present grade; their checks wait until
    // confirm. The member branch relies on the numeric order of the grades: from
    // GUILD_MEMBER_GRADE_ELITE on, any grade but member itself is refused with a message, and the
    // earlier choice stands.
    if (grade == GUILD_MEMBER_GRADE_LEADER || grade == GUILD_MEMBER_GRADE_CO_LEADER) {
        chosenGrade_ = grade;
    } else if (grade == GUILD_MEMBER_GRADE_MEMBER) {
        // Elite, advanced and intermediate members keep their grade here.
        if (currentGrade_ < GUILD_MEMBER_GRADE_ELITE || currentGrade_ == GUILD_MEMBER_GRADE_MEMBER)
            chosenGrade_ = grade;
        else
            ShowDialogMessage("GUILD_MEMBER_GRADE_CHANGE_NOT_ALLOWED");
    }
}

void ChangeGuildMemberGradePanel::requestChangeGrade() {
    using namespace guild_dialogs;
    // The range test comes first, so a missing choice gets its own message before any comparison
    // with the present grade. A plain member for whom member is chosen passes changeMemberGrade
    // and is stopped by the second test.
    if (chosenGrade_ < GUILD_MEMBER_GRADE_LEADER || chosenGrade_ > GUILD_MEMBER_GRADE_MEMBER) {
        ShowDialogMessage("SELECT_GUILD_MEMBER_GRADE_TO_CHANGE");
    } else if (chosenGrade_ == currentGrade_) {
        ShowDialogMessage("CHANGE_GUILD_MEMBER_GRADE_FAIL_SAME_GRADE");
    } else if (chosenGrade_ == GUILD_MEMBER_GRADE_LEADER) {
        // Handing over the leadership needs a second confirmation, so this opens that dialog
        // instead of sending the request.
        ShowConfirmAction(kConfirmDelegateLeader, memberUserNo_, GUILD_MEMBER_GRADE_LEADER, 0, "");
    } else {
        // Co-leader and member are sent directly, the grade narrowed to the one byte passed to the
        // request. The dialog is not hidden here.
        SendGameRequest(kChangeGuildMemberGradeReq, memberUserNo_, int8_t(chosenGrade_));
    }
}

void ChangeGuildMemberGradePanel::UpdateUi(float) {
    // The disabled button marks the choice. The member's present grade stays enabled, which is why
    // confirm has to test for the same grade.
    for (const guild_dialogs::GradeRow& g : guild_dialogs::kGradeRows)
        if (auto* button = Named<eng::ui::Button>(g.name)) button->setEnabled(g.grade != chosenGrade_);
}

// --- the notice dialog ---

DialogRow ShowGuildNoticePanel::Frame() {
    // The label starts empty and gets its text in UpdateUi; its box is 0.9 of the parent's width
    // and 0.4 of its height.
    return DialogRow().Title("GUILD_NOTICE_TITLE").TitleLooks(NoticeTitle()).ConfirmAt(0.5f, 0.149f)
        .Rows({LabelRow("", 23, {0.5f, 0.6f}, 100).GlobalFont().Color(255, 255, 255).Outline()
                   .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Anchor(0.5f, 0.5f)
                   .Box(OfParent(0.9f, 0.4f)).Name("notice")});
}

void ShowGuildNoticePanel::initSubUi() {
    OnTapped(confirm_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ShowGuildNoticePanel); });
}

void ShowGuildNoticePanel::UpdateUi(float) {
    const Guild* guild = guild_dialogs::playerGuild();
    // Without a guild the label keeps the text it has.
    if (!guild) return;
    // The notice is read from the guild at each refresh, so a changed one appears with the next
    // UpdateUi.
    if (auto* notice = Named<eng::Label>("notice")) notice->setText(std::string(guild->GetProp().notice()));
}
