// The rows' ToWorld and ToController words against who hears them: every
// word reaches a listener (a model in the world's index; a panel or a scene
// the controller hands it to) or stands in the table of words heard by
// nobody, with the reason; and every id a model hears has a row that
// carries a message from the server.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/FanOutRoutes.h"
#include "Classes/Battle/PTBattle.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/GameScenes.h"
#include "framework/Network/MessageTable.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;
namespace G = GameMessage;

// Checks that server messages and the parts that react to them agree, in both directions. The
// fixture fills two message tables in SetUp and takes the listen index from the game's world. One
// test walks the rows and demands a listener or an entry in kHeardByNobody for their World and
// Controller words; two others walk the heard ids and demand a row with a handler. Further tests
// pin the exact listener order for chosen ids. The last builds small ListenIndex objects of its
// own, whose listeners write to a shared journal, so that order and selection can be read as text.
struct HeardByNobody {
    uint16_t id;
    Word word;
    const char* reason;
};

// Words no listener answers, each with what the game does instead.
const HeardByNobody kHeardByNobody[] = {
    {G::ChangeTimeSavingModeRes, Word::World, "the world changes nothing; no part reads the mode byte"},
    {G::ChangeTimeSavingModeRes, Word::Controller, "no scene or panel reads the mode byte"},
    {G::DonateMoneyRes, Word::World, "the world keeps nothing of it; the temple's DonationPanel acts"},
    {G::GetDonationRankingRes, Word::World, "the world keeps nothing of it; the temple panels and the lobby billboard act"},
    {G::GetGuildMemberDonationRankingRes, Word::World,
     "the world keeps nothing of it; the temple's donation panels act"},
    {G::GetMiniGameRankingListRes, Word::World,
     "the world keeps nothing of it; MinigameRankingTabMenuPanel's list acts"},
    {G::MissionCompleteImmediatelyRes, Word::World,
     "the world keeps nothing of it; the castle's kingdom quest view acts"},
    {G::RaidRewardNotify, Word::World, "no model keeps it; the raid display of the HUD acts"},
    {G::ReceiveRandomQuestRewardRes, Word::World, "the world keeps nothing of it; the next quest arrives as 544"},
    {G::ReceiveRandomQuestRewardRes, Word::Controller,
     "no scene list names it; the quest notification box waits for 544"},
    {G::RequestRandomQuestCompletionRes, Word::World, "no client code reads the value; the new state arrives as 544"},
    {G::RequestRandomQuestCompletionRes, Word::Controller,
     "no scene list names it; the quest notification box waits for 544"},
    {G::CancelWaitingRes, Word::Controller, "no scene or panel takes it"},
    {G::NoticeNotify, Word::Controller, "the notices' readers (the mailbox's notices tab) read the model when shown"},
    {G::FlowNoticeNotify, Word::Controller, "the scrolling notice reads the model when shown"},
    {G::EquipmentDeckNotify, Word::Controller, "the equipment model alone takes it; no panel is told"},
    {G::GuildInvitationListNotify, Word::Controller, "the guild model and its badge; no panel is told"},
    {G::StopPlayRes, Word::Controller, "no scene or panel takes it"},
    {G::FinishTutorialRes, Word::Controller, "no display or panel acts on it; the tutorial ended on the client"},
    {G::EquipmentUpdateSyncNotify, Word::Controller,
     "the equipment model takes it; the HUD's displays and boxes read the pieces when they refresh"},
    {G::ResumePlayRes, Word::Controller, "no scene or panel takes it"},
};

// Matches on id and word together, because the same id can stand in the table once for each word,
// as ChangeTimeSavingModeRes does. A null result means the word has no excuse and must reach a
// listener.
const HeardByNobody* ignored(uint16_t id, Word w) {
    for (const HeardByNobody& h : kHeardByNobody)
        if (h.id == id && h.word == w) return &h;
    return nullptr;
}

