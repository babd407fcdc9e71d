/*
 * Shows the party members as touchable cells with the actions the player may take on each, and an
 * invitation box. BattleGroup is the source of the data: updateMemberList copies it into cells_,
 * and Refresh makes the built nodes read cells_ again through the callbacks given in Init. A touch
 * sets selected_, from which the get-out type, and so the caption and the request, is worked out.
 * Requests do not change the cells; the group notifications do, through kHears.
 */
#include "Classes/Social/PartyPanel.h"

#include <utility>

#include "Classes/App/ClientEventPost.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/PartyMessages.h"
#include "Classes/Net/Messages/PartyRecords.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Social/BattleGroup.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/GameType.h"
#include "platform/engine/SpriteFrame.h"

namespace {

using Member = ClientGamePacket::BattleGroupMemberInfo;

// The captions of the get-out types 0, 1 and 2.
const char* const kPartyGetOutAliases[] = {"TEXT_PARTY_BANISH", "TEXT_PARTY_DISBAND", "TEXT_PARTY_LEAVE"};
// The first cell stands at 0.676 and each next one 0.103 lower, so the second is at 0.573 and the
// third at 0.470. The invitation box at 0.481 therefore takes roughly the place of the third cell
// while two members are shown.
constexpr float kPartyCellTop = 0.676f;
constexpr float kPartyCellStep = 0.103f;
constexpr float kPartyBoxX = 0.003f;
constexpr float kPartyBoxTop = 0.682f;
constexpr float kPartyBoxUnderTwo = 0.481f;
constexpr float kPartyMessageSeconds = 0.85f;

const User* partyUser() { return World::CurrentUser(); }

// Null without a current user as well as without a group, so every caller has to test it.
BattleGroup* partyModel() {
    const User* user = partyUser();
    return user ? user->GetBattleGroup() : nullptr;
}

// Where a member plays, but a region (named by its row); null where the
// cell keeps what it showed.
const char* partyAreaAlias(GameType type) {
    static const std::pair<GameType, const char*> kAreas[] = {
        {GameType::Lobby, "TEXT_AREA_VILLAGE"},   {GameType::Training, "TEXT_AREA_TRAINING"},
        {GameType::Raid, "TEXT_AREA_RAID"},       {GameType::Tower, "TEXT_AREA_TOWER"},
        {GameType::GuildOccupation, "TEXT_AREA_GUILD_OCCUPATION"},
        {GameType::RankerCut, "TEXT_AREA_RANKER_CUT"}, {GameType::Dungeon, "LOBBY_DUNGEON_TEXT"},
    };
    for (const auto& [t, alias] : kAreas)
        if (t == type) return alias;
    // Regions end up here too, so the caller must handle them before asking for an alias.
    return nullptr;
}

// Falls back to 0 when there is no user.
int64_t partyOwnNumber() {
    const User* user = partyUser();
    return user ? user->GetUserId() : 0;
}

}  // namespace

