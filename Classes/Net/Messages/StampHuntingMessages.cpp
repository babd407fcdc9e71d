// Game messages: stamps, offline hunting, sweep, soul strengthening, mini-games and action skills.
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/DailyService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
#include <string>
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "framework/Network/MessageDispatch.h"

namespace {

constexpr int kSoulStrengthTodayWork = 15;  // TodayWorkType: soul strengthening
// Kept out of kStrengthenSoulFailCodes because its text needs a number filled in, which a plain
// alias cannot supply; soulStrengthReviveLimit handles it.
constexpr int32_t kSoulStrengthReviveLimitCode = 912;
// NOTIFICATION_MINI_GAME_PLAYING: the models lie above this layer.
constexpr int kMiniGamePlayingBadge = 9;

// Soul strengthening done: its daily to-do item is no longer pending.
bool soulStrengthTodayWork(RowCall& c) {
    // Without a game receiver the update is skipped, and the hook returns true all the same.
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Daily().RefreshTodayWork(kSoulStrengthTodayWork, false);
    return true;
}

// The revive-count limit's text is a format filled with the table's limit;
// only its integer placeholders are filled.
bool soulStrengthReviveLimit(RowCall& c) {
    // Other codes pass through untouched and get their text from the row's fail table.
    if (FailureCode(c.row, c.packet) != kSoulStrengthReviveLimitCode) return true;
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        // The text is fetched first and filled afterwards, which is why this goes through ShowText
        // with a finished string instead of ShowAlias with a key.
        const std::string text = g->Control().GetText("SOULSTRENTH_REVIVECOUNT_LIMIT");
        g->ShowText(TextFormat::Format(text, g->Tables().GetSoulStrengtheningReincarnationLimit()), c.row.toastType,
                    c.row.toastSeconds);
    }
    // Reached for code 912 alone, whether or not there was a receiver to show the text; the other
    // codes have already returned true.
    return false;
}

// A failed finish closes whichever game is open (an empty slot is left as
// it is) and lowers the playing badge, which only a finish answer would
// lower otherwise: a game left open has no way out.
bool miniGameCloseMap(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return true;
    // The answer is not asked which game it concerns, so each map panel is hidden in turn. The
    // panel of a new mini-game must join this list, or a failed finish would leave it on screen.
    for (PanelType game : {PanelType::FlappyBirdMapPanel, PanelType::DiceGameMapPanel, PanelType::AvoidPooMapPanel,
                           PanelType::MissileWarMapPanel})
        g->Panels().HidePanel(game);
    g->Badges().DeleteNotification(kMiniGamePlayingBadge);
    return true;
}

// Codes other than these two are shown as error code text, by the Unlisted choice in the row.
constexpr FailCode kGetSweepRewardFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {900, "GET_SWEEP_REWARD_FAIL_NOT_ENOUGH_TICKET"},
};
// 912 is left out on purpose: the hook placed before this table in the row deals with it.
constexpr FailCode kStrengthenSoulFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {910, "ERROR_REINCARNATION_FAIL_LEVEL_LIMIT"},
    {911, "ERROR_REINCARNATION_FAIL_COST_NOT_ENOUGH"},
};
// An empty table: no code can match, so each one counts as unlisted and is shown as error code
// text.
constexpr FailTable kStampHuntingEveryCodeFails{nullptr, 0, Unlisted::ErrorCodeText};

// A failure answer: its code (two or four bytes) logged, the wait ended,
// the code's text.
constexpr MessageRow stampHuntingFail(MessageRow row, FailTable table, uint8_t codeBytes) {
    // One width serves as the body size, the size of the logged code and the size of the code
    // looked up, so this fits answers that carry nothing but their code. StrengthenSoulFail and
    // FinishMiniGameFail are written out in full below because they put a hook ahead of FailCodes.
    return row.Fixed(codeBytes).CodeBytes(codeBytes).ErrorCode().Unwait().FailCodes(table, codeBytes);
}

}  // namespace

