// Game messages: private store, equipment purchase, sale and enhancement.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::RetrievePrivateStoreReq, "RetrievePrivateStoreReq"),
    S2C(GameMessage::RetrievePrivateStoreRes, "RetrievePrivateStoreRes"),
    S2C(GameMessage::RetrievePrivateStoreFail, "RetrievePrivateStoreFail"),
    C2S(GameMessage::RefreshPrivateStoreReq, "RefreshPrivateStoreReq"),
    S2C(GameMessage::RefreshPrivateStoreRes, "RefreshPrivateStoreRes"),
    S2C(GameMessage::RefreshPrivateStoreFail, "RefreshPrivateStoreFail"),
    C2S(GameMessage::BuyEquipmentReq, "BuyEquipmentReq"),
    S2C(GameMessage::BuyEquipmentRes, "BuyEquipmentRes"),
    S2C(GameMessage::BuyEquipmentFail, "BuyEquipmentFail"),
    C2S(GameMessage::SellEquipmentListReq, "SellEquipmentListReq"),
    S2C(GameMessage::SellEquipmentListRes, "SellEquipmentListRes"),
    S2C(GameMessage::SellEquipmentListFail, "SellEquipmentListFail"),
    C2S(GameMessage::EnhanceEquipmentReq, "EnhanceEquipmentReq"),
    S2C(GameMessage::EnhanceEquipmentRes, "EnhanceEquipmentRes"),
    S2C(GameMessage::EnhanceEquipmentFail, "EnhanceEquipmentFail"),
    C2S(GameMessage::BuyAllEquipmentReq, "BuyAllEquipmentReq"),
    S2C(GameMessage::BuyAllEquipmentRes, "BuyAllEquipmentRes"),
    S2C(GameMessage::BuyAllEquipmentFail, "BuyAllEquipmentFail"),
};

}  // namespace

MessageRowSpan PrivateStoreMessageRows() { return RowSpan(kRows); }
