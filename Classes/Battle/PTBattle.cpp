/*
 * Keeps one pooled figure on the map for each creature shown and one pooled visual for each
 * running skill, and feeds both from battle messages and the frame tick. ProcessPacket runs the
 * view's own row for a message if there is one; otherwise toFigures looks the creature's id up in
 * byId_ and hands the message to that creature's figures. Figures point at creatures the battle
 * owns, so these paths first compare the battle's serial with the one the figures were drawn from.
 * figures_, figureIds_ and byId_ describe the same figures and must change together. Finished
 * figures and ended skills are given back in Update.
 */
#include "Classes/Battle/PTBattle.h"

#include <algorithm>

#include "Classes/Battle/Battle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTObjectPool.h"
#include "Classes/Battle/PTSkill.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/GameType.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Node.h"

namespace {

namespace A = ArenaMessage;
namespace G = GameMessage;

// Asked each time: the world may make its battle anew.
Battle* worldBattle() {
    World* w = World::IfExists();
    return w ? w->GetBattle() : nullptr;
}

// SkillNotify: the ten per-target values.
constexpr size_t kSkillValuesAt = 28;

}  // namespace

// The view's own steps; any other message a figure hears goes to the
// figures it concerns (PTCreature::AddresseeOf).
const Hears<PTBattle> PTBattle::kHears[] = {
    {A::RegionUserEnterNotify, &PTBattle::memberEntered},
    {A::RaidUserEnterNotify, &PTBattle::raidMemberEntered},
    {A::SkillNotify, &PTBattle::skillNotified},
    // Battle messages no figure acts on: they only catch a stalled frame up.
    {G::ChangePetRes, &PTBattle::catchUpOnly},
    {G::PremiumBuffNotify, &PTBattle::catchUpOnly},
};

HearsSpan<PTBattle> PTBattle::Hearing() { return HearsOf(kHears); }

// The union of both tables, the same ids ProcessPacket acts on. For any other id ProcessPacket
// does no more than its stalled-frame check.
bool PTBattle::Takes(uint16_t id) { return HearsId(Hearing(), id) || HearsId(PTCreature::Hearing(), id); }

PTBattle::PTBattle() = default;

// Runs while pool_ still exists, since members are destroyed after this body; the figures and
// skills can still be handed back.
PTBattle::~PTBattle() { ClearAll(); }

bool PTBattle::Init(PTWorld* owner) {
    owner_ = owner;
    pool_ = std::make_unique<PTObjectPool>();
    return pool_->Init();
}

// False means only that no figure could be pulled, which makes showMembers stop. A figure that
// fails to attach still gives true, so the members after it get their turn.
bool PTBattle::show(Creature* member, PartyType figureSide, bool wander) {
    PTCreature* figure = pool_ ? pool_->PullPTCreature(figureSide) : nullptr;
    if (!figure) return false;
    eng::Node* map = owner_ ? owner_->GetMap() : nullptr;
    // A figure that could not attach goes straight back: nothing of it stays
    // on the map or in the list.
    if (!map || !figure->AddToWorld(owner_, map, member, wander)) {
        pool_->ReturnPTCreature(figure);
        return true;
    }
    // Comes after AddToWorld because addFigure reads the id through figure->creature(), which is
    // set there.
    addFigure(figure);
    return true;
}

void PTBattle::addFigure(PTCreature* figure) {
    const int16_t id = figure->creature()->GetCreatureId();
    figures_.push_back(figure);
    figureIds_.push_back(id);
    byId_[id].push_back(figure);
}

// Uses the id stored at showing and does not touch the creature. With ids 7, 9, 7 and at = 0, the
// list for 7 loses its first figure and keeps the third, then entry 0 leaves both vectors. The
// figure must be in its id's list, since the result of the find is erased unchecked.
void PTBattle::eraseFigure(size_t at) {
    const auto named = byId_.find(figureIds_[at]);
    if (named != byId_.end()) {
        std::vector<PTCreature*>& list = named->second;
        list.erase(std::find(list.begin(), list.end(), figures_[at]));
        // FindPTCreatureById takes front() of whatever list it finds, so an empty list must not
        // stay in the map.
        if (list.empty()) byId_.erase(named);
    }
    figures_.erase(figures_.begin() + long(at));
    figureIds_.erase(figureIds_.begin() + long(at));
}

// A missing battle or side counts as success with nothing to show. Only a dry pool gives false,
// and the members shown before that stay shown.
bool PTBattle::showMembers(PartyType partyType, PartyType figureSide, bool useMemberSide, bool skipShown,
                           bool lobbyFlag) {
    Battle* battle = worldBattle();
    PartyManager* parties = battle ? battle->GetPartyManager() : nullptr;
    Party* side = parties ? parties->GetParty(partyType) : nullptr;
    if (!side) return true;
    for (int i = 0; i < side->GetMemberCount(); ++i) {
        Creature* member = side->GetMember(i);
        if (!member) continue;
        // A member enter walks the whole side again, so members already drawn are passed over
        // here; without this they would get a second figure.
        if (skipShown) {
            if (member->IsExpired() || member->GetState() == CREATURE_STATE_DEAD) continue;
            if (FindPTCreatureById(member->GetCreatureId())) continue;
        }
        const PartyType built = useMemberSide ? member->GetPartyType() : figureSide;
        if (!show(member, built, lobbyFlag && !member->IsPlayer())) return false;
    }
    return true;
}

