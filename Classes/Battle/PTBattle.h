// The battle view: one creature figure per creature of the battle, taken
// from the pool at each battle enter and member enter, advanced once a
// frame, ordered by depth in raids, and handed the battle messages that
// concern them. A figure whose death has played goes back to the pool.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "Classes/Battle/FigureField.h"
#include "Classes/Net/NetHandler.h"

class Battle;
class PTCreature;
class PTObject;
class PTObjectPool;
class PTSkill;
class PTWorld;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class PTBattle : public NetHandler {
public:
    // A frame may be skipped this long before a message runs the update.
    static constexpr int64_t kForcedUpdateMs = 500;
    // Raid figures are drawn from this z-order up, by depth.
    static constexpr int kRaidFirstZ = 70;

    PTBattle();
    ~PTBattle() override;
    PTBattle(const PTBattle&) = delete;
    PTBattle& operator=(const PTBattle&) = delete;

    // The owner and the pool; false when the pool's
    // starting figures could not all be built.
    bool Init(PTWorld* owner);
    // The characters' side, then the enemies'.
    void InitBattle();
    // A visual of the skill from the pool, added for caster and fired;
    // nothing (logged) when the skill cannot be shown.
    void AddSkill(int16_t instanceId, int16_t skillId, SkillState state, PTCreature* caster);
    // Every skill visual and every figure back to the pool.
    void ClearAll();
    void Update(float dt);
    // Its own rows, or the figures a message of theirs concerns; then a
    // stalled frame caught up.
    void ProcessPacket(const PacketBase* packet) override;
    static HearsSpan<PTBattle> Hearing();
    // Its rows or a figure's.
    static bool Takes(uint16_t id);

    // The first shown figure of that creature id, or null.
    PTCreature* FindPTCreatureById(int16_t id) const;
    // The first active skill visual of that instance id, or null.
    PTSkill* FindPTSkillById(int16_t instanceId) const;
    const std::vector<PTCreature*>& Figures() const { return figures_; }
    const std::vector<PTSkill*>& Skills() const { return skills_; }
    PTObjectPool* Pool() const { return pool_.get(); }

private:
    static const Hears<PTBattle> kHears[];
    void toFigures(const PacketBase& packet);
    // figures_ and figureIds_ together, byId_ kept in step.
    void addFigure(PTCreature* figure);
    void eraseFigure(size_t at);
    void catchUpOnly(const PacketBase& packet);
    void memberEntered(const PacketBase& packet);
    void raidMemberEntered(const PacketBase& packet);
    void skillNotified(const PacketBase& packet);
    // Shows the side's members not shown yet and alive, each on a figure
    // built for figureSide (or the member's own side); false when the pool
    // ran dry.
    bool showMembers(PartyType partyType, PartyType figureSide, bool useMemberSide, bool skipShown, bool lobbyFlag);
    bool show(Creature* member, PartyType figureSide, bool wander);
    void sortRaidDepth();
    // The figures' creatures are still the battle's: false (and every figure
    // given back) when the battle was made anew or its sides deleted without
    // the view hearing the enter that did it.
    bool creaturesAlive();

    PTWorld* owner_ = nullptr;
    std::unique_ptr<PTObjectPool> pool_;
    std::vector<PTObject*> depth_;
    std::vector<PTCreature*> figures_;  // held here until they go back to the pool
    // Each figure's creature id as shown (its creature may be freed before
    // the figure goes back), and the figures by that id in figures_ order.
    // A creature keeps its id for its whole stay.
    std::vector<int16_t> figureIds_;
    std::unordered_map<int16_t, std::vector<PTCreature*>> byId_;
    std::vector<PTSkill*> skills_;      // the same
    int64_t lastUpdateMs_ = 0;
    uint64_t drawnSerial_ = 0;  // the battle serial the figures were drawn from
};
