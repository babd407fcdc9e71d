// What a creature figure hears: the battle and game messages by rows, whom
// each concerns, and the handlers, each acting only on the figure's own
// creature (or, for the player's own messages, the player's creature).
#include <string>

#include "Classes/Battle/BuffIndicator.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"

// What a figure hears; each row acts only on the figure's own creature, or
// for the player's own messages, when it is the player's creature.
const Hears<PTCreature> PTCreature::kHears[] = {
    {GameMessage::CreateUserNameRes, &PTCreature::nameChanged},
    {GameMessage::ChangeEquipmentRes, &PTCreature::equipmentChanged},
    {GameMessage::ChangeEquipmentDeckRes, &PTCreature::equipmentChanged},
    {GameMessage::CloseRaidNotify, &PTCreature::raidClosed},
    {GameMessage::RaidStatusNotify, &PTCreature::raidStatus},
    {GameMessage::RegionRewardNotify, &PTCreature::regionReward},
    {GameMessage::ChangeCostumeRes, &PTCreature::costumeChanged},
    {GameMessage::FinishTowerNotify, &PTCreature::stageFinished},
    {GameMessage::FinishRankerCutNotify, &PTCreature::stageFinished},
    {GameMessage::GuildInfoNotify, &PTCreature::guildInfo},
    {GameMessage::GuildMemberListNotify, &PTCreature::guildChanged},
    {GameMessage::LeaveGuildRes, &PTCreature::guildChanged},
    {GameMessage::BossChallengeClearNotify, &PTCreature::bossChallengeCleared},
    {GameMessage::FinishDungeonNotify, &PTCreature::dungeonFinished},
    {ArenaMessage::RegionUserLeaveNotify, &PTCreature::regionUserLeft},
    {ArenaMessage::RaidUserLeaveNotify, &PTCreature::raidUserLeft},
    {ArenaMessage::PlayInfoNotify, &PTCreature::playInfo},
    {ArenaMessage::ChangeCreatureStateNotify, &PTCreature::stateChanged},
    {ArenaMessage::EffectNotify, &PTCreature::effect},
    {ArenaMessage::MoveNotify, &PTCreature::moved},
    {ArenaMessage::LevelUpNotify, &PTCreature::levelUp},
    {ArenaMessage::EmoticonNotify, &PTCreature::emoticon},
    {ArenaMessage::HpInfoNotify, &PTCreature::hpInfo},
    {ArenaMessage::SkillNotify, &PTCreature::skillNotified},
    {ArenaMessage::CreatureEquipmentChangedNotify, &PTCreature::equipmentShown},
    {ArenaMessage::PetChangedNotify, &PTCreature::petChanged},
};

// AddresseeOf and ProcessPacket both take the rows from here, so they agree on which messages a
// figure hears.
HearsSpan<PTCreature> PTCreature::Hearing() { return HearsOf(kHears); }

namespace {
// Where the rows that act on one creature read its id (as isMine does); a
// skill names its caster inside its record.
struct NamedAt {
    uint16_t message;
    // Byte offset of the id in the packet; not used when read is set.
    size_t at;
    bool (*read)(const PacketBase& p, int16_t* id) = nullptr;
};
// False when the record does not load; id is then left untouched and AddresseeOf answers Nobody.
bool skillCaster(const PacketBase& p, int16_t* id) {
    SkillRecord r;
    if (!r.Load(p)) return false;
    *id = r.casterId();
    return true;
}
// An offset here has to match the one the row's handler passes to isMine: PlayInfoNotify has 1 in
// both places. With a different one the message would be addressed by the wrong bytes, and the
// right figure might not get it. The two leave messages carry lists, so they have no row.
constexpr NamedAt kNamedAt[] = {
    {GameMessage::RaidStatusNotify, 0},       {GameMessage::RegionRewardNotify, 0},
    {ArenaMessage::PlayInfoNotify, 1},        {ArenaMessage::ChangeCreatureStateNotify, 0},
    {ArenaMessage::MoveNotify, 0},            {ArenaMessage::LevelUpNotify, 0},
    {ArenaMessage::EmoticonNotify, 1},        {ArenaMessage::HpInfoNotify, 0},
    {ArenaMessage::CreatureEquipmentChangedNotify, 0}, {ArenaMessage::PetChangedNotify, 0},
    {ArenaMessage::SkillNotify, 0, &skillCaster},
};
}  // namespace

