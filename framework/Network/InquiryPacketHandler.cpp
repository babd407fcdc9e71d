/*
 * Plugs the inquiry's own session type into the shared row handler, which does the rest.
 */
#include "framework/Network/InquiryPacketHandler.h"

#include "framework/Network/InquiryChannel.h"
#include "framework/Network/InquirySession.h"

InquiryPacketHandler::InquiryPacketHandler(const MessageTable& table, MessageReceiver& receiver,
                                           SessionManager& sessions, InquiryChannel* channel)
    : RowPacketHandler(table, receiver, sessions, channel) {}

// The session gets no channel, since it has no heartbeat to send.
Session* InquiryPacketHandler::NewSession() { return new InquirySession(); }
