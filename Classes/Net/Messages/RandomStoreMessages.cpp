// Game messages: random store, attendance, ranking, report and block.
#include "Classes/Net/AccountService.h"
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
#include <string_view>
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"

namespace {

// Describes the messages of the random store, attendance, install reward, missions, events and
// chat reports as a table of rows, and builds the requests whose fields must be computed first.
// Answers pass through the steps of their rows, with hooks for closing a confirmation, resetting
// the to-do list and formatting one special report failure. The senders clamp or transform what
// the caller gives and then send through the channel with the header's descriptors, which are
// checked against the rows at compile time.
constexpr int32_t kReportLevelLimitCode = 714;

// The answer of a confirmed refresh or purchase closes its confirmation.
constexpr RowHook randomStoreCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// Today's attendance starts a new day of the to-do list's deletions.
bool attendanceResetTodayWork(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Accounts().ResetTodayWorkDeleted();
    return true;
}

// The level-limit text is a format filled with the level of the rule; every
// other code goes to the table.
bool reportLevelLimit(RowCall& c) {
    // Code 713 returns here and gets its text from the table; 714 goes on to the formatted text
    // below. The i16 at 0 is the whole 2-byte body of this failure.
    if (c.packet.i16(0) != kReportLevelLimitCode) return true;
    if (GameMessageReceiver* g = GameReceiverOf(c))
        g->ShowText(TextFormat::Format(g->Control().GetText("REPORT_CHATTING_VIOLATION_FAIL_LEVEL_LIMIT"),
                                       int32_t(g->Tables().GetChattingViolationLevelLimit())),
                    c.row.toastType, c.row.toastSeconds);
    // False ends the row before its FailCodes step, so 714 is not shown a second time as an
    // unlisted code. This also holds when there is no game receiver and no text was shown.
    // Unwait() stands ahead of the hook in the row, so the wait is not left open.
    return false;
}

constexpr FailCode kRefreshRandomStoreFailCodes[] = {
    {690, "ERROR_NOT_ENOUGH_MONEY"},
};

// Several texts are shared with the equipment store, under other numbers: 700 reads like 180 there
// and 703 like 183.
constexpr FailCode kBuyRandomStoreItemFailCodes[] = {
    {700, "ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX"},
    {701, "ERROR_BUY_RANDOM_STORE_ITEM_FAIL_ALREADY_PURCHASED"},
    {702, "ERROR_NOT_ENOUGH_MONEY"},
    {703, "ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"},
    {704, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL"},
};

// 714 is left out on purpose of the lookup: reportLevelLimit handles it, because its text needs a
// number filled in.
constexpr FailCode kReportChattingViolationFailCodes[] = {
    {710, "REPORT_CHATTING_VIOLATION_FAIL_LIST_IS_FULL"},
    {711, "REPORT_CHATTING_VIOLATION_FAIL_ALREADY_REQUESTED"},
    {712, "REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME"},
    {713, "REPORT_CHATTING_VIOLATION_FAIL_SELF_REPORT"},
};

}  // namespace

MessageRowSpan RandomStoreMessageRows() {
    using namespace GameMessage;
    // The store and report requests wait, and both of their answers end the wait. In
    // ReportChattingViolationFail the hook has to stay before FailCodes, since it decides whether
    // the table is consulted at all.
    static constexpr MessageRow kRows[] = {
        C2S(RetrieveRandomStoreReq).Fields("i8").Wait(),
        S2C(RetrieveRandomStoreRes).Fixed(128).Received().ToWorld().ToController().Unwait(),
        S2C(RetrieveRandomStoreFail).Fixed(2).Unwait(),
        C2S(RefreshRandomStoreReq).Fields("i8").Wait(),
        S2C(RefreshRandomStoreRes)
            .Fixed(128)
            .Received()
            .ToWorld()
            .ToController()
            .Unwait()
            .Hook(randomStoreCloseConfirm),
        S2C(RefreshRandomStoreFail)
            .Fixed(2)
            .Unwait()
            .Hook(randomStoreCloseConfirm)
            .FailCodes(Fails(kRefreshRandomStoreFailCodes, Unlisted::ErrorCodeText)),
        C2S(BuyRandomStoreItemReq).Fields("i8 i8").Wait(),
        S2C(BuyRandomStoreItemRes).Fixed(2).Received().ToWorld().ToController().Unwait().Hook(randomStoreCloseConfirm),
        S2C(BuyRandomStoreItemFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(randomStoreCloseConfirm)
            .FailCodes(Fails(kBuyRandomStoreItemFailCodes, Unlisted::ErrorCodeText)),
        C2S(RequestAttendanceReq).Fields(""),
        // basic board's day, newbie board's day
        S2C(RequestAttendanceRes).Fixed(8).Received().ToWorld().ToController().Hook(attendanceResetTodayWork),
        S2C(RequestAttendanceFail).Fixed(2).ErrorCode().ToController(),
        // the value, its low 32 bits combined with the shared constant
        C2S(ReceiveInstallRewardReq).Fields("i64"),
        S2C(ReceiveInstallRewardRes).Fixed(0),
        S2C(ReceiveInstallRewardFail).Fixed(4).CodeBytes(4).ErrorCodeDebug(),
        C2S(AchieveMissionReq).Fields("i16"),
        // event id, data
        C2S(GameEventReq).Fields("i16 b128"),
        S2C(RankingNotify).Fixed(25).ToWorld(),
        // the reported name: its length and char[25]
        C2S(ReportChattingViolationReq).Fields("i8 c25").Wait(),
        S2C(ReportChattingViolationRes).Fixed(0).Toast("CHATTING_VIOLATION_REPORTED").ToController().Unwait(),
        S2C(ReportChattingViolationFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(reportLevelLimit)
            .FailCodes(Fails(kReportChattingViolationFailCodes, Unlisted::ErrorCodeText)),
        // block state, the server time the block ends
        S2C(BlockStateNotify).Fixed(5).ToWorld(),
    };
    // Includes the requests that only the senders below use, such as "i8 c25" for a report, so
    // their computed fields are held to the rows as well.
    static_assert(RowsHaveFieldsOf(kRows, kRetrieveRandomStoreReq, kRefreshRandomStoreReq, kBuyRandomStoreItemReq,
                                   kRequestAttendanceReq, kReceiveInstallRewardReq, kAchieveMissionReq,
                                   kGameEventReq, kReportChattingViolationReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// Changes only the low 32 bits, by XOR with the channel's constant, and keeps the high 32. For
// example, 0x10000000F with a constant of 5 becomes 0x10000000A. A second XOR with the same
// constant gives the value back.
bool SendReceiveInstallRewardReq(GameChannel& channel, int64_t value) {
    const uint64_t v = uint64_t(value);
    // UINT32_MAX is widened before it is inverted; inverted as a 32-bit number it would be 0, and
    // the mask would wipe the high half.
    const uint64_t combined = (v & ~uint64_t(UINT32_MAX)) | uint64_t(uint32_t(v) ^ channel.InstallRewardConstant());
    return channel.Send(kReceiveInstallRewardReq, int64_t(combined));
}

// Missing data does not stop the request: the event id goes out with an empty data field. Data
// that is too long is cut, not refused, and the caller is not told.
bool SendGameEventReq(GameChannel& channel, int16_t eventId, const char* data, int length) {
    // The sign is tested before the conversion, because a negative int turned into size_t would
    // become a huge length. A length of -1 gives 0 here.
    size_t take = data && length > 0 ? size_t(length) : 0;
    if (take > kGameEventDataSize) take = kGameEventDataSize;
    // The length is explicit, so zero bytes inside the data are kept. The empty literal keeps the
    // view's pointer from being null.
    return channel.Send(kGameEventReq, eventId, std::string_view(data ? data : "", take));
}

// The length byte is taken from the text SendableText returns, not from the caller's length, so
// the two fields agree even when that text is shorter than what was passed in.
bool SendReportChattingViolationReq(GameChannel& channel, const char* name, int8_t length) {
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
    return channel.Send(kReportChattingViolationReq, int8_t(text.size()), text);
}
