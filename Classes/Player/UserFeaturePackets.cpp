// The player's server messages that fill its feature models: the skill
// decks and upgrades, the stamps, the stores, the battle records, the
// rankings and the raid models. Each row reads its body in place; the world
// has routed the message here and the connection has checked its length.
#include <algorithm>
#include <iterator>
#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/KingdomQuestManager.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The badges that follow the missions, and the to-do items of the daily
// missions.
constexpr NotificationType kUserMissionBadges[] = {
    NOTIFICATION_MISSION,         NOTIFICATION_KINGDOM_MISSION, NOTIFICATION_DAILY_MISSION,
    NOTIFICATION_WEEKLY_MISSION,  NOTIFICATION_GUILD_MISSION,   NOTIFICATION_PERMANENT_MISSION,
};
constexpr int kUserFirstMissionTodayWork = 16;
constexpr int kUserLastMissionTodayWork = 35;
constexpr int kUserFreeReincarnationTodayWork = 2;
constexpr float kUserQuestMessageSeconds = 0.85f;

void userMissionsChanged() {
    for (NotificationType t : kUserMissionBadges) ContentsNotification::GetInstance()->UpdateNotification(t);
    for (int item = kUserFirstMissionTodayWork; item <= kUserLastMissionTodayWork; ++item)
        TodayWork::GetInstance()->UpdateState(item);
}

}  // namespace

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

    // The full list: records without a data id are skipped, one sort after
    // all of them.
    static void missionList(User& u, const PacketBase& p) {
        PacketList list = p.list(0, MissionProperty::kSize);
        for (int i = 0; i < list.count(); ++i) {
            MissionProperty mission;
            if (mission.Load(list.entry(i)) && mission.dataId() > 0) u.missionManager->Update(mission);
        }
        u.missionManager->Sort();
        userMissionsChanged();
    }

    static void missionUpdated(User& u, const PacketBase& p) {
        MissionProperty mission;
        if (!mission.Load(p)) return;
        u.missionManager->Update(mission);
        userMissionsChanged();
    }

    // A new day may bring a free reincarnation.
    static void resetTimes(User&, const PacketBase&) {
        TodayWork::GetInstance()->UpdateState(kUserFreeReincarnationTodayWork);
    }

    static void kingdomQuests(User& u, const PacketBase& p) { u.kingdomQuestManager->ProcessPacket(&p); }

    // The first notification after login only loads; a later completed one
    // announces the quest's NPC.
    static void randomQuest(User& u, const PacketBase& p) {
        RandomQuestProperty quest;
        if (!quest.Load(p)) return;
        u.randomQuest->Load(quest);
        if (!u.randomQuestReceived) {
            u.randomQuestReceived = true;
            return;
        }
        if (quest.completed() == 0) return;
        const CommonData* tables = GameData::GetInstance()->GetCommonData();
        const RandomQuestData* row = tables ? tables->GetRandomQuestData(quest.questDataId()) : nullptr;
        if (!row) return;
        const TextManager* texts = TextManager::GetInstance();
        const std::string text = texts->GetTextData(GameLogic::GetNpcNameAlias(NpcType(row->npcType))) + " " +
                                 texts->GetTextData("TEXT_QUEST_COMPLETE_MSG");
        if (GameController* gc = GameController::GetInstance()) gc->ShowSystemMessage(text, 0, kUserQuestMessageSeconds);
    }

    struct Entry {
        uint16_t id;
        Row row;
    };
    static const Entry* find(uint16_t id);
};

namespace {

using F = UserFeatureRows;
constexpr F::Entry kUserFeatureRows[] = {
    {GameMessage::BuyPotionRes, F::potionSlotChanged},
    {GameMessage::SellPotionRes, F::potionSlotChanged},
    {GameMessage::MissionListNotify, F::missionList},
    {GameMessage::UpdateMissionNotify, F::missionUpdated},
    {GameMessage::ChangePotionDeckRes, F::changePotionDeck},
    {GameMessage::ClearPotionDeckRes, F::clearPotionDeck},
    {GameMessage::ContentsResetTimeNotify, F::resetTimes},
    {GameMessage::SkillListNotify, F::skillList},
    {GameMessage::UpgradeSkillRes, F::upgradeSkill},
    {GameMessage::PotionDeckNotify, F::potionDecks},
    {GameMessage::StampListNotify, F::stampList},
    {GameMessage::ActionSkillSlotNotify, F::actionSkillSlots},
    {GameMessage::KingdomQuestListNotify, F::kingdomQuests},
    {GameMessage::ChangeActionSkillDeckRes, F::changeActionSkillDeck},
    {GameMessage::RandomQuestNotify, F::randomQuest},
};

constexpr bool userFeatureRowsSorted() {
    for (size_t i = 1; i < sizeof kUserFeatureRows / sizeof kUserFeatureRows[0]; ++i)
        if (kUserFeatureRows[i - 1].id >= kUserFeatureRows[i].id) return false;
    return true;
}
static_assert(userFeatureRowsSorted(), "the feature rows are sorted by id, each id once");

}  // namespace

const UserFeatureRows::Entry* UserFeatureRows::find(uint16_t id) {
    const Entry* end = std::end(kUserFeatureRows);
    const Entry* e =
        std::lower_bound(std::begin(kUserFeatureRows), end, id, [](const Entry& a, uint16_t v) { return a.id < v; });
    return e != end && e->id == id ? e : nullptr;
}

void User::processFeaturePacket(const PacketBase& packet) {
    if (const UserFeatureRows::Entry* e = UserFeatureRows::find(packet.type())) e->row(*this, packet);
}
