// Game messages: client data backup, user settings, decks and warehouse.
#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"

namespace {

constexpr size_t kClientDataVersionOffset = 0;
constexpr size_t kClientDataBlockOffset = 4;
constexpr size_t kClientDataBlockSize = 4096;
constexpr uint16_t kClientDataLoadSize = kClientDataBlockOffset + kClientDataBlockSize;

// The server's copy of the settings replaces the phone's; the row's size
// check has made sure the whole block is there.
bool clientDataLoadRes(RowCall& c) {
    const int32_t version = c.packet.i32(kClientDataVersionOffset);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,clientDataVersion:%d", LOG_SRC, int(version));
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    if (stored && c.packet.has(kClientDataBlockOffset, kClientDataBlockSize))
        stored->LoadAllDataFromServer(version, c.packet.body() + kClientDataBlockOffset, kClientDataBlockSize);
    return true;
}

// No code has a text of its own: each shows "error code %d".
constexpr FailTable kLoadClientDataFails{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

MessageRowSpan ClientDataMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(SaveClientDataReq).Fields("b4096").Wait(),
        S2C(SaveClientDataRes),
        S2C(SaveClientDataFail),
        C2S(LoadClientDataReq).Fields("").Wait(),
        S2C(LoadClientDataRes).Fixed(kClientDataLoadSize).Unwait().Hook(clientDataLoadRes).ToUser().ToController(),
        S2C(LoadClientDataFail).Fixed(2).ErrorCode().Unwait()
            .FailCodes(kLoadClientDataFails).ToController(),
        C2S(ChangeUserSettingsReq),
        S2C(ChangeUserSettingsRes),
        S2C(ChangeUserSettingsFail),
        C2S(FinishTutorialReq),
        S2C(FinishTutorialRes),
        S2C(FinishTutorialFail),
        C2S(ChangeAdsBoostingSettingReq),
        S2C(ChangeAdsBoostingRes),
        S2C(ChangeAdsBoostingFail),
        S2C(EquipmentDeckNotify).Fixed(577).ToWorld().ToController(),
        C2S(ChangeActionSkillDeckReq),
        S2C(ChangeActionSkillDeckRes).Fixed(1).Inalid().ToWorld().ToController().Unwait(),
        S2C(ChangeActionSkillDeckFail),
        C2S(RecoverUserReq),
        S2C(RecoverUserRes),
        S2C(RecoverUserFail),
        C2S(WarehouseEquipmentReq),
        S2C(WarehouseEquipmentRes),
        S2C(WarehouseEquipmentFail),
        C2S(ChangeTranslationOptionReq),
        S2C(ChangeTranslationOptionRes),
        S2C(ChangeTranslationOptionFail),
    };
    return RowSpan(kRows);
}
