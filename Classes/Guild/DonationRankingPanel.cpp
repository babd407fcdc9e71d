/*
 * Builds the member donation popup and fills it from the server's ranking answer. Init lays out
 * the window, the player's own box and a pool of thirty rows, whose labels read their text through
 * callbacks. onRanking rewrites the strings behind those callbacks and only then refreshes the
 * view. UpdateUi takes the guild's name and emblem from the shared guild record, not from the
 * answer.
 */
#include "Classes/Guild/DonationRankingPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Panels/PanelKit.h"

void DonationRankingPanel::Init(eng::Node* parent) {
    constexpr int kZ = 100, kPopupZ = 120;
    constexpr TextureSet kSheet = 24;
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, kPopupZ);
    SpriteCache::InitRunning({kSheet});
    const eng::Color3B gold{254, 215, 0};
    // A box's line: the name from nameX, the divider, the gold icon and the amount.
    const auto line = [](float nameX, const std::string& box, const eng::Color3B& amountColour,
                         std::function<const Line&(size_t)> of) {
        // The callback of is captured by value in each label, since the labels call it long after
        // this lambda has returned. The 50 by 3 strip turned by 90 degrees makes an upright
        // divider.
        return std::vector<NodeRow>{
            LabelRow("", 23, {nameX, 0.5f}, kZ).CharacterNameFont().Anchor(0, 0.5f).Outline().Name(box + "Name")
                .Text([of](size_t i) { return of(i).name; }),
            NineSliceRow("skill_line.png", Points(50, 3), {0.62f, 0.5f}, kZ).Rotation(90),
            SpriteRow("ingame_gold.png", {0.67f, 0.5f}, kZ).Scale(0.8f),
            LabelRow("", 23, {0.95f, 0.5f}, kZ).Anchor(1, 0.5f).Color(amountColour).Name(box + "Amount")
                .Text([of](size_t i) { return of(i).amount; })};
    };
    // These values are positions in the rows vector below, used by Under() to name a parent. They
    // have to follow the order of the entries: kWindow is 2 because the window is the third one. A
    // row put in between needs its own value here.
    enum { kMask, kRoot, kWindow, kBar, kEmblem, kName, kFrame, kList, kMine };
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZ).Anchor(0, 0),
        GroupRow(SizeOf(parent), {0, 0}, kZ).Anchor(0, 0).Name("root"),
        NineSliceRow("chat_tapon.png", Points(588, 555), {0.5f, 0.5f}, kZ).Under(kRoot).Name("window"),
        NineSliceRow("public_window03sub.png", Points(575, 84), {0.5f, 0.94f}, kZ).Under(kWindow).Anchor(0.5f, 1),
        SpriteRow("guild_emblem_2.PNG", {0.25f, 0.5f}, kZ).Under(kBar).Scale(0.5f).Name("emblem"),
        LabelRow("", 30, {0.6f, 0.5f}, kZ).Under(kBar).GlobalFont().Outline().Name("guildName")
            .Text([this] { return guildName_; }),
        NineSliceRow("public_window03.png", Points(575, 340), {0.5f, 0.48f}, kZ).Under(kWindow),
        ListRow(Points(560, 322), {0.5f, 0.5f}, kZ).Under(kFrame).Anchor(0.5f, 0.5f).Margin(3).Name("members"),
        NineSliceRow("ranking_box.png", Points(555, 75), {0.5f, 0.095f}, kZ).Under(kWindow).Name("mine"),
        LabelRow("", 36, {0.1f, 0.5f}, kZ).Under(kMine).Color(gold).Outline().Name("myRank")
            .Text([this] { return myRank_; }),
    };
    // The written return type matters: without it the lambda would return a copy, and the const
    // Line& handed on would refer to a dead temporary.
    AddRows(rows, line(0.26f, "my", gold, [this](size_t) -> const Line& { return mine_; }), kMine);
    AddRow(rows, ButtonRow("button_exit.png", {0.98f, 0.98f}, kPopupZ).Under(kWindow).Closes().Name("close"));
    BuiltNodes n = BuildNodes(this, rows, this);
    auto* list = n.Get<eng::ui::ListView>("members");
    // Without the list there is nothing to hang the rows on, so Init ends before the pool is
    // built.
    if (!KeepRoot(n[kRoot], list != nullptr, "member donation ranking", LOG_SRC)) return;
    std::vector<NodeRow> row = {LayoutRow("user_windowstat.png", Points(555, 75), {0, 0}, 0).SlicedBackground().Name("member")};
    AddGuildRankMark(row, 0, GuildRankMarkLook{{0.08f, 0.5f}, 0.8f, 36, gold, 1, kZ});
    AddRows(row, line(0.18f, "member", {255, 255, 255}, [this](size_t i) -> const Line& { return members_[i]; }), 0);
    BuildRankedRows(rows_, kRows, row, list, "member", kRows);
    HidePanel(false);
}

void DonationRankingPanel::UpdateUi(float) {
    const GuildProperty* g = guild_hall::JoinedGuild();
    if (!g) return;
    guildName_ = std::string(g->name());
    ShowGuildEmblem(Named<eng::Sprite>("emblem"), g->emblemId());
}

// Handed by the donation view.
const PanelHear<DonationRankingPanel> DonationRankingPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::GetGuildMemberDonationRankingRes), &DonationRankingPanel::onRanking,
     panel_steps::kOnceBuilt},
};

PanelHearsSpan DonationRankingPanel::Hearing() { return PanelHearsOf(kHears); }

void DonationRankingPanel::onRanking(const PacketBase& p) {
    using Info = ClientGamePacket::GuildMemberDonationRankingInfo;
    // The answer has to hold all thirty records, 30 * 42 = 1260 bytes. A shorter one is dropped
    // whole, before any line changes.
    if (!BodyHolds(p, 0, Info::kSize * kRows, "short member donation ranking", LOG_SRC)) return;
    const User* user = World::CurrentUser();
    if (!user) return;
    mine_.name = std::string(user->GetName());
    // Rows without a mark keep what they show; only the tail past the
    // filled count hides.
    size_t filled = 0;
    for (size_t i = 0; i < size_t(kRows); ++i) {
        Info info;
        info.Load(p, i * Info::kSize);
        if (info.marker() <= 0) continue;
        // The line owns its strings, because info is gone after each pass. The cast makes the
        // argument fit %lld where int64_t is a plain long.
        members_[i] = Line{std::string(info.name()), TextFormat::Format("%lld", (long long)info.donation())};
        ++filled;
        if (info.userNo() == user->GetUserId()) {
            // The rank is the record's place counted from one: index 4 shows "5".
            myRank_ = TextFormat::Format("%d", int(i) + 1);
            mine_.amount = members_[i].amount;
        }
    }
    Refresh();
    rows_.RefillAtTop(filled, nullptr);
}
