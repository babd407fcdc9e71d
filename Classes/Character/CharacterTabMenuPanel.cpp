#include "Classes/Character/CharacterTabMenuPanel.h"

void CharacterTabMenuPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    currentTab_ = tabToOpen_;
    ShowAsModal();
}

void CharacterTabMenuPanel::ChangeTabMenu(int tab) { currentTab_ = tab; }
