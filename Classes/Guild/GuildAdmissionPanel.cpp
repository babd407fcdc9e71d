/*
 * Lets a player without a guild model find a guild, look at its details and apply to it. Answers
 * from the server are loaded into rows_, UpdateUi turns them into the strings of lines_ and
 * updateGuildDetail fills detail_ from the selected row; the labels read those strings through
 * callbacks. Opening the page and the refresh button ask for recommendations with cursor_, while a
 * name search replaces the list with a single result. rows_ is filled from the top without gaps,
 * and a guild number of 0 marks the end.
 */
#include "Classes/Guild/GuildAdmissionPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/ListView.h"

namespace guild_admission {

constexpr int kZ = 100;
constexpr int kButtonZ = 30;
constexpr int kApplyKind = 24;
constexpr size_t kCursorBytes = 4;
const eng::Color3B kGold{255, 187, 0};

// A label whose left (0) or right (1) edge is at its point.
NodeRow edgeLabel(const char* text, float size, float x, float y, float edge, bool global) {
    // The edge doubles as the horizontal anchor: with 0 the text grows to the right of its point,
    // with 1 to the left.
    NodeRow r = LabelRow(text, size, {x, y}, kZ).Looks(Plain().Anchor(edge, 0.5f));
    return global ? r.GlobalFont() : r;
}

// Gives 0 while the common rules are not available, so a member count would then read like "12/0".
int16_t maxMembers() {
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->max_guild_member : 0;
}

// Every join type other than 0 is shown as joining by permission.
const char* joinTypeAlias(int8_t joinType) { return joinType != 0 ? "GUILD_JION_PERMISSION" : "GUILD_JION_FREE"; }

}  // namespace guild_admission

namespace ga = guild_admission;

void GuildAdmissionPanel::Init(eng::Node* parent) {
    eng::Node* content = AttachContent(parent, true);
    if (!content) return;
    initLeftFrame(content);
    initRightFrame(content);
    // Comes after both frames, since it works on the emblem sprite that initRightFrame stores. The
    // rows are still empty here, so the details start blank with the emblem hidden.
    updateGuildDetail();
    HidePanel(false);
}

void GuildAdmissionPanel::initLeftFrame(eng::Node* content) {
    using namespace ga;
    TextManager* tm = TextManager::GetInstance();
    // These values are the positions of the rows in the list below. Under() and n[] go by them, so
    // a row added, removed or moved there needs the same change here, or children land under the
    // wrong parent.
    enum { kFrame, kBar, kField, kSearch, kSearchCaption, kLine, kBack, kRefresh, kList };
    BuiltNodes n = BuildNodes(content, {
        NineSliceRow("guild_window1.png", Points(668, 580), {0.28f, 0.44f}, kZ).Name("finder"),
        SpriteRow("guild_box2.png", {0.5f, 0.91f}, kZ).Under(kFrame),
        GroupRow(Points(225, 37), {0.35f, 0.5f}, kZ).Under(kBar).Anchor(0.5f, 0.5f).Name("searchBox"),
        ButtonRow("public_button7.png", {0.835f, 0.51f}, kButtonZ, [this](eng::ui::Button*) { Search(); })
            .Under(kBar).OnBegan().Name("searchButton"),
        LabelRow("COMMON_TEXT_SEARCHING", 25, {0.5f, 0.5f}, kZ).Under(kSearch).Alias().Looks(Caption())
            .Align(eng::TextHAlignment::CENTER),
        NineSliceRow("guild_line.png", Points(630, 10), {0.5f, 0.835f}, kZ).Under(kFrame),
        NineSliceRow("guild_window2.png", Points(640, 460), {0.5f, 0.43f}, kZ).Under(kFrame),
        ButtonRow("guild_buttonrefresh.png", {0.925f, 0.91f}, kButtonZ,
                  [this](eng::ui::Button*) { requestRecommendationList(); })
            .Under(kFrame).OnBegan().Name("refresh"),
        ListRow(Points(624, 436), {0.515f, 0.43f}, kZ).Under(kFrame).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(list_).Name("list"),
    }, this);
    search_.Build(n[kField], this, TextEntry::Spec("GUILD_NAME_SEARCHING", tm->GetFont(), 23).Named("search"));
    // list_ was set by Keep() during BuildNodes above. The pool is put into it further down, so
    // this block has to stay behind the build.
    if (list_) {
        list_->setScrollBarEnabled(true);
        list_->setScrollBarAutoHide(false);
        list_->setScrollBarWidth(8);
        list_->setScrollBarColor(eng::Color3B(63, 22, 2));
        if (n[kFrame]) list_->setScrollBarPositionFromCorner(FractionOf(n[kFrame], 0.0185f, 0.001f));
    }
    // Creates all 30 row widgets up front; later fills reuse them. The text callbacks take the row
    // number i and read lines_[i], which has the same 30 entries.
    pool_.Build(kRowCount, {
        ButtonRow("guild_memberbox.png", {0, 0}, 0, [this](eng::ui::Button* b) { SelectRow(b ? b->tag() : -1); })
            .Pressed("guild_memberbox.png").Disabled("guild_memberbox.png").Size(Points(605, 106)).Sound(Click::None),
        SpriteRow("guild_emblem_1.PNG", {0.11f, 0.5f}, kZ).Under(0).Scale(0.7f).Name("emblem"),
        edgeLabel("", 24, 0.22f, 0.68f, 0, true).Under(0).Color(kGold).Name("name")
            .Text([this](size_t i) { return lines_[i].name; }),
        edgeLabel("", 21, 0.22f, 0.32f, 0, false).Under(0).Name("contribution")
            .Text([this](size_t i) { return lines_[i].contribution; }),
        edgeLabel("", 21, 0.65f, 0.68f, 0, false).Under(0).Name("joinType")
            .Text([this](size_t i) { return lines_[i].joinType; }),
        edgeLabel("", 21, 0.65f, 0.32f, 0, false).Under(0).Name("members")
            .Text([this](size_t i) { return lines_[i].members; }),
        NineSliceRow("boxselect_green.png", Points(614, 114), {0.5f, 0.5f}, kZ).Under(0).Hidden().Name("selected"),
    });
    // The tag is the row's index in rows_. The click callback above passes it to SelectRow, so
    // without it a click could not tell which guild was meant.
    for (size_t i = 0; i < pool_.Size(); ++i) pool_.At(i)->setTag(int(i));
    pool_.Into(list_);
    pool_.Refill(0, nullptr);
}

