// Game messages: equipment lock, enchant, disassembly and growth.
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/ByteWriter.h"
#include "framework/Base/Log.h"
#include <string_view>

namespace {

// NOTIFICATION_REINCARNATION_PENDING: raised by the request, lowered by its
// answer of any kind (success, failure, refused), so the automatic potion
// refresh it holds back comes back.
constexpr int kReincarnationPending = 8;

// The enchant and upgrade answers close the confirmation they came from.
constexpr RowHook growthCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// The success and failure rows each name this hook twice, in Hook and in RefusedStill, so that a
// body refused for its size lowers the notification too. Dropping the second would leave it raised
// after a refused answer.
bool reincarnationPendingDone(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Badges().DeleteNotification(kReincarnationPending);
    return true;
}

// The aliases are keys for looking up a text, so their spelling has to stay exactly as it is. Code
// 632 uses the general money text rather than one of this group's own.
constexpr FailCode kChangeEquipmentOptionFailCodes[] = {
    {630, "CHANGE_EQUIPMENT_OPTION_FAIL_NO_EQUIPMENT"},
    {631, "CHANGE_EQUIPMENT_OPTION_FAIL_INVALID_EQUIPMENT_TYPE"},
    {632, "ERROR_NOT_ENOUGH_MONEY"},
    {633, "CHANGE_EQUIPMENT_OPTION_FAIL_ENAHNCEMENT_STEP_NOT_ENOUGH"},
};

// Code 8 lies outside the 670 range and is a server failure code; it has nothing to do with
// kReincarnationPending, which happens to have the same value. An unlisted code such as 672 is
// looked up as an alias built from its number, not shown as plain text.
constexpr FailCode kReincarnationFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {670, "ERROR_REINCARNATION_FAIL_LEVEL_LIMIT"},
    {671, "ERROR_REINCARNATION_FAIL_COST_NOT_ENOUGH"},
};

// Covers 650 to 656 without a gap. The failure row closes the confirmation panel as well, even
// when the answer is refused.
constexpr FailCode kUpgradeSkillFailCodes[] = {
    {650, "UPGRADE_SKILL_FAIL_MAX_LEVEL"},
    {651, "UPGRADE_SKILL_FAIL_SP_NOT_ENOUGH"},
    {652, "UPGRADE_SKILL_FAIL_COST_NOT_ENOUGH"},
    {653, "UPGRADE_SKILL_FAIL_COUNT_NOT_ENOUGH"},
    {654, "UPGRADE_SKILL_FAIL_COUNT_USER_LEVEL_LIMIT"},
    {655, "UPGRADE_SKILL_FAIL_COUNT_PRE_SKILL_LIMIT"},
    {656, "UPGRADE_SKILL_FAIL_SOULSTONE_NOT_ENOUGH"},
};

// A null table with a count of 0 matches no code, so every disassembly failure takes the unlisted
// path and shows its number.
constexpr FailTable kDisassembleFails{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

// Supplies the rows of this group, with the hooks above tied to both success and failure answers
// so that neither outcome leaves a panel or notification behind. ChangeLockStateFail has no text
// table: its code is logged and the wait ends.
MessageRowSpan EquipmentGrowthMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        // equipment id
        C2S(ChangeLockStateReq).Fields("i64").Wait(),
        S2C(ChangeLockStateRes).Fixed(8).ToController().Unwait(),
        S2C(ChangeLockStateFail).Fixed(4).CodeBytes(4).ErrorCodeDebug().Unwait(),
        // equipment id
        C2S(ChangeEquipmentOptionReq).Fields("i64").Wait(),
        S2C(ChangeEquipmentOptionRes).Fixed(26).ToWorld().ToController().Unwait().Hook(growthCloseConfirm),
        S2C(ChangeEquipmentOptionFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(growthCloseConfirm)
            .FailCodes(Fails(kChangeEquipmentOptionFailCodes, Unlisted::ErrorCodeText)),
        C2S(ReincarnationReq).Fields("").Wait(),
        S2C(ReincarnationRes)
            .Fixed(232)
            .ReceivedEmpty()
            .ToWorld()
            .ToController()
            .Unwait()
            .Hook(reincarnationPendingDone)
            .RefusedStill(reincarnationPendingDone),
        S2C(ReincarnationFail)
            .Fixed(4)
            .CodeBytes(4)
            .ErrorCode()
            .Unwait()
            .Hook(reincarnationPendingDone)
            .FailCodes(Fails(kReincarnationFailCodes, Unlisted::ErrorCodeAlias), 4)
            .RefusedStill(reincarnationPendingDone),
        S2C(SkillListNotify)
            .Counted(2, 0, 8, "invalid body size, equipmentCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld()
            .ToController(),
        // upgrade kind (skill or paladin), skill id
        C2S(UpgradeSkillReq).Fields("i8 i16").Wait(),
        S2C(UpgradeSkillRes).Fixed(6).ToWorld().ToController().Unwait().Hook(growthCloseConfirm)
            .RefusedStill(growthCloseConfirm),
        S2C(UpgradeSkillFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(growthCloseConfirm)
            .FailCodes(Fails(kUpgradeSkillFailCodes, Unlisted::ErrorCodeAlias))
            .RefusedStill(growthCloseConfirm),
        // the 180 equipment ids, 0 after the chosen ones
        C2S(DisassembleEquipmentListReq).Fields("b1440").Wait(),
        S2C(DisassembleEquipmentListRes).Fixed(1514).Received().ToWorld().ToController().Unwait(),
        S2C(DisassembleEquipmentListFail).Fixed(2).ErrorCode().Unwait().FailCodes(kDisassembleFails),
        S2C(PotionDeckNotify).Fixed(100).ToWorld(),
    };
    // Ties the 1440 of "b1440" to the descriptor's Bytes<1440>. The check does not cover
    // kDisassembleListSize, which has to stay at 180 for its eight-byte ids to fill that field.
    static_assert(RowsHaveFieldsOf(kRows, kChangeLockStateReq, kChangeEquipmentOptionReq, kReincarnationReq,
                                   kUpgradeSkillReq, kDisassembleEquipmentListReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// The pointer comes without a count, so the caller must provide 180 readable ids, with zeros after
// the chosen ones. Three chosen ids therefore still need 177 zeros behind them.
bool SendDisassembleEquipmentListReq(GameChannel& channel, const int64_t* ids) {
    // A null list is logged and refused before the channel is used, so false can mean either this
    // or a failed send.
    if (!ids) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no equipment list to send", LOG_SRC);
        return false;
    }
    // 180 ids of 8 bytes make 1440, exactly the request's one field.
    uint8_t list[kDisassembleListSize * sizeof(int64_t)];
    ByteWriter w(list, sizeof list);
    // Every slot is written, including the zero ones, so no uninitialised stack bytes go out. Id i
    // lands at byte i * 8, the third at 16, and the cast to unsigned keeps its bits unchanged.
    for (size_t i = 0; i < kDisassembleListSize; ++i) w.u64(uint64_t(ids[i]));
    // The explicit size is needed because the ids contain zero bytes. The view points into a local
    // array, so it is valid only until this function returns.
    return channel.Send(kDisassembleEquipmentListReq, std::string_view(reinterpret_cast<const char*>(list), sizeof list));
}
