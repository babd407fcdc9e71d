/*
 * Turns battle messages into sides of creatures. The world delivers the messages listed in
 * kBattleHears to ProcessPacket, which runs the handler from kEnters for an enter message and
 * gives the others to the party manager. The region, raid and duel enters clear the old sides,
 * build a hero and an enemy party and hand both to the manager; the two user enters add one
 * creature to a side that already stands. Init has to run first, since it makes the manager. The
 * three battle enters also record which creature the player controls.
 */
#include "Classes/Battle/Battle.h"

#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/Raid.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// In the first raid type the participants right of the middle face left.
constexpr float kBattleRaidMiddleX = 640.0f;
constexpr int16_t kBattleFacingLeft = 180;

// Gives 0 without a world or player. The region enter skips records with user number 0, so 0 never
// marks one of its heroes as the player's own.
int64_t battleOwnUserNo(const World* world) {
    const User* player = world ? world->GetUser() : nullptr;
    return player ? player->GetUserId() : 0;
}

// Returns a bare new Creature; each caller passes it on to a party's AddMember.
Creature* battleMember(const CreatureProperty& property, const BattleUserInfo& user, PartyType side,
                       bool isPlayer) {
    auto* member = new Creature();
    member->Init(property, side, user.name(), user.level(), user.guildId(), user.guildName(), user.guildGrade(),
                 user.guildRank(), isPlayer);
    return member;
}

// A duelist's Init gets 0 in the place where battleMember passes the guild id.
Creature* battleDuelist(const DuelUserInfo& duelist, PartyType side, bool isPlayer) {
    auto* member = new Creature();
    member->Init(duelist.creature(), side, duelist.name(), duelist.level(), 0, duelist.guildName(),
                 duelist.guildGrade(), duelist.guildRank(), isPlayer);
    return member;
}

// Held by unique_ptr while it is filled, so a return halfway through an enter frees the party;
// release() hands a finished one to the manager.
std::unique_ptr<Party> battleSide(PartyType type) {
    auto side = std::make_unique<Party>();
    side->Init(type);
    return side;
}

// Whether the raid type turns a participant standing at x to face left;
// false for a type that has no rule.
bool battleRaidFacesLeft(int32_t raidType, float x, bool& left) {
    if (raidType == RAID_TYPE_FAFNIR) {
        // The middle itself does not count: x 700 turns left, 640 does not.
        left = x > kBattleRaidMiddleX;
        return true;
    }
    if (raidType == RAID_TYPE_LEVIATHAN) {
        left = true;
        return true;
    }
    return false;
}

// Puts a raid participant at pos (the player's own, pos null, stays where
// its record has it) and turns it left where the raid type says so; false
// for a type with no rule, which leaves the facing as received.
bool battleRaidPlace(CreatureProperty& property, const RaidStandPos* pos, int32_t raidType) {
    // info is a copy, so the changes reach the property only through setPlayInfo below.
    CreaturePlayInfo info = property.playInfo();
    if (pos) info.setPosition(pos->x, pos->y);
    bool left = false;
    // For the player's own record x counts as 0, so in the first raid type it is never turned,
    // while in RAID_TYPE_LEVIATHAN it turns left like the others.
    const bool known = battleRaidFacesLeft(raidType, pos ? pos->x : 0.0f, left);
    // Nothing here sets a facing to the right: when left is false the record's own facing stays.
    if (left) info.setFacing(kBattleFacingLeft);
    property.setPlayInfo(info);
    return known;
}

// The handlers call this before Load, so a short body is logged and dropped before anything
// changes.
bool battleBodyHolds(const PacketBase& p, size_t size) {
    if (p.has(0, size)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid battle body, type:%d, bodySize:%d", LOG_SRC, int(p.type()),
               int(p.bodyLength()));
    return false;
}

namespace G = GameMessage;
namespace A = ArenaMessage;

// The world hands these to ProcessPacket (which a test's double may
// replace). The leave notifications are not among them: a member leaves its
// side when its figure has finished, and every side goes at the next enter.
void battleTakes(Battle& battle, const PacketBase& packet) { battle.ProcessPacket(&packet); }

// An enter message stands in two tables: here to reach ProcessPacket at all, and in kEnters to be
// handled by this class. Listed only here, it would go to the party manager.
const Hears<Battle> kBattleHears[] = {
    {G::ChangeEquipmentRes, &battleTakes},
    {G::BattleParameterSyncNotify, &battleTakes},
    {G::RaidStatusNotify, &battleTakes},
    {G::ChangeCostumeRes, &battleTakes},
    {G::ChangeAppearanceRes, &battleTakes},
    {G::FinishTowerNotify, &battleTakes},
    {G::GuildMemberListNotify, &battleTakes},
    {G::LeaveGuildRes, &battleTakes},
    {G::ChangeEquipmentDeckRes, &battleTakes},
    {G::FinishRankerCutNotify, &battleTakes},
    {G::FinishDungeonNotify, &battleTakes},
    {A::EnterRegionBattleNotify, &battleTakes},
    {A::RegionUserEnterNotify, &battleTakes},
    {A::EnterRaidBattleNotify, &battleTakes},
    {A::RaidUserEnterNotify, &battleTakes},
    {A::EnterDuelBattleNotify, &battleTakes},
    {A::PlayInfoNotify, &battleTakes},
    {A::ChangeCreatureStateNotify, &battleTakes},
    {A::SkillNotify, &battleTakes},
    {A::MoveNotify, &battleTakes},
    {A::UsePotionRes, &battleTakes},
    {A::CreatureEquipmentChangedNotify, &battleTakes},
    {A::HpInfoNotify, &battleTakes},
    {A::UsePetRes, &battleTakes},
    {A::PetChangedNotify, &battleTakes},
};

}  // namespace

