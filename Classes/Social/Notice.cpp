/*
 * Holds the notices for the current text language and the fixed slots of scrolling ones. Init
 * writes the built-in texts into the same record layout the server sends, so readers treat both
 * alike. Server lists arrive through kHears, are split into records, and pass the language check
 * in LoadNotice or LoadFlowNotice before they are stored.
 */
#include "Classes/Social/Notice.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"

namespace {

// The built-in notice 4 names the ages of its two age limits, which differ
// where the texts are Korean or Japanese.
constexpr int kNoticeAgedNotice = 4;
constexpr int kNoticeAgesKorean[2] = {8, 9};
constexpr int kNoticeAgesOther[2] = {7, 8};
// The record runs without gaps: id in bytes 0 and 1, language in 2, title length in 3, title in 4
// to 100, body length in 101 and 102, body in 103 to 1085. These offsets must agree with the
// getters of NoticeInfo.
constexpr size_t kNoticeTitleLengthAt = 3;
constexpr size_t kNoticeTitleAt = 4;
constexpr size_t kNoticeBodyLengthAt = 101;
constexpr size_t kNoticeBodyAt = 103;

int8_t noticeLanguage() { return int8_t(TextManager::GetInstance()->GetLanguageType()); }

// At most room bytes, never ending inside a UTF-8 sequence.
size_t noticeFit(std::string_view s, size_t room) {
    if (s.size() <= room) return s.size();
    // s[n] is the first byte cut off. While it continues a character, the cut moves back: with
    // room 96 and a three-byte character starting at 95, n goes from 96 to 95 and the whole
    // character is left out.
    size_t n = room;
    while (n > 0 && (uint8_t(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

}  // namespace

namespace ClientGamePacket {

void NoticeInfo::SetTitle(std::string_view s) {
    // One byte stays free so that the cleared field always ends in a zero. The largest length, 96,
    // fits the single length byte.
    const size_t n = noticeFit(s, kTitleBytes - 1);
    std::memset(bytes_ + kNoticeTitleAt, 0, kTitleBytes);
    std::memcpy(bytes_ + kNoticeTitleAt, s.data(), n);
    bytes_[kNoticeTitleLengthAt] = uint8_t(n);
}

void NoticeInfo::SetBody(std::string_view s) {
    const size_t n = noticeFit(s, kTextBytes - 1);
    std::memset(bytes_ + kNoticeBodyAt, 0, kTextBytes);
    std::memcpy(bytes_ + kNoticeBodyAt, s.data(), n);
    // The length is stored low byte first: the maximum of 982 becomes 214 and then 3, as 3 * 256 +
    // 214 = 982.
    bytes_[kNoticeBodyLengthAt] = uint8_t(n);
    bytes_[kNoticeBodyLengthAt + 1] = uint8_t(n >> 8);
}

}  // namespace ClientGamePacket

bool Notice::Init() {
    const TextManager* texts = TextManager::GetInstance();
    const int8_t language = noticeLanguage();
    const int* ages =
        language == TEXT_LANGUAGE_KOREAN || language == TEXT_LANGUAGE_JAPANESE ? kNoticeAgesKorean : kNoticeAgesOther;
    for (int n = 1; n <= kBuiltInNotices; ++n) {
        char alias[32];
        ClientGamePacket::NoticeInfo info;
        std::snprintf(alias, sizeof alias, "NOTICE_TITLE_0%d", n);
        info.SetTitle(texts->GetTextData(alias));
        std::snprintf(alias, sizeof alias, "NOTICE_DESC_0%d", n);
        const std::string text = texts->GetTextData(alias);
        // A translated text is filled by its placeholders, never used as a format.
        info.SetBody(n == kNoticeAgedNotice ? TextFormat::Format(text, ages[0], ages[1]) : text);
        // Built-in notices go to the back and never push out a held one; when ten are held they
        // are skipped.
        if (notices_.size() < kMaxNotices) notices_.push_back(info);
    }
    return true;
}

void Notice::pushNotice(const ClientGamePacket::NoticeInfo& notice) {
    // The back goes first, so built-in notices give way before newer server ones. With four built
    // in and six from the server, the next one drops built-in notice 4.
    if (notices_.size() >= kMaxNotices) notices_.pop_back();
    notices_.push_front(notice);
}

bool Notice::LoadNotice(const ClientGamePacket::NoticeInfo& notice) {
    if (notice.languageType() != noticeLanguage()) return false;
    pushNotice(notice);
    return true;
}

bool Notice::LoadFlowNotice(const ClientGamePacket::FlowNoticeInfo& notice) {
    if (notice.languageType() != noticeLanguage()) return false;
    // A notice without an id would leave its slot looking free while counted,
    // and the next one would overwrite it under the readers.
    if (notice.noticeId() == 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,flow notice without id skipped", LOG_SRC);
        return false;
    }
    // Slots fill from 0 upwards and flowCount_ never goes down, so a sixth notice is refused.
    if (flowCount_ >= kFlowSlots) return false;
    flow_[flowCount_++] = notice;
    return true;
}

const Hears<Notice> Notice::kHears[] = {
    {GameMessage::NoticeNotify, &Notice::noticeList},
    {GameMessage::FlowNoticeNotify, &Notice::flowNoticeList},
};

HearsSpan<Notice> Notice::Hearing() { return HearsOf(kHears); }

void Notice::noticeList(const PacketBase& packet) {
    PacketList list = packet.list(0, ClientGamePacket::NoticeInfo::kSize);
    for (int i = 0; i < list.count(); ++i) {
        ClientGamePacket::NoticeInfo info;
        // A record that does not load is skipped and the rest still count. As each one goes to the
        // front, the last record of the message ends up at index 0.
        if (info.Load(list.entry(i))) LoadNotice(info);
    }
}

void Notice::flowNoticeList(const PacketBase& packet) {
    PacketList list = packet.list(0, ClientGamePacket::FlowNoticeInfo::kSize);
    for (int i = 0; i < list.count(); ++i) {
        ClientGamePacket::FlowNoticeInfo info;
        if (info.Load(list.entry(i))) LoadFlowNotice(info);
    }
}
