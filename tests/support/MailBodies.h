// The mail messages as the server lays them out: a 450-byte mail record
// (instance number, title at 35, message at 158, attachment type, count,
// equipment type, data id, send time), MailNotify (a count and its records)
// and ReceiveMailAttachmentRes (mail, type, amount, object, still-holds
// flag); and the same records as test-peer scenario fields. Header-only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/PacketBuilder.h"

namespace mail_bodies {

constexpr int8_t kGold = 1;
constexpr int8_t kDimensionStone = 4;  // REWARD_ATTACHMENT_ENERGY

struct MailSpec {
    int64_t id = 0;
    int8_t type = kGold;
    int64_t count = 1;
    int32_t sendTime = 0;
    int16_t dataId = 0;
    int8_t equipmentType = 0;
    std::string title;    // "" : "Mail <id>"
    std::string message = "A gift for you";
};

inline MailSpec Mail(int64_t id, int8_t type, int64_t count, int32_t sendTime) {
    MailSpec m;
    m.id = id;
    m.type = type;
    m.count = count;
    m.sendTime = sendTime;
    return m;
}

inline std::string TitleOf(const MailSpec& m) { return m.title.empty() ? "Mail " + std::to_string(m.id) : m.title; }

inline void PutMail(PacketBuilder& b, const MailSpec& m) {
    b.i64(m.id).zeros(27).text(TitleOf(m), 123).text(m.message, 243);
    b.i8(m.type).i64(m.count).zeros(8).i8(m.equipmentType).i16(m.dataId).zeros(25).i32(m.sendTime);
}

inline PacketBuilder Notify(const std::vector<MailSpec>& mails) {
    PacketBuilder b(GameMessage::MailNotify);
    b.i16(int16_t(mails.size()));
    for (const MailSpec& m : mails) PutMail(b, m);
    return b;
}

inline PacketBuilder Received(int64_t id, int8_t type, int64_t amount, int64_t objectId, bool kept) {
    PacketBuilder b(GameMessage::ReceiveMailAttachmentRes);
    b.i64(id).i8(type).i64(amount).i64(objectId).i8(kept ? 1 : 0);
    return b;
}

// One record as scenario fields (tools/testpeer/lib/Values.h).
inline std::string MailFields(const MailSpec& m) {
    return "i64:" + std::to_string(m.id) + " zeros:27 text123:\"" + TitleOf(m) + "\" text243:\"" + m.message +
           "\" i8:" + std::to_string(m.type) + " i64:" + std::to_string(m.count) + " zeros:8 i8:" +
           std::to_string(m.equipmentType) + " i16:" + std::to_string(m.dataId) + " zeros:25 i32:" +
           std::to_string(m.sendTime);
}

inline std::string NotifyStep(const std::vector<MailSpec>& mails) {
    std::string s = "send " + std::to_string(GameMessage::MailNotify) + " i16:" + std::to_string(mails.size());
    for (const MailSpec& m : mails) s += " " + MailFields(m);
    return s + "\n";
}

inline std::string ReceivedFields(int64_t id, int8_t type, int64_t amount, int64_t objectId, bool kept) {
    return "i64:" + std::to_string(id) + " i8:" + std::to_string(type) + " i64:" + std::to_string(amount) +
           " i64:" + std::to_string(objectId) + " i8:" + std::string(kept ? "1" : "0");
}

// The mail numbers of the receive requests (124) among "<id> <body in hex>"
// lines (tests/support/PanelTest.h, SentRequests), in order.
inline std::vector<long long> ReceiveRequests(const std::vector<std::string>& requests) {
    std::vector<long long> out;
    const std::string prefix = std::to_string(GameMessage::ReceiveMailAttachmentReq) + " ";
    for (const std::string& r : requests) {
        if (r.rfind(prefix, 0) != 0 || r.size() < prefix.size() + 16) continue;
        unsigned long long v = 0;
        for (int k = 7; k >= 0; --k) v = (v << 8) | std::stoul(r.substr(prefix.size() + size_t(2 * k), 2), nullptr, 16);
        out.push_back((long long)v);
    }
    return out;
}

}  // namespace mail_bodies
