/*
 * Shows one player's detail record in a window that four kinds of server answer share with
 * SetData. Each answer handler only picks a DetailLook; showDetail loads the record and sets title
 * and buttons in view_, then fill and updateDetail bring in the pieces, the figure and the texts.
 * The rows read view_ through their lambdas, so whatever belongs in a showing has to be in view_
 * before updateDetail calls Refresh. updateDetail also keeps the pieces and the name, which the
 * piece buttons and the party invitation use later.
 */
#include "Classes/Arena/ShowRankerDetailPanel.h"

#include <cstring>

#include "Classes/App/ClientEventPost.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/MissionTables.h"

namespace {

// Where each answer's detail record starts: the ranker answer leads with its
// ranking type and sub-key, the friend and guild member answers with a user id.
constexpr size_t kRankerDetailAt = 3;
// Read for the friend answer alone; the id fills bytes 0 to 7, and the detail follows at 8.
constexpr size_t kUserNoAt = 0;
constexpr size_t kMemberDetailAt = 8;

constexpr int kActionInviteToParty = 3;
constexpr float kMessageSeconds = 0.85f;

// The eight pieces' places on the plate, by equipment type.
constexpr float kPieceAt[ShowRankerDetailPanel::kPieces][2] = {
    {0, 0}, {0.15f, 0.64f}, {0.85f, 0.64f}, {0.15f, 0.40f}, {0.85f, 0.40f},
    {0.15f, 0.12f}, {0.38f, 0.12f}, {0.62f, 0.12f}, {0.85f, 0.12f},
};

// The language in which the delete-friend caption drops from size 23 to 22.
const std::vector<int32_t> kJapanese{TEXT_LANGUAGE_JAPANESE};

std::string pieceName(int type) { return "piece" + std::to_string(type); }

}  // namespace

// Constructor and destructor stand here because the header only declares UiCreature, and the
// unique_ptr to it needs the full type to delete it.
ShowRankerDetailPanel::ShowRankerDetailPanel() = default;
ShowRankerDetailPanel::~ShowRankerDetailPanel() = default;

