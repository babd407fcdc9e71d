// The inquiry connection's session: no keep-alive and no owner of its own.
#pragma once

#include "framework/Network/Session.h"

class InquirySession : public Session {
public:
    InquirySession() = default;
    ~InquirySession() override = default;
};
