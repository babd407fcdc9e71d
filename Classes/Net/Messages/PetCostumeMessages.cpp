// Game messages: pets, costumes and appearance.
#include "Classes/Net/Messages/PetCostumeMessages.h"

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/Log.h"

namespace {

// Describes the pet, costume and look messages as a table of rows and sends the one request here
// that takes an array. A request row gives the field layout; an answer row gives the body size and
// the steps for an incoming message, such as delivery, ending a wait, hooks and failure texts.
// PetCostumeMessageRows hands the table out, and its layouts are checked at compile time against
// the descriptors that callers send with. The functions keep no changing state.
constexpr const char* kOwnedListLine = "invalid body size, equipmentCount:%d, expectedBodySize:%d, bodySize:%d";

// Shared by the success and the failure row of the upgrade, so the panel closes whichever answer
// comes.
constexpr RowHook petCloseLevelUp = HidePanelHook<PanelType::ConfirmPetLevelUpPanel>;
constexpr RowHook costumeCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// Looked up by the 2-byte code of UpgradePetFail: 571 gives the cost text, while a code without an
// entry, say 573, is left to Unlisted::ErrorCodeText.
constexpr FailCode kUpgradePetFailCodes[] = {
    {570, "ERROR_UPGRADE_PET_FAIL_MAX_LEVEL"},
    {571, "ERROR_UPGRADE_PET_FAIL_COST_NOT_ENOUGH"},
    {572, "ERROR_UPGRADE_PET_FAIL_PIECE_NOT_ENOUGH"},
};

constexpr FailCode kBuyCostumeFailCodes[] = {
    {610, "ERROR_UPGRADE_PET_FAIL_MAX_LEVEL"},
    {612, "ERROR_NOT_ENOUGH_MONEY"},
};

// With no entries every code counts as unlisted, so the null pointer is paired with a count of 0
// and the two must change together.
constexpr FailTable kEveryCodeAsNumber{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

MessageRowSpan PetCostumeMessageRows() {
    using namespace GameMessage;
    // A request marked Wait() needs Unwait() on both its Res and its Fail row, or the wait would
    // outlast one of the answers. A new waiting request therefore brings three rows, not one.
    static constexpr MessageRow kRows[] = {
        S2C(PetListNotify).Counted(2, 0, 9, kOwnedListLine).ReceivedEmpty().ToWorld().ToController(),
        // pet id, accompany
        C2S(ChangePetReq).Fields("i16 i8"),
        S2C(ChangePetRes).Fixed(2).ToController().Unwait(),
        S2C(ChangePetFail).Fixed(2).ErrorCodeDebug().Unwait(),
        C2S(UpgradePetReq).Fields("i16"),
        S2C(UpgradePetRes).Fixed(2).ToController().Hook(petCloseLevelUp),
        S2C(UpgradePetFail)
            .Fixed(2)
            .ErrorCodeDebug()
            .FailCodes(Fails(kUpgradePetFailCodes, Unlisted::ErrorCodeText))
            .Hook(petCloseLevelUp),
        C2S(BuyPetReq).Fields("i16"),
        S2C(BuyPetRes).Fixed(2).ReceivedEmpty(),
        S2C(BuyPetFail).Fixed(2).ErrorCode(),
        S2C(CostumeListNotify).Counted(2, 0, 3, kOwnedListLine).ToWorld().ToController(),
        C2S(BuyCostumeReq).Fields("i16").Wait(),
        S2C(BuyCostumeRes)
            .Fixed(2)
            .Toast("ACQUIRE_COSTUME_FROM_MAIL")
            .ToController()
            .Unwait()
            .Hook(costumeCloseConfirm),
        S2C(BuyCostumeFail)
            .Fixed(2)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kBuyCostumeFailCodes, Unlisted::ErrorCodeText)),
        // costume id, wear
        C2S(ChangeCostumeReq).Fields("i16 i8").Wait(),
        S2C(ChangeCostumeRes).Fixed(3).ToWorld().ToController().Unwait(),
        S2C(ChangeCostumeFail).Fixed(2).ErrorCodeDebug().Unwait().FailCodes(kEveryCodeAsNumber),
        // the ten values of the look
        C2S(ChangeAppearanceReq).Fields("i16 i16 i16 i16 i16 i16 i16 i16 i16 i16").Wait(),
        S2C(ChangeAppearanceRes).Fixed(20).Received().ToWorld().ToController().Unwait(),
        S2C(ChangeAppearanceFail).Fixed(2).ErrorCode().Unwait().FailCodes(kEveryCodeAsNumber),
        // equipment type (helmet or shield)
        C2S(UpdateEquipmentHideReq).Fields("i8").Wait(),
        S2C(UpdateEquipmentHideRes).Fixed(2).Received().ToWorld().ToController().Unwait(),
        // The hide request waited: its failure ends the wait too.
        S2C(UpdateEquipmentHideFail).Fixed(2).ErrorCode().Unwait(),
    };
    // Ties each descriptor to its row while compiling: "i16 i8" must stand against
    // Request<int16_t, int8_t>. Change a field in both places, and add new descriptors to this
    // list, since one left out is not compared.
    static_assert(RowsHaveFieldsOf(kRows, kChangePetReq, kUpgradePetReq, kBuyPetReq,
                                   kBuyCostumeReq,
                                   kChangeCostumeReq,
                                   kChangeAppearanceReq, kUpdateEquipmentHideReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// The pointer carries no length, so the caller must provide at least ten readable values; fewer
// would be read past their end.
bool SendChangeAppearanceReq(GameChannel& channel, const int16_t* look) {
    if (!look) {
        // LOG_SRC alone fills the first three placeholders, "%s,%s,%d", which is why no further
        // argument follows it.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no appearance to send", LOG_SRC);
        return false;
    }
    return channel.Send(kChangeAppearanceReq, look[0], look[1], look[2], look[3], look[4], look[5], look[6], look[7],
                        look[8], look[9]);
}
