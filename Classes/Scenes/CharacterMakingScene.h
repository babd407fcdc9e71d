// Scene 4, character making: on a black background it sequences the first
// tutorial, the nickname panel (which creates the user and logs in), the
// second tutorial, the look customizing panel, the third tutorial and the
// arena join, after which the controller goes on to the world scene. On a
// phone that has done the first tutorial before, all three are left out.
// Steps asked for by messages are carried out at the next frame, never inside
// the handler.
#pragma once

#include <cstdint>

#include "Classes/Net/NetHandler.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Node.h"

class PanelBase;
class CustomizeCharacterPanel;

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class CharacterMakingScene : public eng::ColourLayer, public NetHandler {
public:
    enum Step : int32_t {
        kStepNone = 0,
        kStepFirstTutorial = 1,
        kStepNickname = 2,
        kStepCustomize = 3,
        kStepJoinArena = 4,
    };
    // Makes the nickname panel (constructed, engine-initialised and
    // autoreleased; its Init is the scene's to call), null when it cannot.
    using PanelMaker = PanelBase* (*)();
    static void SetNicknamePanelMaker(PanelMaker maker);
    static PanelMaker GetNicknamePanelMaker();

    bool init() override;
    void update(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the scene hears, beside its handlers.
    static HearsSpan<CharacterMakingScene> Hearing();
    void InitUi();
    void proceedStep();
    void showCustomizeCharacterPanel();

    // --- for the tests ---
    PanelBase* nicknamePanel() const { return nicknamePanel_; }
    CustomizeCharacterPanel* customizePanel() const { return customizePanel_; }
    int32_t pendingStep() const { return pendingStep_; }
    bool tutorialsSkipped() const { return tutorialsSkipped_; }

private:
    static const Hears<CharacterMakingScene> kHears[];
    void nicknameAnswered(const PacketBase& packet);
    void loggedIn(const PacketBase& packet);
    void lookChanged(const PacketBase& packet);
    void arenaJoined(const PacketBase& packet);
    void firstTutorialDone(const PacketBase& packet);
    void secondTutorialDone(const PacketBase& packet);
    void thirdTutorialDone(const PacketBase& packet);
    PanelBase* nicknamePanel_ = nullptr;
    CustomizeCharacterPanel* customizePanel_ = nullptr;
    int32_t pendingStep_ = kStepNone;
    bool tutorialsSkipped_ = false;
};
