// Game messages: name changes, equipment change, data download and energy.
#include "Classes/Net/Messages/NameDataMessages.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "Classes/Net/ConnectionService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/TableService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// tableType int16, dataSize int32, then the data.
constexpr size_t kNameDataDownloadHeader = 6;
constexpr long kNameDataSmallestDownload = 14;

// The new name goes on zero past its length, whatever the body held there.
bool nameDataCreateUserNameRes(RowCall& c) {
    std::string_view name;
    int length = 0;
    if (!ReadLengthText(c.packet, 0, 1, 1, kUserNameMaxLength, name, length)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", ROW_LOG_SRC(c), int(c.packet.i8(0)));
        // The rename request waited for this answer.
        c.receiver.HideResponseWaiting();
        return false;
    }
    uint8_t record[1 + kUserNameFieldSize] = {};
    record[0] = uint8_t(length);
    std::memcpy(record + 1, name.data(), name.size());
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,userName:%s, userNameLen:%d", ROW_LOG_SRC(c),
                   reinterpret_cast<const char*>(record + 1), length);
    c.receiver.HideResponseWaiting();
    PacketBase decoded(c.packet.type(), record, sizeof record);
    c.receiver.ToWorld(decoded);
    c.receiver.ToController(decoded);
    return true;
}

// A download answer that is refused still has to lead somewhere: the store
// asks for the table again, within its own limit of tries, or stops the
// series with its notice.
void nameDataAskAgain(GameMessageReceiver& g) { g.Tables().CheckCommonDataVersions(); }

bool nameDataDownloadDataRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    long length = long(c.packet.bodyLength());
    if (length < kNameDataSmallestDownload) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid body, packetBodySize:%d, receivedBodySize:%d", ROW_LOG_SRC(c),
                   int(kNameDataSmallestDownload), int(length));
        nameDataAskAgain(*g);
        return false;
    }
    int16_t type = c.packet.i16(0);
    int32_t size = c.packet.i32(2);
    // Compared at full width: a negative or huge size never matches.
    if (int64_t(size) != int64_t(length) - int64_t(kNameDataDownloadHeader)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid data size, leftBodySize:%d, dataSize:%d", ROW_LOG_SRC(c),
                   int(length - long(kNameDataDownloadHeader)), int(size));
        nameDataAskAgain(*g);
        return false;
    }
    // The store changes the bytes in place; the body stays as it came.
    std::unique_ptr<char[]> data(new char[size_t(size)]);
    c.packet.copy(kNameDataDownloadHeader, data.get(), size_t(size));
    bool updated = g->Tables().UpdateCommonData(type, size, data.get());
    data.reset();
    if (!updated) {
        // The store goes on with the series itself, within its tries.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to update common data, dataType:%d", ROW_LOG_SRC(c), int(type));
        return false;
    }
    if (g->Tables().CheckCommonDataVersions()) {
        if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,download finished", ROW_LOG_SRC(c));
        if (!g->Tables().LoadAllCommonData()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid common data", ROW_LOG_SRC(c));
            g->FinishGame();
            return false;
        }
        g->Connection().SetGameReady(true);
        g->HideResponseWaiting();
    }
    // The scenes count the tables: type and size only.
    c.receiver.ToController(c.packet.sub(0, kNameDataDownloadHeader));
    return true;
}

constexpr FailCode kCreateUserNameFailCodes[] = {
    {990, "ERROR_CREATE_USER_NAME_FAIL_INVALID_USERNAME"},
    {991, "ERROR_CREATE_USER_NAME_FAIL_DUPLICATED_USERNAME"},
    {992, "ERROR_CREATE_USER_NAME_FAIL_INSULT_WORD"},
    {993, "ERROR_CREATE_USER_NAME_FAIL_NO_VOUCHER"},
};
constexpr FailCode kChangeGuildNameFailCodes[] = {
    {1000, "ERROR_CHANGE_GUILD_NAME_FAIL_NOT_GUILD_MEMBER"},
    {1001, "ERROR_CHANGE_GUILD_NAME_FAIL_NO_AUTHORITY"},
    {1002, "ERROR_CHANGE_GUILD_NAME_FAIL_INVALID_GUILD_NAME"},
    {1003, "ERROR_CHANGE_GUILD_NAME_FAIL_DUPLICATED_GUILD_NAME"},
    {1004, "ERROR_CHANGE_GUILD_NAME_FAIL_NO_VOUCHER"},
};
constexpr FailCode kChangeEquipmentFailCodes[] = {
    {220, "ERROR_INVALID_EQUIP_STATE"},
    {221, "ERROR_SAME_TYPE_ALREADY_EQUIPPED"},
    {222, "ERROR_TWO_HAND_WEAPON_SHIELD"},
    {223, "ERROR_TWO_HAND_WEAPON_SHIELD"},
    {224, "ERROR_EQUIP_BROKEN_EQUIPMENT"},
};

}  // namespace

MessageRowSpan NameDataMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(CreateUserNameReq).Fields("i8 c25").Wait(),
        // Fixed length, then the name's own check; the hook hands it on.
        S2C(CreateUserNameRes).Fixed(26).Received().RefusedUnwaits().Hook(nameDataCreateUserNameRes),
        S2C(CreateUserNameFail).Fixed(2).ErrorCode()
            .FailCodes(Fails(kCreateUserNameFailCodes, Unlisted::ErrorCodeShown)).Unwait(),
        C2S(ChangeEquipmentReq).Fields("i64 i8").Wait(),
        S2C(ChangeEquipmentRes).Fixed(9).Received().ToWorld().ToController().Unwait(),
        S2C(ChangeEquipmentFail).Fixed(2).ErrorCode().Unwait()
            .FailCodes(Fails(kChangeEquipmentFailCodes, Unlisted::Nothing)),
        C2S(DownloadDataReq).Fields("i16"),
        S2C(DownloadDataRes).AnyBody().Received().Hook(nameDataDownloadDataRes),
        C2S(ChargeEnergyReq).Fields(""),
        S2C(ChargeEnergyRes).Fixed(8).Received().ToWorld().ToController(),
        S2C(ChargeEnergyFail).Fixed(2).ErrorCode(),
        C2S(ChangeGuildNameReq).Fields("i16 c37").Wait(),
        S2C(ChangeGuildNameRes).Fixed(8).Received().Unwait().Toast("SYSTEM_MSG_CHANGE_GUILDNAME_SUCCESS"),
        S2C(ChangeGuildNameFail).Fixed(2).ErrorCode()
            .FailCodes(Fails(kChangeGuildNameFailCodes, Unlisted::ErrorCodeShown)).Unwait(),
    };
    static_assert(RowsHaveFieldsOf(kRows, kCreateUserNameReq, kChangeEquipmentReq,
                                   kDownloadDataReq,
                                   kChargeEnergyReq,
                                   kChangeGuildNameReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendCreateUserNameReq(GameChannel& channel, int8_t length, const char* name) {
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
    return channel.Send(kCreateUserNameReq, int8_t(text.size()), text);
}

bool SendChangeGuildNameReq(GameChannel& channel, int8_t length, const char* name) {
    std::string_view text = SendableText(name, length, kGuildNameMaxLength);
    return channel.Send(kChangeGuildNameReq, int16_t(text.size()), text);
}
