// Game messages: client data backup, user settings, decks and warehouse.
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/AccountService.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include <string_view>
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"

namespace {

// LoadClientDataRes: the version, then the client data block.
constexpr size_t kClientDataBlockAt = 4;
// This is the same 4096 as the save request's "b4096" field and Bytes<4096> descriptor. With the
// four version bytes before it, it makes the fixed 4100 of LoadClientDataRes, so a new block size
// has to change in all of these places together.
constexpr size_t kClientDataBlockSize = 4096;
// RecoverUserReq: the text's field.
constexpr int kClientDataRecoverTextMax = 36;

// Runs once the server has answered a save with an empty success body, and hands over to the
// account service. Without a receiver the step is skipped and the hook still returns true, unlike
// clientDataLoaded, which returns false.
bool clientDataSaved(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Accounts().SaveClientDataToGameServer();
    return true;
}

// The block is restored (or the defaults taken) before the player record and
// the character-select scene read the settings.
bool clientDataLoaded(RowCall& c) {
    const int32_t version = c.packet.i32(0);
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,clientDataVersion:%d", ROW_LOG_SRC(c), version);
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    // The length is compared before subtracting because both values are unsigned: a 3-byte body
    // would otherwise wrap to a huge count. A full 4100-byte body gives 4096, and one of 4 bytes
    // or fewer gives 0.
    const size_t held = c.packet.bodyLength() > kClientDataBlockAt ? c.packet.bodyLength() - kClientDataBlockAt : 0;
    // Caps the block at its fixed size, so a 5000-byte body, with 4996 bytes after the version,
    // still hands on 4096.
    const size_t size = held < kClientDataBlockSize ? held : kClientDataBlockSize;
    // With nothing after the version, the service gets a null pointer and size 0, so no pointer to
    // the end of the body is passed as if it were data. The version is passed in either case.
    g->Accounts().LoadAllDataFromServer(version, size ? c.packet.body() + kClientDataBlockAt : nullptr, size);
    return true;
}

// These answers have no texts of their own: every code shows its number.
constexpr FailTable kClientDataEveryCodeShown{nullptr, 0, Unlisted::ErrorCodeText};

// Pairs the server's code with the alias of the text to show. A code missing here, such as 1073,
// falls to the Unlisted::ErrorCodeText given beside the table in the row.
constexpr FailCode kClientDataRecoverUserFails[] = {
    {1070, "RECOVER_USER_FAIL_SERVER_NOT_RUNNING"},
    {1071, "RECOVER_USER_FAIL_NO_USER"},
    {1072, "RECOVER_USER_FAIL_ALREADY_RECOVERED"},
};
// Used by WarehouseEquipmentFail only; codes outside 1110 to 1113 show their number.
constexpr FailCode kClientDataWarehouseFails[] = {
    {1110, "WAREHOUSE_EQUIPMENT_FAIL_EQUIPPED"},
    {1111, "WAREHOUSE_EQUIPMENT_FAIL_INVENTORY_FULL"},
    {1112, "WAREHOUSE_EQUIPMENT_FAIL_WAREHOUSE_FULL"},
    {1113, "WAREHOUSE_EQUIPMENT_FAIL_NOT_AVAILABLE"},
};

}  // namespace

