// The player's server messages that fill its feature models: the skill
// decks and upgrades, the stamps, the stores, the battle records, the
// rankings and the raid models. Each row reads its body in place; the world
// has routed the message here and the connection has checked its length.
#include <algorithm>
#include <iterator>

#include "Classes/Arena/BattleRecord.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Shops/RandomStore.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The daily to-do items of the two stores.
constexpr int kFeatureTodayWorkPrivateStore = 0;
constexpr int kFeatureTodayWorkRandomStore = 7;
// The random store answers: a leading byte the store does not read, then
// the record.
constexpr size_t kFeatureRandomStoreAt = 1;

}  // namespace

namespace {

// FinishTrainingNotify: the result byte and the signed point change.
constexpr size_t kFeatureDuelWonAt = 1;
constexpr size_t kFeatureDuelPointsAt = 26;
// GetRankingListRes: type, sub-key and 50 rows of 49 bytes, then the
// player's own standing, rank, an unread value and the kept value.
constexpr size_t kFeatureRankingListOwnAt = 3 + 50 * 49;
constexpr size_t kFeatureRankingListValueAt = kFeatureRankingListOwnAt + RankingProperty::kSize + 8 + 4;
// BossChallengeClearNotify: the stage, then the cleared flag.
constexpr size_t kFeatureBossClearedAt = 2;

}  // namespace

struct UserFeatureRows {
    using Row = void (*)(User& u, const PacketBase& p);

    static void finishDuel(User& u, const PacketBase& p) {
        if (!p.has(kFeatureDuelPointsAt, 2)) return;
        u.ranking->UpdateDuelInfo(p.i16(kFeatureDuelPointsAt), p.i8(kFeatureDuelWonAt) != 0);
    }

    static void rankingList(User& u, const PacketBase& p) {
        RankingProperty own;
        if (!p.has(kFeatureRankingListValueAt, 8) || !own.Load(p, kFeatureRankingListOwnAt)) return;
        u.ranking->Load(own);
        u.rankingListValue = p.i64(kFeatureRankingListValueAt);
    }

    static void rankingNotify(User& u, const PacketBase& p) {
        RankingProperty own;
        if (own.Load(p)) u.ranking->Load(own);
    }

    static void bossChallengeClear(User& u, const PacketBase& p) {
        if (!p.has(0, kFeatureBossClearedAt + 1) || p.i8(kFeatureBossClearedAt) == 0) return;
        u.bossChallenge->Add(BossChallengeProperty(p.i16(0)));
    }

