// Game messages: client data backup, user settings, decks and warehouse.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::SaveClientDataReq, "SaveClientDataReq").Fields("b4096").Wait(),
    S2C(GameMessage::SaveClientDataRes, "SaveClientDataRes"),
    S2C(GameMessage::SaveClientDataFail, "SaveClientDataFail"),
    C2S(GameMessage::LoadClientDataReq, "LoadClientDataReq"),
    S2C(GameMessage::LoadClientDataRes, "LoadClientDataRes"),
    S2C(GameMessage::LoadClientDataFail, "LoadClientDataFail"),
    C2S(GameMessage::ChangeUserSettingsReq, "ChangeUserSettingsReq"),
    S2C(GameMessage::ChangeUserSettingsRes, "ChangeUserSettingsRes"),
    S2C(GameMessage::ChangeUserSettingsFail, "ChangeUserSettingsFail"),
    C2S(GameMessage::FinishTutorialReq, "FinishTutorialReq"),
    S2C(GameMessage::FinishTutorialRes, "FinishTutorialRes"),
    S2C(GameMessage::FinishTutorialFail, "FinishTutorialFail"),
    C2S(GameMessage::ChangeAdsBoostingSettingReq, "ChangeAdsBoostingSettingReq"),
    S2C(GameMessage::ChangeAdsBoostingRes, "ChangeAdsBoostingRes"),
    S2C(GameMessage::ChangeAdsBoostingFail, "ChangeAdsBoostingFail"),
    S2C(GameMessage::EquipmentDeckNotify, "EquipmentDeckNotify"),
    C2S(GameMessage::ChangeActionSkillDeckReq, "ChangeActionSkillDeckReq"),
    S2C(GameMessage::ChangeActionSkillDeckRes, "ChangeActionSkillDeckRes"),
    S2C(GameMessage::ChangeActionSkillDeckFail, "ChangeActionSkillDeckFail"),
    C2S(GameMessage::RecoverUserReq, "RecoverUserReq"),
    S2C(GameMessage::RecoverUserRes, "RecoverUserRes"),
    S2C(GameMessage::RecoverUserFail, "RecoverUserFail"),
    C2S(GameMessage::WarehouseEquipmentReq, "WarehouseEquipmentReq"),
    S2C(GameMessage::WarehouseEquipmentRes, "WarehouseEquipmentRes"),
    S2C(GameMessage::WarehouseEquipmentFail, "WarehouseEquipmentFail"),
    C2S(GameMessage::ChangeTranslationOptionReq, "ChangeTranslationOptionReq"),
    S2C(GameMessage::ChangeTranslationOptionRes, "ChangeTranslationOptionRes"),
    S2C(GameMessage::ChangeTranslationOptionFail, "ChangeTranslationOptionFail"),
};

}  // namespace

MessageRowSpan ClientDataMessageRows() { return RowSpan(kRows); }
