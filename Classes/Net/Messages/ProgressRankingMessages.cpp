// Game messages: player progress, rankings, revenge and duel requests.
#include "Classes/Net/Messages/ProgressRankingMessages.h"

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/NamedRecord.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// FinishTrainingNotify: no-repeat flag, victory, gold, extra gold,
// experience, scrolls, point change.
bool progressFinishTrainingLog(RowCall& c) {
    // The test spares the packet reads when debug output is off. The offsets follow the 28-byte
    // body: the last value, an i16 at 26, ends exactly at 28. Byte 0 and bytes 22 to 25 are not
    // logged. The casts match the arguments to %d and %lld, whatever type int64_t is on the
    // platform.
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%d %lld %lld %d %d", ROW_LOG_SRC(c), int(c.packet.i8(1)),
                   (long long)c.packet.i64(2), (long long)c.packet.i64(10), int(c.packet.i32(18)),
                   int(c.packet.i16(26)));
    // Logging has no say in delivery: the row goes on to the world and the controller.
    return true;
}

// RevengeRes: the opponent's name length byte, its char[25] after it.
constexpr size_t kRevengeNameLengthAt = 74;

// The RevengeRes row has no ToWorld or ToController of its own, so passing the record on is left
// to this call. With the length byte at 74, the name fills bytes 75 to 99 of the 111-byte body.
bool progressRevengeTarget(RowCall& c) { return HandOnNamedRecord(c, kRevengeNameLengthAt, __FILE__, __LINE__); }

// The ranking list failure has no texts of its own: every code is shown.
constexpr FailTable kRankingListFails{nullptr, 0, Unlisted::ErrorcodeBlank};

// Only 250 has a text; the remaining codes are handled as Unlisted::ErrorcodeBlank, the same mode
// the ranking list failure uses.
constexpr FailCode kRankerDetailFailCodes[] = {
    {250, "ERROR_DUEL_RANKER_DETAIL_FAIL_NO_RANKER"},
};

constexpr FailCode kRevengeFailCodes[] = {
    {330, "ERROR_REVENGE_FAIL_NO_USER_SHADOW"},
    {331, "ERROR_REVENGE_FAIL_NO_OPPOSITE_SHADOW"},
    {332, "ERROR_REVENGE_FAIL_INVALID_INSTANCE_ID"},
    {333, "ERROR_REVENGE_FAIL_TARGET_USER_ONLINE"},
};

}  // namespace

MessageRowSpan ProgressRankingMessageRows() {
    using namespace GameMessage;
    // The ranking and revenge requests wait for their answers, while the duel requests do not, so
    // the duel answers carry no Unwait(). The duel failures have a 4-byte code, hence CodeBytes(4)
    // beside Fixed(4); the other failures here use 2 bytes. The log hook of FinishTrainingNotify
    // stands ahead of the delivery steps.
    static constexpr MessageRow kRows[] = {
        S2C(FinishTrainingNotify).Fixed(28).Hook(progressFinishTrainingLog).ToWorld().ToController(),
        S2C(LevelUpNotify).Fixed(40).ToWorld().ToController(),
        S2C(EquipmentUpdateSyncNotify).Received().Fixed(11).ToWorld().ToController(),
        S2C(BattleParameterSyncNotify).Fixed(84).ToWorld().ToController(),
        // ranking (RankingType), sub-key
        C2S(GetRankingListReq).Fields("i8 i16").Wait(),
        S2C(GetRankingListRes).Fixed(2498).ToWorld().ToController().Unwait(),
        S2C(GetRankingListFail).Fixed(2).ErrorCode().Unwait().FailCodes(kRankingListFails),
        // ranking, sub-key, user id
        C2S(GetRankerDetailReq).Fields("i8 i16 i64").Wait(),
        S2C(GetRankerDetailRes).Fixed(485).ToController().Unwait(),
        S2C(GetRankerDetailFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kRankerDetailFailCodes, Unlisted::ErrorcodeBlank)),
        C2S(RevengeReq).Fields("i64").Wait(),
        S2C(RevengeRes).Fixed(111).RefusedUnwaits().Hook(progressRevengeTarget),
        S2C(RevengeFail).Fixed(2).ErrorCode().FailCodes(Fails(kRevengeFailCodes, Unlisted::ErrorcodeBlank)).Unwait(),
        // target, value
        C2S(RequestDuelReq).Fields("i64 i8"),
        S2C(RequestDeulRes).Fixed(0),
        S2C(RequestDeulNotify).Fixed(8),
        // requester, first value, second value
        C2S(RequestDeulOk).Fields("i64 i8 i8"),
        S2C(RequestDeulFail).Fixed(4).CodeBytes(4).ErrorCodeDebug(),
        C2S(CancelDuelReq).Fields(""),
        S2C(CancelDuelRes).Fixed(0),
        S2C(CancelDuelFail).Fixed(4).CodeBytes(4).ErrorCodeDebug(),
        S2C(CancelDuelNotify).Fixed(0),
    };
    // Field order counts as well as size: "i8 i16 i64" belongs to Request<int8_t, int16_t,
    // int64_t>. Descriptors used only by the senders below are compared too, so a sender cannot
    // drift from its row.
    static_assert(RowsHaveFieldsOf(kRows, kGetRankingListReq, kGetRankerDetailReq, kRevengeReq,
                                   kRequestDuelReq,
                                   kRequestDeulOk,
                                   kCancelDuelReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// The pointer tells a missing value from a zero one: a pointer to 0 sends 0, a null pointer sends
// nothing and returns false.
bool SendRequestDuelReq(GameChannel& channel, int64_t targetUserId, const int8_t* value) {
    if (!value) return false;
    return channel.Send(kRequestDuelReq, targetUserId, *value);
}

// The parameters are not in body order: second comes before first here, but first is written ahead
// of second. With *second = 7 and first = 3 the body holds the requester, then 3, then 7. A
// literal 0 given for second is a null pointer, not the value 0, and sends nothing.
bool SendRequestDeulOk(GameChannel& channel, int64_t requesterUserId, const int8_t* second, int8_t first) {
    if (!second) return false;
    return channel.Send(kRequestDeulOk, requesterUserId, first, *second);
}