void ShowRankerDetailPanel::Init(eng::Node* host) {
    AttachCounted(host);
    // These values are the indexes of the first rows below, in the same order. Under, the captions
    // and the lookups after BuildNodes all count on them, so a row added or moved among the first
    // seven needs the same change here.
    enum { kMask, kWindow, kFrame, kTitleBar, kPlate, kRankPlate, kNamePlate, kFirstButton };
    const eng::Color3B white = eng::Color3B::WHITE;
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0),
        NineSliceRow("chat_tapon.png", Points(592, 627), {0.5f, 0.5f}, 1).Cascade().Name("window"),
        NineSliceRow("public_window03.png", Points(565, 473), {0.5f, 0.57f}, 0).Under(kWindow),
        NineSliceRow("public_window03sub.png", Points(565, 55), {0.5f, 1}, 1).Under(kFrame),
        NineSliceRow("skill_box.png", Points(552, 400), {0.5f, 0.445f}, 1).Under(kFrame),
        SpriteRow("ranking_label.png", {0.5f, 0.87f}, 2).Under(kPlate),
        SpriteRow("ranking_name.png", {0.5f, 0.30f}, 2).Under(kPlate),
        ButtonRow("button_exit.png", {0.98f, 0.98f}, 10, [](eng::ui::Button*) {
            PanelManager::GetInstance()->HidePanel(PanelType::ShowRankerDetailPanel);
        }).Under(kWindow).Sound(Click::Popup).Name("exit"),
        ButtonRow("public_button5.png", {0.5f, 0.106f}, 10, [](eng::ui::Button*) {
            PanelManager::GetInstance()->HidePanel(PanelType::ShowRankerDetailPanel);
        }).Under(kWindow).Sound(Click::Popup).Name("confirm").Shown([this] { return view_.confirm; }),
        ButtonRow("public_button11.png", {0.3f, 0.106f}, 10, [this](eng::ui::Button*) {
            // The id is read at the press, so it is the friend of the latest friend answer that
            // loaded.
            ShowDeleteFriendCheckPanel(friendUserNo_);
        }).Under(kWindow).Sound(Click::Popup).Name("delete_friend").Shown([this] { return view_.deleteFriend; }),
        ButtonRow("public_button5.png", {0.7f, 0.106f}, 10, [this](eng::ui::Button*) { inviteToParty(); })
            .Under(kWindow).Sound(Click::Popup).Name("party").Shown([this] { return view_.party; })
            .LookOf([this] { return Look().At(view_.partyAt, 0.106f); }),
        LabelRow("", 36, {0.5f, 0.5f}, 1).Under(kTitleBar).GlobalFont().Anchor(0.5f, 0.5f).Looks(BarTitle())
            .Name("title").Text([this] { return view_.title; }),
        LabelRow("", 23, {0.5f, 0.73f}, 1).Under(kRankPlate).Anchor(0.5f, 0.5f).Color(255, 214, 2).Name("rank")
            .Text([this] { return view_.rank; }),
        LabelRow("", 20, {0.5f, 0.436f}, 1).Under(kRankPlate).Anchor(0.5f, 0.5f).Color(white).Name("level")
            .Text([this] { return view_.level; })
            .LookOf([this] { return Look().At(0.5f, view_.ranked ? 0.436f : 0.6f); }),
        LabelRow("", 28, {0.5f, 0.5f}, 1).Under(kNamePlate).CharacterNameFont()
            .Looks(Caption()).Name("name").Text([this] { return view_.name; }),
    };
    // Buttons are counted from kFirstButton, which is the exit button: 7 + 1 is confirm, 7 + 2
    // delete friend and 7 + 3 the party invitation. Reordering the button rows would put these
    // captions on the wrong ones.
    const struct {
        int button;
        const char* alias;
        float size;
    } captions[] = {{kFirstButton + 1, "CONFIRMATION", 25}, {kFirstButton + 2, "DELETE_FRIEND", 23},
                    {kFirstButton + 3, "TEXT_PARTY_INVITATION_TITLE", 23}};
    for (const auto& c : captions) {
        NodeRow caption = LabelRow(c.alias, c.size, {0.5f, 0.5f}, 1).Under(c.button).Alias().Anchor(0.5f, 0.5f)
                              .Color(white).Outline();
        if (c.button == kFirstButton + 2) caption.Lang(kJapanese, Look().FontSize(22));
        rows.push_back(std::move(caption));
    }
    // Starts at 1 because type 0 has no place on the plate. The lambda copies type, so each button
    // hands its own number to touchPiece.
    for (int type = 1; type < kPieces; ++type)
        rows.push_back(ButtonRow("public_equipbox1.png", {kPieceAt[type][0], kPieceAt[type][1]}, 2,
                                 [this, type](eng::ui::Button*) { touchPiece(type); })
                           .Under(kPlate).Scale(0.8f).Tag(type).Name(pieceName(type)));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kMask];
    window_ = n[kWindow];
    rankPlate_ = n[kRankPlate];
    // Icons and figure hang on the plate and are placed by fractions of it, so they can only be
    // made once it exists. Without a plate figure_ stays null, which updateDetail allows for.
    if (eng::Node* plate = n[kPlate]) {
        for (int type = 1; type < kPieces; ++type)
            icons_[size_t(type)].Init(plate, "public_equipbox1.png", FractionOf(plate, kPieceAt[type][0], kPieceAt[type][1]),
                                      0.8f);
        figure_ = std::make_unique<UiCreature>();
        figure_->Init(plate, FractionOf(plate, 0.5f, 0.39f), 0.55f, false, 3);
    }
    HidePanel(false);
}