// Counts the Controller word as heard as soon as one scene type yields a panel or scene target. A
// message that only a single scene takes therefore passes, and false means that no scene type
// takes it.
bool controllerHandsOn(uint16_t id) {
    // The controller keeps this body itself, for the offline hunting result.
    if (id == G::OfflineHuntingResultNotify) return true;
    // Scene types are tried as the numbers 0 to kSceneTypeCount - 1, so a new scene type is
    // covered only if that count grows with it.
    for (int scene = 0; scene < kSceneTypeCount; ++scene) {
        FanOutTargets to = FanOutTargetsOf(id, SceneType(scene), true, true);
        if (to.panels || to.scene) return true;
    }
    return false;
}

// GoogleTest builds this fixture anew for each test, so the tables start empty and are filled
// once. They belong to the fixture, while the index belongs to the game's world; the tests compare
// the two.
struct Listeners : ::testing::Test {
    WorldTablesGame game;
    MessageTable gameRows{"GamePacketHandler", kGameAcceptFailId};
    MessageTable arenaRows{"ArenaPacketHandler", kArenaAcceptFailId};

    void SetUp() override {
        // The assertions are fatal: when one fails, GoogleTest does not run the test body, so no
        // test works on a missing world or on half-filled tables.
        ASSERT_TRUE(game.ready());
        ASSERT_TRUE(AddGameMessages(gameRows));
        ASSERT_TRUE(AddArenaMessages(arenaRows));
    }
    const ListenIndex& index() { return game.world()->Listeners(); }
    // Finds the rows by probing each table with every 16-bit id, game rows first and arena rows
    // after them. The counter is 32 bits wide because a 16-bit one would wrap from 65535 to 0 and
    // the loop would never end.
    std::vector<const MessageRow*> rows() {
        std::vector<const MessageRow*> all;
        for (const MessageTable* t : {&gameRows, &arenaRows})
            for (uint32_t id = 0; id < 65536; ++id)
                if (const MessageRow* r = t->Find(uint16_t(id))) all.push_back(r);
        return all;
    }
};

// A row can carry both words, and each is judged by itself: World against the index, Controller
// against the fan-out targets. The expectations are not fatal, so one run reports all the rows
// that disagree.
TEST_F(Listeners, EveryWordReachesAListenerOrSaysWhyNot) {
    int checked = 0;
    for (const MessageRow* r : rows()) {
        // Rows in any other direction are left out, since only messages from the server have to be
        // heard on the client.
        if (r->dir != MessageDir::ToClient) continue;
        if (r->HasWord(Word::World)) {
            ++checked;
            const bool heard = !index().ListenersOf(r->id).empty();
            const HeardByNobody* why = ignored(r->id, Word::World);
            // Together the two expectations demand exactly one of heard and excused. Neither fails
            // the first, which finds a forgotten listener; both fail the second, which finds an
            // excuse that outlived its reason once a model began to listen.
            EXPECT_TRUE(heard || why) << r->name << ": ToWorld reaches no model";
            EXPECT_FALSE(heard && why) << r->name << ": heard by a model, yet in the table of words heard by nobody";
        }
        if (r->HasWord(Word::Controller)) {
            ++checked;
            // The same either-or rule as for the World word, but the listener here may be a panel
            // or a scene of any scene type.
            const bool heard = controllerHandsOn(r->id);
            const HeardByNobody* why = ignored(r->id, Word::Controller);
            EXPECT_TRUE(heard || why) << r->name << ": ToController reaches no panel or scene";
            EXPECT_FALSE(heard && why) << r->name << ": reaches the view, yet in the table of words heard by nobody";
        }
    }
    // Without this the test would pass on tables in which no row carries either word, having
    // compared nothing.
    EXPECT_GT(checked, 0);
    // The reverse check keeps the exception table honest: an entry fails if its id has no row any
    // more, or if its row no longer says the word it excuses.
    for (const HeardByNobody& h : kHeardByNobody) {
        const MessageRow* r = gameRows.Find(h.id) ? gameRows.Find(h.id) : arenaRows.Find(h.id);
        // Fatal, because the next lines read through the pointer.
        ASSERT_NE(r, nullptr) << h.id;
        EXPECT_TRUE(r->HasWord(h.word)) << r->name << ": the table names a word its row does not say";
        EXPECT_GT(std::strlen(h.reason), 0u);
    }
}

