// The notices the player can read: four built-in ones from the text table
// and the server's, in the current text language; the ten newest first.
// And five slots of short scrolling notices, kept until the next restart.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "framework/Base/WireRecord.h"

namespace ClientGamePacket {

struct NoticeInfo : WireRecord<1086> {
    static constexpr size_t kTitleBytes = 97;
    static constexpr size_t kTextBytes = 983;

    int16_t noticeId() const { return get<0, int16_t>(); }
    int8_t languageType() const { return get<2, int8_t>(); }
    std::string_view title() const { return text<4, kTitleBytes>(); }
    std::string_view body() const { return text<103, kTextBytes>(); }
    // Built-in notices: the texts cut to their fields, the lengths written.
    void SetTitle(std::string_view s);
    void SetBody(std::string_view s);
};

struct FlowNoticeInfo : WireRecord<306> {
    static constexpr size_t kTextBytes = 301;

    int16_t noticeId() const { return get<0, int16_t>(); }  // 0 marks a free slot
    int8_t languageType() const { return get<2, int8_t>(); }
    std::string_view body() const { return text<5, kTextBytes>(); }
};

}  // namespace ClientGamePacket

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class Notice {
public:
    static constexpr size_t kMaxNotices = 10;
    static constexpr int kFlowSlots = 5;
    static constexpr int kBuiltInNotices = 4;

    Notice() = default;
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    // Adds the built-in notices behind the ones held, in the language
    // current now.
    bool Init();
    // Takes a notice of the current language in front of the list (the
    // oldest dropped past ten); false when it is of another language.
    bool LoadNotice(const ClientGamePacket::NoticeInfo& notice);
    // Copies a scrolling notice of the current language into the first free
    // slot; false for another language, a notice without an id, or when no
    // slot is free.
    bool LoadFlowNotice(const ClientGamePacket::FlowNoticeInfo& notice);

    int GetNoticeCount() const { return int(notices_.size()); }
    int GetFlowNoticeCount() const { return flowCount_; }
    // Null for a slot outside the counts.
    const ClientGamePacket::NoticeInfo* GetNoticeInfo(int index) const {
        return index >= 0 && size_t(index) < notices_.size() ? &notices_[size_t(index)] : nullptr;
    }
    const ClientGamePacket::NoticeInfo* GetNotice(int index) const { return GetNoticeInfo(index); }
    const ClientGamePacket::FlowNoticeInfo* GetFlowNoticeInfo(int slot) const {
        return slot >= 0 && slot < flowCount_ ? &flow_[slot] : nullptr;
    }
    const ClientGamePacket::FlowNoticeInfo* GetFlowNotice(int slot) const { return GetFlowNoticeInfo(slot); }

    // The server's notice lists: each record taken in message order.
    static HearsSpan<Notice> Hearing();

private:
    static const Hears<Notice> kHears[];
    void noticeList(const PacketBase& packet);
    void flowNoticeList(const PacketBase& packet);
    void pushNotice(const ClientGamePacket::NoticeInfo& notice);

    std::deque<ClientGamePacket::NoticeInfo> notices_;
    ClientGamePacket::FlowNoticeInfo flow_[kFlowSlots];
    int flowCount_ = 0;
};