void GuildAdmissionPanel::initRightFrame(eng::Node* content) {
    using namespace ga;
    // Positions of the first seven rows, as in the left frame. The rows added with AddRow have no
    // name here, so they must stay behind these seven; one put in between would shift the parents.
    enum { kFrame, kPlate, kEmblemBox, kIntroBox, kTab, kDetailBox, kApply };
    std::vector<NodeRow> rows = {
        NineSliceRow("guild_window1.png", Points(532, 580), {0.765f, 0.44f}, kZ).Name("details"),
        NineSliceRow("guild_namebox.png", Points(503, 83), {0.5f, 0.91f}, kZ).Under(kFrame),
        SpriteRow("guild_emblembox.png", {0.17f, 0.681f}, kZ).Under(kFrame).Scale(0.95f),
        NineSliceRow("guild_window2.png", Points(348, 132), {0.64f, 0.68f}, kZ).Under(kFrame),
        NineSliceRow("guild_informationtap.png", Points(160, 60), {0.19f, 0.49f}, kZ).Under(kFrame),
        NineSliceRow("guild_window2.png", Points(490, 160), {0.5f, 0.31f}, kZ).Under(kFrame),
        ButtonRow("public_button5.png", {0.5f, 0.1f}, kButtonZ, [this](eng::ui::Button*) { Apply(); })
            .Under(kFrame).OnBegan().Name("apply"),
    };
    AddRow(rows, LabelRow("", 34, {0.5f, 0.91f}, kZ).Under(kFrame).GlobalFont().Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(kGold).Outline().Name("detailName")
                     .Text([this] { return detail_.name; }));
    AddRow(rows, SpriteRow("guild_emblem_1.PNG", {0.5f, 0.5f}, kZ).Under(kEmblemBox).Keep(detailEmblem_)
                     .Name("detailEmblem"));
    AddRow(rows, LabelRow("", 23, {0.5f, 0.5f}, kZ).Under(kIntroBox).GlobalFont().Box(Points(320, 100))
                     .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                     .Looks(Plain()).Name("intro").Text([this] { return detail_.intro; }));
    AddRow(rows, LabelRow("GUILD_INFO", 27, {0.5f, 0.5f}, kZ).Under(kTab).Alias().GlobalFont().Looks(Caption())
                     .Align(eng::TextHAlignment::CENTER));
    AddRow(rows, NineSliceRow("guild_line.png", Points(474, 7), {0.5f, 0.67f}, kZ).Under(kDetailBox));
    AddRow(rows, NineSliceRow("guild_line.png", Points(474, 7), {0.5f, 0.34f}, kZ).Under(kDetailBox));
    AddRow(rows, NineSliceRow("guild_line.png", Points(145, 7), {0.5f, 0.5f}, kZ).Under(kDetailBox)
                     .Tweak([](eng::Node* line) { line->setRotation(90); }));
    AddRow(rows, edgeLabel("GUILD_DETAIL_GUILD_LEADER", 21, 0.067f, 0.4f, 0, true).Under(kFrame).Alias());
    AddRow(rows, edgeLabel("GUILD_DETAIL_MEMBER_COUNT", 21, 0.52f, 0.4f, 0, false).Under(kFrame).Alias());
    AddRow(rows, edgeLabel("GUILD_DETAIL_JOIN_TYPE", 21, 0.067f, 0.31f, 0, false).Under(kFrame).Alias());
    AddRow(rows, edgeLabel("", 21, 0.465f, 0.4f, 1, true).Under(kFrame).Name("leader")
                     .Text([this] { return detail_.leader; }));
    AddRow(rows, edgeLabel("", 21, 0.93f, 0.4f, 1, false).Under(kFrame).Name("memberCount")
                     .Text([this] { return detail_.memberCount; }));
    AddRow(rows, edgeLabel("", 21, 0.465f, 0.31f, 1, false).Under(kFrame).Name("detailJoinType")
                     .Text([this] { return detail_.joinType; }));
    AddRow(rows, LabelRow("GUILD_APPLY", 28, {0.5f, 0.5f}, kZ).Under(kApply).Alias().Looks(Caption())
                     .Align(eng::TextHAlignment::CENTER));
    BuildNodes(content, rows, this);
}