TEST_F(Listeners, EveryHeardIdHasAServerRow) {
    const std::vector<uint16_t> ids = index().Ids();
    // An empty index would let the loop below pass without checking a single id.
    ASSERT_FALSE(ids.empty());
    for (uint16_t id : ids) {
        // Ids from 2000 to 9999 are looked up in the arena table and the rest in the game table:
        // 544 goes to the game rows, 2000 to the arena rows. An id of 10000 or more goes to the
        // game rows as well, so a model that listened to a client event with no row would fail
        // here.
        const MessageRow* r = id >= 2000 && id < 10000 ? arenaRows.Find(id) : gameRows.Find(id);
        ASSERT_NE(r, nullptr) << id << " is heard but has no row";
        EXPECT_EQ(r->dir, MessageDir::ToClient) << r->name;
        EXPECT_NE(r->rule, BodyRule::Unfilled) << r->name << " is heard but its row has no handler";
    }
}

// A panel, a display or a scene hears server messages that have rows, and client
// events (numbered from 10000) that have none.
TEST_F(Listeners, EveryIdAPanelOrSceneHearsIsARowOrAClientEvent) {
    // The panels' ids start the list and the scenes', the battle's and the HUD's are appended.
    // Duplicates stay in; an id heard in several places is merely checked again.
    std::vector<uint16_t> ids = PanelManager::GetInstance()->HeardIds();
    ASSERT_FALSE(ids.empty());
    // The generic parameter lets one lambda take whatever span type each Hearing() returns, as
    // long as it has a count and rows with an id.
    auto add = [&](auto span) {
        for (size_t i = 0; i < span.count; ++i) ids.push_back(span.rows[i].id);
    };
    add(TitleScene::Hearing());
    add(LobbyScene::Hearing());
    add(PrologueScene::Hearing());
    add(CharacterMakingScene::Hearing());
    add(WorldScene::Hearing());
    add(PTBattle::Hearing());
    for (uint16_t id : UiWorld::HeardIds()) ids.push_back(id);
    for (uint16_t id : ids) {
        // Client events must be skipped before the lookup, as they have no row. That also removes
        // the upper end of the range, so the table can be chosen by the lower bound of 2000 alone.
        if (id >= PacketBase::kClientEventType) continue;
        const MessageRow* r = id >= 2000 ? arenaRows.Find(id) : gameRows.Find(id);
        ASSERT_NE(r, nullptr) << id << " is heard but has no row";
        EXPECT_EQ(r->dir, MessageDir::ToClient) << r->name;
        EXPECT_NE(r->rule, BodyRule::Unfilled) << r->name << " is heard but its row has no handler";
    }
}

// Where the written order is not the order the listeners were added in.
TEST_F(Listeners, TheRegionsBattleIsSetUpBeforeThePotionsRefill) {
    // The names are copied into strings so that the comparison is by text; vectors of const char*
    // would compare addresses.
    std::vector<std::string> got;
    for (const char* n : index().ListenersOf(ArenaMessage::EnterRegionBattleNotify)) got.emplace_back(n);
    // Battle must come before PotionSlot. The world appears twice, with one part ahead of the
    // models and one behind them.
    EXPECT_EQ(got, (std::vector<std::string>{"World", "Battle", "PotionSlot", "World after the models"}));
    got.clear();
    for (const char* n : index().ListenersOf(ArenaMessage::EnterRaidBattleNotify)) got.emplace_back(n);
    EXPECT_EQ(got, (std::vector<std::string>{"World", "Raid", "Battle", "World after the models"}));
    got.clear();
    for (const char* n : index().ListenersOf(GameMessage::ChangeEquipmentRes)) got.emplace_back(n);
    EXPECT_EQ(got, (std::vector<std::string>{"User", "Battle"}));
}

