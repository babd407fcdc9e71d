// The inquiry connection's messages (all in clear): the server names the
// lobby server once the client's release version is accepted.
#pragma once

#include <cstdint>

#include "framework/Network/MessageRow.h"

class MessageTable;

namespace InquiryMessage {
enum : uint16_t {
    HelloReq = 1,
    HelloRes = 2,
    HelloFail = 3,
    DisconnectNotify = 4,
    AcceptNotify = 5,
    AcceptFail = 6,
};
}

// The client release version the inquiry hello carries.
constexpr int32_t kClientReleaseVersion = 154;

MessageRowSpan InquiryMessageRows();
// Fills an empty table with the inquiry rows.
bool AddInquiryMessages(MessageTable& table);
