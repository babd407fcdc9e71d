// The badges that follow from the player's state: for each, a small state
// in which its condition holds and one in which it does not, built through
// the player's messages where they exist; one evaluation then sets the badge
// to 1 or clears a stale count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/UpgradeTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace badge_conditions {

using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
using fixtures::Bytes;
namespace rows = fixtures::world_rows;

// Copies the record's raw bytes, R::kSize of them. The length is passed explicitly, so zero bytes
// inside the record do not cut the string short.
template <class R>
std::string bytesOf(const R& r) {
    return std::string(reinterpret_cast<const char*>(r.data()), R::kSize);
}

// Wraps a running game and changes it through the messages the server would send, so the cases
// read as short lists of events. It holds only a reference, so the game must outlive it. The
// methods are const because they alter the game, not this struct.
struct State {
    WorldTablesGame& g;
    // Hands the packet straight to the world, so the message has been processed when the call
    // returns and the next step of a case can build on it.
    void send(uint16_t id, const std::string& body) const {
        PacketBase p(id, body.data(), body.size());
        g.world()->ProcessPacket(&p);
    }
    // Reports one quota record with the uses left. Calling it with 6 and with 0 for the same type
    // and sub-type gives the two sides of the free reincarnation case.
    void quota(int8_t type, int8_t sub, int16_t remaining) const {
        send(GameMessage::ContentQuotaNotify, Bytes().i8(1).i16(1).raw(bytesOf(WorldPlayer::Quota(type, sub, remaining))).str());
    }
    // The item has the same first argument, 1, on each call, so a case that needs two different
    // items cannot get them by calling this twice.
    void items(int8_t type, int16_t dataId) const {
        send(GameMessage::ItemListNotify,
             Bytes().i16(1).i8(0).raw(bytesOf(WorldPlayer::Item(1, type, dataId, 1))).i32(0).str());
    }
    // The data row is the same helmet each time and only the id differs, so two calls give two
    // pieces of one kind.
    void equipment(int64_t id) const {
        send(GameMessage::EquipmentListNotify,
             Bytes().i16(1).raw(bytesOf(WorldPlayer::Piece(id, EQUIPMENT_TYPE_HELMET, rows::kHelmet))).str());
    }
    // A mail of 450 bytes with its id and attachment kind.
    void mail(int64_t id, int8_t attachment) const {
        // The id takes the first 8 bytes and the zeros fill the remaining 442, which makes 450 in
        // all.
        std::string m = Bytes().i64(id).zeros(450 - 8).str();
        // The attachment kind is written at offset 401, counted from 0, after the body has its
        // full length. The offset must stay below 450.
        m[401] = char(attachment);
        send(GameMessage::MailNotify, Bytes().i16(1).raw(m).str());
    }
    // The argument is the content level, the first field of the message. The level shown to the
    // player follows it and is fixed at 1 here.
    void level(int32_t userLevel) const {
        send(GameMessage::LevelUpNotify, Bytes().i32(userLevel).i16(1).zeros(30).str());
    }
    // Stores an absolute end time, the server's present time plus fromNow, directly in the stored
    // data and not by a message. A value of 0 or less means the wait is over, and a positive one
    // means it still runs. The cases use -1, 0 and -100 for a ready ad and 60 or 1 for one that is
    // not.
    void adCooldown(int8_t kind, int64_t fromNow) const {
        const int64_t now = GameManager::GetInstance()->GetNetworkConnector()->GetServerTime();
        GameManager::GetInstance()->GetStoredData()->SaveRewardAdCooltime(kind, int32_t(now + fromNow));
    }
    // Reports how many refreshes were used. The badge is up at 1 and down at 2, so the two halves
    // of its case lie on either side of the limit.
    void privateStoreRefreshes(int16_t used) const {
        send(GameMessage::RetrievePrivateStoreRes, Bytes().i16(used).zeros(16).str());
    }
    void schedule(int16_t id) const { send(GameMessage::EnhancementBonusNotify, Bytes().i16(id).i32(0).str()); }
};

// One badge with the two states to try. The name becomes part of the test's name, so it must be
// unique and made of letters and digits only.
struct Case {
    const char* name;
    NotificationType badge;
    // May be null for a badge that no state here raises; the test then skips this half.
    std::function<void(const State&)> holds;
    // Called without a check, so it must be set even when there is nothing to prepare, as the
    // empty lambdas do.
    std::function<void(const State&)> fails;
};

// The mini-game schedule of the fixture tables: schedule 62 offers the dice
// game first.
constexpr int16_t kDiceSchedule = 62;

