// A logged-in player in the world scene with the castle's tables and texts
// (CastleTables.h), the kingdom quest quota and a way to the castle's
// views, for the castle's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Events/CastlePanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/KingdomQuestPanel.h"
#include "Classes/Events/QuestPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/game/Events/CastleTables.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace castle_world {

namespace ct = castle_tables;
using Lines = std::vector<std::string>;

// The player at a content level (the shown level stays the fixture's 31).
inline eng::test::WorldPlayer Player(int32_t contentLevel = 40) {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.userLevel = contentLevel;
    p.quotas.push_back(eng::test::WorldPlayer::Quota(21, 1, 3));
    return p;
}

struct CastleWorld {
    eng::test::WorldFixture w;
    PanelManager* pm = PanelManager::GetInstance();
    Lines opened;
    size_t requestMark = 0;

    explicit CastleWorld(eng::test::WorldPlayer p = Player()) : w(std::move(p), eng::test::WorldStage::InWorld) {
        if (!w.ready()) return;
        ct::AddCastleTables();
        ct::AddCastleTexts();
        pm->SetOpenerObserver([this](const std::string& c) { opened.push_back(c); });
    }
    ~CastleWorld() {
        if (PanelManager::Exists()) PanelManager::GetInstance()->SetOpenerObserver(nullptr);
    }
    bool ready() const { return w.ready(); }

    CastlePanel* castle() const { return dynamic_cast<CastlePanel*>(pm->GetPanel(PanelType::CastlePanel)); }
    QuestPanel* board() const { return castle() ? castle()->questPanel() : nullptr; }
    KingdomQuestPanel* kingdom() const { return castle() ? castle()->kingdomQuestPanel() : nullptr; }

    int32_t now() const { return int32_t(eng::test::WorldFixture::net()->GetServerTime()); }
    void setServerTime(int64_t t) { eng::test::WorldFixture::net()->UpdateServerTime(t); }

    // The world applies the message, then the castle hears it as the HUD hands it on.
    void serve(const PacketBuilder& b) {
        ct::Apply(w.world(), b);
        if (CastlePanel* c = castle()) ct::Apply(c, b);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) w.frame();
    }
    void markRequests() { requestMark = w.sent("game").size(); }
    Lines requests() {
        frames(2);
        return eng::test::SentRequests(w, "game", requestMark);
    }
    // What the system messages said since start.
    static size_t toastCount() { return GameController::GetInstance()->systemMessageQueue().size(); }
    static std::string lastToast() {
        const auto& q = GameController::GetInstance()->systemMessageQueue();
        return q.empty() ? "" : q.back().text;
    }
};

}  // namespace castle_world
