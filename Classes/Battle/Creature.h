// One creature of the current battle: the player's own character, another
// user's character, a monster, a raid boss or a duel opponent. Everything
// comes from the server: the creature record of its enter notification,
// then single fields replaced by battle and player messages. The player's
// own creature also follows the player's models (equipment, battle values,
// look, guild, potion deck, pet) when the game connection reports them.
// Its side owns it; figures and displays read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/NetHandler.h"
#include "Server/CommonData/CommonDataEnums.h"

struct SkillData;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

enum CreatureState : int16_t {
    CREATURE_STATE_NONE = 0,
    CREATURE_STATE_APPEAR = 1,
    CREATURE_STATE_IDLE = 2,
    CREATURE_STATE_MOVE = 3,
    CREATURE_STATE_PLACED = 4,  // jumps to its reported position
    CREATURE_STATE_DEAD = 5,    // fades out and leaves its side; hears nothing more
    CREATURE_STATE_DOWN = 6,    // dead but revivable
};

// 0 the characters' side (the player and other users), 1 the enemies.
enum PartyType : int32_t {
    PARTY_TYPE_NONE = -1,
    PARTY_TYPE_CHARACTER = 0,
    PARTY_TYPE_ENEMY = 1,
};

enum PlayInfoType : int8_t {
    PLAY_INFO_TYPE_ALL = 0,         // the whole play information
    PLAY_INFO_TYPE_MOVE_SPEED = 1,  // only its move speed
};

// The skeleton is mirrored for 1.
enum CreatureDir : int32_t {
    CREATURE_DIR_NORMAL = 0,
    CREATURE_DIR_MIRRORED = 1,
};

class Creature : public NetHandler {
public:
    static constexpr int kPotionSlots = 5;
    using EquippedList = std::array<int16_t, CreatureProperty::kEquipmentSlots>;

    Creature() = default;
    ~Creature() override = default;
    Creature(const Creature&) = delete;
    Creature& operator=(const Creature&) = delete;

    // Takes the record and the labels; the player's own creature takes the
    // player's potion deck and accompanying pet's potion too. Then the
    // worn weapon, the base skill and the facing. Always true.
    bool Init(const CreatureProperty& property, PartyType partyType, std::string_view name, int level,
              int64_t guildNo, std::string_view guildName, int8_t guildGrade, int8_t guildRank, bool isPlayer);
    // One message of the creature's table; anything else, and a body too
    // short for what the row reads, is ignored.
    void ProcessPacket(const PacketBase* packet) override;
    // The messages a creature acts on, beside their handlers.
    static HearsSpan<Creature> Hearing();
    static bool IsCreatureMessage(uint16_t messageId);
    // Whom a message of the table concerns: the one creature whose id it
    // carries (its side finds that member instead of asking them all), or
    // every member (the player's own creature's rows and the ends of play
    // decide by themselves). Nobody for other messages and for a body too
    // short for the id its row reads, which no creature would act on.
    enum class Addressee { Nobody, One, Every };
    static Addressee AddresseeOf(const PacketBase& packet, int16_t* id);

    bool IsEqual(int16_t id) const { return property_.playInfo().creatureId() == id; }
    // The data id worn in an EquipmentType slot (callers pass 1 to 8).
    int16_t GetEquipped(EquipmentType type) const { return property_.equippedDataId(int(type)); }
    EquippedList GetEquippedList() const;

    // The facing angle and the mirroring it gives (the joystick turns the
    // player's creature through it).
    void UpdateAngle(int16_t angle);
    void updatePlayInfo(PlayInfoType type, const CreaturePlayInfo& info);
    // The current hit points and the maximum (the first value of the
    // battle parameters).
    void updateHpInfo(int64_t hp, int64_t maxHp);
    void updateBattleParameter(const BattleParameter& parameter);
    // The player's own death in a region marks the world's died-in-region flag.
    void updateState(CreatureState state);
    // Slot 0..4 (read unsigned); any other is ignored.
    void updatePotionSlot(int8_t slot, const PotionSlotInfo& info);
    void updatePetPotionSlot(int16_t potionId, int16_t count);
    // The server's position report: the player's own creature keeps it
    // aside (applyPlayerPos shows it), any other takes it at once.
    void updatePosition(int16_t angle, float x, float y);
    void applyPlayerPos();
    // The worn weapon's kind and melee flag (a melee sword without a row).
    void updateWeaponInfo();
    // The player's worn equipment of the current deck, then the weapon.
    void updateEquipment();
    // The figure's own movement between two reports: the drawn position.
    void SetPosition(float x, float y);

