/*
 * Keeps one creature's state in step with the messages: Init fills it, then ProcessPacket leads to
 * the handlers listed in kHears, which change it through the update methods. Handlers whose record
 * names a creature ignore the message unless the id is this creature's. Others act only on the
 * player's creature and copy from User, so User must already hold the new values when the creature
 * hears the message. Most of the changing state lives in property_, whose play info is read out,
 * changed and written back whole.
 */
#include "Classes/Battle/Creature.h"

#include <cstring>

#include "Classes/Data/GameData.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The facing angles that leave the skeleton as drawn (it faces left).
constexpr int16_t kCreatureFacingLeftFrom = 90, kCreatureFacingLeftTo = 180;
// Together the two ranges are the left half circle, including 90 but not -90: 90, 180 and -91 keep
// the drawn direction, while 0, 89 and -90 mirror it.
constexpr int16_t kCreatureFacingLeftBackFrom = -180, kCreatureFacingLeftBackTo = -91;
// ChangeCostumeRes: the costume id, then 1 when it is worn.
constexpr size_t kCreatureCostumeWornAt = 2;
constexpr int8_t kCreatureCostumeWorn = 1;
// PetChangedNotify: the pet id, level and four more bytes, then the shown flag.
constexpr size_t kCreaturePetBytesAt = 2;
constexpr size_t kCreaturePetBytes = 8;
// CreatureEquipmentChangedNotify: the hide flags as the server sent them.
constexpr size_t kCreatureHideHelmetAt = 2, kCreatureHideShieldAt = 3;
// The weapon skill is the creature's skill of index 0.
constexpr int kCreatureBaseSkillIndex = 0;

User* creaturePlayer() { return World::CurrentUser(); }

// The singleton is tested first, so a creature can be set up without GameData; the result is then
// null, as for a missing weapon, and callers fall back to defaults.
const WeaponData* creatureWeapon(int16_t dataId) {
    return Singleton<GameData>::Exists() ? GameData::GetInstance()->GetWeaponData(dataId) : nullptr;
}

// Builds the record in its byte form, low byte first, and loads that: potion 258 with count 3
// becomes 2, 1, 3, 0. The casts to unsigned keep the shift well defined for negative values.
PotionSlotInfo creaturePotionSlot(int16_t potionId, int16_t count) {
    const uint8_t b[PotionSlotInfo::kSize] = {uint8_t(uint16_t(potionId)), uint8_t(uint16_t(potionId) >> 8),
                                              uint8_t(uint16_t(count)), uint8_t(uint16_t(count) >> 8)};
    PotionSlotInfo s;
    s.LoadBytes(b, sizeof b);
    return s;
}

}  // namespace

// A message whose record names a creature also needs a case in AddresseeOf; with a row here alone
// it counts as meant for every creature.
const Hears<Creature> Creature::kHears[] = {
    {GameMessage::ChangeEquipmentRes, &Creature::equipmentChanged},
    {GameMessage::BattleParameterSyncNotify, &Creature::battleParameterSynced},
    {GameMessage::RaidStatusNotify, &Creature::raidStatus},
    {GameMessage::ChangeCostumeRes, &Creature::costumeChanged},
    {GameMessage::ChangeAppearanceRes, &Creature::appearanceChanged},
    {GameMessage::FinishTowerNotify, &Creature::playFinished},
    {GameMessage::GuildMemberListNotify, &Creature::guildChanged},
    {GameMessage::LeaveGuildRes, &Creature::guildChanged},
    {GameMessage::ChangeEquipmentDeckRes, &Creature::equipmentChanged},
    {GameMessage::FinishRankerCutNotify, &Creature::playFinished},
    {GameMessage::FinishDungeonNotify, &Creature::playFinished},
    {ArenaMessage::PlayInfoNotify, &Creature::playInfoNotified},
    {ArenaMessage::ChangeCreatureStateNotify, &Creature::stateChanged},
    {ArenaMessage::SkillNotify, &Creature::skillCast},
    {ArenaMessage::MoveNotify, &Creature::moved},
    {ArenaMessage::UsePotionRes, &Creature::potionUsed},
    {ArenaMessage::CreatureEquipmentChangedNotify, &Creature::looksChanged},
    {ArenaMessage::HpInfoNotify, &Creature::hpNotified},
    {ArenaMessage::UsePetRes, &Creature::petPotionUsed},
    {ArenaMessage::PetChangedNotify, &Creature::petChanged},
};