const PanelHear<ShowRankerDetailPanel> ShowRankerDetailPanel::kHears[] = {
    {ByController(GameMessage::GetRankerDetailRes), &ShowRankerDetailPanel::onRankerDetail, kCreateFirst | kOnceBuilt},
    {ByController(GameMessage::GetFriendDetailRes), &ShowRankerDetailPanel::onFriendDetail, kCreateFirst | kOnceBuilt},
    {ByController(GameMessage::GetGuildMemberDetailRes), &ShowRankerDetailPanel::onMemberDetail,
     kCreateFirst | kOnceBuilt},
    {ByController(ArenaMessage::GetOnlineUserDetailRes), &ShowRankerDetailPanel::onOnlineDetail,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan ShowRankerDetailPanel::Hearing() { return PanelHearsOf(kHears); }

// The four answers differ in their title, where the detail starts and the buttons.
void ShowRankerDetailPanel::onRankerDetail(const PacketBase& p) {
    // Confirm is the one button besides exit here, so the 0.5 given for the party button has no
    // visible effect.
    showDetail(p, {"RANKER_DETAIL_INFO", kRankerDetailAt, true, false, false, 0.5f, false});
}
void ShowRankerDetailPanel::onFriendDetail(const PacketBase& p) {
    // Delete friend stands at 0.3 of the width, and the party button moves to 0.7 to leave it
    // room.
    showDetail(p, {"POPUP_FRIEND_BASE_TITLE", kMemberDetailAt, false, true, true, 0.7f, false});
}
void ShowRankerDetailPanel::onMemberDetail(const PacketBase& p) {
    // The party button has the bottom row to itself and takes the middle.
    showDetail(p, {"POPUP_GUILD_MEMBER_DETAIL_TITLE", kMemberDetailAt, false, false, true, 0.5f, false});
}
void ShowRankerDetailPanel::onOnlineDetail(const PacketBase& p) {
    // This answer has nothing ahead of the detail, which starts at byte 0, and it is the one kind
    // that counts for the quest.
    showDetail(p, {"TEXT_CHARACTER_INFO", 0, false, false, true, 0.5f, true});
}

void ShowRankerDetailPanel::showDetail(const PacketBase& p, const DetailLook& c) {
    UserDetailInfo detail;
    // Nothing has been changed yet at this point, so a record that does not load leaves the
    // previous texts, buttons and friend id as they were.
    if (!detail.Load(p, c.detailAt)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,player detail too short, type:%d, length:%zu", LOG_SRC, int(p.type()),
                   p.bodyLength());
        return;
    }
    // The friend detail keeps the friend for its delete button.
    if (c.deleteFriend) friendUserNo_ = p.i64(kUserNoAt);
    // Title and buttons go in ahead of fill, because updateDetail may still switch the party
    // button off and then refreshes. Set afterwards, they would undo that and miss the refresh.
    view_.title = TextFor(c.title);
    view_.confirm = c.confirm;
    view_.deleteFriend = c.deleteFriend;
    view_.party = c.party;
    view_.partyAt = c.partyAt;
    fill(detail);
    ShowPanel();
    // The quest step needs both a user and a random quest; lacking either, the detail is still
    // shown.
    if (c.otherCharacterQuest)
        if (User* user = World::GetInstance()->GetUser(); user && user->GetRandomQuest())
            user->GetRandomQuest()->AchieveQuest(RANDOM_QUEST_CHECK_OTHER_CHARACTER_INFO, 0, 0);
}

void ShowRankerDetailPanel::fill(const UserDetailInfo& detail) {
    // Indexed by equipment type like pieces_, so entry 0 stays at its default and is not read.
    EquipmentProperty pieces[kPieces];
    for (int type = 1; type < kPieces; ++type) pieces[type] = detail.worn(type);
    updateDetail(pieces, detail.appearance(), detail.costumeId(), detail.weaponLookId(), detail.shieldLookId(),
                 int32_t(detail.rank()), detail.heroLevel(), std::string(detail.userName()));
}

void ShowRankerDetailPanel::SetData(const std::string& titleAlias, const EquipmentProperty* pieces,
                                    const AppearanceProperty& look, int16_t costumeId, int16_t weaponLookId,
                                    int16_t shieldLookId, int32_t rank, int32_t level, const std::string& name) {
    // Has to precede updateDetail, whose Refresh puts the title on the bar.
    view_.title = TextFor(titleAlias.c_str());
    view_.deleteFriend = false;
    updateDetail(pieces, look, costumeId, weaponLookId, shieldLookId, rank, level, name);
    ShowPanel();
}

// The common end of the answers and SetData. pieces is either null, for a player without pieces,
// or an array of at least kPieces entries indexed by equipment type.
void ShowRankerDetailPanel::updateDetail(const EquipmentProperty* pieces, const AppearanceProperty& look,
                                         int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId,
                                         int32_t rank, int32_t level, const std::string& name) {
    int16_t worn[kPieces] = {};
    // Clearing first keeps the last player's pieces from staying when pieces is null; the icons
    // are then updated from the cleared entries.
    pieces_.fill(EquipmentProperty{});
    for (int type = 1; type < kPieces; ++type) {
        if (pieces) pieces_[size_t(type)] = pieces[type];
        icons_[size_t(type)].UpdateProp(pieces_[size_t(type)]);
        // The figure takes bare data ids by type, while the full records stay in pieces_ for
        // touchPiece.
        worn[type] = pieces_[size_t(type)].dataId();
    }
    // The two closing false values stand where FighterBox passes the helmet-hidden and
    // shield-hidden settings, so this figure hides neither.
    if (figure_) {
        figure_->UpdateApperance(look, costumeId);
        figure_->UpdateEquipment(costumeId, weaponLookId, shieldLookId, worn, false, false);
    }
    view_.ranked = rank >= 1;
    view_.rank = view_.ranked ? TextFor("RANKING_RANK", rank + 1) : std::string();
    // Overrides the choice made by showDetail, and so must come before Refresh.
    if (rank == -1) view_.party = false;
    view_.level = TextFormat::Format("%s %d", TextFor("USER_HERO_LEVEL"), level);
    view_.name = name;
    Refresh();
    // Zeroed before the copy, since the invitation sends the whole field: a short name would
    // otherwise drag along the tail of a longer one shown earlier.
    partyName_.fill(0);
    // Counts bytes, not characters. A name of 30 bytes keeps its first 25; one of 6 bytes has
    // length 6 and leaves 19 zeros behind it.
    partyNameLength_ = uint8_t(std::min(name.size(), kPartyNameMax));
    std::memcpy(partyName_.data(), name.data(), partyNameLength_);
}

// The range check guards the index into pieces_. A data id of 0 marks an empty place, where a
// touch opens nothing.
void ShowRankerDetailPanel::touchPiece(int type) {
    if (type < 1 || type >= kPieces) return;
    const EquipmentProperty& piece = pieces_[size_t(type)];
    if (piece.dataId() != 0) ShowEquipmentInfo(piece);
}

// Invites the player last passed to updateDetail, and only from the lobby; elsewhere a short toast
// gives the reason and no event is posted.
void ShowRankerDetailPanel::inviteToParty() {
    World* world = World::GetInstance();
    if (!world || !world->IsInLobby()) {
        ShowToast(TextFor("ERROR_PARTY_SEND_INVITATION_IN_LOBBY"), 0, kMessageSeconds);
        return;
    }
    // action, name length, 25 name bytes zero-filled
    uint8_t body[2 + kPartyNameMax] = {uint8_t(kActionInviteToParty), partyNameLength_};
    // Copies the full field whatever the name's length, so the body is 27 bytes each time. The
    // name Hero gives 3, 4, its four letters and 21 zeros.
    std::memcpy(body + 2, partyName_.data(), kPartyNameMax);
    PostClientEvent(ClientEvent::UserActionMenuEvent, body, sizeof body);
}
