// The player's server messages that fill the feature models it keeps in
// step with its own record: the skill decks and upgrades, the stamps, the
// potion decks and the guild, and the ranking list's kept value. Each row
// reads its body in place; the world has routed the message here and the
// connection has checked its length.
#include <algorithm>
#include <iterator>

#include "Classes/Arena/Ranking.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

struct UserFeatureRows {
    using Row = void (*)(User& u, const PacketBase& p);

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
    {GameMessage::BuyPotionRes, &F::potionSlotChanged},
    {GameMessage::SellPotionRes, &F::potionSlotChanged},
    {GameMessage::GetRankingListRes, &F::rankingListValue},
    {GameMessage::ChangePotionDeckRes, &F::changePotionDeck},
    {GameMessage::ClearPotionDeckRes, &F::clearPotionDeck},
    {GameMessage::SkillListNotify, &F::skillList},
    {GameMessage::UpgradeSkillRes, &F::upgradeSkill},
    {GameMessage::PotionDeckNotify, &F::potionDecks},
    {GameMessage::GuildInfoNotify, &F::guildInfo},
    {GameMessage::GuildMemberListNotify, &F::guildMembers},
    {GameMessage::LeaveGuildRes, &F::guildLeft},
    {GameMessage::DisbandGuildRes, &F::guildLeft},
    {GameMessage::StampListNotify, &F::stampList},
    {GameMessage::ActionSkillSlotNotify, &F::actionSkillSlots},
    {GameMessage::GuildAccountBookNotify, &F::guildAccountBook},
    {GameMessage::ChangeActionSkillDeckRes, &F::changeActionSkillDeck},
    {GameMessage::GuildDonationNotify, &F::guildDonationRank},
};

}  // namespace

HearsSpan<User> User::FeatureHearing() { return HearsOf(kUserFeatureHears); }