HearsSpan<Creature> Creature::Hearing() { return HearsOf(kHears); }

bool Creature::IsCreatureMessage(uint16_t messageId) {
    for (const Hears<Creature>& row : kHears)
        if (row.id == messageId) return true;
    return false;
}

void Creature::ProcessPacket(const PacketBase* packet) { HearOwn(*this, packet); }

// The steps depend on each other: potions and weapon are read from or beside property_, and the
// base skill lookup needs the weaponType_ that updateWeaponInfo sets. Always returns true, even
// when tables are missing and baseSkill_ stays null.
bool Creature::Init(const CreatureProperty& property, PartyType partyType, std::string_view name, int level,
                    int64_t guildNo, std::string_view guildName, int8_t guildGrade, int8_t guildRank,
                    bool isPlayer) {
    partyType_ = partyType;
    isPlayer_ = isPlayer;
    name_ = std::string(name);
    level_ = level;
    guildNo_ = guildNo;
    guildName_ = std::string(guildName);
    guildGrade_ = guildGrade;
    guildRank_ = guildRank;
    property_ = property;
    // The player's pending position starts at the entry position, so applyPlayerPos before any
    // move puts the creature where it already is.
    playerPlayInfo_ = property_.playInfo();
    if (isPlayer_) takePlayerPotions();

    updateWeaponInfo();
    const WeaponData* weapon = creatureWeapon(GetEquipped(EQUIPMENT_TYPE_WEAPON));
    const CommonData* tables = CurrentTables();
    // With no weapon row the lookup uses a one-handed sword, in line with the default type of
    // updateWeaponInfo.
    baseSkill_ = tables ? GetSkillDataByWeapon(*tables, CreatureType(property_.creatureType()), kCreatureBaseSkillIndex,
                                               weaponType_, weapon ? weapon->oneHand : true)
                        : nullptr;
    UpdateAngle(property_.playInfo().facing());
    return true;
}

// A pet without a table row only leaves the pet's potion empty: the weapon,
// the base skill and the facing still come after it.
void Creature::takePlayerPotions() {
    const User* player = creaturePlayer();
    if (!player) return;
    if (const PotionSlot* potions = player->GetPotionSlot()) {
        // Only the deck currently chosen is copied; the creature's slots are its own from here on
        // and change through updatePotionSlot.
        const PotionSlotProperty deck = potions->GetDeck(potions->GetCurrentDeck());
        for (int i = 0; i < kPotionSlots; ++i) potionSlots_[i] = deck.slot(i);
    }
    const PetManager* pets = player->GetPetManager();
    const Pet* pet = pets ? pets->FindPet(int16_t(pets->GetEquippedPetId())) : nullptr;
    if (!pet) return;
    const CommonData* tables = CurrentTables();
    const PetData* row = tables ? GetPetData(*tables, pet->GetDataId(), pet->GetLevel()) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, data id: %d, level: %d (%d)", LOG_SRC,
                   int(pet->GetDataId()), int(pet->GetLevel()), int(pet->GetLevel()));
        return;
    }
    petPotionSlot_ = creaturePotionSlot(row->potionId, row->potionCount);
}

Creature::EquippedList Creature::GetEquippedList() const {
    EquippedList list{};
    for (int i = 0; i < CreatureProperty::kEquipmentSlots; ++i) list[size_t(i)] = property_.equippedDataId(i);
    return list;
}

// The one place that sets dir_ along with the facing, so angle changes should come through here to
// keep the two in agreement.
void Creature::UpdateAngle(int16_t angle) {
    CreaturePlayInfo info = property_.playInfo();
    info.setFacing(angle);
    property_.setPlayInfo(info);
    const bool left = (angle >= kCreatureFacingLeftFrom && angle <= kCreatureFacingLeftTo) ||
                      (angle >= kCreatureFacingLeftBackFrom && angle <= kCreatureFacingLeftBackTo);
    dir_ = left ? CREATURE_DIR_NORMAL : CREATURE_DIR_MIRRORED;
}

