/*
 * Shows the player's guild through view_, a set of ready-made texts that the label and gauge rows
 * read by callback. BuildPage lays out the rows once, UpdateUi copies the guild model into view_,
 * and Refresh brings the nodes up to date. The gauge and the funds have their own update methods,
 * each ending in a Refresh, so they can also be called alone. The two notifications use this to
 * renew just the name or the gauge.
 */
#include "Classes/Guild/GuildInfoPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/Actions.h"

namespace guild_info {

constexpr int kZ = 100;
const eng::Color3B kWhite{255, 255, 255};

// Gives 0 while no rules are loaded, so the member count then reads like "12/0".
int maxMembers() {
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? int(rules->max_guild_member) : 0;
}

// A detail row of the info window: caption from the left, value to the right.
void detailRow(std::vector<NodeRow>& rows, int window, const char* caption, const std::string* value, float y,
               bool global, const char* name) {
    // The caption is anchored at its left edge and the value at its right edge, so a long text
    // grows towards the middle of the window and not out of it.
    NodeRow c = LabelRow(caption, 21, {0.36f, y}, kZ).Under(window).Alias().Looks(Plain().Anchor(0, 0.5f));
    // The callback keeps the pointer and reads the string at each refresh, so value must point at
    // something that lives as long as the rows, such as a field of view_. The string passed to
    // LabelRow is just the starting text.
    NodeRow v = LabelRow(*value, 21, {0.92f, y}, kZ).Under(window).Looks(Plain().Anchor(1, 0.5f))
                    .Align(eng::TextHAlignment::RIGHT).Name(name).Text([value] { return *value; });
    if (global) {
        c.GlobalFont();
        v.GlobalFont();
    }
    AddRow(rows, std::move(c));
    AddRow(rows, std::move(v));
}

}  // namespace guild_info

GuildInfoPanel::GuildInfoPanel() : GuildPage(guild_info::kZ) {}

void GuildInfoPanel::BuildPage(eng::Node* content) {
    using namespace guild_info;
    setCascadeOpacityEnabled(true);
    std::vector<NodeRow> rows;
    const int window = AddRow(rows, NineSliceRow("guild_window1.png", Points(477, 240), {0.2f, 0.715f}, kZ)
                                        .Cascade().Name("infoWindow"));
    AddRow(rows, NineSliceRow("guild_namebox.png", Points(450, 71), {0.5f, 0.81f}, kZ).Under(window));
    AddRow(rows, LabelRow(view_.name, 34, {0.5f, 0.811f}, kZ).Under(window).GlobalFont().Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(255, 187, 0).Outline().Name("guildName")
                     .Text([this] { return view_.name; }));
    const int box = AddRow(rows, SpriteRow("guild_emblembox.png", {0.17f, 0.35f}, kZ).Under(window));
    // Keep stores the built sprite in emblem_, through which UpdateUi later swaps the picture; the
    // first frame is a placeholder.
    AddRow(rows, SpriteRow("guild_emblem_1.PNG", {0.5f, 0.5f}, kZ).Under(box).Scale(0.85f).Keep(emblem_)
                     .Name("emblem"));
    AddRow(rows, NineSliceRow("guild_line.png", Points(444, 6), {0.5f, 0.6549f}, kZ).Under(window));
    const int detail = AddRow(rows, NineSliceRow("guild_window2.png", Points(305, 125), {0.65f, 0.362f}, kZ)
                                        .Under(window));
    AddRow(rows, NineSliceRow("guild_line.png", Points(290, 6), {0.5f, 0.678f}, kZ).Under(detail));
    AddRow(rows, NineSliceRow("guild_line.png", Points(290, 6), {0.5f, 0.345f}, kZ).Under(detail));
    // Passes addresses inside view_, which is a plain member, so they stay valid when its strings
    // are assigned anew. The leader's name uses the global font because it is typed by a player.
    detailRow(rows, window, "GUILD_DETAIL_GUILD_LEADER", &view_.leader, 0.515f, true, "leader");
    detailRow(rows, window, "GUILD_DETAIL_MEMBER_COUNT", &view_.memberCount, 0.352f, false, "memberCount");
    detailRow(rows, window, "GUILD_DETAIL_JOIN_TYPE", &view_.joinType, 0.19f, false, "joinType");

    const int gaugeBox = AddRow(rows, SpriteRow("guild_gaugebox.png", {0.2f, 0.465f}, kZ).Name("gaugeBox"));
    AddRow(rows, LabelRow("GUILD_CONTRIBUTION_GIFT", 27, {0.5f, 0.7f}, kZ).Under(gaugeBox).Alias().Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(kWhite).Outline());
    AddRow(rows, ButtonRow("icon_randombox1.png", {0.935f, 0.75f}, kZ, [](eng::ui::Button*) {
                     ShowHelp("guild_contribution", 1.0f, 0, 0);
                 }).Under(gaugeBox).Sound(Click::Popup).Name("gift"));
    // Percent and text come from separate fields of view_, so updateContribution sets both before
    // it refreshes.
    AddRow(rows, GaugeRow("guild_gaugeback.png", "guild_gaugefront.png", 17, {0.5f, 0.32f}, kZ).Under(gaugeBox)
                     .Name("gauge").Percent([this] { return view_.gaugePercent; }).Text([this] { return view_.gauge; }));

    const int fundsBox = AddRow(rows, NineSliceRow("guild_gaugebox.png", Points(480, 80), {0.2f, 0.33f}, kZ));
    // The account book button below is offset from this box's centre by 380 * 0.513 = 194.94
    // points. Half the box is 190, which leaves a gap of about 5; a new width has to be changed in
    // both places.
    const int value = AddRow(rows, NineSliceRow("guild_window2.png", Points(380, 50), {0.435f, 0.5f}, kZ)
                                       .Under(fundsBox));
    AddRow(rows, LabelRow("TEXT_GUILD_FUNDS", 27, {0.05f, 0.5f}, kZ).Under(value).Alias().Anchor(0, 0.5f)
                     .Color(kWhite).Outline());
    AddRow(rows, LabelRow(view_.funds, 27, {0.96f, 0.5f}, kZ).Under(value).Anchor(1, 0.5f)
                     .Align(eng::TextHAlignment::RIGHT).Color(249, 223, 49).Outline().Name("funds")
                     .Text([this] { return view_.funds; }));
    // Just right of the value box, at the height of its centre.
    AddRow(rows, ButtonRow("icon_accountsbook.png", {0.435f, 0.5f}, kZ, [](eng::ui::Button*) {
                     ShowGuildAccountBookPanel();
                 }).Under(fundsBox).Scale(0.8f).Anchor(0, 0.5f).Offset(380 * 0.513f, 0).Name("accountBook"));

    BuiltNodes n = BuildNodes(content, rows, this);

    // The gift pulses without end: 0.7 s up to 1.1 times its size, then 1 s down to 0.9, a cycle
    // of 1.7 s.
    if (eng::Node* gift = n.Get("gift"))
        gift->runAction(eng::RepeatForever::create(
            eng::Sequence::make(eng::ScaleTo::create(0.7f, 1.1f), eng::ScaleTo::create(1.0f, 0.9f))));
}

