// Game messages: name changes, equipment change, data download and energy.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan NameDataMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(CreateUserNameReq),
        S2C(CreateUserNameRes),
        S2C(CreateUserNameFail),
        C2S(ChangeEquipmentReq),
        S2C(ChangeEquipmentRes),
        S2C(ChangeEquipmentFail),
        C2S(DownloadDataReq),
        S2C(DownloadDataRes),
        C2S(ChargeEnergyReq),
        S2C(ChargeEnergyRes),
        S2C(ChargeEnergyFail),
        C2S(ChangeGuildNameReq),
        S2C(ChangeGuildNameRes),
        S2C(ChangeGuildNameFail),
    };
    return RowSpan(kRows);
}
