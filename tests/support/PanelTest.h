// One panel's own tests: the logged-in player in the world scene on the
// lobby region with the HUD up (WorldFixture, WorldStage::InWorld), the panel
// made and shown, its nodes reached by the names their rows gave them, and
// what it did since it was shown: the sounds played and the requests sent.
//
//   eng::test::PanelTest<HelpPanel> t(PanelType::HelpPanel,
//                                     [](PanelManager&) { ShowHelp("potion", 1.0f, 0, 0); });
//   ASSERT_TRUE(t.ready()) << t.error();
//   ASSERT_TRUE(t.tap("close"));
//   EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
//   EXPECT_EQ(t.panel(), nullptr);
//
// A panel in no slot is made with eng::create<P>(), put on the scene with
// Init and shown: PanelTest<ChangeNicknamePanel> t; or after what it needs
// first (texts, the player's look, the language it is built in):
// PanelTest<NpcDialoguePanel> t([] { TextManager::GetInstance()->Add({"NPC_NAME_MARI", "Mari"}); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/SoundManager.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/Headless.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {

// "<id> <body in hex>" of every frame the client sent on the connection
// ("game", "arena") from index from on, pings left out.
inline std::vector<std::string> SentRequests(WorldFixture& w, const std::string& conn, size_t from = 0) {
    constexpr unsigned kPingId = 3;
    const std::vector<std::string> frames = w.sent(conn);
    std::vector<std::string> out;
    for (size_t i = from; i < frames.size(); ++i) {
        const std::string& f = frames[i];
        if (f.size() < 8) continue;
        const unsigned id = unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16));
        if (id == kPingId) continue;
        out.push_back(std::to_string(id) + " " + f.substr(8));
    }
    return out;
}

template <class P>
class PanelTest {
public:
    // The panel of a slot, opened by a call of its opener.
    PanelTest(PanelType slot, std::function<void(PanelManager&)> open, WorldPlayer player = WorldPlayer::Default())
        : w_(std::make_unique<WorldFixture>(std::move(player), WorldStage::InWorld)), slot_(slot) {
        if (!w_->ready()) return;
        mark();
        open(*PanelManager::GetInstance());
        show();
    }
    // A panel in no slot: made, put on the world scene and shown.
    explicit PanelTest(WorldPlayer player = WorldPlayer::Default()) : PanelTest([] {}, std::move(player)) {}
    // The same after before() ran in the standing world (tables, the
    // player's state, the language the panel is built in).
    explicit PanelTest(const std::function<void()>& before, WorldPlayer player = WorldPlayer::Default())
        : w_(std::make_unique<WorldFixture>(std::move(player), WorldStage::InWorld)) {
        if (!w_->ready()) return;
        before();
        mark();
        if ((host_ = eng::create<P>())) {
            host_->Init(w_->scene());
            host_->ShowPanel();
            host_->UpdateUi(0);
        }
        show();
    }
    ~PanelTest() {
        if (host_ && w_->ready()) host_->HidePanel(false);
        release();
    }
    PanelTest(const PanelTest&) = delete;
    PanelTest& operator=(const PanelTest&) = delete;

    // The world stood and the panel showed.
    bool ready() const { return w_->ready() && shown_; }
    std::string error() const {
        if (!w_->ready()) return w_->error();
        return shown_ ? "" : "the panel did not show";
    }

    WorldFixture& world() { return *w_; }
    Headless& h() { return w_->h(); }
    // The slot's panel as a P (null once it closed), or the one made.
    P* panel() const {
        if (host_) return host_;
        return dynamic_cast<P*>(PanelManager::GetInstance()->GetPanel(slot_));
    }

    // A panel in no slot let go as its host lets it go, as it stands
    // (released at the frame's end, that frame run); panel() is null from
    // then on.
    void release() {
        if (!host_ || !w_->ready()) return;
        eng::releaseAtFrameEnd(host_);
        host_ = nullptr;
        w_->frame();
    }

    // Frames of the game, the peer answering between them.
    void frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) w_->frame();
    }

    // The shown node under the panel with that name (null when none is).
    eng::Node* node(const std::string& name) const { return FindShownByName(w_->h(), panel(), name); }
    template <class T>
    T* node(const std::string& name) const {
        return dynamic_cast<T*>(node(name));
    }
    // Taps that node at its centre, then runs a frame; false when no shown
    // node has the name (nothing is touched).
    bool tap(const std::string& name) {
        eng::Node* n = node(name);
        if (!n || !w_->h().tap(n)) return false;
        frame();
        return true;
    }

    // What happened since the panel was shown (or since mark()).
    // The sound files played, in order.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        const eng::AudioEngine& audio = const_cast<WorldFixture&>(*w_).h().audio();
        const auto& calls = audio.calls();
        size_t from = soundMark_ > audio.droppedCalls() ? soundMark_ - audio.droppedCalls() : 0;
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == "play") out.push_back(calls[i].file);
        return out;
    }
    // The file a sound alias plays ("SOUND_EFFECT_BUTTON").
    static std::string sound(const std::string& alias) { return SoundManager::GetInstance()->GetSoundData(alias); }
    // The requests sent on the game connection, "<id> <body in hex>", pings
    // left out.
    std::vector<std::string> requests() const { return SentRequests(*w_, "game", requestMark_); }
    // Starts both records afresh.
    void mark() {
        soundMark_ = w_->h().audio().callsRecorded();
        requestMark_ = w_->sent("game").size();
    }

private:
    void show() {
        frame();
        P* p = panel();
        shown_ = p && w_->h().isShown(p);
    }

    std::unique_ptr<WorldFixture> w_;
    PanelType slot_ = PanelType::None;
    P* host_ = nullptr;
    bool shown_ = false;
    size_t soundMark_ = 0;
    size_t requestMark_ = 0;
};

}  // namespace eng::test
