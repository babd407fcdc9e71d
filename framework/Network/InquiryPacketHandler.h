// The inquiry connection's receive side: its rows, in clear.
#pragma once

#include "framework/Network/RowPacketHandler.h"

class InquiryChannel;

class InquiryPacketHandler : public RowPacketHandler {
public:
    // table: the inquiry rows; sessions: the manager of the inquiry set; the
    // channel is given the session Accept makes.
    InquiryPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                         InquiryChannel* channel);
    ~InquiryPacketHandler() override = default;

protected:
    Session* NewSession() override;
};