    static void skillList(User& u, const PacketBase& p) {
        PacketList list = p.list(0, SkillProperty::kSize);
        for (int i = 0; i < list.count(); ++i) {
            SkillProperty skill;
            if (skill.Load(list.entry(i)) && skill.skillId() > 0) u.skillUpgradeManager->Update(skill);
        }
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_SKILL_UPGRADE);
    }

    static void upgradeSkill(User& u, const PacketBase& p) {
        if (!p.has(2, 4)) return;
        u.record.setSkillPoint(p.i32(2));
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_SKILL_UPGRADE);
    }

    static void actionSkillSlots(User& u, const PacketBase& p) {
        ActionSkillSlotProperty decks;
        if (!p.has(ActionSkillSlotProperty::kSize, 1) || !decks.Load(p)) return;
        u.actionSkillSlot->Load(p.i8(ActionSkillSlotProperty::kSize), decks);
    }

    // The record's deck byte and the model's deck stay together: a deck
    // outside 0..4 changes neither.
    static void changeActionSkillDeck(User& u, const PacketBase& p) {
        if (!p.has(0, 1)) return;
        const int8_t deck = p.i8(0);
        if (!ActionSkillSlotProperty::IsDeck(deck)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid action skill deck, deckIndex:%d", LOG_SRC, int(deck));
            return;
        }
        u.record.setActionSkillDeck(deck);
        u.actionSkillSlot->ChangeDeck(deck);
    }

    // The list of the login arrives before the lobby and marks nothing new;
    // every list from the lobby on marks the kinds it lists.
    static void stampList(User& u, const PacketBase& p) {
        if (World::Exists() && World::GetInstance()->IsInLobby()) u.stampListReceived = true;
        PacketList list = p.list(0, StampProperty::kSize);
        for (int i = 0; i < list.count(); ++i) {
            StampProperty stamp;
            if (stamp.Load(list.entry(i)) && stamp.dataId() > 0) u.stampManager->Update(stamp, !u.stampListReceived);
        }
    }

    // Buy and sell answers: the slot of the deck in use and its new content.
    static void potionSlotChanged(User& u, const PacketBase& p) {
        PotionSlotInfo info;
        if (!p.has(0, 1) || !info.Load(p, 1)) return;
        u.potionSlot->UpdatePotionSlot(p.i8(0), info);
    }

    // The record's deck byte and the model's deck stay together: a deck
    // outside 0..4 changes neither.
    static void changePotionDeck(User& u, const PacketBase& p) {
        if (!p.has(0, 1)) return;
        const int8_t deck = p.i8(0);
        if (deck < 0 || deck >= PotionSlot::kDecks) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion deck, deckIndex:%d", LOG_SRC, int(deck));
            return;
        }
        u.record.setPotionDeck(deck);
        u.potionSlot->ChangeDeck(deck);
    }

    static void clearPotionDeck(User& u, const PacketBase&) { u.potionSlot->ClearCurrentDeck(); }

    static void potionDecks(User& u, const PacketBase& p) {
        PotionSlotProperty decks[PotionSlot::kDecks];
        for (int i = 0; i < PotionSlot::kDecks; ++i)
            if (!decks[i].Load(p, size_t(i) * PotionSlotProperty::kSize)) return;
        u.potionSlot->Load(u.record.potionDeck(), decks);
    }

    // The draw answer opens with the whole board.
    static void bingoDrawn(User& u, const PacketBase& p) {
        if (p.has(0, 8)) u.bingo->Load(p.i64(0));
    }

    // --- the guild ---
    static void guildInfo(User& u, const PacketBase& p) {
        GuildProperty prop;
        if (!prop.Load(p)) return;
        u.guild->UpdateGuildProp(prop);
        u.record.setGuildId(p.i64(0));
    }

    static void guildMembers(User& u, const PacketBase& p) {
        constexpr size_t kCountAt = 1;
        PacketList list = p.list(kCountAt, GuildMemberProperty::kSize);
        if (!list.valid()) return;
        const size_t at = kCountAt + 2;
        // A list that removes the player is his leaving: the record forgets
        // the guild as well.
        if (u.guild->UdpateMemberList(p.i8(0), list.count(),
                                      p.sub(at, size_t(list.count()) * GuildMemberProperty::kSize)))
            u.record.setGuildId(0);
    }

    static void guildApplied(User& u, const PacketBase& p) {
        constexpr int8_t kJoined = 2;
        if (p.i8(8) == kJoined) u.guild->DeleteInvitation(p.i64(0));
    }

    static void guildApplicants(User& u, const PacketBase& p) {
        PacketList list = p.list(0, ClientGamePacket::GuildAdmissionWaitingInfo::kSize);
        for (int i = 0; i < list.count(); ++i) {
            ClientGamePacket::GuildAdmissionWaitingInfo info;
            if (info.Load(list.entry(i))) u.guild->AddAdmissionWaiting(info);
        }
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_GUILD_ADMISSION);
    }

    static void guildApplicantGone(User& u, const PacketBase& p) { u.guild->DeleteAdmissionWaiting(p.i64(0)); }

    static void guildInvitations(User& u, const PacketBase& p) {
        PacketList list = p.list(0, ClientGamePacket::GuildInvitationInfo::kSize);
        for (int i = 0; i < list.count(); ++i) {
            ClientGamePacket::GuildInvitationInfo info;
            if (info.Load(list.entry(i))) u.guild->AddInvitation(info);
        }
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_GUILD_INVITATION);
    }

    static void guildInvitationRefused(User& u, const PacketBase& p) { u.guild->DeleteInvitation(p.i64(0)); }

    static void guildLeft(User& u, const PacketBase&) {
        u.guild->Leave();
        u.guildDonation = 0;
        u.record.setGuildId(0);
    }

    static void guildContribution(User& u, const PacketBase& p) {
        u.guild->UpdateContribution(p.i64(0), p.i64(8), p.i64(16), p.i64(24));
    }

    // The first notice fills the ledger from the top, every later one goes
    // on top of it; the kind byte plays no part.
    static void guildAccountBook(User& u, const PacketBase& p) {
        constexpr size_t kCountAt = 1;
        PacketList list = p.list(kCountAt, GuildAccountBookProperty::kSize);
        if (!list.valid()) return;
        const size_t at = kCountAt + 2;
        const int16_t count = int16_t(list.count());
        PacketBase rows = p.sub(at, size_t(count) * GuildAccountBookProperty::kSize);
        if (u.guildAccountBookPending) {
            u.guildAccountBook->Load(count, rows);
            u.guildAccountBookPending = false;
        } else {
            u.guildAccountBook->UpdateGuildAccountBookProp(count, rows);
        }
    }

    // --- the guild territory ---
    static void occupationInfo(User& u, const PacketBase& p) {
        u.guildOccupationManager->UpdateGuildOccupation(p.i16(0), p.i64(2), p.i16(10));
    }

    static void occupationNotice(User& u, const PacketBase& p) {
        const int16_t region = p.i16(0), wave = p.i16(4);
        u.guildOccupationManager->UpdateUserCount(region, p.i16(2), wave);
        u.guildOccupationManager->UpdateGuildOccupation(region, p.i64(6), wave);
    }

    static void occupationRanking(User& u, const PacketBase& p) {
        constexpr size_t kEntriesAt = 2;
        constexpr size_t kEntriesSize =
            size_t(GuildOccupation::kMaxRanking) * ClientGamePacket::GuildOccupationRankingInfo::kSize;
        if (!p.has(kEntriesAt, kEntriesSize)) return;
        u.guildOccupationManager->UpdateRankingList(p.i16(0), p.sub(kEntriesAt, kEntriesSize));
    }

    static void guildDonationRank(User& u, const PacketBase& p) { u.guildDonation = p.i16(0); }
    static PrivateStoreProperty privateStoreOf(const PacketBase& p) {
        PrivateStoreProperty store;
        store.Load(p);
        return store;
    }

    // A new record, a retrieved or a refreshed one: the free refresh badge
    // and the to-do item follow it.
    static void privateStoreRetrieved(User& u, const PacketBase& p) {
        u.privateStore->Load(privateStoreOf(p));
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_PRIVATE_STORE);
        TodayWork::GetInstance()->UpdateState(kFeatureTodayWorkPrivateStore);
    }

    static void privateStoreBought(User& u, const PacketBase& p) { u.privateStore->Load(privateStoreOf(p)); }

    static RandomStoreProperty randomStoreOf(const PacketBase& p) {
        RandomStoreProperty store;
        store.Load(p, kFeatureRandomStoreAt);
        return store;
    }

    // New stock after the first one raises the new-stock badge.
    static void randomStoreRetrieved(User& u, const PacketBase& p) {
        if (u.randomStore->GetLoadedType() != 0 && World::Exists())
            World::GetInstance()->AddNotification(NOTIFICATION_RANDOM_STORE);
        u.randomStore->Load(randomStoreOf(p));
        TodayWork::GetInstance()->UpdateState(kFeatureTodayWorkRandomStore);
    }

    static void randomStoreRefreshed(User& u, const PacketBase& p) { u.randomStore->Load(randomStoreOf(p)); }

    static void randomStoreBought(User& u, const PacketBase& p) {
        if (!p.has(0, 2)) return;
        const int8_t type = p.i8(0), slot = p.i8(1);
        if (type < 0 || type >= RandomStore::kTypes || slot < 0 || slot >= RandomStoreProperty::kSlots) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random store slot, storeType:%d, slot:%d", LOG_SRC,
                       int(type), int(slot));
            return;
        }
        u.randomStore->ResetSlot(type, slot);
    }

    // Ten records; the empty ones anywhere among them are skipped, and the
    // list is not cleared first.
    static void battleRecords(User& u, const PacketBase& p) {
        for (int i = 0; i < BattleRecord::kRecordsPerNotify; ++i) {
            BattleRecordProperty record;
            if (record.Load(p, size_t(i) * BattleRecordProperty::kSize) && record.opponentUserNo() != 0)
                u.battleRecord->Add(record);
        }
    }

};