// The list is built on the first call and kept, so it is ready whether the parameter range, the
// test names or a test body asks first. The tests refer to cases by index, so its order must not
// change during a run.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"FreeReincarnation", NOTIFICATION_FREE_REINCARNATION,
         [](const State& s) { s.quota(CONTENT_QUOTA_REINCARNATION, 2, 6); },
         // Without the quota nothing is known of the next free one.
         [](const State&) {}},
        {"FreeReincarnationUsedUp", NOTIFICATION_FREE_REINCARNATION,
         [](const State& s) { s.quota(CONTENT_QUOTA_REINCARNATION, 2, 6); },
         [](const State& s) { s.quota(CONTENT_QUOTA_REINCARNATION, 2, 0); }},
        {"NewEquipment", NOTIFICATION_NEW_EQUIPMENT,
         [](const State& s) {
             // Two pieces raise the badge, while the single piece of the failing half does not.
             s.equipment(1);
             s.equipment(2);
         },
         [](const State& s) { s.equipment(1); }},
        {"OrdinaryMail", NOTIFICATION_GIFT_MAIL,
         [](const State& s) {
             // The energy mail comes first, so the evaluation has to look past it to find the gold
             // one. One mail of another kind is enough.
             s.mail(1, REWARD_ATTACHMENT_ENERGY);
             s.mail(2, REWARD_ATTACHMENT_GOLD);
         },
         [](const State& s) {
             // Two mails but both with energy: the number of mails does not raise this badge,
             // their kind does. Energy mails belong to the next case.
             s.mail(1, REWARD_ATTACHMENT_ENERGY);
             s.mail(2, REWARD_ATTACHMENT_ENERGY);
         }},
        {"DimensionStoneMail", NOTIFICATION_DIMENSION_STONE_MAIL,
         [](const State& s) { s.mail(1, REWARD_ATTACHMENT_ENERGY); },
         [](const State& s) { s.mail(1, REWARD_ATTACHMENT_GOLD); }},
        {"Voucher", NOTIFICATION_VOUCHER, [](const State& s) { s.items(ITEM_TYPE_CONSUMABLE, 4020); },
         [](const State& s) { s.items(ITEM_TYPE_CONSUMABLE, 4030); }},
        // A mission without its row is never claimable.
        {"MissionWithoutItsRow", NOTIFICATION_MISSION, nullptr,
         [](const State& s) {
             s.send(GameMessage::MissionListNotify, Bytes().i16(1).i16(9999).i8(1).i32(1).i8(1).i8(0).zeros(4).str());
         }},
        // Levels 10 then 20 reach a new potion; 20 then 20 do not; a first
        // evaluation only records the level.
        {"NewPotionLevel", NOTIFICATION_NEW_POTION,
         [](const State& s) {
             // The first message sets the starting level and the second raises it. Both are
             // needed, since the badge depends on the step between them.
             s.level(10);
             s.level(20);
         },
         [](const State& s) {
             // Going from 20 to 21 is a rise in level too, but no new potion lies within it.
             s.level(20);
             s.level(21);
         }},
        {"NewPotionLevelFromNothing", NOTIFICATION_NEW_POTION,
         [](const State& s) {
             s.level(12);
             s.level(31);
         },
         [](const State& s) {
             // Reaching 20 is not enough in itself: from 10 it raises the badge above, from 5 it
             // does not.
             s.level(5);
             s.level(20);
         }},
        {"FriendRequest", NOTIFICATION_FRIEND_REQUEST,
         [](const State& s) { s.send(GameMessage::RequestFriendNotify, Bytes().i64(77).zeros(33).str()); },
         [](const State& s) {
             s.send(GameMessage::RequestFriendNotify, Bytes().i64(77).zeros(33).str());
             // The refusal names the same id, 77, as the request, and so takes away the one that
             // was waiting.
             s.send(GameMessage::RefuseFriendRes, Bytes().i64(77).str());
         }},
        {"GoldAd", NOTIFICATION_GOLD_ADS, [](const State& s) { s.adCooldown(REWARD_AD_GOLD, -1); },
         [](const State& s) { s.adCooldown(REWARD_AD_GOLD, 60); }},
        {"DiamondAd", NOTIFICATION_DIAMOND_ADS, [](const State& s) { s.adCooldown(REWARD_AD_DIAMOND, 0); },
         [](const State& s) { s.adCooldown(REWARD_AD_DIAMOND, 60); }},
        {"RandomBoxAd", NOTIFICATION_EQUIPMENT_RANDOMBOX_ADS,
         [](const State& s) { s.adCooldown(REWARD_AD_EQUIPMENT_RANDOMBOX, -100); },
         [](const State& s) { s.adCooldown(REWARD_AD_EQUIPMENT_RANDOMBOX, 1); }},
        {"FreePrivateStoreRefresh", NOTIFICATION_PRIVATE_STORE, [](const State& s) { s.privateStoreRefreshes(1); },
         [](const State& s) { s.privateStoreRefreshes(2); }},
        {"GuildInvitation", NOTIFICATION_GUILD_INVITATION,
         [](const State& s) {
             s.send(GameMessage::GuildInvitationListNotify, Bytes().i16(1).zeros(8).i64(5).zeros(45).str());
         },
         [](const State& s) { s.send(GameMessage::GuildInvitationListNotify, Bytes().i16(0).str()); }},
        {"GuildApplicant", NOTIFICATION_GUILD_ADMISSION,
         [](const State& s) {
             s.send(GameMessage::GuildAdmissionWaitingListNotify, Bytes().i16(1).i64(6).zeros(43).str());
         },
         [](const State& s) { s.send(GameMessage::GuildAdmissionWaitingListNotify, Bytes().i16(0).str()); }},
        {"FriendEnergy", NOTIFICATION_FRIEND_ENERGY,
         [](const State& s) { s.send(GameMessage::FriendEnergyChargingNotify, std::string()); },
         [](const State& s) {
             // The energy is first made available and then sent, so this half tests that sending
             // takes the badge down, not merely that it was never up.
             s.send(GameMessage::FriendEnergyChargingNotify, std::string());
             s.send(GameMessage::SendAllEnergyRes, std::string());
         }},
        {"MiniGame", NOTIFICATION_MINI_GAME,
         [](const State& s) {
             s.quota(CONTENT_QUOTA_MINI_GAME, MINIGAME_DICE_GAME, 1);
             s.schedule(kDiceSchedule);
         },
         [](const State& s) {
             // The schedule is the right one, so only the used-up quota can keep the badge down.
             s.quota(CONTENT_QUOTA_MINI_GAME, MINIGAME_DICE_GAME, 0);
             s.schedule(kDiceSchedule);
         }},
        {"MiniGameWithoutItsSchedule", NOTIFICATION_MINI_GAME,
         [](const State& s) {
             s.quota(CONTENT_QUOTA_MINI_GAME, MINIGAME_DICE_GAME, 1);
             s.schedule(kDiceSchedule);
         },
         [](const State& s) {
             // The quota is left as in the holding half and only the schedule differs, which shows
             // that a remaining use alone is not enough.
             s.quota(CONTENT_QUOTA_MINI_GAME, MINIGAME_DICE_GAME, 1);
             s.schedule(5);
         }},
        {"MiniGameOffToday", NOTIFICATION_MINI_GAME,
         [](const State& s) {
             s.quota(CONTENT_QUOTA_MINI_GAME, MINIGAME_DICE_GAME, 1);
             s.schedule(kDiceSchedule);
         },
         [](const State& s) { s.quota(CONTENT_QUOTA_MINI_GAME, MINIGAME_DICE_GAME, 1); }},
        {"DungeonPass", NOTIFICATION_DUNGEON_PASS, [](const State& s) { s.items(ITEM_TYPE_DUNGEON_PASS, 1); },
         [](const State& s) { s.items(ITEM_TYPE_CONSUMABLE, 1); }},
        // A badge without a condition is cleared by evaluating it.
        {"ShowAds", NOTIFICATION_SHOW_ADS, nullptr, [](const State&) {}},
    };
    return all;
}