// With no figures nothing can point at an old creature, so the current serial is simply adopted.
// Example: figures drawn at serial 4 meet a battle at serial 5, so all are given back and the
// answer is false; the next call finds the list empty, stores 5 and answers true.
bool PTBattle::creaturesAlive() {
    Battle* battle = worldBattle();
    if (figures_.empty()) {
        drawnSerial_ = battle ? battle->Serial() : 0;
        return true;
    }
    if (battle && battle->Serial() == drawnSerial_) return true;
    ClearAll();
    return false;
}

void PTBattle::InitBattle() {
    Battle* battle = worldBattle();
    // Stored before the first figure is added, because lookups by id answer null while this
    // differs from the battle's serial.
    drawnSerial_ = battle ? battle->Serial() : 0;
    const bool lobby = HudInLobby();
    // A side the pool runs dry on stops there; the other side is still shown.
    showMembers(PARTY_TYPE_CHARACTER, PARTY_TYPE_CHARACTER, false, false, lobby);
    // A duel's opponent is a character, drawn as one.
    const PartyType enemyFigures = HudGameType() == GameType::Training ? PARTY_TYPE_CHARACTER : PARTY_TYPE_ENEMY;
    showMembers(PARTY_TYPE_ENEMY, enemyFigures, false, false, false);
}

// The visual is listed only after Fire returns, so FindPTSkillById cannot find it earlier.
void PTBattle::AddSkill(int16_t instanceId, int16_t skillId, SkillState state, PTCreature* caster) {
    PTSkill* skill = pool_ ? pool_->PullPTSkill(skillId) : nullptr;
    if (!skill) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,skill is null, skillId:%d", LOG_SRC, int(skillId));
        return;
    }
    skill->AddToWorld(owner_, instanceId, state, caster);
    skill->Fire();
    skills_.push_back(skill);
}

PTSkill* PTBattle::FindPTSkillById(int16_t instanceId) const {
    for (PTSkill* skill : skills_)
        if (skill->instanceId() == instanceId) return skill;
    return nullptr;
}

void PTBattle::ClearAll() {
    // Without a pool (a failed Init) the view owns what it shows.
    auto giveBack = [this](auto& shown, auto returnTo) {
        for (auto* object : shown) {
            if (pool_)
                (pool_.get()->*returnTo)(object);
            else
                delete object;
        }
        shown.clear();
    };
    // Skills go first, while the figures they were given as casters are still out of the pool.
    // depth_ is emptied too, as it holds plain pointers to the same figures.
    giveBack(skills_, &PTObjectPool::ReturnPTSkill);
    giveBack(figures_, &PTObjectPool::ReturnPTCreature);
    figureIds_.clear();
    byId_.clear();
    depth_.clear();
}

// After the battle was replaced this answers null instead of a figure with an old creature. Being
// const, it leaves the clearing to creaturesAlive.
PTCreature* PTBattle::FindPTCreatureById(int16_t id) const {
    const Battle* battle = worldBattle();
    if (!battle || battle->Serial() != drawnSerial_) return nullptr;
    const auto named = byId_.find(id);
    return named == byId_.end() ? nullptr : named->second.front();
}

// A field sends many reports a frame, each naming one creature: only that
// creature's figures are asked, so a report costs the same at 30 figures as
// at 300.
void PTBattle::toFigures(const PacketBase& packet) {
    int16_t id = 0;
    const Creature::Addressee to = PTCreature::AddresseeOf(packet, &id);
    // creaturesAlive stands first in the condition, so a replaced battle is noticed even by a
    // message that concerns nobody.
    if (!creaturesAlive() || to == Creature::Addressee::Nobody) return;
    const std::vector<PTCreature*>* listed = &figures_;
    if (to == Creature::Addressee::One) {
        const auto named = byId_.find(id);
        if (named == byId_.end()) return;
        listed = &named->second;
        // The usual case needs no copy: the pointer is taken before the call and the list is not
        // read after it.
        if (listed->size() == 1) {
            PTCreature* figure = listed->front();
            if (!figure->isFinished()) figure->ProcessPacket(&packet);
            return;
        }
    }
    // A message may end a figure (a leave): walk a copy.
    const std::vector<PTCreature*> shown = *listed;
    for (PTCreature* figure : shown)
        if (!figure->isFinished()) figure->ProcessPacket(&packet);
}

