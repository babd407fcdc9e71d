// The inquiry connection's sender.
#pragma once

#include "framework/Network/Channel.h"

class InquiryChannel : public Channel {
public:
    // table: the inquiry rows.
    InquiryChannel(const MessageTable& table, MessageReceiver* receiver) : Channel(table, receiver) {}
    ~InquiryChannel() override = default;

    // The hello with the client's release version.
    bool SendHelloReq();
};
