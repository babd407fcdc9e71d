// The refresh check of a store kept in the player record, against the
// requests the game server receives: the player in the lobby and the
// record's retrieves counted from the frames the client sent.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace store_check {

template <class Store>
struct StoreCheck : ::testing::Test {
    eng::test::WorldFixture f;
    Store* store = nullptr;
    size_t seen = 0;

    StoreCheck(Store* (User::*of)() const, std::string retrieveFrame) : of_(of), retrieve_(std::move(retrieveFrame)) {}
    void SetUp() override {
        ASSERT_TRUE(f.ready()) << f.error();
        store = (f.user()->*of_)();
        enterLobby();
        seen = retrieves();
    }
    void enterLobby() {
        f.world()->SetLobbyHudReady();
        f.world()->SetGameType(GameType::Region);
        ASSERT_TRUE(f.world()->IsInLobby());
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        f.world()->ProcessPacket(&p);
    }
    size_t retrieves() {
        const std::vector<std::string> frames = f.peer().framesOf("game");
        return size_t(std::count(frames.begin(), frames.end(), retrieve_));
    }
    // The requests that reached the server since the last call.
    size_t sent() {
        for (int i = 0; i < 3; ++i) f.frame();
        const size_t all = retrieves();
        const size_t fresh = all - seen;
        seen = all;
        return fresh;
    }

private:
    Store* (User::*of_)() const;
    std::string retrieve_;
};

}  // namespace store_check