void PTBattle::catchUpOnly(const PacketBase&) {}

void PTBattle::memberEntered(const PacketBase& packet) {
    // The side is the 32-bit value at the start of the body, hence the four bytes.
    if (packet.size() < 4 || !creaturesAlive()) return;
    const PartyType side = PartyType(packet.i32(0));
    // A ranker cut draws everyone as a character.
    const bool rankerCut = HudGameType() == GameType::RankerCut;
    showMembers(side, PARTY_TYPE_CHARACTER, !rankerCut, true, false);
}

void PTBattle::raidMemberEntered(const PacketBase&) {
    if (!creaturesAlive()) return;
    showMembers(PARTY_TYPE_CHARACTER, PARTY_TYPE_CHARACTER, true, true, false);
}

void PTBattle::skillNotified(const PacketBase& packet) {
    SkillRecord r;
    if (!r.Load(packet)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short skill notify, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    const int8_t state = r.state();
    // The casts and ends the figures play: the caster's figure starts the
    // visual.
    if (state == 1 || state == 3 || state == 5) toFigures(packet);
    // State 3 takes both paths: the figures have just heard it, and now the visual gets its
    // collision. States 1 and 5 end here.
    if (state != 2 && state != 3) return;
    if (!creaturesAlive()) return;
    PTCreature* targets[SkillRecord::kTargets] = {};
    int16_t values[SkillRecord::kTargets] = {};
    for (int i = 0; i < SkillRecord::kTargets; ++i) {
        const int16_t id = r.targetId(i);
        // An id of 0 or below, or one not shown, leaves a null in its place, so targets[i] and
        // values[i] keep describing the same target. Value i lies at byte 28 + 2 * i, so target 3
        // reads byte 34.
        targets[i] = id > 0 ? FindPTCreatureById(id) : nullptr;
        values[i] = packet.i16(kSkillValuesAt + 2 * size_t(i));
    }
    // Looked up after toFigures, so a visual that a figure added for this same message is found.
    PTSkill* skill = FindPTSkillById(r.instanceId());
    if (!skill) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,skill is null, instanceId:%d, dataId:%d, state:%d", LOG_SRC,
                   int(r.instanceId()), int(r.skillId()), int(state));
        return;
    }
    if (state == 2)
        skill->Exec(targets, values);
    else
        skill->Collide(targets);
}

void PTBattle::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    // A message with an own row is not forwarded here; skillNotified passes its message on itself,
    // for the states it picks.
    if (!HearOwn(*this, Hearing(), *packet) && HearsId(PTCreature::Hearing(), packet->type())) toFigures(*packet);
    const int64_t now = Clock::GetCurrentTimeMS();
    // The check stays off until the first Update has set the time. With the last update at 10000,
    // a message at 10400 does nothing more and one at 10650 runs Update(0.65).
    if (lastUpdateMs_ > 0 && now - lastUpdateMs_ >= kForcedUpdateMs) {
        // No frame ran for a while (a stalled or hidden scene): catch up once.
        Update(float(now - lastUpdateMs_) * 0.001f);
        lastUpdateMs_ = now;
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,force update", LOG_SRC);
    }
}

// Sorts a copy, because positions in figures_ must keep matching figureIds_. The stable sort
// leaves figures that compare equal in figures_ order, so they do not swap from frame to frame.
// Three figures get z-orders 70, 71 and 72.
void PTBattle::sortRaidDepth() {
    depth_.assign(figures_.begin(), figures_.end());
    std::stable_sort(depth_.begin(), depth_.end(), PTObject::ComparePosition());
    int z = kRaidFirstZ;
    for (PTObject* o : depth_)
        if (o->node) o->node->setLocalZOrder(z++);
}

void PTBattle::Update(float dt) {
    // The result is not needed: when the battle changed, the lists are empty and the loops below
    // do nothing.
    creaturesAlive();
    if (HudGameType() == GameType::Raid) sortRaidDepth();
    for (size_t i = 0; i < figures_.size();) {
        PTCreature* figure = figures_[i];
        // Tested before the figure's Update, since an expired creature may already be deleted by
        // its side. The index stays put because the next figure moves into this place.
        if (figure->isFinished()) {
            eraseFigure(i);
            if (pool_) pool_->ReturnPTCreature(figure);
            continue;
        }
        figure->Update(dt);
        ++i;
    }
    for (size_t i = 0; i < skills_.size();) {
        PTSkill* skill = skills_[i];
        skill->Update(dt);
        // Tested after the skill's Update, so a visual that ends goes back in the same frame,
        // while a figure that finishes in its own Update waits for the next one.
        if (skill->state() == SKILL_STATE_DONE) {
            skills_.erase(skills_.begin() + long(i));
            if (pool_) pool_->ReturnPTSkill(skill);
            continue;
        }
        ++i;
    }
    lastUpdateMs_ = Clock::GetCurrentTimeMS();
}