// A speed message replaces only the speed and leaves the rest of its record unused. Kinds other
// than these two change nothing.
void Creature::updatePlayInfo(PlayInfoType type, const CreaturePlayInfo& info) {
    if (type == PLAY_INFO_TYPE_ALL) {
        property_.setPlayInfo(info);
    } else if (type == PLAY_INFO_TYPE_MOVE_SPEED) {
        CreaturePlayInfo kept = property_.playInfo();
        kept.setMoveSpeed(info.moveSpeed());
        property_.setPlayInfo(kept);
    }
}

// The two numbers live in different places: current hit points in the play info, the maximum
// directly in the property.
void Creature::updateHpInfo(int64_t hp, int64_t maxHp) {
    CreaturePlayInfo info = property_.playInfo();
    info.setHitPoints(hp);
    property_.setPlayInfo(info);
    property_.setMaxHitPoints(maxHp);
}

void Creature::updateBattleParameter(const BattleParameter& parameter) { property_.setBattleParameter(parameter); }

void Creature::updateState(CreatureState state) {
    CreaturePlayInfo info = property_.playInfo();
    info.setState(state);
    property_.setPlayInfo(info);
    // Only the death of the player's own creature in a region is reported to the World; in other
    // game types and for other creatures just the state changes.
    if (state == CREATURE_STATE_DEAD && isPlayer_ && Singleton<World>::Exists()) {
        World* world = World::GetInstance();
        if (world->GetGameType() == GameType::Region) world->SetHeroDiedInField(true);
    }
}

void Creature::updatePotionSlot(int8_t slot, const PotionSlotInfo& info) {
    // The cast folds both bounds into one test: a slot of -1 becomes 255 and is refused like one
    // that is too high.
    if (uint8_t(slot) < kPotionSlots) potionSlots_[uint8_t(slot)] = info;
}

void Creature::updatePetPotionSlot(int16_t potionId, int16_t count) { petPotionSlot_ = creaturePotionSlot(potionId, count); }

// For the player's creature the position from the server is only set aside, while the facing
// changes at once. If it stands at (100, 50) and a move says (120, 50), property_ keeps (100, 50)
// until a state change or a skill calls applyPlayerPos. Other creatures take the position
// immediately.
void Creature::updatePosition(int16_t angle, float x, float y) {
    if (isPlayer_) {
        playerPlayInfo_.setPosition(x, y);
    } else {
        SetPosition(x, y);
    }
    UpdateAngle(angle);
}

void Creature::applyPlayerPos() {
    if (isPlayer_) SetPosition(playerPlayInfo_.x(), playerPlayInfo_.y());
}

void Creature::SetPosition(float x, float y) {
    CreaturePlayInfo info = property_.playInfo();
    info.setPosition(x, y);
    property_.setPlayInfo(info);
}

void Creature::updateWeaponInfo() {
    // Defaults first, so an empty slot or an unknown weapon id leaves a melee sword rather than
    // the previous weapon's values.
    weaponType_ = WEAPON_TYPE_SWORD;
    melee_ = true;
    if (const WeaponData* weapon = creatureWeapon(GetEquipped(EQUIPMENT_TYPE_WEAPON))) {
        weaponType_ = WeaponType(weapon->weaponType);
        melee_ = weapon->melee;
    }
}

// Rewrites each slot from weapon to belt, with 0 for an empty one, so gear that was taken off does
// not linger. Without an EquipmentManager all of them become 0. The weapon type is derived from
// the slots and has to be refreshed last.
void Creature::updateEquipment() {
    const User* player = creaturePlayer();
    const EquipmentManager* equipment = player ? player->GetEquipmentManager() : nullptr;
    for (int slot = EQUIPMENT_TYPE_WEAPON; slot <= EQUIPMENT_TYPE_BELT; ++slot) {
        const Equipment* worn = equipment ? equipment->GetEquipped(EquipmentType(slot)) : nullptr;
        property_.setEquippedDataId(slot, worn ? worn->GetDataId() : int16_t(0));
    }
    updateWeaponInfo();
}