// Describes each stamp, offline hunting, sweep, soul strengthening, mini-game and action skill
// message as one row. Requests that Wait are released by both their success and their failure row.
MessageRowSpan StampHuntingMessageRows() {
    using namespace GameMessage;
    // The mini-game sizes hang together: 240 bytes hold 20 rewards of 12 bytes, and the 241-byte
    // answers have room for one game byte in front. A change to the reward record or its count has
    // to reach these rows too. The failure rows differ in code width, four bytes for some and two
    // for others, so the last argument must match the message.
    static constexpr MessageRow kRows[] = {
        S2C(StampListNotify).Counted(2, 0, 4, nullptr).ToWorld().ToController(),
        C2S(ChangeOfflineRegionReq).Fields("i16").Wait(),
        S2C(ChangeOfflineRegionRes).Fixed(2).Received().ToWorld().ToController().Unwait(),
        stampHuntingFail(S2C(ChangeOfflineRegionFail), kStampHuntingEveryCodeFails, 4),
        S2C(OfflineHuntingResultNotify).Fixed(40).Received().ToController(),
        C2S(GetSweepResultReq).Fields("i16 i8 i8").Wait(),
        S2C(GetSweepRewardRes).Fixed(31).Received().ToController().Unwait(),
        stampHuntingFail(S2C(GetSweepRewardFail), Fails(kGetSweepRewardFailCodes, Unlisted::ErrorCodeText), 4),
        C2S(StrengthenSoulReq).Fields("").Wait(),
        S2C(StrengthenSoulRes).Fixed(232).ToWorld().ToController().Unwait().Hook(soulStrengthTodayWork),
        S2C(StrengthenSoulFail)
            .Fixed(4)
            .CodeBytes(4)
            .ErrorCode()
            .Unwait()
            .Hook(soulStrengthReviveLimit)
            .FailCodes(Fails(kStrengthenSoulFailCodes, Unlisted::ErrorCodeText), 4),
        C2S(StartMiniGameReq).Fields("i8").Wait(),
        S2C(StartMiniGameRes).Fixed(241).ToController().Unwait(),
        stampHuntingFail(S2C(StartMiniGameFail), kStampHuntingEveryCodeFails, 4),
        C2S(FinishMiniGameReq).Fields("i8 i32 b240").Wait(),
        S2C(FinishMiniGameRes).Fixed(241).ToWorld().ToController().Unwait(),
        S2C(FinishMiniGameFail)
            .Fixed(4)
            .CodeBytes(4)
            .ErrorCode()
            .Unwait()
            .Hook(miniGameCloseMap)
            .FailCodes(kStampHuntingEveryCodeFails, 4),
        C2S(GetMiniGameRandomValueReq).Fields("i8").Wait(),
        S2C(GetMiniGameRandomValueRes).Fixed(5).ToController().Unwait(),
        stampHuntingFail(S2C(GetMiniGameRandomValueFail), kStampHuntingEveryCodeFails, 4),
        C2S(GetMiniGameRankingListReq).Fields("i8").Wait(),
        S2C(GetMiniGameRankingListRes).Fixed(1513).ToWorld().ToController().Unwait(),
        stampHuntingFail(S2C(GetMiniGameRankingListFail), kStampHuntingEveryCodeFails, 2),
        S2C(ActionSkillSlotNotify).Fixed(41).ToWorld(),
        C2S(ChangeActionSkillReq).Fields("i16 i8").Wait(),
        S2C(ChangeActionSkillRes).Fixed(3).ToController().Unwait(),
        stampHuntingFail(S2C(ChangeActionSkillFail), kStampHuntingEveryCodeFails, 2),
    };
    // Fails the build when a request's descriptor and its row's Fields string disagree. A new
    // request belongs in this list, or its fields go unchecked.
    static_assert(RowsHaveFieldsOf(kRows, kChangeOfflineRegionReq, kGetSweepResultReq, kStrengthenSoulReq,
                                   kStartMiniGameReq, kFinishMiniGameReq, kGetMiniGameRandomValueReq,
                                   kGetMiniGameRankingListReq, kChangeActionSkillReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// No rewards leave as a zero-filled block.
bool SendFinishMiniGameReq(GameChannel& channel, int8_t gameType, int32_t score,
                           const ClientGamePacket::RewardAttachmentInfo* rewards) {
    std::string block;
    // A non-null pointer must lead to kMiniGameRewardCount records, since the loop reads that
    // many; a caller with fewer has to pad the array. Each record is appended with its explicit
    // size because its bytes may contain zeros, so the second reward starts at byte 12 of the
    // block.
    if (rewards)
        for (int i = 0; i < kMiniGameRewardCount; ++i)
            block.append(reinterpret_cast<const char*>(rewards[i].data()), ClientGamePacket::RewardAttachmentInfo::kSize);
    return channel.Send(kFinishMiniGameReq, gameType, score, block);
}

namespace {
// Shared by the size check and the loop below, so both place the first reward at the same byte.
constexpr size_t kRewardsAt = 1;  // after the game byte
}  // namespace

bool ReadMiniGameRewards(const PacketBase& packet, MiniGameRewards& out) {
    // Covers the leading byte and all the records, so one check before the loop is enough and a
    // short packet never gives a half-filled result.
    constexpr size_t need = kRewardsAt + kMiniGameRewardCount * ClientGamePacket::RewardAttachmentInfo::kSize;
    if (!packet.has(0, need)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short mini-game rewards, packetType:%d, bodySize:%zu", LOG_SRC,
                   int(packet.type()), packet.bodyLength());
        // Clears what the caller passed in, so rewards from an earlier answer cannot be mistaken
        // for this one's.
        out = MiniGameRewards{};
        return false;
    }
    // Records lie back to back after the game byte: entry 0 at byte 1, entry 1 at 13, entry 2 at
    // 25. The size of out must agree with the kMiniGameRewardCount used in the check above.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].Load(packet, kRewardsAt + i * ClientGamePacket::RewardAttachmentInfo::kSize);
    return true;
}
