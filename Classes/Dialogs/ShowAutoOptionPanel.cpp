/*
 * Builds the dialog with the auto-play switches and keeps its marks, the stored settings and the
 * arena server in step. Frame turns the kBoxes table into a box, a mark and a caption per switch,
 * and isOn reads a switch's stored byte. A tap saves the flipped value, refreshes the marks and,
 * for reported switches, calls requestAutoMode. That method reads the settings again, so the save
 * has to come first.
 */
#include "Classes/Dialogs/ShowAutoOptionPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelKit.h"

namespace auto_option {

using S = StoredSettings;
using D = StoredData;
// A row must pair value with the save method of the same setting, or a tap would store one switch
// and mark another.
struct Box {
    const char* name;
    float x, y;   // in the window
    float markY;  // in the box
    const char* caption;
    float chineseSize, smallTextSize;  // the caption's in those languages; 0 keeps 26
    int8_t S::*value;
    void (D::*save)(int8_t);
    bool raidLocked;  // attack and dash cannot be changed in a raid
    bool reported;    // dash stays on the phone
};
const Box kBoxes[] = {
    {"attack", 0.108f, 0.6f, 0.58f, "AUTO_ATTACK", 21, 20, &S::attackMode, &D::SaveAttackMode, true, true},
    {"potion", 0.543f, 0.6f, 0.58f, "AUTO_POTION", 21, 20, &S::autoPotionEnable, &D::SaveAutoPotionEnable, false, true},
    {"dash", 0.108f, 0.4f, 0.445f, "AUTO_DASH", 21, 20, &S::autoDashEnable, &D::SaveAutoDashEnable, true, false},
    {"skill", 0.543f, 0.4f, 0.58f, "AUTO_SKILL", 0, 0, &S::autoSkillEnable, &D::SaveAutoSkillEnable, false, true},
};

// On at any positive byte.
bool isOn(const Box& b) {
    const StoredData* s = CurrentStoredData();
    return s && s->GetSettings().*b.value > 0;
}

}  // namespace auto_option

DialogRow ShowAutoOptionPanel::Frame() {
    using namespace auto_option;
    std::vector<NodeRow> rows;
    for (const Box& b : kBoxes) {
        // The handlers keep a reference to b, which outlives the dialog because kBoxes has static
        // storage.
        const int box = AddRow(rows, ButtonRow("equipment_accbox.png", {b.x, b.y}, 100).Size(Points(40, 40))
            .Name(b.name).Acts([this, &b](eng::ui::Button*) {
                StoredData* s = CurrentStoredData();
                if (!s) return;
                if (b.raidLocked && World::GetInstance()->GetGameType() == GameType::Raid) {
                    ShowDialogMessage("RAID_AUTO_MODE_DESC");
                    return;
                }
                (s->*b.save)(isOn(b) ? 0 : 1);
                Refresh();
                if (b.reported) requestAutoMode();
            }));
        AddRow(rows, SpriteRow("icon_check.png", {0.5f, b.markY}, 100).Under(box).Scale(0.9f)
                         .Name(std::string(b.name) + "Mark").Shown([&b] { return isOn(b); }));
        AddRow(rows, LabelRow(b.caption, 26, {1.15f, 0.5f}, 0).Under(box).Alias().Looks(Plain()).Anchor(0, 0.5f)
                         .Name(std::string(b.name) + "Caption").Lang(ChineseLanguages(), Look().FontSize(b.chineseSize))
                         .Lang(SmallTextLanguages(), Look().FontSize(b.smallTextSize)));
    }
    return DialogRow().Title("TEXT_AUTO_OPTION").TitleAt(0.5f, 0.82f).ConfirmCloses().Rows(std::move(rows));
}

// Without settings or an arena channel nothing is sent, while the choice stays stored.
void ShowAutoOptionPanel::requestAutoMode() {
    const StoredData* s = CurrentStoredData();
    ArenaChannel* arena = CurrentArenaChannel();
    if (!s || !arena) return;
    const StoredSettings& v = s->GetSettings();
    // The zero is cast to int8_t to be one byte like the settings beside it; a bare 0 would be an
    // int.
    arena->Send(ArenaRequest::kChangeAttackModeReq, v.attackMode, v.autoPotionEnable, int8_t(0), v.autoSkillEnable);
}
