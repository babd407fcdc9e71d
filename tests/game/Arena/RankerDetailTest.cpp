// The player detail popup on the logged-in player in the world scene: what
// each of the four answers shows, the rank line, the pieces it shows and
// opens, and where its buttons lead.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ShowRankerDetailPanel.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Dialogs/PartyInvitationPanels.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/PanelFind.h"

namespace ranker_detail_test {

using Detail = eng::test::PanelTest<ShowRankerDetailPanel>;

// Expected texts are looked up by alias, so the checks follow the loaded text table instead of
// repeating its wording. It needs the texts loaded, hence the calls come after the panel test has
// started.
std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The detail record as the servers write it: level at 2, rank at 9, costume,
// weapon and shield looks at 17, 19 and 21, the name's 25 bytes at 29, nine
// pieces of 36 bytes at 138, the look at 462; 482 bytes.
struct DetailRecord {
    // The defaults make an empty initializer a complete record: a level 31 player named Kestrel
    // without equipment.
    int32_t level = 31;
    // Counted from 0, so 5 is shown as place 6.
    int32_t rank = 5;
    std::string name = "Kestrel";
    // The type is used as an index, so it has to be 0 to 8, and of two pieces with the same type
    // the later one wins.
    std::vector<EquipmentProperty> pieces;  // put at their equipment type
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> b(UserDetailInfo::kSize, 0);
        std::memcpy(&b[2], &level, 4);
        // Widened before the copy because the field has eight bytes. A rank of -1 must fill all
        // eight with ff; four bytes alone would read back as 4294967295.
        const int64_t r = rank;
        std::memcpy(&b[9], &r, 8);
        // A longer name is cut at 25 bytes so that it cannot spill into the fields behind it. A
        // shorter one is ended by the zeros the record was filled with.
        std::memcpy(&b[29], name.data(), std::min<size_t>(name.size(), 25));
        for (const EquipmentProperty& p : pieces)
            std::memcpy(&b[138 + 36 * size_t(p.equipmentType())], p.data(), EquipmentProperty::kSize);
        return b;
    }
};

// The answer of a type: the ranker answer leads with type and sub-key, the
// friend and guild member answers with a user id, the online user's is the
// record alone. Handed to the panel manager as the handlers hand it on.
void deliver(uint16_t type, const DetailRecord& r, int64_t userNo = 0) {
    // The lead bytes have to go in before the record, since the record is appended at the end. For
    // the online user's answer neither branch below applies and the record starts at byte 0.
    std::vector<uint8_t> body;
    // One byte of type and two of sub-key, so the record starts at byte 3.
    if (type == GameMessage::GetRankerDetailRes) body = {1, 0, 0};
    if (type == GameMessage::GetFriendDetailRes || type == GameMessage::GetGuildMemberDetailRes) {
        // Makes room for the eight id bytes before they are copied in. For the other types userNo
        // is ignored.
        body.resize(8);
        std::memcpy(body.data(), &userNo, 8);
    }
    const std::vector<uint8_t> rec = r.bytes();
    body.insert(body.end(), rec.begin(), rec.end());
    PacketBase p(type, body.data(), body.size());
    PanelManager::GetInstance()->ProcessPacket(&p);
}

std::string labelText(Detail& t, const char* name) {
    auto* l = dynamic_cast<eng::Label*>(eng::test::FindNode(t.panel(), name));
    return l ? l->text() : "<none>";
}

// The x of a shown button as a fraction of the window's width; -1 when hidden.
float buttonAt(Detail& t, const char* name) {
    // A node that is not found or has no parent counts as hidden, which also keeps the division
    // below from using a null parent.
    eng::Node* b = t.node(name);
    if (!b || !b->parent()) return -1;
    return b->position().x / b->parent()->contentSize().width;
}