// The enters build the sides; every other message heard is a creature's.
const Hears<Battle> Battle::kEnters[] = {
    {A::EnterRegionBattleNotify, &Battle::enterRegion},
    {A::RegionUserEnterNotify, &Battle::regionUserEnter},
    {A::EnterRaidBattleNotify, &Battle::enterRaid},
    {A::RaidUserEnterNotify, &Battle::raidUserEnter},
    {A::EnterDuelBattleNotify, &Battle::enterDuel},
};

HearsSpan<Battle> Battle::Hearing() { return HearsOf(kBattleHears); }


namespace {
// Counts up from 1 across all battles, so two battles, or one battle before and after clear, do
// not share a number.
uint64_t nextBattleSerial() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

Battle::Battle() : serial_(nextBattleSerial()) {}
Battle::~Battle() = default;

bool Battle::Init() {
    // Until this has run there is no party manager, and Update, clear and ProcessPacket check for
    // that.
    world_ = World::GetInstance();
    partyManager_ = std::make_unique<PartyManager>();
    return true;
}

void Battle::Update(float dt) {
    if (partyManager_) partyManager_->Update(dt);
}

void Battle::clear() {
    if (partyManager_) partyManager_->Clear();
    // A new serial marks that the earlier sides are gone, even though the Battle object is the
    // same.
    serial_ = nextBattleSerial();
}

// Looks the creature up by id on each call instead of keeping a pointer, which could outlive the
// creature once it leaves its side or clear runs.
Creature* Battle::GetControlledCreature() const {
    Party* heroes = partyManager_ ? partyManager_->GetParty(PARTY_TYPE_CHARACTER) : nullptr;
    if (!heroes) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,there isn't hero party", LOG_SRC);
        return nullptr;
    }
    return heroes->GetMemberById(controlledCreatureId_);
}

void Battle::ProcessPacket(const PacketBase* packet) {
    // The enter handlers use partyManager_ without a check of their own and rely on this one.
    if (!packet || !partyManager_) return;
    if (!HearOwn(*this, HearsOf(kEnters), *packet)) partyManager_->ProcessPacket(packet);
}

// Empty records are skipped and still take their place in the body. Only
// counts that fit the body are read.
void Battle::enterRegion(const PacketBase& p) {
    const RegionBattleRecord region(p);
    // The check comes before clear, so a body that does not fit leaves the running battle as it
    // is.
    if (!region.fits()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid region battle, heroCount:%d, enemyCount:%d, bodySize:%d",
                   LOG_SRC, int(region.heroCount()), int(region.enemyCount()), int(p.bodyLength()));
        return;
    }
    clear();
    const int64_t own = battleOwnUserNo(world_);
    auto heroes = battleSide(PARTY_TYPE_CHARACTER);
    for (int i = 0; i < region.heroCount(); ++i) {
        const BattleUserInfo user = region.hero(i);
        if (user.userNo() == 0) continue;
        const bool mine = user.userNo() == own;
        // GetControlledCreature later finds the player's member by this id.
        if (mine) controlledCreatureId_ = user.creature().playInfo().creatureId();
        heroes->AddMember(battleMember(user.creature(), user, PARTY_TYPE_CHARACTER, mine));
    }
    partyManager_->Add(heroes.release());
    auto enemies = battleSide(PARTY_TYPE_ENEMY);
    for (int i = 0; i < region.enemyCount(); ++i) {
        const BattleUserInfo user = region.enemy(i);
        if (user.userNo() != 0) enemies->AddMember(battleMember(user.creature(), user, PARTY_TYPE_ENEMY, false));
    }
    partyManager_->Add(enemies.release());
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,init battle, battleNo:%d", LOG_SRC, int(battleNo_));
}

void Battle::regionUserEnter(const PacketBase& p) {
    RegionUserEnterRecord entered;
    if (!battleBodyHolds(p, RegionUserEnterRecord::kSize)) return;
    entered.Load(p);
    // The side is named by the message and must already stand, so this only works after an enter
    // has built it.
    const PartyType type = PartyType(entered.party());
    Party* side = partyManager_->GetParty(type);
    if (!side) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid party type, partyType:%d", LOG_SRC, int(entered.party()));
        return;
    }
    const BattleUserInfo user = entered.user();
    side->AddMember(battleMember(user.creature(), user, type, false));
}

