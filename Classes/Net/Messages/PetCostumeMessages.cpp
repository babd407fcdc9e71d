// Game messages: pets, costumes and appearance.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::PetListNotify, "PetListNotify"),
    C2S(GameMessage::ChangePetReq, "ChangePetReq"),
    S2C(GameMessage::ChangePetRes, "ChangePetRes"),
    S2C(GameMessage::ChangePetFail, "ChangePetFail"),
    C2S(GameMessage::UpgradePetReq, "UpgradePetReq"),
    S2C(GameMessage::UpgradePetRes, "UpgradePetRes"),
    S2C(GameMessage::UpgradePetFail, "UpgradePetFail"),
    C2S(GameMessage::BuyPetReq, "BuyPetReq"),
    S2C(GameMessage::BuyPetRes, "BuyPetRes"),
    S2C(GameMessage::BuyPetFail, "BuyPetFail"),
    S2C(GameMessage::CostumeListNotify, "CostumeListNotify"),
    C2S(GameMessage::BuyCostumeReq, "BuyCostumeReq"),
    S2C(GameMessage::BuyCostumeRes, "BuyCostumeRes"),
    S2C(GameMessage::BuyCostumeFail, "BuyCostumeFail"),
    C2S(GameMessage::ChangeCostumeReq, "ChangeCostumeReq"),
    S2C(GameMessage::ChangeCostumeRes, "ChangeCostumeRes"),
    S2C(GameMessage::ChangeCostumeFail, "ChangeCostumeFail"),
    C2S(GameMessage::ChangeAppearanceReq, "ChangeAppearanceReq"),
    S2C(GameMessage::ChangeAppearanceRes, "ChangeAppearanceRes"),
    S2C(GameMessage::ChangeAppearanceFail, "ChangeAppearanceFail"),
    C2S(GameMessage::UpdateEquipmentHideReq, "UpdateEquipmentHideReq"),
    S2C(GameMessage::UpdateEquipmentHideRes, "UpdateEquipmentHideRes"),
    S2C(GameMessage::UpdateEquipmentHideFail, "UpdateEquipmentHideFail"),
};

}  // namespace

MessageRowSpan PetCostumeMessageRows() { return RowSpan(kRows); }