// All cases run on one popup, so each answer must also undo what the previous one left: the friend
// answer has to remove confirm, and the guild member answer has to remove delete_friend and move
// party from 0.7 to 0.5.
TEST(RankerDetail, EachAnswerShowsItsTitleAndButtons) {
    struct Case {
        uint16_t type;
        const char* title;
        float confirm, deleteFriend, party;  // place on the row, -1 hidden
    } cases[] = {
        {GameMessage::GetRankerDetailRes, "RANKER_DETAIL_INFO", 0.5f, -1, -1},
        {GameMessage::GetFriendDetailRes, "POPUP_FRIEND_BASE_TITLE", -1, 0.3f, 0.7f},
        {GameMessage::GetGuildMemberDetailRes, "POPUP_GUILD_MEMBER_DETAIL_TITLE", -1, -1, 0.5f},
        {ArenaMessage::GetOnlineUserDetailRes, "TEXT_CHARACTER_INFO", -1, -1, 0.5f},
        {GameMessage::GetRankerDetailRes, "RANKER_DETAIL_INFO", 0.5f, -1, -1},  // an open popup refilled
    };
    // The opener already delivers a ranker answer, so even the first case refills an open popup.
    Detail t(PanelType::ShowRankerDetailPanel, [](PanelManager&) { deliver(GameMessage::GetRankerDetailRes, {}); });
    ASSERT_TRUE(t.ready()) << t.error();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The id is passed in every case, but deliver writes it only for the friend and guild
        // member answers.
        deliver(c.type, {}, 0x1122334455LL);
        t.frame();
        ASSERT_NE(t.panel(), nullptr);
        EXPECT_EQ(labelText(t, "title"), text(c.title));
        EXPECT_NEAR(buttonAt(t, "confirm"), c.confirm, 1e-3);
        EXPECT_NEAR(buttonAt(t, "delete_friend"), c.deleteFriend, 1e-3);
        EXPECT_NEAR(buttonAt(t, "party"), c.party, 1e-3);
        EXPECT_NE(t.node("exit"), nullptr);
    }
}

TEST(RankerDetail, TheRankLineCountsFromTheNextPlaceAndRanksBelowOneShowNone) {
    // The texts are those of the started game, so the cases come after it.
    Detail t(PanelType::ShowRankerDetailPanel, [](PanelManager&) { deliver(GameMessage::GetGuildMemberDetailRes, {}); });
    ASSERT_TRUE(t.ready()) << t.error();
    // The limits lie at 0 and below. Rank 0 empties the line and puts the level at 0.6 of the
    // height in place of 0.436, while -1 also takes the party button away.
    struct Case {
        int32_t rank;
        std::string shown;
        float levelAt;
        bool party;
    } cases[] = {
        {5, TextFormat::Format(text("RANKING_RANK"), 6), 0.436f, true},
        {1, TextFormat::Format(text("RANKING_RANK"), 2), 0.436f, true},
        {0, "", 0.6f, true},
        {-1, "", 0.6f, false},
    };
    // The same popup goes through the cases in order, so the line filled for rank 1 must be
    // emptied again for rank 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        DetailRecord r;
        r.rank = c.rank;
        r.level = 47;
        deliver(GameMessage::GetGuildMemberDetailRes, r);
        t.frame();
        EXPECT_EQ(labelText(t, "rank"), c.shown);
        eng::Node* level = eng::test::FindNode(t.panel(), "level");
        ASSERT_NE(level, nullptr);
        EXPECT_NEAR(level->position().y / level->parent()->contentSize().height, c.levelAt, 1e-3);
        // The level is 47 here and not the record's default 31, so the text must come from this
        // answer.
        EXPECT_EQ(labelText(t, "level"), TextFormat::Format("%s %d", text("USER_HERO_LEVEL"), 47));
        EXPECT_EQ(labelText(t, "name"), "Kestrel");
        EXPECT_EQ(t.node("party") != nullptr, c.party);
    }
}