// The player's own record keeps its position; every other participant
// stands at its place in the raid layout, the boss at the boss's.
void Battle::enterRaid(const PacketBase& p) {
    RaidBattleRecord raid;
    if (!battleBodyHolds(p, RaidBattleRecord::kSize)) return;
    raid.Load(p);
    clear();
    // Without a layout the type is RAID_TYPE_NONE, for which there is no facing rule, so the first
    // filled record ends the enter below.
    const Raid* layout = world_ ? world_->GetRaid() : nullptr;
    const int32_t raidType = layout ? layout->GetRaidType() : RAID_TYPE_NONE;
    const int64_t own = battleOwnUserNo(world_);
    auto heroes = battleSide(PARTY_TYPE_CHARACTER);
    for (int i = 0; i < RaidBattleRecord::kUsers; ++i) {
        const BattleUserInfo user = raid.user(i);
        if (user.userNo() == 0) continue;
        const bool mine = Raid::IsPlayersRecord(user.userNo(), own);
        if (mine) controlledCreatureId_ = user.creature().playInfo().creatureId();
        CreatureProperty property = user.creature();
        const RaidStandPos pos = layout ? layout->GetUserPos(user.userNo()) : RaidStandPos();
        if (!battleRaidPlace(property, mine ? nullptr : &pos, raidType)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid type: %d", LOG_SRC, int(raidType));
            // By now clear has run and neither side has been added, so the battle is left without
            // parties.
            return;
        }
        Creature* member = battleMember(property, user, PARTY_TYPE_CHARACTER, mine);
        // Init takes no user number, so it is set on its own.
        member->SetUserNo(user.userNo());
        heroes->AddMember(member);
    }
    partyManager_->Add(heroes.release());

    CreatureProperty boss = raid.boss();
    const MonsterData* row =
        Singleton<GameData>::Exists() ? GameData::GetInstance()->GetMonsterData(boss.dataId()) : nullptr;
    // The heroes were added above, so without boss data they stand alone, with no enemy party.
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid boss data, dataId:%d", LOG_SRC, int(boss.dataId()));
        return;
    }
    const RaidStandPos bossPos = layout ? layout->GetBossPos() : RaidStandPos();
    CreaturePlayInfo info = boss.playInfo();
    info.setPosition(bossPos.x, bossPos.y);
    // The boss faces left in every raid type, without asking battleRaidFacesLeft.
    info.setFacing(kBattleFacingLeft);
    boss.setPlayInfo(info);
    auto* bossMember = new Creature();
    // The boss has no user record: its name comes from the monster table, and level and guild stay
    // 0 or empty.
    bossMember->Init(boss, PARTY_TYPE_ENEMY, TextManager::GetInstance()->GetTextData(row->nameAlias), 0, 0, "", 0,
                     0, false);
    auto enemies = battleSide(PARTY_TYPE_ENEMY);
    enemies->AddMember(bossMember);
    partyManager_->Add(enemies.release());
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,init raid, battleNo:%d", LOG_SRC, int(battleNo_));
}

// No own-record test: a joining participant is another player.
void Battle::raidUserEnter(const PacketBase& p) {
    BattleUserInfo user;
    if (!battleBodyHolds(p, BattleUserInfo::kSize)) return;
    user.Load(p);
    Party* heroes = partyManager_->GetParty(PARTY_TYPE_CHARACTER);
    if (!heroes) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid party type, partyType:%d", LOG_SRC, int(PARTY_TYPE_CHARACTER));
        return;
    }
    const Raid* layout = world_ ? world_->GetRaid() : nullptr;
    const RaidStandPos pos = layout ? layout->GetUserPos(user.userNo()) : RaidStandPos();
    CreatureProperty property = user.creature();
    // Unlike enterRaid, this goes on for a raid type with no rule: the participant is placed,
    // keeps its received facing and joins.
    battleRaidPlace(property, &pos, layout ? layout->GetRaidType() : RAID_TYPE_NONE);
    Creature* member = battleMember(property, user, PARTY_TYPE_CHARACTER, false);
    member->SetUserNo(user.userNo());
    heroes->AddMember(member);
}

void Battle::enterDuel(const PacketBase& p) {
    DuelBattleRecord duel;
    if (!battleBodyHolds(p, DuelBattleRecord::kSize)) return;
    duel.Load(p);
    clear();
    const DuelUserInfo player = duel.player();
    // The duel record has a field of its own for the player, so no user number is compared here
    // and no record is skipped.
    controlledCreatureId_ = player.creature().playInfo().creatureId();
    auto heroes = battleSide(PARTY_TYPE_CHARACTER);
    heroes->AddMember(battleDuelist(player, PARTY_TYPE_CHARACTER, true));
    partyManager_->Add(heroes.release());
    auto enemies = battleSide(PARTY_TYPE_ENEMY);
    enemies->AddMember(battleDuelist(duel.opponent(), PARTY_TYPE_ENEMY, false));
    partyManager_->Add(enemies.release());
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,init duel, battleNo:%d", LOG_SRC, int(battleNo_));
}
