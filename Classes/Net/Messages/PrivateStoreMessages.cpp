// Game messages: private store, equipment purchase, sale and enhancement.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan PrivateStoreMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(RetrievePrivateStoreReq),
        S2C(RetrievePrivateStoreRes),
        S2C(RetrievePrivateStoreFail),
        C2S(RefreshPrivateStoreReq),
        S2C(RefreshPrivateStoreRes),
        S2C(RefreshPrivateStoreFail),
        C2S(BuyEquipmentReq),
        S2C(BuyEquipmentRes),
        S2C(BuyEquipmentFail),
        C2S(SellEquipmentListReq),
        S2C(SellEquipmentListRes),
        S2C(SellEquipmentListFail),
        C2S(EnhanceEquipmentReq),
        S2C(EnhanceEquipmentRes),
        S2C(EnhanceEquipmentFail),
        C2S(BuyAllEquipmentReq),
        S2C(BuyAllEquipmentRes),
        S2C(BuyAllEquipmentFail),
    };
    return RowSpan(kRows);
}
