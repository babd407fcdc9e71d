// What the dialog tests of this folder ask of the game: whether a system
// message of an alias is queued and a name typed into a field as a player
// types it.
#pragma once

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "tests/support/PanelTest.h"

namespace dialog_test {

// Queued, or on the screen already.
inline bool Said(const eng::test::Headless& h, const std::string& alias) {
    const std::string text = TextManager::GetInstance()->GetTextData(alias);
    return GameController::GetInstance()->checkSameSystemMessage(text) || !h.labelsWithText(text).empty();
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