// The parameter is an index into the list, which gtest can print as a number, unlike a struct of
// functions.
struct BadgeConditions : ::testing::TestWithParam<size_t> {};

TEST_P(BadgeConditions, HoldAndFail) {
    const Case& c = cases()[GetParam()];
    if (c.holds) {
        SCOPED_TRACE("holds");
        // Each half has a game of its own, so nothing sent for one state is left over in the
        // other.
        WorldTablesGame game;
        ASSERT_TRUE(game.ready());
        State s{game};
        c.holds(s);
        // The messages may have raised the badge already. Clearing it after the setup makes sure
        // that the 1 comes from the evaluation below.
        game.world()->ClearNotification(c.badge);
        ContentsNotification::GetInstance()->UpdateNotification(c.badge);
        EXPECT_EQ(game.world()->GetNotificationCount(c.badge), 1);
    }
    {
        SCOPED_TRACE("fails");
        WorldTablesGame game;
        ASSERT_TRUE(game.ready());
        State s{game};
        c.fails(s);
        // Three counts tell clearing apart from taking one away, which would leave 2. A condition
        // that held would keep all 3.
        for (int i = 0; i < 3; ++i) game.world()->AddNotification(c.badge);
        ContentsNotification::GetInstance()->UpdateNotification(c.badge);
        EXPECT_EQ(game.world()->GetNotificationCount(c.badge), 0);
    }
}

// The range excludes its end, so the indices run from 0 to the last case and a new entry in the
// list is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Player, BadgeConditions, ::testing::Range(size_t(0), cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(cases()[i.param].name); });

}  // namespace badge_conditions
