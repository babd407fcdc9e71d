/*
 * Holds the one random quest the server last reported and turns matching client actions into
 * completion requests. A notification passes through notified into Load, which binds the table
 * row; AchieveQuest then checks reported actions against that row, and a match ends in
 * processCompletion. Nothing is marked done locally, so the quest stays open here until another
 * notification replaces the record. The first notification is stored without a toast, so a quest
 * already complete at that point is not announced.
 */
#include "Classes/Events/RandomQuest.h"

#include <string>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Listeners.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

// The actions only the client sees; the others the server counts alone.
// Some must also match the quest's condition value.
struct ClientReported {
    RandomQuestType type;
    bool matchesCondition;
};
constexpr ClientReported kClientReported[] = {
    {RANDOM_QUEST_APPLY_POTION_DECK, false},
    {RANDOM_QUEST_CHECK_EQUIPMENT, false},
    {RANDOM_QUEST_RECEIVE_NEW_EQUIPMENT_REWARD, false},
    {RANDOM_QUEST_CHECK_OTHER_CHARACTER_INFO, false},
    {RANDOM_QUEST_CHECK_MAGNIFYING_GLASS, false},
    {RANDOM_QUEST_USE_EMOTICON, false},
    {RANDOM_QUEST_USE_POTION, true},
    {RANDOM_QUEST_CHECK_GUILD_OCCUPATION_RANKING, false},
    {RANDOM_QUEST_CHECK_GAME_OPTION, true},
    {RANDOM_QUEST_CHECK_DAILY_FEVER, false},
    {RANDOM_QUEST_TRANSFORM_INTO_PALADIN, false},
    {RANDOM_QUEST_CHECK_KINGDOM_TAX, false},
    {RANDOM_QUEST_CHECK_RAID_REWARD, false},
    {RANDOM_QUEST_CHECK_STAMP, false},
    {RANDOM_QUEST_CHECK_FIELD_DROP_INFO, false},
    {RANDOM_QUEST_CHECK_EVENT_RANKING, false},
};

// The notification's completed flag, and how long its message shows.
constexpr size_t kQuestCompletedAt = 10;
constexpr float kQuestMessageSeconds = 0.85f;

// Null means the type is not one the client reports, and AchieveQuest then sends nothing for it.
const ClientReported* clientReported(int type) {
    for (const ClientReported& c : kClientReported)
        if (c.type == type) return &c;
    return nullptr;
}

}  // namespace

bool RandomQuest::Load(const RandomQuestProperty& property) {
    // The record is kept even when the row lookup below fails, so the id stays readable through
    // GetProp while questData_ is null.
    property_ = property;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const int16_t id = property.questDataId();
    questData_ = tables ? GetRandomQuestData(*tables, id) : nullptr;
    // Without a row the condition is passed as 0 with hasRecord false, which makes
    // GetHeldCondition refuse rather than hand out that 0.
    SetHeld(id, questData_ != nullptr, questData_ ? questData_->cond1 : 0);
    if (!questData_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random quest data, dataId:%d", LOG_SRC, int(id));
        return false;
    }
    return true;
}

void RandomQuest::AchieveQuest(int type, int32_t parameter, int) {
    if (!questData_ || questData_->questType != type || !questData_->clientCompletion) return;
    // Once the quest is complete, repeating the action must not send another request.
    if (property_.completed() != 0) return;
    const ClientReported* reported = clientReported(type);
    if (!reported) return;
    // With cond1 at 7, a parameter of 7 goes on and 8 is dropped; types whose flag is false ignore
    // the parameter.
    if (reported->matchesCondition && parameter != questData_->cond1) return;
    processCompletion();
}

void RandomQuest::processCompletion() {
    if (!Singleton<GameManager>::Exists()) return;
    // With no connector or channel the request is dropped, not queued; the quest stays open, so a
    // later matching action can try again.
    const NetworkConnector* connector = GameManager::GetInstance()->GetNetworkConnector();
    if (GameChannel* channel = connector ? connector->GetGameChannel() : nullptr)
        channel->Send(kRequestRandomQuestCompletionReq, property_.questDataId());
}

// The first notice only loads; a later completed quest is announced by its
// quest giver.
void RandomQuest::notified(const PacketBase& p) {
    RandomQuestProperty quest;
    if (!p.has(0, RandomQuestProperty::kSize) || !quest.Load(p)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short player message, type:%d, size:%d", LOG_SRC, int(p.type()),
                   int(p.bodyLength()));
        return;
    }
    // The result can be ignored: a missing row is already logged by Load, and the lookup further
    // down ends the method before any toast.
    Load(quest);
    if (!received_) {
        received_ = true;
        return;
    }
    // Offset 10 is the same byte that RandomQuestProperty::completed reads.
    if (p.i8(kQuestCompletedAt) == 0) return;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const RandomQuestData* row = tables ? GetRandomQuestData(*tables, quest.dataId()) : nullptr;
    if (!row) return;
    const TextManager* texts = TextManager::GetInstance();
    ShowToast(texts->GetTextData(GameLogic::GetNpcNameAlias(NpcType(row->npcType))) + " " +
                  texts->GetTextData("TEXT_QUEST_COMPLETE_MSG"),
              0, kQuestMessageSeconds);
}

const Hears<RandomQuest> RandomQuest::kHears[] = {
    {GameMessage::RandomQuestNotify, &RandomQuest::notified},
};

HearsSpan<RandomQuest> RandomQuest::Hearing() { return HearsOf(kHears); }