void GuildAdmissionPanel::ShowPanel() {
    // A page already on show keeps its list and selection; the reset below belongs to opening it.
    if (!rootNode || isVisible()) return;
    // Must be reset before the request, which sends cursor_ as it stands. The refresh button skips
    // this step and so continues from the cursor of the last answer.
    cursor_ = 0;
    clearRows();
    requestRecommendationList();
    ShowEmbedded();
}

void GuildAdmissionPanel::requestRecommendationList() {
    // The selection returns to the top row at once, while the old rows and details stay on show
    // until the answer replaces them.
    selected_ = 0;
    SendGameRequest(kGetGuildRecommendationListReq, cursor_);
}

void GuildAdmissionPanel::UpdateUi(float) {
    using namespace ga;
    TextManager* tm = TextManager::GetInstance();
    const CommonData* tables = CurrentTables();
    // Counts the filled rows up to the first guild number of 0. With three guilds loaded, rows_[3]
    // holds 0 and count ends at 3; with all 30 filled the size limit ends the loop.
    size_t count = 0;
    while (count < kRowCount && rows_[count].guildNo() != 0) ++count;
    bool aborted = false;
    FillGuildRows(pool_, count, [&](eng::ui::Widget* row, size_t i) {
        const GuildSearchInfo& info = rows_[i];
        // The emblem is looked up before anything of the row is written, so a row whose emblem is
        // unknown, or a call without tables, changes neither its picture nor its line.
        const GuildEmblemData* emblem = tables ? GetGuildEmblemData(*tables, info.emblemId()) : nullptr;
        if (!emblem) {
            // The rows after this one, and the details, keep what they showed.
            aborted = true;
            return GuildRowStep::Abort;
        }
        ShowGuildEmblem(FindNamed<eng::Sprite>(row, "emblem"), info.emblemId());
        // The contribution is cast to long long because the format takes it with %lld; the counts
        // are cast to int for %d in the same way.
        lines_[i] = Line{std::string(info.name()),
                         TextFormat::Format("%s : %lldpt", tm->GetTextData("GUILD_CONTRIBUTION_DESC"),
                                            static_cast<long long>(info.contribution())),
                         tm->GetTextData(joinTypeAlias(info.joinType())),
                         TextFormat::Format("%s : %d/%d", tm->GetTextData("GUILD_MEMBER_DESC"),
                                            int(info.memberCount()), int(maxMembers()))};
        return GuildRowStep::Next;
    });
    // An aborted fill returns before the jump, so the scroll position stays as well.
    if (aborted) return;
    if (list_) list_->jumpToTop();
    updateGuildDetail();
}