void PartyPanel::Init(eng::Node* parent) {
    // Laid out wider in every language but Korean and the two Chinese.
    const std::vector<int32_t>& wide = SmallTextLanguages();
    // A second call would add another full set of nodes, so it stops here.
    if (IsBuilt()) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    enum { kRoot };
    // The root is row 0, matching kRoot. AddRow returns the index of the row it added, and later
    // rows name their parent by it, so a parent must be added before its children.
    std::vector<NodeRow> rows{GroupRow(VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("partyRoot")};
    for (int i = 0; i < kCells; ++i) {
        const std::string n = std::to_string(i);
        // The callbacks below capture this cell by reference, so cells_ must keep its place in
        // memory as long as the nodes live.
        PartyMemberCell& c = cells_[size_t(i)];
        // Set before the rows are made, because the caption row takes its first text from it.
        c.getOut = TextFor("TEXT_PARTY_LEAVE");
        // The tag carries the cell index to updateSelectPartyMemberFunction. The normal, pressed
        // and disabled pictures are the same, so a touch does not change the look of the cell.
        const int cell = AddRow(rows, ButtonRow("ingame_partybox.png", {0.003f, kPartyCellTop - kPartyCellStep * i}, 100,
                                                [this](eng::ui::Button* b) { updateSelectPartyMemberFunction(b->tag()); })
                                          .Under(kRoot).Pressed("ingame_partybox.png").Disabled("ingame_partybox.png")
                                          .Size(Points(280, 80)).Lang(wide, Look().Size(Points(310, 80)))
                                          .Anchor(0, 0.5f).Tag(i).Sound(Click::Popup).Hidden().Name("partyCell" + n)
                                          .Shown([&c] { return c.shown; }));
        AddRow(rows, NineSliceRow("party_line.png", Points(170, 4), {0.29f, 0.5f}, 0).Under(cell).Anchor(0, 0.5f)
                         .Lang(wide, Look().Size(Points(200, 4)).At(0.24f, 0.5f)));
        AddRow(rows, SpriteRow("pvp_bronze.png", {0.17f, 0.63f}, 100).Under(cell).Scale(0.3f)
                         .Lang(wide, Look().At(0.135f, 0.63f)).Name("partyLeague" + n)
                         .Image([&c] { return c.league; }));
        AddRow(rows, LabelRow("Lv.1", 18, {0.17f, 0.28f}, 100).Under(cell).GlobalFont().Color(210, 134, 1).Outline()
                         .Anchor(0.5f, 0.5f).Lang(wide, Look().At(0.135f, 0.28f)).Name("partyLevel" + n)
                         .Text([&c] { return c.level; }));
        AddRow(rows, LabelRow("", 18, {0.29f, 0.7f}, 100).Under(cell).GlobalFont().Color(205, 207, 5).Outline()
                         .Anchor(0, 0.5f).Lang(wide, Look().At(0.24f, 0.7f)).Name("partyName" + n)
                         .Text([&c] { return c.name; }));
        AddRow(rows, LabelRow("", 18, {0.29f, 0.3f}, 100).Under(cell).Outline().Anchor(0, 0.5f)
                         .Lang(wide, Look().At(0.24f, 0.3f)).Name("partyArea" + n).Text([&c] { return c.area; }));
        AddRow(rows, SpriteRow("icon_partyleader.png", {0.8581f, 0.7f}, 100).Under(cell)
                         .Lang(wide, Look().At(0.885f, 0.7f)).Name("partyLeader" + n)
                         .Shown([&c] { return c.leader; }));
        // The arrow and the get-out button follow the same flag, so they appear and vanish
        // together.
        AddRow(rows, SpriteRow("icon_arrow3.png", {1.01f, 0.5f}, 100).Under(cell).Hidden().Name("partyArrow" + n)
                         .Shown([&c] { return c.actions; }));
        const int getOut = AddRow(rows, ButtonRow("public_button14.png", {1.05f, 0.5f}, 100, [this](eng::ui::Button*) {
                                            sendPacketByGetOutType();
                                        }).Under(cell).Size(Points(80, 50)).Anchor(0, 0.5f).Sound(Click::Popup)
                                            .Lang(wide, Look().At(1.03f, 0.5f)).Hidden()
                                            .Name("partyGetOut" + n).Shown([&c] { return c.actions; }));
        AddRow(rows, LabelRow(c.getOut, 21, {0.5f, 0.5f}, 100).Under(getOut).Outline()
                         .Anchor(0.5f, 0.5f).Tag(0).Name("partyGetOutCaption" + n).Text([&c] { return c.getOut; }));
        // This button has a flag of its own, because it is offered in fewer cases than the get-out
        // button beside it.
        const int authority = AddRow(rows, ButtonRow("public_button8.png", {1.4f, 0.5f}, 100, [this](eng::ui::Button*) {
                                               delegateLead();
                                           }).Under(cell).Size(Points(80, 50)).Anchor(0, 0.5f).Sound(Click::Popup)
                                               .Lang(wide, Look().At(1.3f, 0.5f)).Hidden()
                                               .Name("partyAuthority" + n).Shown([&c] { return c.authority; }));
        AddRow(rows, LabelRow("TEXT_PARTY_AUTHORITY", 21, {0.5f, 0.5f}, 100).Under(authority).Alias().Outline()
                         .Anchor(0.5f, 0.5f));
    }
    // Keep stores the node in invitationBox_, since updateMemberList moves and hides it directly
    // instead of through Refresh.
    const int box = AddRow(rows, NineSliceRow("ingame_partybox.png", Points(165, 65), {kPartyBoxX, kPartyBoxTop}, 100)
                                     .Under(kRoot).Anchor(0, 0.5f).Lang(wide, Look().Size(Points(330, 65)))
                                     .Name("partyInvitation").Keep(invitationBox_));
    AddRow(rows, LabelRow("TEXT_PARTY_INVITATION_TITLE", 24, {0.1f, 0.5f}, 100).Under(box).Alias().Outline()
                     .Anchor(0, 0.5f).Lang(wide, Look().FontSize(21)));
    AddRow(rows, ButtonRow("public_plus2.png", {0.81f, 0.5f}, 100, [this](eng::ui::Button*) { invite(); })
                     .Under(box).Sound(Click::Popup).Lang(wide, Look().At(0.85f, 0.5f)).Name("partyPlus"));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    HidePanel(false);
}

namespace party_panel_hears {

// The packet is not read: the panel redraws from BattleGroup, which must already hold the change
// when this runs.
void membersChanged(PartyPanel& p, const PacketBase&) { p.updateMemberList(); }

}  // namespace party_panel_hears

// Handed on by the community box.
const PanelHear<PartyPanel> PartyPanel::kHears[] = {
    {Asked(GameMessage::JoinBattleGroupNotify), &party_panel_hears::membersChanged, kOnceBuilt},
    {Asked(GameMessage::DisbandBattleGroupNotify), &party_panel_hears::membersChanged, kOnceBuilt},
    {Asked(GameMessage::DelegateBattleGroupNotify), &party_panel_hears::membersChanged, kOnceBuilt},
    {Asked(GameMessage::BanishBattleGroupMemberNotify), &party_panel_hears::membersChanged, kOnceBuilt},
    {Asked(GameMessage::LeaveBattleGroupNotify), &party_panel_hears::membersChanged, kOnceBuilt},
    {Asked(GameMessage::SendBattleGroupMemberInfoNotify), &party_panel_hears::membersChanged, kOnceBuilt},
};

PanelHearsSpan PartyPanel::Hearing() { return PanelHearsOf(kHears); }

// Rebuilds every cell from the group, so it can run after any change without knowing what changed.
// Before Init has built the panel it does nothing.
void PartyPanel::updateMemberList() {
    if (!IsBuilt()) return;
    const BattleGroup* group = partyModel();
    if (!group) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,JOIN_BATTLE_GROUP_NOTIFY - battleGroup is NULL", LOG_SRC);
        return;
    }
    const int n = group->GetMemberCount();
    if (invitationBox_) {
        const eng::Vec2 top = FractionOf(rootNode, kPartyBoxX, kPartyBoxTop);
        const eng::Vec2 underTwo = FractionOf(rootNode, kPartyBoxX, kPartyBoxUnderTwo);
        // With all cells taken there is neither room for the box nor a place to invite into.
        if (n >= kCells) {
            invitationBox_->setVisible(false);
        } else if (n == 2) {
            // Only the leader of a two-member party invites.
            const Member* leader = group->GetPartyLeaderInfo();
            // A missing leader record counts as not leading, which hides the box.
            const bool leads = leader && leader->userNo() == partyOwnNumber();
            invitationBox_->setVisible(leads);
            invitationBox_->setPosition(underTwo);
        } else {
            invitationBox_->setVisible(true);
            invitationBox_->setPosition(top);
        }
    }
    // The model has no bound; the cells stay packed and at most three.
    int i = 0;
    // j walks the group and i the cells. A null member advances only j, so the shown cells have no
    // gap: with members 0 and 2 present and 1 null, cells 0 and 1 are filled.
    for (int j = 0; j < n && i < kCells; ++j) {
        const Member* m = group->GetMemberInfoByIndex(j);
        if (!m) continue;
        PartyMemberCell& c = cells_[size_t(i++)];
        c.shown = true;
        c.name = std::string(m->userName());
        const std::string icon = GameLogic::GetLeagueIconName(m->league());
        // The picture name changes only when its frame is in the cache, so the sprite is never
        // asked for a picture that cannot be found there.
        if (!icon.empty() && eng::SpriteFrameCache::get().findFrame(icon)) c.league = icon;
        c.level = TextFormat::Format("Lv.%d", int(m->level()));
        // Offline is tested first, so the game type of an absent member is not shown. Regions come
        // next, because their name is read from the region's row and not from the alias table.
        if (!m->online()) c.area = TextFor("OFFLINE_STATE");
        else if (GameType(m->gameType()) == GameType::Region) c.area = getRegionName(m->regionId());
        else if (const char* alias = partyAreaAlias(GameType(m->gameType()))) c.area = TextFor(alias);
        // The arenas and the field keep what the cell showed.
        c.leader = m->grade() == Member::kGradeLeader;
        // Open actions are closed on each update, since a cell may now stand for another member
        // than the one the player touched.
        showActions(c, false, kNoGetOut);
    }
    // Cells left over are only hidden. Their old texts remain but go unseen, being overwritten
    // when the cell is filled again.
    for (; i < kCells; ++i) cells_[size_t(i)].shown = false;
    Refresh();
}

