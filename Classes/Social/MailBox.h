// The player's mails, newest first once the first load is in.
#pragma once

#include <cstdint>
#include <deque>

#include "framework/Base/WireRecord.h"

struct MailProperty : WireRecord<450> {
    int64_t mailId() const { return get<0, int64_t>(); }
    int8_t attachmentType() const { return get<401, int8_t>(); }  // RewardAttachmentType
    int64_t attachmentCount() const { return get<402, int64_t>(); }
    int16_t attachmentDataId() const { return get<419, int16_t>(); }
    void setAttachmentCount(int64_t v) { set<402>(v); }
};

class MailBox {
public:
    MailBox() = default;
    ~MailBox() = default;
    MailBox(const MailBox&) = delete;
    MailBox& operator=(const MailBox&) = delete;

    // The first load appends; later mails go in front.
    void Load(const MailProperty& mail, bool firstLoad);
    // One attachment of that mail taken; never below 0.
    void ReduceMailCount(int64_t mailId);
    void DeleteMail(int64_t mailId);
    // Mails whose attachment is dimension stones (the energy kind).
    int GetDimensionStoneAttachmentCount() const;

    int GetMailCount() const { return int(mails_.size()); }
    const MailProperty* GetMail(int index) const {
        return index >= 0 && size_t(index) < mails_.size() ? &mails_[size_t(index)] : nullptr;
    }

private:
    std::deque<MailProperty> mails_;
};
