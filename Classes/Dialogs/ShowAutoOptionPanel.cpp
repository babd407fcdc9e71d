#include "Classes/Dialogs/ShowAutoOptionPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"

namespace auto_option {

struct Box {
    const char* name;
    float x, y;   // in the window
    float markY;  // in the box
    const char* caption;
    bool sizedByLanguage;
    int8_t StoredSettings::*value;
    void (StoredData::*save)(int8_t);
    bool raidLocked;  // attack and dash cannot be changed in a raid
    bool reported;    // dash stays on the phone
};
const Box kBoxes[] = {
    {"attack", 0.108f, 0.6f, 0.58f, "AUTO_ATTACK", true, &StoredSettings::attackMode, &StoredData::SaveAttackMode,
     true, true},
    {"potion", 0.543f, 0.6f, 0.58f, "AUTO_POTION", true, &StoredSettings::autoPotionEnable,
     &StoredData::SaveAutoPotionEnable, false, true},
    {"dash", 0.108f, 0.4f, 0.445f, "AUTO_DASH", true, &StoredSettings::autoDashEnable, &StoredData::SaveAutoDashEnable,
     true, false},
    {"skill", 0.543f, 0.4f, 0.58f, "AUTO_SKILL", false, &StoredSettings::autoSkillEnable,
     &StoredData::SaveAutoSkillEnable, false, true},
};

}  // namespace auto_option

DialogRow ShowAutoOptionPanel::Frame() {
    using namespace auto_option;
    std::vector<NodeRow> rows;
    for (const Box& b : kBoxes) {
        const int box = AddRow(rows, ButtonRow("equipment_accbox.png", {b.x, b.y}, 100).Size(Points(40, 40))
            .Name(b.name).Acts([this, &b](eng::ui::Button*) {
                StoredData* s = CurrentStoredData();
                if (!s) return;
                if (b.raidLocked && World::GetInstance()->GetGameType() == GameType::Raid) {
                    ShowDialogMessage("RAID_AUTO_MODE_DESC");
                    return;
                }
                // On at any positive byte: 0 or below turns to 1, anything else to 0.
                (s->*b.save)(s->GetSettings().*b.value <= 0 ? 1 : 0);
                UpdateUi(0);
                if (b.reported) requestAutoMode();
            }));
        AddRow(rows, SpriteRow("icon_check.png", {0.5f, b.markY}, 100).Under(box).Scale(0.9f)
                         .Name(std::string(b.name) + "Mark"));
        NodeRow caption = LabelRow(b.caption, 26, {1.15f, 0.5f}, 0).Under(box).Alias().Color(255, 255, 255)
                              .Anchor(0, 0.5f).Name(std::string(b.name) + "Caption");
        if (b.sizedByLanguage)
            caption.Lang(ChineseLanguages(), Look().FontSize(21))
                .Lang({TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_INDONESIAN, TEXT_LANGUAGE_MALAY,
                       TEXT_LANGUAGE_THAI},
                      Look().FontSize(20));
        AddRow(rows, std::move(caption));
    }
    return DialogRow().Title("TEXT_AUTO_OPTION").TitleAt(0.5f, 0.82f).ConfirmAt(0.5f, 0.15f).Rows(std::move(rows));
}

void ShowAutoOptionPanel::initSubUi() {
    OnTapped(confirm_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ShowAutoOptionPanel); });
}

void ShowAutoOptionPanel::UpdateUi(float) {
    const StoredData* s = CurrentStoredData();
    if (!s) return;
    for (const auto_option::Box& b : auto_option::kBoxes)
        if (eng::Node* mark = Named(std::string(b.name) + "Mark")) mark->setVisible(s->GetSettings().*b.value > 0);
}

void ShowAutoOptionPanel::requestAutoMode() {
    const StoredData* s = CurrentStoredData();
    ArenaChannel* arena = CurrentArenaChannel();
    if (!s || !arena) return;
    const StoredSettings& v = s->GetSettings();
    arena->Send(ArenaRequest::kChangeAttackModeReq, v.attackMode, v.autoPotionEnable, int8_t(0), v.autoSkillEnable);
}