// Joins the texts of difficulty and region name: difficulty 2 looks up FIELD_DIFFICULTY_2 and puts
// " / " before the name. An unknown region gives an empty string.
std::string PartyPanel::getRegionName(int16_t regionId) const {
    const CommonData* tables = CurrentTables();
    const RegionMapData* row = tables ? GetRegionMapData(*tables, regionId) : nullptr;
    if (!row) return "";
    return TextFor("FIELD_DIFFICULTY_" + std::to_string(row->difficulty)) + " / " + TextFor(row->nameAlias);
}

// Works out what the player may do to the selected member. The leader disbands the party from the
// leader's own cell and banishes from any other; an ordinary member can only leave, from their own
// cell. A missing group, member or leader gives no action.
PartyPanel::GetOutType PartyPanel::getPartyFuncGetOutType() const {
    const BattleGroup* group = partyModel();
    const Member* selected = group ? group->GetMemberInfoByIndex(selected_) : nullptr;
    const Member* leader = group ? group->GetPartyLeaderInfo() : nullptr;
    if (!selected || !leader) return kNoGetOut;
    const int64_t own = partyOwnNumber();
    if (leader->userNo() == own) return selected->grade() == Member::kGradeLeader ? kDisband : kBanish;
    return selected->userNo() == own ? kLeave : kNoGetOut;
}