// Tells whom a message concerns. Only One comes with id filled in; for Every and Nobody it is not
// written, so a caller has to look at the result first.
Creature::Addressee PTCreature::AddresseeOf(const PacketBase& p, int16_t* id) {
    for (const NamedAt& row : kNamedAt) {
        if (row.message != p.type()) continue;
        if (row.read) return row.read(p, id) ? Creature::Addressee::One : Creature::Addressee::Nobody;
        *id = p.i16(row.at);
        return Creature::Addressee::One;
    }
    // Heard, but with no single creature named, as with EffectNotify: the handler then sorts out
    // whether the figure is concerned. A type absent from kHears goes to nobody.
    return HearsId(Hearing(), p.type()) ? Creature::Addressee::Every : Creature::Addressee::Nobody;
}

void PTCreature::ProcessPacket(const PacketBase* packet) {
    // The creature test here is what lets isMine and the handlers use creature_ without testing it
    // again.
    if (packet && creature_) HearOwn(*this, Hearing(), *packet);
}

bool PTCreature::isMine(const PacketBase& p, size_t off) const { return creature_->IsEqual(p.i16(off)); }

void PTCreature::nameChanged(const PacketBase&) {
    if (own() && levelLabel_)
        if (User* user = World::GetInstance()->GetUser()) {
            levelText_ = levelCaption(user->GetHeroLevel(), std::string(user->GetName()));
            showRows();
        }
}

void PTCreature::equipmentChanged(const PacketBase&) {
    if (!own()) return;
    updateAppearance(0);
    updateEquipment(false, 0);
}

void PTCreature::raidClosed(const PacketBase&) {
    constexpr float kFigureRaidCloseDelay = 4;
    // A close message changes nothing while the world still reports the raid as open.
    if (gameType() != GameType::Raid || World::GetInstance()->IsRaidOpen()) return;
    // The player's figure leaves after 4 s, figures outside the character party die at once, and
    // other characters' figures are left as they are.
    if (own()) {
        node->runAction(eng::Sequence::make(eng::Delay::create(kFigureRaidCloseDelay),
                                            eng::Call::create([this] { leaveRegion(); })));
    } else if (creature_->GetPartyType() != PARTY_TYPE_CHARACTER) {
        // The creature's state is set first, so that the figure's own updateState runs with it
        // already dead.
        creature_->updateState(CREATURE_STATE_DEAD);
        updateState();
    }
}

void PTCreature::raidStatus(const PacketBase& p) {
    if (!isMine(p, 0)) return;
    // The message holds the new hit points, so the change is a difference: 850 against a last
    // known 1000 gives -150. It is worked out before updatePlayInfo runs, against the earlier
    // values.
    damageEffect(p.i64(4) - lastPlayInfo_.hitPoints(), 0);
    updatePlayInfo();
}

void PTCreature::regionReward(const PacketBase& p) {
    if (!isMine(p, 0)) return;
    goldDropEffect(p.u8(4) != 0);
    // The gold effect runs for any reward of this creature; this one needs a positive value at
    // offset 17.
    if (p.i16(17) > 0) groceryDropEffect(p.i16(17), p.i32(19));
}

void PTCreature::costumeChanged(const PacketBase&) {
    // The order of the tests matters: another creature's figure never tries the new skeleton, and
    // when setting it fails, the look and equipment are not refreshed.
    if (!own() || !setSkeletonForHero(creature_->GetProperty().costumeId())) return;
    updateAppearance(0);
    updateEquipment(false, 0);
}

void PTCreature::stageFinished(const PacketBase&) {
    const GameType game = gameType();
    if (side_ == PARTY_TYPE_CHARACTER && own() &&
        (game == GameType::Tower || game == GameType::RankerCut || game == GameType::Dungeon))
        loopAnimation("idle_robby5");
}