void GuildInfoPanel::UpdateUi(float) {
    const Guild* g = guild_hall::PlayerGuild();
    // Before the page is built, or with guild number 0, nothing is touched and the labels keep
    // their last texts.
    if (!rootNode || !g || g->GetProp().guildNo() == 0) return;
    const GuildProperty& prop = g->GetProp();
    view_.name = std::string(prop.name());
    const CommonData* tables = CurrentTables();
    const GuildEmblemData* emblem = tables ? GetGuildEmblemData(*tables, prop.emblemId()) : nullptr;
    // Returns early but still refreshes, so the name set above is shown. The emblem, the detail
    // rows, the gauge and the funds keep their earlier state.
    if (!emblem) return Refresh();
    if (emblem_) emblem_->setFrame(emblem->iconImg);
    const GuildMemberProperty* leader = g->GetLeader();
    // Without a leader the name and emblem are already new, while the details, gauge and funds
    // stay as they were.
    if (!leader) return Refresh();
    view_.leader = std::string(leader->name());
    view_.memberCount = TextFormat::Format("%d/%d", g->GetMemberCount(), guild_info::maxMembers());
    // Any join type other than 0 reads as joining by permission.
    view_.joinType =
        TextFor(prop.joinType() != 0 ? "GUILD_JION_PERMISSION" : "GUILD_JION_FREE");
    Refresh();
    updateContribution();
    updateGuildAccount();
}

void GuildInfoPanel::updateContribution() {
    const Guild* g = guild_hall::PlayerGuild();
    if (!g) return;
    const GuildContributionGiftData* step = GameLogic::GetNextGuildContributionGiftData(g->GetProp().contribution());
    // When no further gift step is found, the gauge keeps its last text and filling.
    if (!step) return;
    // Both are widened to long long to match the %lld of the format. The percentage is worked out
    // in float, as whole numbers would drop the fraction: 300 of 400 gives "300/400" and 75, where
    // an integer division would give 0.
    const long long have = g->GetGuildContribution();
    const long long need = step->contributionStep;
    view_.gauge = TextFormat::Format("%lld/%lld", have, need);
    // A step of 0 or below would divide by zero: the gauge is full.
    view_.gaugePercent = need > 0 ? float(have) / float(need) * 100.0f : 100.0f;
    Refresh();
}

void GuildInfoPanel::updateGuildAccount() {
    const Guild* g = guild_hall::PlayerGuild();
    if (!g) return;
    // Formatted here, so the label's callback has nothing to do but return the string.
    view_.funds = TextFormat::Format("%s G", Util::numberToCurrency(g->GetProp().funds()));
    Refresh();
}

// Handed by the guild hall.
const PanelHear<GuildInfoPanel> GuildInfoPanel::kHears[] = {
    {Asked(GameMessage::GuildInfoNotify), &GuildInfoPanel::onGuildInfo},
    {Asked(GameMessage::GuildContributionNotify), &GuildInfoPanel::onContribution},
};

void GuildInfoPanel::onGuildInfo(const PacketBase&) {
    // The guild number is tested because the model can exist without a guild; the shown name is
    // then left alone. The text comes from the model, not from the packet.
    if (const Guild* g = guild_hall::PlayerGuild(); g && g->GetProp().guildNo() != 0) {
        view_.name = std::string(g->GetProp().name());
        Refresh();
    }
}

void GuildInfoPanel::onContribution(const PacketBase&) { updateContribution(); }

PanelHearsSpan GuildInfoPanel::Hearing() { return PanelHearsOf(kHears); }
