/*
 * Turns each arena request into a message id and a list of values, and hands both to Send, whose
 * result is returned unchanged. The values are positional, so their order in each list is part of
 * the protocol. Only the join request looks anything up; the others send their arguments or held
 * values.
 */
#include "Classes/Net/ArenaChannel.h"

#include <uuid/uuid.h>

#include <string>

#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Main/GameManager.h"

bool ArenaChannel::SendHelloReq() {
    return Send(ArenaMessage::HelloReq, {helloValues_[0], helloValues_[1], helloValues_[2], helloValues_[3]});
}

bool ArenaChannel::SendPingReq() { return Send(ArenaMessage::PingReq, {}); }

bool ArenaChannel::SendJoinArenaReq() {
    // Zeroed first, so without stored data the request still carries sixteen zero bytes.
    uuid_t id = {};
    if (StoredData* stored = Singleton<GameManager>::GetInstance()->GetStoredData())
        stored->GetUserId(stored->GetSettings().selectedHeroNo, id);
    // The length is given explicitly because a binary id may contain zero bytes, which would cut a
    // plain C string short.
    return Send(ArenaMessage::JoinArenaReq, {std::string(reinterpret_cast<const char*>(id), sizeof id)});
}

bool ArenaChannel::SendStartDuelOk() { return Send(ArenaMessage::StartDuelOk, {}); }

// A skill of 300 would therefore go out as 44.
bool ArenaChannel::SendSkillReq(int skill, int index) {
    // The fields keep the low 8 and 16 bits.
    return Send(ArenaMessage::SkillReq, {skill, index});
}

bool ArenaChannel::SendEmotionReq(int8_t kind, int8_t emoticonId, int16_t creatureId) {
    // The creature id lies between the kind and the emoticon on the wire.
    return Send(ArenaMessage::EmotionReq, {kind, creatureId, emoticonId});
}

bool ArenaChannel::SendMoveReq(int16_t angle, float x, float y, bool moving) {
    return Send(ArenaMessage::MoveReq, {angle, x, y, moving ? 1 : 0});
}

bool ArenaChannel::SendUsePotionReq(int8_t slot) { return Send(ArenaMessage::UsePotionReq, {slot}); }

bool ArenaChannel::SendChangeAttackModeReq(int8_t attackMode, int8_t autoPotion, int8_t third, int8_t autoSkill) {
    return Send(ArenaMessage::ChangeAttackModeReq, {attackMode, autoPotion, third, autoSkill});
}

bool ArenaChannel::SendUsePetReq(int16_t petPotionId) { return Send(ArenaMessage::UsePetReq, {petPotionId}); }

bool ArenaChannel::SendReviveReq(int16_t reviverId, int16_t revivedId) {
    return Send(ArenaMessage::ReviveReq, {reviverId, revivedId});
}

bool ArenaChannel::SendGetOnlineUserDetailReq(int16_t creatureId) {
    return Send(ArenaMessage::GetOnlineUserDetailReq, {creatureId});
}
