// Game messages: client data backup, user settings, decks and warehouse.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan ClientDataMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(SaveClientDataReq).Fields("b4096").Wait(),
        S2C(SaveClientDataRes),
        S2C(SaveClientDataFail),
        C2S(LoadClientDataReq),
        S2C(LoadClientDataRes),
        S2C(LoadClientDataFail),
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