TEST(RankerDetail, PiecesReachTheirIconsAndOpenTheirInformationButRecordZeroNever) {
    const EquipmentProperty sword = eng::test::WorldPlayer::Piece(0x51, 1, 101, 3, true);
    // Type 0 puts this piece at entry 0, bytes 138 to 173 of the record. The sword follows at
    // entry 1, from byte 174.
    EquipmentProperty strayZero = eng::test::WorldPlayer::Piece(0x52, 0, 101, 7);
    DetailRecord r;
    r.pieces = {sword, strayZero};
    // The opener captures the record by reference, so the record is declared and filled before the
    // panel test.
    Detail t(PanelType::ShowRankerDetailPanel, [&](PanelManager&) { deliver(GameMessage::GetRankerDetailRes, r); });
    ASSERT_TRUE(t.ready()) << t.error();
    ShowRankerDetailPanel* d = t.panel();
    EXPECT_EQ(d->Piece(1), sword);
    EXPECT_EQ(d->Icon(1).Shown(), sword);
    // The answer did carry a piece at entry 0, so an empty piece here shows that the popup skips
    // the entry rather than that nothing was sent.
    EXPECT_EQ(d->Piece(0), EquipmentProperty{}) << "entry 0 is not read";
    EXPECT_EQ(d->Icon(0).Shown(), EquipmentProperty{});
    ASSERT_NE(d->Figure(), nullptr);
    ASSERT_NE(d->Figure()->node(), nullptr);
    EXPECT_TRUE(d->Figure()->node()->parent() != nullptr);

    // The empty slot is tapped first, while no information panel exists. After the tap on piece1
    // the null check would say nothing about this slot.
    ASSERT_TRUE(t.tap("piece2"));  // an empty helmet slot
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ShowEquipmentPanel), nullptr);
    ASSERT_TRUE(t.tap("piece1"));
    auto* info = dynamic_cast<ShowEquipmentPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ShowEquipmentPanel));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Shown().dataId(), sword.dataId());
    EXPECT_EQ(info->Shown().enhancement(), sword.enhancement());
    EXPECT_EQ(info->Shown().instanceId(), -1) << "shown as none of the player's own";
}

TEST(RankerDetail, DeleteFriendAsksAboutTheFriendOfTheLastFriendAnswer) {
    // The id takes more than 32 bits. If it were narrowed on its way to the dialog, 0x0C0D0E0F
    // would arrive and the checks below would fail.
    Detail t(PanelType::ShowRankerDetailPanel,
             [](PanelManager&) { deliver(GameMessage::GetFriendDetailRes, {}, 0x0A0B0C0D0E0FLL); });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->FriendUserNo(), 0x0A0B0C0D0E0FLL);
    ASSERT_TRUE(t.tap("delete_friend"));
    auto* check = dynamic_cast<SmallDialog*>(PanelManager::GetInstance()->GetPanel(PanelType::DeleteFriendCheckPanel));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Value(), 0x0A0B0C0D0E0FLL);
    // The whole list is compared, so a second sound would fail as well.
    EXPECT_EQ(t.sounds(), std::vector<std::string>({Detail::sound("SOUND_EFFECT_POPUP")}));
}

TEST(RankerDetail, PartyInvitationInTheLobbyOpensTheInvitationForTheShownNameAndElsewhereOnlyTells) {
    DetailRecord r;
    r.name = "Wren";
    Detail t(PanelType::ShowRankerDetailPanel, [&](PanelManager&) { deliver(ArenaMessage::GetOnlineUserDetailRes, r); });
    ASSERT_TRUE(t.ready()) << t.error();
    // The party button acts on where the player is, so the starting place is checked before the
    // tap relies on it.
    ASSERT_TRUE(World::GetInstance()->IsInLobby());
    ASSERT_TRUE(t.tap("party"));
    t.frame();
    auto* invite = dynamic_cast<InvitePartyMemberPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::InvitePartyMemberPanel));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->InviteeName(), "Wren");
    EXPECT_NE(t.panel(), nullptr) << "the popup stays open";
    // Removes the invitation of the first tap. Otherwise the null check after the second tap would
    // find the old panel.
    PanelManager::GetInstance()->HidePanel(PanelType::InvitePartyMemberPanel);

    // The region is changed on the World singleton while the popup stays open, so the second tap
    // must look at the place anew.
    World::GetInstance()->SetRegionId(3);  // a hunting field
    ASSERT_FALSE(World::GetInstance()->IsInLobby());
    ASSERT_TRUE(t.tap("party"));
    t.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::InvitePartyMemberPanel), nullptr);
    EXPECT_NE(t.panel(), nullptr);
    // The World is shared through its singleton, so the region goes back to the lobby's for
    // whatever runs next.
    World::GetInstance()->SetRegionId(0);
}

