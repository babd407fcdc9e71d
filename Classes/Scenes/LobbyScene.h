// Scene 2, the character selection: three slots side by side from the
// account's character summaries, each with its figure, level, name and
// online state, or an offer to create a character. The enter button logs
// the selected account in, joins the arena, loads the client settings when
// the slot changed and goes on to the world scene.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>

#include "Classes/Net/NetHandler.h"
#include "Classes/Panels/RowBindings.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"
class UiCreature;

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class LobbyScene : public eng::ColourLayer, public NetHandler {
public:
    static constexpr int kSlotCount = 3;
    static constexpr size_t kCharacterSummarySize = 482;

    LobbyScene();
    ~LobbyScene() override;

    bool init() override;
    void update(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the scene hears, beside its handlers.
    static HearsSpan<LobbyScene> Hearing();
    void setSelectFrameSprite();
    void serverConnected();

    // --- for the tests ---
    struct Slot {
        eng::Sprite* glow = nullptr;
        eng::ui::Button* window = nullptr;
        eng::Node* emptyPanel = nullptr;
        eng::Node* chain = nullptr;
        eng::Label* level = nullptr;
        eng::Label* name = nullptr;
        eng::Label* status = nullptr;
        eng::ui::Button* create = nullptr;
        std::unique_ptr<UiCreature> figure;
        // The summary the figure was last dressed from.
        uint8_t dressedFrom[kCharacterSummarySize] = {};
        // Whether a character stands in the slot; its rows show by it.
        bool filled = false;
        Bindings shown;
    };
    // Slot number 1 to 3; null outside.
    const Slot* slot(int number) const;
    int selectedSlot() const { return selected_; }
    int glowFrame() const { return glowFrame_; }
    eng::ui::Button* enterButton() const { return enter_; }
    eng::ui::Button* finishButton() const { return finish_; }

private:
    static const Hears<LobbyScene> kHears[];
    void loggedIn(const PacketBase& packet);
    void arenaJoined(const PacketBase& packet);
    void settingsLoaded(const PacketBase& packet);
    void enterRefused(const PacketBase& packet);
    void registerTouchDispatcher();
    void buildSlot(eng::Node* background, int index);
    void refreshSlot(int number);
    void selectSlot(int number);
    void enter();
    // The selected slot's stored account, false for an empty one or a slot
    // outside 1 to 3.
    bool selectedAccountStored() const;

    std::unique_ptr<Slot> slots_[kSlotCount];
    int32_t selected_ = 0;
    int32_t slotAtStart_ = 0;
    int8_t glowFrame_ = 1;
    bool leaving_ = false;
    eng::ui::Button* enter_ = nullptr;
    eng::ui::Button* finish_ = nullptr;
};