// The player's feature models hear their own messages; the player keeps
// only its own part of an answer: after the model's, or before it where the
// model follows the player's deck byte.
TEST_F(Listeners, FeatureModelsHearTheirOwnMessages) {
    using Names = std::vector<std::string>;
    // Each case gives the full list in order, so an additional listener fails it just as a missing
    // or misplaced one does.
    const struct {
        uint16_t id;
        Names listeners;
    } cases[] = {
        // The login record's pieces in its order: the player's own values,
        // the models, the badges that read them, the player's last steps.
        {G::ConnectServerRes,
         {"World", "User", "PotionSlot", "FriendManager", "BossChallenge", "Guild", "Bingo", "ContentsNotification",
          "User after the models"}},
        {G::RandomQuestNotify, {"RandomQuest"}},
        {G::ItemListNotify, {"User", "ContentsNotification"}},
        {G::BattleParameterSyncNotify, {"User", "PotionSlot", "Battle"}},
        {G::EquipmentGuideListNotify, {"EquipmentGuideManager"}},
        {G::DrawRandomBingoRes, {"Bingo"}},
        {G::BattleRecordNotify, {"BattleRecord"}},
        {G::BossChallengeClearNotify, {"BossChallenge"}},
        {G::FinishTrainingNotify, {"Ranking"}},
        {G::RankingNotify, {"Ranking"}},
        {G::GetRankingListRes, {"Ranking", "User features"}},
        {G::RetrieveRandomStoreRes, {"RandomStore"}},
        {G::RefreshRandomStoreRes, {"RandomStore"}},
        {G::BuyRandomStoreItemRes, {"RandomStore"}},
        {G::RetrievePrivateStoreRes, {"PrivateStore"}},
        {G::RefreshPrivateStoreRes, {"PrivateStore"}},
        {G::BuyEquipmentRes, {"PrivateStore"}},
        {G::BuyAllEquipmentRes, {"PrivateStore"}},
        {G::GuildInfoNotify, {"Guild", "User features"}},
        {G::LeaveGuildRes, {"Guild", "User features", "Battle"}},
        {G::DisbandGuildRes, {"Guild", "User features"}},
        {G::ApplyGuildRes, {"Guild"}},
        {G::GuildAdmissionWaitingListNotify, {"Guild"}},
        {G::AcceptGuildAdmissionNotify, {"Guild"}},
        {G::RefuseGuildAdmissionRes, {"Guild"}},
        {G::GuildInvitationListNotify, {"Guild"}},
        {G::RefuseGuildInvitationRes, {"Guild"}},
        {G::GuildContributionNotify, {"Guild"}},
        {G::GetGuildOccupationInfoRes, {"GuildOccupationManager"}},
        {G::GetGuildOccupationInfoNotify, {"GuildOccupationManager"}},
        {G::GetGuildOccupationRankingRes, {"GuildOccupationManager"}},
        {G::BuyPotionRes, {"PotionSlot"}},
        {G::SellPotionRes, {"PotionSlot"}},
        {G::ClearPotionDeckRes, {"PotionSlot"}},
        {G::ChangePotionDeckRes, {"User features", "PotionSlot"}},
        {G::PotionDeckNotify, {"User features"}},
        {G::ActionSkillSlotNotify, {"ActionSkillSlot"}},
        {G::ChangeActionSkillDeckRes, {"User features", "ActionSkillSlot"}},
        {G::SkillListNotify, {"SkillUpgradeManager"}},
        {G::UpgradeSkillRes, {"User features"}},
        {G::StampListNotify, {"StampManager"}},
        {G::GuildAccountBookNotify, {"GuildAccountBook"}},
        {G::GuildMemberListNotify, {"User features", "Battle"}},
        {G::RequestFriendRes, {"FriendManager"}},
        {G::RequestFriendNotify, {"FriendManager"}},
        {G::ConfirmFriendRes, {"FriendManager"}},
        {G::ConfirmFriendNotify, {"FriendManager"}},
        {G::RefuseFriendRes, {"FriendManager"}},
        {G::DeleteFriendRes, {"FriendManager"}},
        {G::DeleteFriendNotify, {"FriendManager"}},
        {G::SendEnergyRes, {"FriendManager"}},
        {G::SendAllEnergyRes, {"FriendManager"}},
        {G::FriendEnergyChargingNotify, {"FriendManager"}},
        {G::PetListNotify, {"PetManager"}},
        {G::ItemAcquisitionNotify, {"PetManager"}},
        {G::MailNotify, {"MailBox"}},
        {G::ReceiveMailAttachmentRes, {"User", "MailBox"}},
        {G::CostumeListNotify, {"CostumeManager"}},
        {G::MissionListNotify, {"MissionManager"}},
        {G::UpdateMissionNotify, {"MissionManager"}},
    };
    for (const auto& c : cases) {
        Names got;
        for (const char* n : index().ListenersOf(c.id)) got.emplace_back(n);
        // The id is printed because the cases have no names of their own.
        EXPECT_EQ(got, c.listeners) << c.id;
    }
}

