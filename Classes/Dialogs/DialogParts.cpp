#include "Classes/Dialogs/DialogParts.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/World.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/TextField.h"

namespace {
constexpr float kDialogMessageSeconds = 0.85f;
}  // namespace

User* DialogUser() { return World::Exists() ? World::GetInstance()->GetUser() : nullptr; }

void ShowDialogMessage(const std::string& alias) {
    ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, kDialogMessageSeconds);
}

void ResizeDialogButton(eng::ui::Button* button, eng::Label* label, float w, float h) {
    if (!button) return;
    button->setNineSlice(true);
    button->setContentSize(eng::Size(w, h));
    if (label) PlaceInParent(label, 0.5f, 0.5f);
}

eng::ui::TextField* BuildNameLine(TextEntry& entry, eng::Node* box, eng::Node* lifted, const TextEntry::Spec& spec) {
    if (auto* layout = dynamic_cast<eng::ui::Layout*>(box)) layout->setBackgroundNineSlice(true);
    eng::ui::TextField* field = entry.Build(box, lifted, spec);
    if (field) field->setFixedSize(true);
    return field;
}
