/*
 * Sends the inquiry hello, one int32, by its message id.
 */
#include "framework/Network/InquiryChannel.h"

#include "framework/Network/InquiryMessages.h"

bool InquiryChannel::SendHelloReq() { return Send(InquiryMessage::HelloReq, {kClientReleaseVersion}); }