namespace {

using F = UserFeatureRows;
const Hears<User> kUserFeatureHears[] = {
    {GameMessage::BuyPotionRes, &F::potionSlotChanged},
    {GameMessage::SellPotionRes, &F::potionSlotChanged},
    {GameMessage::RetrievePrivateStoreRes, &F::privateStoreRetrieved},
    {GameMessage::RefreshPrivateStoreRes, &F::privateStoreRetrieved},
    {GameMessage::BuyEquipmentRes, &F::privateStoreBought},
    {GameMessage::FinishTrainingNotify, &F::finishDuel},
    {GameMessage::GetRankingListRes, &F::rankingList},
    {GameMessage::ChangePotionDeckRes, &F::changePotionDeck},
    {GameMessage::ClearPotionDeckRes, &F::clearPotionDeck},
    {GameMessage::SkillListNotify, &F::skillList},
    {GameMessage::UpgradeSkillRes, &F::upgradeSkill},
    {GameMessage::RetrieveRandomStoreRes, &F::randomStoreRetrieved},
    {GameMessage::RefreshRandomStoreRes, &F::randomStoreRefreshed},
    {GameMessage::BuyRandomStoreItemRes, &F::randomStoreBought},
    {GameMessage::RankingNotify, &F::rankingNotify},
    {GameMessage::PotionDeckNotify, &F::potionDecks},
    {GameMessage::GuildInfoNotify, &F::guildInfo},
    {GameMessage::GuildMemberListNotify, &F::guildMembers},
    {GameMessage::ApplyGuildRes, &F::guildApplied},
    {GameMessage::GuildAdmissionWaitingListNotify, &F::guildApplicants},
    {GameMessage::AcceptGuildAdmissionRes, &F::guildApplicantGone},
    {GameMessage::AcceptGuildAdmissionNotify, &F::guildApplicantGone},
    {GameMessage::RefuseGuildAdmissionRes, &F::guildApplicantGone},
    {GameMessage::RefuseGuildAdmissionNotify, &F::guildApplicantGone},
    {GameMessage::GuildInvitationListNotify, &F::guildInvitations},
    {GameMessage::RefuseGuildInvitationRes, &F::guildInvitationRefused},
    {GameMessage::LeaveGuildRes, &F::guildLeft},
    {GameMessage::DisbandGuildRes, &F::guildLeft},
    {GameMessage::GuildContributionNotify, &F::guildContribution},
    {GameMessage::GetGuildOccupationInfoRes, &F::occupationInfo},
    {GameMessage::GetGuildOccupationInfoNotify, &F::occupationNotice},
    {GameMessage::GetGuildOccupationRankingRes, &F::occupationRanking},
    {GameMessage::StampListNotify, &F::stampList},
    {GameMessage::ActionSkillSlotNotify, &F::actionSkillSlots},
    {GameMessage::BattleRecordNotify, &F::battleRecords},
    {GameMessage::BuyAllEquipmentRes, &F::privateStoreBought},
    {GameMessage::GuildAccountBookNotify, &F::guildAccountBook},
    {GameMessage::ChangeActionSkillDeckRes, &F::changeActionSkillDeck},
    {GameMessage::BossChallengeClearNotify, &F::bossChallengeClear},
    {GameMessage::DrawRandomBingoRes, &F::bingoDrawn},
    {GameMessage::GuildDonationNotify, &F::guildDonationRank},
};

}  // namespace

HearsSpan<User> User::FeatureHearing() { return HearsOf(kUserFeatureHears); }
