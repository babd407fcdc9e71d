// The player's mails in display order, front first. Nothing is stored on
// the phone; the tabs remove the mails that have expired.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "Classes/Player/Listeners.h"
#include "framework/Base/WireRecord.h"

struct MailProperty : WireRecord<450> {
    int64_t mailId() const { return get<0, int64_t>(); }
    std::string_view title() const { return text<35, 123>(); }
    std::string_view message() const { return text<158, 243>(); }
    int8_t attachmentType() const { return get<401, int8_t>(); }  // RewardAttachmentType
    int64_t attachmentCount() const { return get<402, int64_t>(); }
    int8_t attachmentEquipmentType() const { return get<418, int8_t>(); }
    int16_t attachmentDataId() const { return get<419, int16_t>(); }
    int32_t sendTime() const { return get<446, int32_t>(); }
    void setAttachmentCount(int64_t v) { set<402>(v); }
};

// One mail: its whole record, kept as delivered.
class Mail : public MailProperty {
public:
    void Init(const MailProperty& mail) { static_cast<MailProperty&>(*this) = mail; }
    // One attachment taken; a count that falls to 0 or below is logged and
    // kept, the server decides when the mail goes.
    void ReduceCount();
    // Seconds until the mail expires, from the kind's expiry days and the
    // server time; current while above 0.
    int64_t GetRemainSeconds(int64_t serverTime) const;
    bool IsDimensionStone() const;
};

class MailBox {
public:
    MailBox() = default;
    ~MailBox() { clearAll(); }
    MailBox(const MailBox&) = delete;
    MailBox& operator=(const MailBox&) = delete;

    // Appends when toBack, otherwise puts the mail in front.
    bool Load(const MailProperty& mail, bool toBack);
    // The first mail of that number acts; the others are left alone.
    void ReduceMailCount(int64_t mailId);
    void DeleteMail(int64_t mailId);
    const Mail* FindMail(int64_t mailId) const;
    const Mail* GetMailByAttachmentType(int8_t attachmentType) const;
    // Mails whose attachment is dimension stones (the energy kind).
    int GetDimensionStoneAttachmentCount() const;
    void clearAll() { mails_.clear(); }

    int GetMailCount() const { return int(mails_.size()); }
    const Mail* GetMail(int index) const {
        return index >= 0 && size_t(index) < mails_.size() ? &mails_[size_t(index)] : nullptr;
    }

    // A mail list came (the first one in the lobby or any later one): the
    // mails after it arrive one by one, in front, announced.
    bool IsListReceived() const { return listReceived_; }
    // The mail list and the attachment answer, with the mail badges.
    static HearsSpan<MailBox> Hearing();

private:
    static const Hears<MailBox> kHears[];
    void mailList(const PacketBase& packet);
    void attachmentReceived(const PacketBase& packet);

    std::deque<Mail> mails_;
    bool listReceived_ = false;
};
