#include "Classes/Dialogs/ShowAutoOptionPanel.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"

namespace auto_option {

enum class Switch : uint8_t { Attack, Potion, Dash, Skill };

struct Box {
    const char* name;
    Switch which;
    float x, y;      // in the window
    float markY;     // in the box
    const char* caption;
    bool sizedByLanguage;
};
const Box kBoxes[] = {
    {"attack", Switch::Attack, 0.108f, 0.6f, 0.58f, "AUTO_ATTACK", true},
    {"potion", Switch::Potion, 0.543f, 0.6f, 0.58f, "AUTO_POTION", true},
    {"dash", Switch::Dash, 0.108f, 0.4f, 0.445f, "AUTO_DASH", true},
    {"skill", Switch::Skill, 0.543f, 0.4f, 0.58f, "AUTO_SKILL", false},
};

StoredData* stored() { return CurrentStoredData(); }

int8_t value(const StoredSettings& s, Switch which) {
    switch (which) {
        case Switch::Attack: return s.attackMode;
        case Switch::Potion: return s.autoPotionEnable;
        case Switch::Dash: return s.autoDashEnable;
        case Switch::Skill: return s.autoSkillEnable;
    }
    return 0;
}

// On at any positive byte; a toggle turns 0 or below to 1, anything else to 0.
void toggle(StoredData& s, Switch which) {
    const int8_t next = value(s.GetSettings(), which) <= 0 ? 1 : 0;
    switch (which) {
        case Switch::Attack: s.SaveAttackMode(next); break;
        case Switch::Potion: s.SaveAutoPotionEnable(next); break;
        case Switch::Dash: s.SaveAutoDashEnable(next); break;
        case Switch::Skill: s.SaveAutoSkillEnable(next); break;
    }
}

bool raidLocks(Switch which) { return which == Switch::Attack || which == Switch::Dash; }

}  // namespace auto_option

DialogRow ShowAutoOptionPanel::Frame() {
    using namespace auto_option;
    std::vector<NodeRow> rows;
    for (const Box& b : kBoxes) {
        const int box = AddRow(rows, ButtonRow("equipment_accbox.png", {b.x, b.y}, 100).Size(Points(40, 40)).Name(b.name)
                                         .Acts([this, which = b.which](eng::ui::Button*) {
                                             StoredData* s = stored();
                                             if (!s) return;
                                             if (raidLocks(which) && World::GetInstance()->GetGameType() == GameType::Raid) {
                                                 ShowDialogMessage("RAID_AUTO_MODE_DESC");
                                                 return;
                                             }
                                             toggle(*s, which);
                                             UpdateUi(0);
                                             if (which != Switch::Dash) requestAutoMode();
                                         }));
        AddRow(rows, SpriteRow("icon_check.png", {0.5f, b.markY}, 100).Under(box).Scale(0.9f).Name(std::string(b.name) + "Mark"));
        NodeRow caption = LabelRow(b.caption, 26, {1.15f, 0.5f}, 0).Under(box).Alias().Color(255, 255, 255).Anchor(0, 0.5f);
        if (b.sizedByLanguage)
            caption.Lang(ChineseLanguages(), Look().FontSize(21))
                .Lang({TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_INDONESIAN, TEXT_LANGUAGE_MALAY,
                       TEXT_LANGUAGE_THAI},
                      Look().FontSize(20));
        caption.Name(std::string(b.name) + "Caption");
        AddRow(rows, std::move(caption));
    }
    return DialogRow().Title("TEXT_AUTO_OPTION").TitleAt(0.5f, 0.82f).ConfirmAt(0.5f, 0.15f).Rows(std::move(rows));
}

void ShowAutoOptionPanel::initSubUi() {
    OnTapped(confirm_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ShowAutoOptionPanel); });
}

void ShowAutoOptionPanel::UpdateUi(float) {
    const StoredData* s = auto_option::stored();
    if (!s) return;
    for (const auto_option::Box& b : auto_option::kBoxes)
        if (eng::Node* mark = Named(std::string(b.name) + "Mark")) mark->setVisible(auto_option::value(s->GetSettings(), b.which) > 0);
}

void ShowAutoOptionPanel::requestAutoMode() {
    const StoredData* s = auto_option::stored();
    ArenaChannel* arena = CurrentArenaChannel();
    if (!s || !arena) return;
    const StoredSettings& v = s->GetSettings();
    arena->Send(ArenaRequest::kChangeAttackModeReq, v.attackMode, v.autoPotionEnable, int8_t(0), v.autoSkillEnable);
}
