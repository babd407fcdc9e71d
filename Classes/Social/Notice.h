// The server notices of the current text language: the ten newest notices,
// newest first, and five slots of scrolling notices.
#pragma once

#include <cstdint>
#include <deque>

#include "framework/Base/WireRecord.h"

namespace ClientGamePacket {

struct NoticeInfo : WireRecord<1086> {
    int16_t noticeId() const { return get<0, int16_t>(); }
    int8_t languageType() const { return get<2, int8_t>(); }
};

struct FlowNoticeInfo : WireRecord<306> {
    int16_t noticeId() const { return get<0, int16_t>(); }  // 0 marks a free slot
    int8_t languageType() const { return get<2, int8_t>(); }
};

}  // namespace ClientGamePacket

class Notice {
public:
    static constexpr size_t kMaxNotices = 10;
    static constexpr int kFlowSlots = 5;

    Notice() = default;
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    bool Init();
    // Takes a notice of the current language in front of the list (the
    // oldest dropped past ten); false when it is of another language.
    bool LoadNotice(const ClientGamePacket::NoticeInfo& notice);
    // Copies a scrolling notice of the current language into the first free
    // slot; false for another language or when no slot is free.
    bool LoadFlowNotice(const ClientGamePacket::FlowNoticeInfo& notice);

    int GetNoticeCount() const { return int(notices_.size()); }
    const ClientGamePacket::NoticeInfo* GetNotice(int index) const {
        return index >= 0 && size_t(index) < notices_.size() ? &notices_[size_t(index)] : nullptr;
    }
    int16_t GetLastNoticeId() const { return lastNoticeId_; }
    const ClientGamePacket::FlowNoticeInfo* GetFlowNotice(int slot) const {
        return slot >= 0 && slot < kFlowSlots ? &flow_[slot] : nullptr;
    }

private:
    std::deque<ClientGamePacket::NoticeInfo> notices_;
    int16_t lastNoticeId_ = 0;
    ClientGamePacket::FlowNoticeInfo flow_[kFlowSlots];
};
