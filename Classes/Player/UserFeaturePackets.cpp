// The player's server messages that keep its own record in step with the
// feature models it owns: the deck bytes, the skill points, the potion decks
// of its deck in use, the guild's number and donation rank, and the ranking
// list's kept value; the models hear the rest of these messages themselves.
// Each row reads its body in place; the world has routed the message here and
// the connection has checked its length.
#include <algorithm>
#include <iterator>

#include "Classes/Arena/Ranking.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "framework/Base/PacketBase.h"

struct UserFeatureRows {
    using Row = void (*)(User& u, const PacketBase& p);

    static void upgradeSkill(User& u, const PacketBase& p) {
        if (!p.has(2, 4)) return;
        u.record.setSkillPoint(p.i32(2));
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_SKILL_UPGRADE);
    }

    // The record's deck byte; the decks model changes its deck after this
    // and logs a deck outside 0..4, which changes neither.
    static void changeActionSkillDeck(User& u, const PacketBase& p) {
        if (p.has(0, 1) && ActionSkillSlotProperty::IsDeck(p.i8(0))) u.record.setActionSkillDeck(p.i8(0));
    }

    // The record's deck byte; the potion decks change their deck after this
    // and log a deck outside 0..4, which changes neither.
    static void changePotionDeck(User& u, const PacketBase& p) {
        if (!p.has(0, 1)) return;
        const int8_t deck = p.i8(0);
        if (deck >= 0 && deck < PotionSlot::kDecks) u.record.setPotionDeck(deck);
    }

    static void potionDecks(User& u, const PacketBase& p) {
        PotionSlotProperty decks[PotionSlot::kDecks];
        for (int i = 0; i < PotionSlot::kDecks; ++i)
            if (!decks[i].Load(p, size_t(i) * PotionSlotProperty::kSize)) return;
        u.potionSlot->Load(u.record.potionDeck(), decks);
    }

    // --- the guild ---
    // The guild model has taken the record; the player keeps its number.
    static void guildInfo(User& u, const PacketBase& p) {
        GuildProperty prop;
        if (prop.Load(p)) u.record.setGuildId(p.i64(0));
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

    // The guild model has forgotten the guild.
    static void guildLeft(User& u, const PacketBase&) {
        u.guildDonation = 0;
        u.record.setGuildId(0);
    }

    static void guildDonationRank(User& u, const PacketBase& p) { u.guildDonation = p.i16(0); }

    // The ranking model takes the standing from the same answer.
    static void rankingListValue(User& u, const PacketBase& p) {
        RankingProperty own;
        int64_t value = 0;
        if (Ranking::ListStanding(p, own, value)) u.rankingListValue = value;
    }
};

namespace {

using F = UserFeatureRows;
const Hears<User> kUserFeatureHears[] = {
    {GameMessage::GetRankingListRes, &F::rankingListValue},
    {GameMessage::ChangePotionDeckRes, &F::changePotionDeck},
    {GameMessage::UpgradeSkillRes, &F::upgradeSkill},
    {GameMessage::PotionDeckNotify, &F::potionDecks},
    {GameMessage::GuildInfoNotify, &F::guildInfo},
    {GameMessage::GuildMemberListNotify, &F::guildMembers},
    {GameMessage::LeaveGuildRes, &F::guildLeft},
    {GameMessage::DisbandGuildRes, &F::guildLeft},
    {GameMessage::ChangeActionSkillDeckRes, &F::changeActionSkillDeck},
    {GameMessage::GuildDonationNotify, &F::guildDonationRank},
};

}  // namespace

HearsSpan<User> User::FeatureHearing() { return HearsOf(kUserFeatureHears); }