void GuildAdmissionPanel::updateGuildDetail() {
    using namespace ga;
    // The cast makes one comparison cover both ends: -1 becomes a huge unsigned value and, like 30
    // or more, falls back to row 0.
    const GuildSearchInfo& info = rows_[size_t(selected_) < kRowCount ? size_t(selected_) : 0];
    if (detailEmblem_) detailEmblem_->setVisible(info.guildNo() != 0);
    if (info.guildNo() == 0) {
        // A fresh Detail blanks all five texts, as happens when a search or a recommendation
        // brought no guild.
        detail_ = Detail();
    } else {
        detail_.name = std::string(info.name());
        detail_.intro = std::string(info.notice());
        // Without its emblem the guild's other details stay as they were.
        if (ShowGuildEmblem(detailEmblem_, info.emblemId())) {
            detail_.leader = std::string(info.leaderName());
            detail_.memberCount = TextFormat::Format("%d/%d", int(info.memberCount()), int(maxMembers()));
            detail_.joinType = TextFor(joinTypeAlias(info.joinType()));
        }
    }
    // Last step, because the labels take their texts from detail_ through the callbacks given in
    // initRightFrame.
    Refresh();
}

void GuildAdmissionPanel::SelectRow(int index) {
    // Drops the -1 that the click callback passes for a null button. An index below 30 is accepted
    // even if its row is empty; the details then go blank.
    if (index < 0 || size_t(index) >= kRowCount) return;
    selected_ = index;
    updateGuildDetail();
}

void GuildAdmissionPanel::Search() {
    const std::string& name = search_.Text();
    // The limits count bytes, not characters: twelve characters of three bytes each make 36 and
    // still pass, a thirteenth is refused. A refused name keeps the keyboard open for correction.
    if (!guild_hall::FitsBytes(name, kMinNameBytes, kMaxNameBytes)) {
        guild_hall::ToastAlias("CREATE_GUILD_FAIL_INVALID_GUILD_NAME");
        return;
    }
    // The narrowing to int16_t loses nothing, as the check above keeps the size at 36 or less.
    // Without a channel nothing is sent, but the keyboard still closes.
    if (GameChannel* channel = CurrentGameChannel()) SendSearchGuildReq(*channel, int16_t(name.size()), name.c_str());
    search_.CloseKeyboard();
}

void GuildAdmissionPanel::Apply() {
    // Uses the same fallback to row 0 as updateGuildDetail, so the guild applied to is the one
    // that method selects for the details. The two must change together.
    const GuildSearchInfo& info = rows_[size_t(selected_) < kRowCount ? size_t(selected_) : 0];
    // Opens a confirmation with the guild's number and sends nothing itself. An empty row opens
    // none.
    if (info.guildNo() != 0) ShowConfirmAction(ga::kApplyKind, info.guildNo(), 0, 0, "");
}

// Handed by the guild hall.
const PanelHear<GuildAdmissionPanel> GuildAdmissionPanel::kHears[] = {
    {Asked(GameMessage::GetGuildRecommendationRes), &GuildAdmissionPanel::onRecommended, kOnceBuilt},
    {Asked(GameMessage::SearchGuildRes), &GuildAdmissionPanel::onFound, kOnceBuilt},
    {Asked(GameMessage::ApplyGuildRes), &GuildAdmissionPanel::onApplied, kOnceBuilt},
};

PanelHearsSpan GuildAdmissionPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildAdmissionPanel::onRecommended(const PacketBase& p) {
    // Old rows go first: a shorter answer overwrites just the top of the table, and leftovers
    // below would be counted as part of the new list.
    clearRows();
    // The answer starts with a four-byte cursor, which the next request sends back. Guild i
    // follows at 4 + i * kSize, so the third one begins at 4 + 2 * kSize.
    cursor_ = p.i32(0);
    for (size_t i = 0; i < kRowCount; ++i) {
        // Loaded into a local first, so a record that fails to load or has guild number 0 never
        // reaches rows_ and the table keeps its gapless order.
        GuildSearchInfo row;
        // A short list ends where its bytes do.
        if (!row.Load(p, ga::kCursorBytes + i * GuildSearchInfo::kSize) || row.guildNo() == 0) break;
        rows_[i] = row;
    }
    UpdateUi(0);
}

// A search answer holds one record at offset 0, with no cursor before it. It goes into row 0 with
// the selection on it, so the details show the guild found. With cursor_ at 0 the next refresh
// asks for recommendations from the start.
void GuildAdmissionPanel::onFound(const PacketBase& p) {
    cursor_ = 0;
    selected_ = 0;
    clearRows();
    rows_[0].Load(p, 0);
    UpdateUi(0);
}

void GuildAdmissionPanel::onApplied(const PacketBase& p) {
    // The result is the byte at offset 8. Values 1 and 2 each have their message; others show none
    // here.
    switch (p.i8(8)) {
        case 1: guild_hall::ToastAlias("APPLY_GUILD_OK"); break;
        case 2: guild_hall::ToastAlias("GUILD_ADMISSION_OK"); break;
        default: break;
    }
}
