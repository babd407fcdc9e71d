// The inquiry connection's sessions. Releasing one closes its socket, so
// the poll no longer sees it.
#pragma once

#include "framework/Network/SessionManager.h"

class InquirySessionManager : public SessionManager {
public:
    // setIndex: the set of the current network the manager belongs to.
    explicit InquirySessionManager(int setIndex = 0) : setIndex_(setIndex) {}
    ~InquirySessionManager() override;

    void releaseSession(Session* session) override;

private:
    int setIndex_;
};