PotionSlotInfo Creature::GetPotionSlot(int slot) const {
    return slot >= 0 && slot < kPotionSlots ? potionSlots_[slot] : PotionSlotInfo();
}

// A creature that is down counts as not alive too, so this is not the same test as being dead.
bool Creature::IsAlive() const {
    const CreatureState s = GetState();
    return s != CREATURE_STATE_DEAD && s != CREATURE_STATE_DOWN;
}

namespace {

// The id the row of R reads, from the same record its handler loads.
template <class R>
Creature::Addressee creatureNamed(const PacketBase& p, int16_t* id, int16_t (*idOf)(const R&)) {
    // A record that does not load reaches nobody, and the id is then left unwritten.
    R r;
    if (!r.Load(p)) return Creature::Addressee::Nobody;
    *id = idOf(r);
    return Creature::Addressee::One;
}

}  // namespace

// Tells the sender whom a message concerns, so that one creature can be picked instead of asking
// all. The id is meaningful only with One. For a skill it is the caster's, matching the test in
// skillCast.
Creature::Addressee Creature::AddresseeOf(const PacketBase& p, int16_t* id) {
    using A = Addressee;
    switch (p.type()) {
    case GameMessage::RaidStatusNotify:
        return creatureNamed<CreaturePlayInfo>(p, id, [](const CreaturePlayInfo& r) { return r.creatureId(); });
    case ArenaMessage::PlayInfoNotify:
        return creatureNamed<PlayInfoRecord>(p, id, [](const PlayInfoRecord& r) { return r.playInfo().creatureId(); });
    case ArenaMessage::ChangeCreatureStateNotify:
        return creatureNamed<CreatureStateRecord>(p, id, [](const CreatureStateRecord& r) { return r.creatureId(); });
    case ArenaMessage::SkillNotify:
        return creatureNamed<SkillRecord>(p, id, [](const SkillRecord& r) { return r.casterId(); });
    case ArenaMessage::MoveNotify:
        return creatureNamed<MoveRecord>(p, id, [](const MoveRecord& r) { return r.creatureId(); });
    case ArenaMessage::UsePotionRes:
        return creatureNamed<UsePotionRecord>(p, id, [](const UsePotionRecord& r) { return r.creatureId(); });
    case ArenaMessage::CreatureEquipmentChangedNotify:
        return creatureNamed<CreatureEquipmentRecord>(p, id,
                                                      [](const CreatureEquipmentRecord& r) { return r.creatureId(); });
    case ArenaMessage::HpInfoNotify:
        return creatureNamed<HpInfoRecord>(p, id, [](const HpInfoRecord& r) { return r.creatureId(); });
    case ArenaMessage::UsePetRes:
        return creatureNamed<UsePetRecord>(p, id, [](const UsePetRecord& r) { return r.creatureId(); });
    case ArenaMessage::PetChangedNotify:
        return creatureNamed<PetChangedRecord>(p, id, [](const PetChangedRecord& r) { return r.creatureId(); });
    default:
        // A message in kHears with no case above carries no creature id, so it goes to all and
        // each handler decides for itself. An id outside the table concerns nobody.
        return IsCreatureMessage(p.type()) ? A::Every : A::Nobody;
    }
}

// --- the message table ---

void Creature::equipmentChanged(const PacketBase&) {
    if (isPlayer_) updateEquipment();
}

void Creature::battleParameterSynced(const PacketBase&) {
    if (!isPlayer_) return;
    if (const User* player = creaturePlayer()) updateBattleParameter(player->GetBattleParameter());
}

void Creature::raidStatus(const PacketBase& p) {
    CreaturePlayInfo info;
    // This record carries no kind, so it always replaces the whole play info.
    if (info.Load(p) && IsEqual(info.creatureId())) updatePlayInfo(PLAY_INFO_TYPE_ALL, info);
}