TEST(RankerDetail, ACostumePreviewShowsOnlyConfirmAndExitAndClosingBuildsAFreshPopup) {
    // Opened by a direct call instead of an answer, with nine empty pieces and the rank -1.
    Detail t(PanelType::ShowRankerDetailPanel, [](PanelManager&) {
        EquipmentProperty none[ShowRankerDetailPanel::kPieces] = {};
        ShowRankerDetail("POPUP_COSTUME_PREVIEW", none, AppearanceProperty{}, 0, 0, 0, -1, 31,
                         "AVeryLongNameThatRunsPastTheField");
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(labelText(t, "title"), text("POPUP_COSTUME_PREVIEW"));
    EXPECT_NE(t.node("confirm"), nullptr);
    EXPECT_NE(t.node("exit"), nullptr);
    EXPECT_EQ(t.node("delete_friend"), nullptr);
    EXPECT_EQ(t.node("party"), nullptr);
    // The 33 characters are held to the 25 of the record's name field, which leaves
    // "AVeryLongNameThatRunsPast".
    EXPECT_EQ(t.panel()->PartyName(), std::string("AVeryLongNameThatRunsPastTheField").substr(0, 25));
    ASSERT_TRUE(t.tap("confirm"));
    // The popup is gone and not just hidden, so a pointer taken before the tap would dangle. The
    // test asks t.panel() again each time.
    EXPECT_EQ(t.panel(), nullptr) << "confirm closes and frees it";
    // A guild member answer is used because it shows the party button, which the preview had left
    // out.
    deliver(GameMessage::GetGuildMemberDetailRes, {});
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_NE(t.node("party"), nullptr) << "a new popup has its buttons again";
}

TEST(RankerDetail, AnOnlineUserAnswerReportsLookingAtAnotherCharacterOnce) {
    Detail t(PanelType::ShowRankerDetailPanel, [](PanelManager&) { deliver(GameMessage::GetRankerDetailRes, {}); });
    ASSERT_TRUE(t.ready()) << t.error();
    // A table with the single quest 9013, whose type is about looking at another character's
    // information, replaces the quest data of the started game.
    fixtures::XmlTable table;
    table.record({{"data_id", "9013"}, {"quest_type", "RANDOM_QUEST_CHECK_OTHER_CHARACTER_INFO"},
                  {"npc_type", "NPC_SARA"}, {"repeat_count", "1"}, {"cond_1", "0"}, {"reward_type", "REWARD_GOLD"},
                  {"reward_value", "100"}, {"name_alias", "QUEST_9013"}});
    table.field("client_completion", "y");
    tinyxml2::XMLDocument doc;
    const std::string xml = table.text();
    doc.Parse(xml.c_str(), xml.size());
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    // Emptied first, so that the row below is the whole table.
    tables->ClearData(COMMON_DATA_TYPE_RANDOM_QUEST);
    tables->LoadRows<COMMON_DATA_TYPE_RANDOM_QUEST>(doc, false);
    PacketBuilder notify(GameMessage::RandomQuestNotify);
    // The same id as the table row, with zeros for the rest. The row is loaded before the quest
    // that refers to it.
    notify.i16(9013).i64(0).i8(0).i32(0);
    RandomQuestProperty quest;
    quest.Load(notify.packet());
    ASSERT_TRUE(t.world().user()->GetRandomQuest()->Load(quest));
    t.mark();
    // The ranker answer comes first as the counter-check: it shows the same popup, yet must send
    // no completion request.
    deliver(GameMessage::GetRankerDetailRes, {});
    t.frame(2);
    EXPECT_TRUE(t.requests().empty()) << "a ranker's detail is no other character in the lobby";
    deliver(ArenaMessage::GetOnlineUserDetailRes, {});
    t.frame(2);
    char req[16];
    // The id goes out with its low byte first: 9013 is 0x2335, so the text ends in 3523.
    std::snprintf(req, sizeof req, "%u %02x%02x", unsigned(GameMessage::RequestRandomQuestCompletionReq), 9013 & 0xff,
                  9013 >> 8);
    // Two frames have run and the whole list is compared, so a report repeated on the second frame
    // would fail.
    EXPECT_EQ(t.requests(), std::vector<std::string>({req}));
}

}  // namespace ranker_detail_test
