// Game messages: duel queue and training duels.
#include "Classes/Net/Messages/DuelQueueMessages.h"

#include <cstdio>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Net/Messages/NamedRecord.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/MessageDispatch.h"

namespace {

// SearchTrainingTargetRes: the target's name length byte, its char[25] after.
constexpr size_t kTrainingTargetNameLengthAt = 86;
// StartTrainingFail: the code that asks for the anti-macro check instead.
constexpr int kTrainingMacroCheckCode = 10;
// The player goes back to the lobby after any failed start.
constexpr int16_t kTrainingLobbyRegion = 0;

bool duelTrainingTarget(RowCall& c) { return HandOnNamedRecord(c, kTrainingTargetNameLengthAt, __FILE__, __LINE__); }

constexpr FailCode kSearchTrainingTargetFailCodes[] = {
    {210, "ERROR_NOT_ENOUGH_MONEY"},
    {211, "ERROR_ENTER_RAID_FAIL_BROKEN_EQUIPMENT"},
    {212, "ERROR_ENTER_RAID_FAIL_WEIGHT_EXCEEDED"},
};

constexpr FailCode kStartTrainingFailCodes[] = {
    {350, "ERROR_NOT_ENOUGH_ENERGY"},
};

// The auto-entrance popup closes; the code's text or the anti-macro check;
// then, whatever the code, the request that takes the player to the lobby.
bool duelStartFailed(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    g->Panels().HidePanel(PanelType::AutoActionPanel);
    const int32_t code = FailureCode(c.row, c.packet);
    bool listed = false;
    for (const FailCode& f : kStartTrainingFailCodes) {
        if (f.code != code) continue;
        g->ShowAlias(f.alias, c.row.toastType, c.row.toastSeconds);
        listed = true;
    }
    if (!listed && code == kTrainingMacroCheckCode) {
        g->Panels().ShowMacroCheck();
    } else if (!listed) {
        char text[32];
        std::snprintf(text, sizeof text, "error code %d", int(code));
        g->ShowText(text, c.row.toastType, c.row.toastSeconds);
    }
    if (auto* channel = dynamic_cast<GameChannel*>(c.channel))
        channel->Send(kEnterRegionReq, kTrainingLobbyRegion, false);
    return true;
}

}  // namespace

MessageRowSpan DuelQueueMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(JoinDuelReq).Fields("i8"),
        S2C(JoinDuelRes).AnyBody(),
        S2C(JoinDuelFail).Fixed(2).ErrorCode(),
        C2S(CancelWatingReq).Fields(""),
        S2C(CancelWaitingRes).Fixed(0).Received().ToController(),
        C2S(ReadyToArenaReq).Fields(""),
        S2C(StartArenaNotify).Fixed(0).Received(),
        S2C(FinishArenaNotify).Fixed(69).Received(),
        // 1: the player asked for another target
        C2S(SearchTrainingTargetReq).Fields("u8"),
        S2C(SearchTrainingTargetRes).Fixed(123).Received().RefusedUnwaits().Hook(duelTrainingTarget),
        S2C(SearchTrainingTargetFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kSearchTrainingTargetFailCodes, Unlisted::ErrorCodeText)),
        // mode (1 the revenge target), auto entrance
        C2S(StartTrainingReq).Fields("i8 u8").Wait(),
        // The duel's arena notification ends the wait; a refused answer
        // ends it here, as nothing else would.
        S2C(StartTrainingRes).Fixed(4).Received().RefusedUnwaits(),
        S2C(StartTrainingFail).Fixed(2).ErrorCode().Unwait().Hook(duelStartFailed),
    };
    static_assert(RowsHaveFieldsOf(kRows, kJoinDuelReq, kCancelWatingReq, kReadyToArenaReq, kSearchTrainingTargetReq,
                                   kStartTrainingReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendJoinDuelReq(GameChannel& channel, const int8_t* value) {
    if (!value) return false;
    return channel.Send(kJoinDuelReq, *value);
}
