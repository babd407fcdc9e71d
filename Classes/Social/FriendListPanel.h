// The friends window's friend list tab: a row per friend (at most 50) with
// the league icon, name and points, "ON" or the time since logout, a
// send-energy button enabled while that friend can be sent energy and a
// detail button; under the list a send-all button enabled while any friend
// can.
#pragma once

#include "Classes/Social/FriendTabBase.h"

class FriendListPanel : public FriendTabBase {
public:
    static constexpr int kRowCount = 50;

    void Init(eng::Node* frame) override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(FriendListPanel)

    void updateEnergy();
    const RowPool& Rows() const { return rows_; }

private:
    // Online, or the time since the friend's logout.
    struct Presence {
        bool online = false;
        std::string logout;
    };
    RowPool rows_;
    std::vector<Presence> presence_ = std::vector<Presence>(kRowCount);  // sized once: the rows read it
    bool anyEnergy_ = false;
};