void Creature::costumeChanged(const PacketBase& p) {
    // Three bytes are needed, a two-byte id and the flag; a shorter packet is ignored. Id 12 with
    // flag 1 wears costume 12, with any other flag the costume becomes 0.
    if (!isPlayer_ || !p.has(0, kCreatureCostumeWornAt + 1)) return;
    property_.setCostumeId(p.i8(kCreatureCostumeWornAt) == kCreatureCostumeWorn ? p.i16(0) : int16_t(0));
}

void Creature::appearanceChanged(const PacketBase&) {
    if (!isPlayer_) return;
    if (const User* player = creaturePlayer()) property_.setAppearance(player->GetAppearance());
}

// Tests neither an id nor the player, so each creature that hears the end of the play goes idle,
// on both sides.
void Creature::playFinished(const PacketBase&) { updateState(CREATURE_STATE_IDLE); }

void Creature::guildChanged(const PacketBase&) {
    if (!isPlayer_) return;
    const User* player = creaturePlayer();
    const Guild* guild = player ? player->GetGuild() : nullptr;
    if (!guild) return;
    guildName_ = std::string(guild->GetProp().name());
    // The names cross over here: guildRank_ takes the grade of the guild itself and guildGrade_
    // the player's grade as a member. Without a guild the earlier values stay.
    guildRank_ = guild->GetProp().guildGrade();
    guildGrade_ = guild->GetMyMemberProp().grade();
}

void Creature::playInfoNotified(const PacketBase& p) {
    PlayInfoRecord r;
    // The kind is cast unchecked, which is harmless because updatePlayInfo ignores values it does
    // not know.
    if (r.Load(p) && IsEqual(r.playInfo().creatureId())) updatePlayInfo(PlayInfoType(r.kind()), r.playInfo());
}

void Creature::stateChanged(const PacketBase& p) {
    CreatureStateRecord r;
    if (!r.Load(p) || !IsEqual(r.creatureId())) return;
    updateState(CreatureState(r.state()));
    // Brings the player's creature to its last reported position together with the new state; for
    // other creatures this does nothing.
    applyPlayerPos();
}

void Creature::skillCast(const PacketBase& p) {
    SkillRecord r;
    // Casting changes nothing else in this class: it only makes the player's creature catch up
    // with its pending position.
    if (r.Load(p) && IsEqual(r.casterId())) applyPlayerPos();
}

void Creature::moved(const PacketBase& p) {
    MoveRecord r;
    if (r.Load(p) && IsEqual(r.creatureId())) updatePosition(r.facing(), r.x(), r.y());
}

void Creature::potionUsed(const PacketBase& p) {
    UsePotionRecord r;
    // The server's slot content replaces the old one whole; nothing is counted down here.
    if (r.Load(p) && IsEqual(r.creatureId())) updatePotionSlot(r.slot(), r.content());
}

void Creature::looksChanged(const PacketBase& p) {
    CreatureEquipmentRecord r;
    // The hide flags are read straight from the record's bytes, so the load has to succeed first,
    // which the order of the test ensures.
    if (r.Load(p) && IsEqual(r.creatureId()))
        property_.setLooks(int8_t(r.data()[kCreatureHideHelmetAt]), int8_t(r.data()[kCreatureHideShieldAt]), r.weaponLookId(),
                           r.shieldLookId());
}

void Creature::hpNotified(const PacketBase& p) {
    HpInfoRecord r;
    if (r.Load(p) && IsEqual(r.creatureId())) updateHpInfo(r.hitPoints(), r.maxHitPoints());
}

void Creature::petPotionUsed(const PacketBase& p) {
    UsePetRecord r;
    if (r.Load(p) && IsEqual(r.creatureId())) updatePetPotionSlot(r.potionId(), r.potionCount());
}

void Creature::petChanged(const PacketBase& p) {
    PetChangedRecord r;
    // Both tests come before the copy, as the bytes exist only in a loaded record. The pet's
    // potion slot is not touched by this message.
    if (!r.Load(p) || !IsEqual(r.creatureId())) return;
    uint8_t pet[kCreaturePetBytes];
    std::memcpy(pet, r.data() + kCreaturePetBytesAt, kCreaturePetBytes);
    property_.setPet(pet, r.petShown());
}
