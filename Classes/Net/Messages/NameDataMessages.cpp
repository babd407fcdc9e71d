// Game messages: name changes, equipment change, data download and energy.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::CreateUserNameReq, "CreateUserNameReq"),
    S2C(GameMessage::CreateUserNameRes, "CreateUserNameRes"),
    S2C(GameMessage::CreateUserNameFail, "CreateUserNameFail"),
    C2S(GameMessage::ChangeEquipmentReq, "ChangeEquipmentReq"),
    S2C(GameMessage::ChangeEquipmentRes, "ChangeEquipmentRes"),
    S2C(GameMessage::ChangeEquipmentFail, "ChangeEquipmentFail"),
    C2S(GameMessage::DownloadDataReq, "DownloadDataReq"),
    S2C(GameMessage::DownloadDataRes, "DownloadDataRes"),
    C2S(GameMessage::ChargeEnergyReq, "ChargeEnergyReq"),
    S2C(GameMessage::ChargeEnergyRes, "ChargeEnergyRes"),
    S2C(GameMessage::ChargeEnergyFail, "ChargeEnergyFail"),
    C2S(GameMessage::ChangeGuildNameReq, "ChangeGuildNameReq"),
    S2C(GameMessage::ChangeGuildNameRes, "ChangeGuildNameRes"),
    S2C(GameMessage::ChangeGuildNameFail, "ChangeGuildNameFail"),
};

}  // namespace

MessageRowSpan NameDataMessageRows() { return RowSpan(kRows); }