    const CreatureProperty& GetProperty() const { return property_; }
    CreaturePlayInfo GetPlayInfo() const { return property_.playInfo(); }
    int16_t GetCreatureId() const { return property_.playInfo().creatureId(); }
    CreatureState GetState() const { return CreatureState(property_.playInfo().state()); }
    // Neither dead nor down.
    bool IsAlive() const;
    // The player's own creature: the position of the last move report.
    const CreaturePlayInfo& GetPlayerPlayInfo() const { return playerPlayInfo_; }
    // Slot 0..4 of the player's potion deck; an empty slot outside them.
    PotionSlotInfo GetPotionSlot(int slot) const;
    const PotionSlotInfo& GetPetPotionSlot() const { return petPotionSlot_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetGuildName() const { return guildName_; }
    int64_t GetGuildNo() const { return guildNo_; }
    int8_t GetGuildGrade() const { return guildGrade_; }
    int8_t GetGuildRank() const { return guildRank_; }
    int16_t GetAngle() const { return property_.playInfo().facing(); }
    CreatureDir GetDir() const { return dir_; }
    PartyType GetPartyType() const { return partyType_; }
    // Set by the figure when its death sequence has ended; the side then
    // deletes the creature at its next update.
    bool IsExpired() const { return expired_; }
    void SetExpired(bool expired) { expired_ = expired; }
    bool IsPlayer() const { return isPlayer_; }
    // A raid participant's user number; 0 otherwise.
    int64_t GetUserNo() const { return userNo_; }
    void SetUserNo(int64_t userNo) { userNo_ = userNo; }
    int32_t GetLevel() const { return level_; }
    // The weapon's base skill, null when the tables have none.
    const SkillData* GetBaseSkill() const { return baseSkill_; }
    WeaponType GetWeaponType() const { return weaponType_; }
    bool IsMelee() const { return melee_; }

private:
    static const Hears<Creature> kHears[];
    void equipmentChanged(const PacketBase& p);
    void battleParameterSynced(const PacketBase& p);
    void raidStatus(const PacketBase& p);
    void costumeChanged(const PacketBase& p);
    void appearanceChanged(const PacketBase& p);
    void playFinished(const PacketBase& p);
    void guildChanged(const PacketBase& p);
    void playInfoNotified(const PacketBase& p);
    void stateChanged(const PacketBase& p);
    void skillCast(const PacketBase& p);
    void moved(const PacketBase& p);
    void potionUsed(const PacketBase& p);
    void looksChanged(const PacketBase& p);
    void hpNotified(const PacketBase& p);
    void petPotionUsed(const PacketBase& p);
    void petChanged(const PacketBase& p);
    // The player's deck and pet potion, at Init.
    void takePlayerPotions();

    CreatureProperty property_;
    PotionSlotInfo potionSlots_[kPotionSlots];
    PotionSlotInfo petPotionSlot_;
    std::string name_;
    std::string guildName_;
    int64_t guildNo_ = 0;
    int8_t guildGrade_ = 0;
    int8_t guildRank_ = 0;
    CreatureDir dir_ = CREATURE_DIR_NORMAL;
    PartyType partyType_ = PARTY_TYPE_NONE;
    bool expired_ = false;
    bool isPlayer_ = false;
    int64_t userNo_ = 0;
    int32_t level_ = 0;
    const SkillData* baseSkill_ = nullptr;
    WeaponType weaponType_ = WEAPON_TYPE_NONE;
    bool melee_ = false;
    CreaturePlayInfo playerPlayInfo_;
};
