// What the dialog tests of this folder ask of the game: whether a system
// message of an alias is queued, the requests sent on the arena connection,
// and a name typed into a field as a player types it.
#pragma once

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "tests/support/PanelTest.h"

namespace dialog_test {

// Queued, or on the screen already.
inline bool Said(const eng::test::Headless& h, const std::string& alias) {
    const std::string text = TextManager::GetInstance()->GetTextData(alias);
    return GameController::GetInstance()->checkSameSystemMessage(text) || !h.labelsWithText(text).empty();
}

// "<id> <body in hex>" of every frame the client sent on the connection
// from index from on.
inline std::vector<std::string> RequestsOn(eng::test::WorldFixture& w, const std::string& conn, size_t from = 0) {
    const std::vector<std::string> frames = w.sent(conn);
    std::vector<std::string> out;
    for (size_t i = from; i < frames.size(); ++i) {
        const std::string& f = frames[i];
        if (f.size() < 8) continue;
        const unsigned id = unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16));
        if (id == 3) continue;  // the ping
        out.push_back(std::to_string(id) + " " + f.substr(8));
    }
    return out;
}

// Taps the named field, types text and closes the keyboard.
template <class P>
bool TypeInto(eng::test::PanelTest<P>& t, const std::string& field, const std::string& text) {
    if (!t.tap(field) || !t.h().typeText(text)) return false;
    t.h().closeKeyboard();
    t.frame(20);
    return true;
}

}  // namespace dialog_test
