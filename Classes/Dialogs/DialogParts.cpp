/*
 * Small helpers the dialogs share: reaching the current player, showing a text alias as a toast
 * and building a name field on its box.
 */
#include "Classes/Dialogs/DialogParts.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/World.h"
#include "platform/engine/Layout.h"
#include "platform/engine/TextField.h"

namespace {
constexpr float kDialogMessageSeconds = 0.85f;
}  // namespace

User* DialogUser() { return World::CurrentUser(); }

void ShowDialogMessage(const std::string& alias) {
    ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, kDialogMessageSeconds);
}

eng::ui::TextField* BuildNameLine(TextEntry& entry, eng::Node* box, eng::Node* lifted, const TextEntry::Spec& spec) {
    // A null box, or one that is not a Layout, makes the cast null and skips this step.
    if (auto* layout = dynamic_cast<eng::ui::Layout*>(box)) layout->setBackgroundNineSlice(true);
    return entry.Build(box, lifted, spec);
}
