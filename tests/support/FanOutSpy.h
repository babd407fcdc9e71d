// What the controller's fan-out handed on, and to whom, for as long as the spy
// lives. Install it after the game is launched; it removes itself from the
// controller when it goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/App/GameController.h"
#include "framework/Base/PacketBase.h"

namespace eng::test {

class FanOutSpy {
public:
    using Receiver = GameController::PacketReceiver;

    struct Record {
        Receiver to;
        int sceneType;  // the controller's scene type when it was handed on
        uint16_t type;
    };

    FanOutSpy() {
        if (GameController* gc = GameController::GetInstance()) {
            controller_ = gc;
            gc->SetPacketObserver([this](Receiver to, const PacketBase& packet) {
                records_.push_back(Record{to, controller_->currentSceneType(), packet.type()});
            });
        }
    }
    ~FanOutSpy() {
        // The controller may have gone with the harness already.
        if (controller_ && GameController::GetInstance() == controller_) controller_->SetPacketObserver(nullptr);
    }
    FanOutSpy(const FanOutSpy&) = delete;
    FanOutSpy& operator=(const FanOutSpy&) = delete;

    // False when there was no controller to watch.
    bool installed() const { return controller_ != nullptr; }
    const std::vector<Record>& records() const { return records_; }
    // How many records went to that receiver (in that scene type, or any).
    size_t count(Receiver to, int sceneType = -1) const {
        size_t n = 0;
        for (const Record& r : records_)
            if (r.to == to && (sceneType < 0 || r.sceneType == sceneType)) ++n;
        return n;
    }
    // The types that went to that receiver in that scene type, oldest first.
    std::vector<uint16_t> types(Receiver to, int sceneType) const {
        std::vector<uint16_t> out;
        for (const Record& r : records_)
            if (r.to == to && r.sceneType == sceneType) out.push_back(r.type);
        return out;
    }

private:
    GameController* controller_ = nullptr;
    std::vector<Record> records_;
};

}  // namespace eng::test
