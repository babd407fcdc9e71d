// Game messages: pets, costumes and appearance.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan PetCostumeMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(PetListNotify).Counted(2, 0, 9, nullptr).ToWorld().ToController(),
        C2S(ChangePetReq),
        S2C(ChangePetRes),
        S2C(ChangePetFail),
        C2S(UpgradePetReq),
        S2C(UpgradePetRes),
        S2C(UpgradePetFail),
        C2S(BuyPetReq),
        S2C(BuyPetRes),
        S2C(BuyPetFail),
        S2C(CostumeListNotify)
            .Counted(2, 0, 3, nullptr)
            .ToWorld()
            .ToController(),
        C2S(BuyCostumeReq),
        S2C(BuyCostumeRes),
        S2C(BuyCostumeFail),
        C2S(ChangeCostumeReq),
        S2C(ChangeCostumeRes),
        S2C(ChangeCostumeFail),
        C2S(ChangeAppearanceReq),
        S2C(ChangeAppearanceRes),
        S2C(ChangeAppearanceFail),
        C2S(UpdateEquipmentHideReq),
        S2C(UpdateEquipmentHideRes),
        S2C(UpdateEquipmentHideFail),
    };
    return RowSpan(kRows);
}