void PTCreature::guildInfo(const PacketBase& p) {
    User* user = World::GetInstance()->GetUser();
    Guild* guild = user ? user->GetGuild() : nullptr;
    // Compares guild numbers instead of asking own(), so the label changes on any figure of that
    // guild, not just the player's. The name is taken from the player's guild, not from the
    // packet.
    if (guild && guildLabel_ && p.i64(0) == creature_->GetGuildNo()) {
        guildText_ = "<" + std::string(guild->GetProp().name()) + ">";
        showRows();
    }
}

void PTCreature::guildChanged(const PacketBase&) {
    if (own()) updateGuildInfo();
}

void PTCreature::bossChallengeCleared(const PacketBase& p) {
    if (side_ == PARTY_TYPE_CHARACTER && own() && gameType() == GameType::Region && p.u8(2) != 0)
        loopAnimation("idle_robby5");
}

void PTCreature::dungeonFinished(const PacketBase& p) {
    if (side_ != PARTY_TYPE_CHARACTER || !own() || gameType() != GameType::Dungeon) return;
    if (p.u8(0) != 0)
        loopAnimation("idle_robby5");
    else
        fadeOutAndDie();
}

void PTCreature::regionUserLeft(const PacketBase& p) {
    const int count = p.i16(4);
    // The ids take two bytes each from offset 6, so the third is at 10. The has() test ends the
    // loop when the packet is shorter than its count claims, and a zero or negative count skips
    // it.
    for (int i = 0; i < count && p.has(6 + 2 * size_t(i), 2); ++i)
        if (isMine(p, 6 + 2 * size_t(i))) {
            leaveRegion();
            return;
        }
}

void PTCreature::raidUserLeft(const PacketBase& p) {
    // A creature that is no raid participant has user number 0, which
    // names nobody.
    const int64_t userNo = creature_->GetUserNo();
    const int count = p.i16(0);
    // Eight-byte user numbers start at offset 2, so the third is at 18; has() bounds the reads as
    // in regionUserLeft.
    for (int i = 0; userNo != 0 && i < count && p.has(2 + 8 * size_t(i), 8); ++i)
        if (p.i64(2 + 8 * size_t(i)) == userNo) {
            leaveRegion();
            return;
        }
}

void PTCreature::playInfo(const PacketBase& p) {
    if (isMine(p, 1)) updatePlayInfo();
}

void PTCreature::stateChanged(const PacketBase& p) {
    if (isMine(p, 0)) updateState();
}

void PTCreature::effect(const PacketBase& p) {
    const int16_t type = p.i16(4);
    // Types 1, 2 and 7 get no icon but still reach applyEffect. There is no isMine test: both ids
    // are passed on with the effect.
    if (type != 1 && type != 2 && type != 7 && buffIndicator_)
        buffIndicator_->ApplyEffectIcon(p.i16(0), p.i16(2), type, p.i16(6), p.u8(8) != 0);
    applyEffect(p.i16(0), p.i16(2), type, p.i16(6), p.u8(8) != 0);
}

void PTCreature::moved(const PacketBase& p) {
    if (isMine(p, 0)) updatePosition(true);
}

void PTCreature::levelUp(const PacketBase& p) {
    if (!isMine(p, 0)) return;
    showLevelUpEffect();
    updateUserInfo(p.i16(2));
}

void PTCreature::emoticon(const PacketBase& p) {
    if (!isMine(p, 1)) return;
    if (p.u8(0) != 0)
        showEmoticonTalk(p.i8(3));
    else
        showEmoticon(p.i8(3));
}

void PTCreature::hpInfo(const PacketBase& p) {
    // Unlike raidStatus, this passes the amount as the packet gives it, so no earlier hit points
    // are needed.
    if (isMine(p, 0)) damageEffect(p.i64(18), p.i8(26));
}

void PTCreature::equipmentShown(const PacketBase& p) {
    if (!isMine(p, 0)) return;
    updateAppearance(0);
    // Passes true where equipmentChanged, the answer to the player's own change, passes false.
    updateEquipment(true, 0);
}

void PTCreature::petChanged(const PacketBase& p) {
    if (isMine(p, 0)) initPet();
}