// The index on its own: listeners in the order they were added unless an
// order row says otherwise, the player's alone when asked, nothing for an id
// no row names.
struct Journal {
    std::string* out;
    char mark;
    // Appends the mark, the packet's type and a space, so listener a hearing id 7 leaves "a7 ".
    // Call order and repeated calls both become visible in the string.
    void hear(const PacketBase& p) { *out += mark + std::to_string(p.type()) + " "; }
};
// Global because the getters below are passed as template arguments and so cannot capture a test's
// local state. Both journals write into this one string.
std::string gJournal;
Journal gFirst{&gJournal, 'a'}, gSecond{&gJournal, 'b'};
Journal* first(World&, User*) { return &gFirst; }
Journal* second(World&, User*) { return &gSecond; }
// Stands for a listener whose object does not exist at the moment of dispatch.
Journal* absent(World&, User*) { return nullptr; }

TEST(ListenIndex, HandsEachIdToItsListenersInOrder) {
    using eng::test::logCount;
    // Id 9 stands twice on purpose, to show that both rows of one listener are called.
    const Hears<Journal> a[] = {{7, &Journal::hear}, {9, &Journal::hear}, {9, &Journal::hear}};
    const Hears<Journal> b[] = {{7, &Journal::hear}, {9, &Journal::hear}, {12, &Journal::hear}};
    const Hears<Journal> none[] = {{7, &Journal::hear}};
    ListenIndex index;
    index.Add<Journal, &first>("first", false, HearsOf(a));
    index.Add<Journal, &second>("second", true, HearsOf(b));
    index.Add<Journal, &absent>("absent", false, HearsOf(none));
    // The order row refers to listeners by the names given to Add, and is set before Build. It
    // reverses the order of adding for id 9 only; id 7 keeps a before b.
    index.Order(9, {"second", "first"});
    index.Build();
    World world;
    // Clears the journal before each dispatch, so the returned text holds the calls of that one
    // packet.
    auto feed = [&](uint16_t id, bool playerOnly) {
        gJournal.clear();
        PacketBase p(id, nullptr, 0);
        index.Dispatch(world, nullptr, p, playerOnly);
        return gJournal;
    };
    EXPECT_EQ(feed(7, false), "a7 b7 ");
    EXPECT_EQ(feed(9, false), "b9 a9 a9 ") << "the order row's, one listener's rows as written";
    // Only the listener added with true is called when the dispatch asks for the player's alone.
    EXPECT_EQ(feed(9, true), "b9 ");
    EXPECT_EQ(feed(12, false), "b12 ");
    // These ids lie below, between and above the registered ones, up to the largest 16-bit value.
    for (uint16_t id : {0, 8, 11, 13, 65535}) EXPECT_EQ(feed(id, false), "") << id;
    EXPECT_EQ(index.Ids(), (std::vector<uint16_t>{7, 9, 12}));
    // Three names, although feed(7) recorded two calls: the absent listener stays in the index and
    // is passed over only at dispatch, when its getter returns null.
    EXPECT_EQ(index.ListenersOf(7).size(), 3u);

    // An order row that leaves a listener out says so; that one keeps its place.
    ListenIndex partial;
    partial.Add<Journal, &first>("first", false, HearsOf(a));
    partial.Add<Journal, &second>("second", false, HearsOf(b));
    partial.Order(7, {"second"});
    // Counted after Order and before Build, so the difference of one shows that Build writes the
    // line, whatever the log held earlier.
    const size_t before = logCount("ERROR,listener left out of the order, id:7, listener:first", eng::test::Match::Part);
    partial.Build();
    EXPECT_EQ(logCount("ERROR,listener left out of the order, id:7, listener:first", eng::test::Match::Part),
              before + 1);
}

}  // namespace