// The type is worked out anew at the tap instead of being read from the caption, so the request
// follows the player's role at that moment.
void PartyPanel::sendPacketByGetOutType() {
    switch (getPartyFuncGetOutType()) {
        case kDisband: SendGameRequest(kDisbandBattleGroupReq); break;
        case kLeave: SendGameRequest(kLeaveBattleGroupReq); break;
        case kBanish: {
            const BattleGroup* group = partyModel();
            // The member is fetched again because the type alone does not say whom to banish;
            // disbanding and leaving need no number.
            if (const Member* m = group ? group->GetMemberInfoByIndex(selected_) : nullptr)
                SendGameRequest(kBanishBattleGroupMemberReq, m->userNo());
            break;
        }
        case kNoGetOut: break;
    }
}

void PartyPanel::showActions(PartyMemberCell& c, bool shown, GetOutType type) {
    c.actions = shown;
    // Handing over the lead is offered only where banishing is, which means to the leader and on
    // another member's cell.
    c.authority = shown && type == kBanish;
}

void PartyPanel::updateSelectPartyMemberFunction(int index) {
    // Tags are the cell indices; anything else is no cell.
    if (index < 0 || index >= kCells) return;
    const int previous = selected_;
    PartyMemberCell& before = cells_[size_t(previous)];
    // Read before the actions are closed on the next line; otherwise a second touch could not tell
    // that they were open.
    const bool wasShown = before.actions;
    showActions(before, false, kNoGetOut);
    // Must be set before the type is asked for, because getPartyFuncGetOutType reads selected_.
    selected_ = index;
    PartyMemberCell& c = cells_[size_t(index)];
    const GetOutType type = partyModel() ? getPartyFuncGetOutType() : kNoGetOut;
    if (!partyModel()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,JOIN_BATTLE_GROUP_NOTIFY - battleGroup is NULL", LOG_SRC);
    } else if (type == kNoGetOut) {
        // Handled apart from the branch below, since kNoGetOut has no caption in
        // kPartyGetOutAliases and must not be used as an index there.
        showActions(c, false, type);
    } else {
        // Touching cell 1 opens its actions and a second touch closes them, as previous is then
        // also 1 and wasShown is true. Touching cell 2 instead closes cell 1 and always opens cell
        // 2, if there is an action to offer.
        c.getOut = TextFor(kPartyGetOutAliases[type]);
        // The same cell touched again toggles its actions.
        showActions(c, index == previous ? !wasShown : true, type);
    }
    Refresh();
}

// Names the selected member as the new leader. The cells change only once the server's
// notification arrives.
void PartyPanel::delegateLead() {
    const BattleGroup* group = partyModel();
    if (!group) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,BattleGroup is NULL", LOG_SRC);
        return;
    }
    // A selection that no longer matches a member sends nothing.
    if (const Member* m = group->GetMemberInfoByIndex(selected_))
        SendGameRequest(kDelegateBattleGroupReq, m->userNo());
}

void PartyPanel::invite() {
    // Invitations go out only from the lobby; anywhere else, or without a World, the player gets a
    // short message instead.
    World* world = World::IfExists();
    if (world && world->IsInLobby()) ShowInvitePartyMemberPanel();
    else ShowToast(TextFor("ERROR_PARTY_SEND_INVITATION_IN_LOBBY"), 0, kPartyMessageSeconds);
}