// Describes this group's messages as data: field layout for requests, body size and follow-up
// steps for answers. A request marked Wait relies on an answer row marked Unwait to end the wait,
// so a new pair needs both marks.
MessageRowSpan ClientDataMessageRows() {
    using namespace GameMessage;
    // Static storage is required because the function returns a span over this array, which must
    // outlive the call.
    static constexpr MessageRow kRows[] = {
        C2S(SaveClientDataReq).Fields("b4096").Wait(),
        S2C(SaveClientDataRes).Fixed(0).Unwait().Hook(clientDataSaved),
        S2C(SaveClientDataFail).Fixed(2).ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown),
        C2S(LoadClientDataReq).Fields("").Wait(),
        S2C(LoadClientDataRes).Fixed(4100).Unwait().Hook(clientDataLoaded).ToUser().ToController(),
        S2C(LoadClientDataFail).Fixed(2).ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown).ToController(),
        C2S(ChangeUserSettingsReq).Fields("i8 i8").Wait(),
        S2C(ChangeUserSettingsRes).Fixed(2).ToWorld().ToController().Unwait(),
        S2C(ChangeUserSettingsFail).Fixed(2).ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown),
        C2S(FinishTutorialReq).Fields("i8").Wait(),
        S2C(FinishTutorialRes).Fixed(1).ToController().Unwait(),
        S2C(FinishTutorialFail).Fixed(2).ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown),
        C2S(ChangeAdsBoostingSettingReq).Fields("i8").Wait(),
        S2C(ChangeAdsBoostingRes).Fixed(5).ToWorld().ToController().Unwait(),
        S2C(ChangeAdsBoostingFail).Fixed(2).ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown),
        S2C(EquipmentDeckNotify).Fixed(577).ToWorld().ToController(),
        C2S(ChangeActionSkillDeckReq).Fields("i8").Wait(),
        S2C(ChangeActionSkillDeckRes).Fixed(1).Inalid().ToWorld().ToController().Unwait(),
        S2C(ChangeActionSkillDeckFail).Fixed(2).Inalid().ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown),
        // A 36-byte text fills its field with no terminator.
        C2S(RecoverUserReq).Fields("i8 b36").Wait(),
        // Nothing asks for it, so its answer is left as it came.
        S2C(RecoverUserRes).AnyBody(),
        S2C(RecoverUserFail)
            .Fixed(2)
            .Inalid()
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kClientDataRecoverUserFails, Unlisted::ErrorCodeText)),
        C2S(WarehouseEquipmentReq).Fields("i64 i8").Wait(),
        S2C(WarehouseEquipmentRes).Fixed(9).Received().ToWorld().ToController().Unwait(),
        S2C(WarehouseEquipmentFail)
            .Fixed(2)
            .Inalid()
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kClientDataWarehouseFails, Unlisted::ErrorCodeText)),
        C2S(ChangeTranslationOptionReq).Fields("i8").Wait(),
        S2C(ChangeTranslationOptionRes).Fixed(1).ToWorld().ToController().Unwait(),
        S2C(ChangeTranslationOptionFail).Fixed(2).Inalid().ErrorCode().Unwait().FailCodes(kClientDataEveryCodeShown),
    };
    // Compares the header's descriptors with the field strings at compile time, so changing
    // Request<int8_t, int8_t> without its "i8 i8" stops the build. The list is written by hand: a
    // new request is checked only once its descriptor is added here.
    static_assert(RowsHaveFieldsOf(kRows, kSaveClientDataReq, kLoadClientDataReq, kChangeUserSettingsReq,
                                   kFinishTutorialReq, kChangeAdsBoostingSettingReq, kChangeActionSkillDeckReq,
                                   kRecoverUserReq, kWarehouseEquipmentReq, kChangeTranslationOptionReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendSaveClientDataReq(GameChannel& channel) {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    // Without stored settings nothing is sent, and the false result reads the same to a caller as
    // a failed send.
    if (!stored) return false;
    const auto& block = stored->GetServerDataBuffer();
    // The view carries an explicit length, so zero bytes inside the block do not end it early.
    bool sent =
        channel.Send(kSaveClientDataReq, std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
    // A block that never left keeps the flag, so the next moment sends it.
    if (sent) stored->SetChanged(false);
    // True means the channel took the request, not that the server has stored the block. That is
    // known only when SaveClientDataRes arrives and runs clientDataSaved.
    return sent;
}

bool SendChangedClientData() {
    const StoredData* stored = CurrentStoredData();
    // The order of the tests matters: the settings pointer is checked before IsChanged is called
    // on it, and the connection is looked up only when there is something to send.
    GameChannel* channel = stored && stored->IsChanged() ? CurrentGameChannel() : nullptr;
    return channel && SendSaveClientDataReq(*channel);
}

// The length leaves held to the field and to the text's own end.
bool SendRecoverUserReq(GameChannel& channel, const char* text, int length) {
    // Both fields come from this one view, so the length byte and the text cannot disagree. The
    // limit of 36 also keeps the size within int8_t, whose maximum is 127: a 40-byte text goes out
    // as 36 bytes with a length of 36.
    std::string_view sent = SendableText(text, length, kClientDataRecoverTextMax);
    return channel.Send(kRecoverUserReq, int8_t(sent.size()), sent);
}
