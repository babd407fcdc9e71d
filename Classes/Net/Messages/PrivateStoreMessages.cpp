// Game messages: private store, equipment purchase, sale and enhancement.
#include "Classes/Net/Messages/PrivateStoreMessages.h"

#include <string_view>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/ByteWriter.h"

namespace {

// The answer of a confirmed refresh or purchase closes its confirmation.
constexpr RowHook storeCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// A failed enhancement closes its gauge and the auto-action popup.
bool storeEnhanceFailed(RowCall& c) {
    // A receiver that is not a game receiver has no panels to close; the hook then does nothing
    // and still lets the row go on.
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        g->Panels().HidePanel(PanelType::ActionProgressEffectPanel);
        g->Panels().HidePanel(PanelType::AutoActionPanel);
    }
    // True keeps the row going, so the failure text from kEnhanceEquipmentFailCodes can still
    // follow the closing of the panels.
    return true;
}

// The list sale failure shows every code.
constexpr FailTable kSellEquipmentListFails{nullptr, 0, Unlisted::ErrorCodeText};

// Codes 200 to 202 have texts; one outside them, such as 203, falls to Unlisted::ErrorCodeText.
constexpr FailCode kEnhanceEquipmentFailCodes[] = {
    {200, "ERROR_ENHANCE_EQUIPMENT_FAIL_MAX_ENHANCEMENT_STEP"},
    {201, "ERROR_NOT_ENOUGH_MONEY"},
    {202, "ERROR_ENHANCE_EQUIPMENT_FAIL_BROKEN_EQUIPMENT"},
};

constexpr FailCode kRefreshPrivateStoreFailCodes[] = {
    {160, "ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH"},
};

// These codes belong to the purchase of a single slot. The purchase of everything reports the same
// conditions under other numbers, so the two tables cannot be merged.
constexpr FailCode kBuyEquipmentFailCodes[] = {
    {180, "ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX"},
    {181, "ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED"},
    {182, "ERROR_NOT_ENOUGH_MONEY"},
    {183, "ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"},
};

// Reuses the texts of the single purchase under its own codes: 960 reads like 182, 961 like 183
// and 962 like 181. There is no counterpart to 180, the invalid slot, because BuyAllEquipmentReq
// carries no fields.
constexpr FailCode kBuyAllEquipmentFailCodes[] = {
    {960, "ERROR_NOT_ENOUGH_MONEY"},
    {961, "ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"},
    {962, "ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED"},
};

}  // namespace

MessageRowSpan PrivateStoreMessageRows() {
    using namespace GameMessage;
    // Each request here waits, and both its Res and its Fail row end the wait; keep the three in
    // step. The table is static because the span returned below has to stay usable after the
    // function has ended.
    static constexpr MessageRow kRows[] = {
        C2S(RetrievePrivateStoreReq).Fields("").Wait(),
        S2C(RetrievePrivateStoreRes).Fixed(18).Received().ToWorld().ToController().Unwait(),
        S2C(RetrievePrivateStoreFail).Fixed(2).ErrorCode().Unwait(),
        C2S(RefreshPrivateStoreReq).Fields("").Wait(),
        S2C(RefreshPrivateStoreRes).Fixed(18).Received().ToWorld().ToController().Unwait().Hook(storeCloseConfirm),
        S2C(RefreshPrivateStoreFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(storeCloseConfirm)
            .FailCodes(Fails(kRefreshPrivateStoreFailCodes, Unlisted::ErrorCodeText)),
        C2S(BuyEquipmentReq).Fields("i8 i8").Wait(),
        S2C(BuyEquipmentRes).Fixed(18).Received().ToWorld().ToController().Unwait().Hook(storeCloseConfirm),
        S2C(BuyEquipmentFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kBuyEquipmentFailCodes, Unlisted::ErrorCodeText)),
        // 180 instance ids, 0 for an empty entry
        C2S(SellEquipmentListReq).Fields("b1440").Wait(),
        S2C(SellEquipmentListRes).Fixed(1440).Received().ToWorld().ToController().Unwait(),
        S2C(SellEquipmentListFail).Fixed(2).ErrorCode().Unwait().FailCodes(kSellEquipmentListFails),
        // instance id, step (its low 8 bits), automatic
        C2S(EnhanceEquipmentReq).Fields("i64 i8 u8").Wait(),
        S2C(EnhanceEquipmentRes).Fixed(451).Received().ToController().Unwait(),
        S2C(EnhanceEquipmentFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(storeEnhanceFailed)
            .FailCodes(Fails(kEnhanceEquipmentFailCodes, Unlisted::ErrorCodeText)),
        C2S(BuyAllEquipmentReq).Fields("").Wait(),
        S2C(BuyAllEquipmentRes).Fixed(18).Received().ToWorld().ToController().Unwait(),
        S2C(BuyAllEquipmentFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kBuyAllEquipmentFailCodes, Unlisted::ErrorCodeText)),
    };
    // Compares layouts at compile time, for example "b1440" with Bytes<1440> and "i64 i8 u8" with
    // Request<int64_t, int8_t, uint8_t>. A mismatch stops the build instead of producing a body
    // the row does not describe.
    static_assert(RowsHaveFieldsOf(kRows, kRetrievePrivateStoreReq, kRefreshPrivateStoreReq,
                                   kBuyEquipmentReq,
                                   kSellEquipmentListReq,
                                   kEnhanceEquipmentReq, kBuyAllEquipmentReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// Reads exactly 180 ids whatever the number of items being sold, so the caller pads the list with
// 0; a shorter array would be read past its end.
bool SendSellEquipmentListReq(GameChannel& channel, const int64_t* instanceIds) {
    if (!instanceIds) return false;
    // Bound to the field size: 180 ids of 8 bytes are the 1440 bytes named by both the row and the
    // descriptor. Changing the count means changing those two as well.
    constexpr int kIds = 180;
    uint8_t bytes[kIds * 8];
    ByteWriter w(bytes, sizeof bytes);
    // Id i lands at byte i * 8, so the last one, i = 179, starts at 1432 and ends exactly at 1440.
    // The loop fills the whole buffer, which is why it needs no clearing first.
    for (int i = 0; i < kIds; ++i) w.i64(instanceIds[i]);
    // The length is passed explicitly because ids contain zero bytes, at which a view built from
    // the pointer alone would end. The view borrows a local array and must not be kept beyond this
    // call.
    return channel.Send(kSellEquipmentListReq, std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}
