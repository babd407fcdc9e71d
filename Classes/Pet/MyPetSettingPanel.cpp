/*
 * Fills and drives the window for one pet. Init lays out rows whose texts, pictures and enabled
 * states are read from view_, so the other methods change view_ and then call Refresh.
 * UpdatePanelByDataId joins a pet's table row with the player's own pet and keeps the id in
 * selected_, which the buttons and the server's answers work on. The buttons leave the model
 * alone: one opens a confirm panel, the other sends a request, and petChanged or petUpgraded
 * redraws after the answer. Moving from one companion to another takes two requests, tied together
 * by switchPending_.
 */
#include "Classes/Pet/MyPetSettingPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetModel.h"
#include "Classes/Pet/PetPrice.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/StampPetGuildTables.h"

namespace pet_setting {

constexpr int kZ = 100;
// At this level fillPanel shows MAX instead of looking up a next row, and the level-up button
// stays off.
constexpr int16_t kTopLevel = 10;
constexpr int kSystemMessage = 0;
constexpr float kMessageSeconds = 0.85f;

// The abilities in the order they are tried, with their value formats.
struct Ability {
    const char* alias;
    const char* format;
    // Each entry sets exactly one of whole and real; updateAbilityInfo reads real when whole is
    // null. The format has to fit that choice: %lld for whole, a %f form for real.
    int64_t StatBonus::*whole;
    float StatBonus::*real;
};
// The order decides what is seen, because the panel has three ability rows. A pet with hp,
// defense, maxDamage and minDamage above zero shows the first three, and minDamage is left out.
const Ability kAbilities[] = {
    {"SKILL_UPGRADE_ABILITY_HP", "+ %lld", &StatBonus::hp, nullptr},
    {"", "%.1f%%", nullptr, &StatBonus::defense},  // the alias goes by language
    {"SKILL_UPGRADE_ABILITY_MAX_DAMAGE", "+ %.1f%%", nullptr, &StatBonus::maxDamage},
    {"SKILL_UPGRADE_ABILITY_MIN_DAMAGE", "+ %.1f%%", nullptr, &StatBonus::minDamage},
    {"SKILL_UPGRADE_ABILITY_HP_RECOVERY", "+ %lld/sec", &StatBonus::hpRecovery, nullptr},
    {"SKILL_UPGRADE_ABILITY_ATTACK_SPEED", "+ %.1f/sec", nullptr, &StatBonus::attackSpeed},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_PROB", "+ %.1f%%", nullptr, &StatBonus::criticalProb},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_DAMAGE", "+ %.1f%%", nullptr, &StatBonus::criticalDamage},
    {"SKILL_UPGRADE_ABILITY_BALANCE", "+ %.1f%%", nullptr, &StatBonus::balance},
    {"SKILL_UPGRADE_ABILITY_ACCURACY", "+ %.1f%%", nullptr, &StatBonus::accuracy},
    {"SKILL_UPGRADE_ABILITY_DODGE", "+ %.1f%%", nullptr, &StatBonus::dodge},
    {"SKILL_UPGRADE_ABILITY_PENETRATION", "+ %.1f%%", nullptr, &StatBonus::penetration},
    {"SKILL_UPGRADE_ABILITY_POTION_POWER", "+ %.1f%%", nullptr, &StatBonus::potionPower},
    {"SKILL_UPGRADE_ABILITY_POTION_DURATION", "+ %.1f%%", nullptr, &StatBonus::potionDuration},
    {"SKILL_UPGRADE_ABILITY_WEIGHT", "+ %.0f", nullptr, &StatBonus::weight},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE", "+ %.1f%%", nullptr, &StatBonus::criticalResistance},
};

void toast(const char* alias) { ShowToast(TextFor(alias), kSystemMessage, kMessageSeconds); }

}  // namespace pet_setting

namespace ps = pet_setting;

// The rows are descriptions until BuildNodes turns them into nodes. Their lambdas capture this and
// read view_ when called, so a new field needs a member in View, a binding here and a value in
// fillPanel and clearPanel.
void MyPetSettingPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // Its root takes the size of the node it sits in, not the screen.
    if (parent) setContentSize(parent->contentSize());
    // For this language the gold label starts further left and the coin and amount sit further
    // right, which leaves the label more room.
    const bool wideGold = TextManager::GetInstance()->GetLanguageType() == 2;
    // These names are the positions of the first seven rows below and serve as parent indices in
    // Under. A row put in between or moved must be matched here, or children land under the wrong
    // parent.
    enum { kRoot, kWindow, kInfo, kPlate, kIconBox, kPotionBox, kAbilityBox };
    std::vector<NodeRow> rows = {
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Name("setting"),
        NineSliceRow("popup_window2.png", Points(304, 480), {0.35f, 0.43f}, ps::kZ).Under(kRoot).Name("detail"),
        NineSliceRow("user_window3.png", Points(286, 199), {0.5f, 0.77f}, 0).Under(kWindow),
        NineSliceRow("user_window4.png", Points(267, 42), {0.5f, 0.85f}, 0).Under(kInfo),
        NineSliceRow("user_window4.png", Points(173, 135), {0.34f, 0.38f}, 0).Under(kInfo),
        NineSliceRow("user_window4.png", Points(88, 135), {0.81f, 0.38f}, 0).Under(kInfo),
        NineSliceRow("user_window3.png", Points(286, 110), {0.5f, 0.44f}, 0).Under(kWindow),
    };
    // The label itself is kept as well, because fillPanel sets the grade colour on the node and
    // view_ carries just the text.
    AddRow(rows, LabelRow("", 26, {0.5f, 0.5f}, 0).Under(kPlate).Color(255, 255, 255)
                     .Outline(eng::Color4B::BLACK, 2).Align(eng::TextHAlignment::CENTER).Keep(name_).Name("name")
                     .Text([this] { return view_.name; }));
    AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 0).Under(kIconBox).Name("icon")
                     .Image([this] { return view_.icon; }).Shown([this] { return view_.iconShown; }));
    AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.64f}, 0).Under(kPotionBox).Scale(0.65f)
                     .Name("potionIcon").Image([this] { return view_.potionIcon; })
                     .Shown([this] { return view_.potionShown; }));
    AddRow(rows, LabelRow("", 22, {0.5f, 0.24f}, 0).Under(kPotionBox).Color(255, 255, 255).Outline()
                     .Align(eng::TextHAlignment::CENTER).Name("potionCount")
                     .Text([this] { return view_.potionCount; }));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(272, 8), {0.03f, 0.685f}, 0).Under(kAbilityBox)
                     .Anchor(0, 0.5f));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(272, 8), {0.03f, 0.36f}, 0).Under(kAbilityBox)
                     .Anchor(0, 0.5f));
    // The rows stand at 0.82, 0.50 and 0.18 of the box, with the two lines above at 0.685 and 0.36
    // between them.
    for (int i = 0; i < kAbilityRows; ++i) {
        const float y = 0.82f - 0.32f * float(i);
        AddRow(rows, LabelRow("", 17, {0.3f, y}, 0).Under(kAbilityBox).Color(255, 181, 0)
                         .Outline(eng::Color4B(142, 77, 9, 255), 1).Align(eng::TextHAlignment::CENTER)
                         .Name("abilityName" + std::to_string(i)).Text([this, i] { return view_.abilityNames[i]; }));
        AddRow(rows, LabelRow("", 17, {0.85f, y}, 0).Under(kAbilityBox).Anchor(1, 0.5f).Color(255, 255, 255)
                         .Outline().Name("abilityValue" + std::to_string(i))
                         .Text([this, i] { return view_.abilityValues[i]; }));
    }
    // Over the bar, which is drawn at its own z.
    AddRow(rows, LabelRow("", 30, {0.5f, 0.26f}, ps::kZ + 1).Under(kWindow).Color(255, 255, 255)
                     .Outline(eng::Color4B::BLACK, 2).Align(eng::TextHAlignment::CENTER).Name("pieces")
                     .Text([this] { return view_.pieces; }));
    AddRow(rows, LabelRow("TEXT_GOLD_AMOUNT", 20, {wideGold ? 0.07f : 0.1f, 0.17f}, 0).Under(kWindow).Alias()
                     .Anchor(0, 0.5f).Color(255, 255, 255).Outline());
    AddRow(rows, SpriteRow("ingame_gold.png", {wideGold ? 0.5f : 0.43f, 0.17f}, 0).Under(kWindow).Scale(0.7f));
    AddRow(rows, LabelRow("", 20, {wideGold ? 0.74f : 0.7f, 0.17f}, 0).Under(kWindow).Color(255, 255, 255).Outline()
                     .Align(eng::TextHAlignment::CENTER).Name("gold").Text([this] { return view_.gold; }));
    // The button's row index is kept so that its label can be placed under it; the accompany
    // button does the same.
    const int up = AddRow(rows, ButtonRow("public_button5.png", {0.27f, 0.07f}, 0,
                                          [this](eng::ui::Button*) { levelUpTouched(); })
                                    .Under(kWindow).Size(Points(132, 52)).Sound(Click::Popup).Name("levelUp")
                                    .Enabled([this] { return view_.levelUpOn; }));
    AddRow(rows, LabelRow("TEXT_LEVELUP", 20, {0.5f, 0.5f}, 0).Under(up).Alias().Color(255, 255, 255).Outline()
                     .Align(eng::TextHAlignment::CENTER).Name("levelUpLabel")
                     .Text([this] { return view_.levelUp; }));
    const int with = AddRow(rows, ButtonRow("public_button9.png", {0.73f, 0.07f}, 0,
                                            [this](eng::ui::Button*) { accompanyTouched(); })
                                      .Under(kWindow).Size(Points(132, 52)).Sound(Click::Popup).Name("accompany")
                                      .Enabled([this] { return view_.accompanyOn; }));
    AddRow(rows, LabelRow("MYPET_COMPANY", 20, {0.5f, 0.5f}, 0).Under(with).Alias().Color(255, 255, 255).Outline()
                     .Align(eng::TextHAlignment::CENTER).Keep(accompanyLabel_).Name("accompanyLabel")
                     .Text([this] { return view_.accompany; }));
    AddRow(rows, GaugeRow("pet_bar3.png", "pet_bar4.png", 17, {0.5f, 0.26f}, ps::kZ).Under(kWindow).Name("bar")
                     .Percent([this] { return float(percent_); }));
    // clearPanel does not touch these two texts, so they are set here before the first refresh.
    // Otherwise both buttons would have empty texts until a pet is chosen.
    view_.levelUp = TextFor("TEXT_LEVELUP");
    view_.accompany = TextFor("MYPET_COMPANY");
    const BuiltNodes n = BuildNodes(this, rows, this);
    if (!n[kRoot]) return;
    rootNode = n[kRoot];
    resetPanel();
}

// An id below 1 means that no pet has been chosen yet. The time argument is not used, so the
// answer handlers can call this with 0 as a plain redraw.
void MyPetSettingPanel::UpdateUi(float) {
    if (selected_ < 1) resetPanel();
    else UpdatePanelByDataId(selected_);
}

// Empties what is shown but keeps selected_, so a later UpdateUi draws the last chosen pet again.
void MyPetSettingPanel::resetPanel() {
    clearPanel();
    Refresh();
}

// Changes just view_ and percent_; the caller has to refresh.
void MyPetSettingPanel::clearPanel() {
    view_.name.clear();
    for (int i = 0; i < kAbilityRows; ++i) {
        view_.abilityNames[i].clear();
        view_.abilityValues[i].clear();
    }
    view_.potionCount.clear();
    view_.gold.clear();
    view_.iconShown = view_.potionShown = false;
    view_.pieces = "0/0";
    percent_ = 0;
    view_.levelUpOn = view_.accompanyOn = false;
}

void MyPetSettingPanel::UpdatePanelByDataId(int16_t dataId) {
    fillPanel(dataId);
    Refresh();
}

// Works from the tables and the model alone, so it can be run again after each answer. A pet the
// player does not own counts as level 0 with no pieces and no company, and is still drawn from its
// table row.
void MyPetSettingPanel::fillPanel(int16_t dataId) {
    const CommonData* t = CurrentTables();
    if (!t) return;
    const Pet* pet = pet_model::OwnedPet(dataId);
    const int16_t level = pet ? pet->GetLevel() : 0;
    const int32_t pieces = pet ? pet->GetPieceCount() : 0;
    const int32_t accompanies = pet ? pet->GetAccompany() : 0;
    // The table is asked with this level, while the title keeps the real one: a pet not yet
    // summoned reads "Lv.0" and its name.
    const int16_t tableLevel = PetRowLevel(level);
    const PetData* row = GetPetData(*t, dataId, tableLevel);
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, data id: %d, level: %d (%d)", LOG_SRC, int(dataId),
                   int(tableLevel), int(level));
        return;
    }
    // Set after the row is found, so an id without a table row does not replace the earlier choice
    // that the buttons act on.
    selected_ = row->dataId;
    accompanies_ = accompanies;
    view_.icon = pet ? row->iconImg : PetOffIconName(row->iconImg);
    view_.iconShown = true;
    view_.name = TextFormat::Format("Lv.%d %s", level, TextFor(row->nameAlias));
    if (name_) {
        if (const auto colour = PetGradeColour(row->grade)) name_->setTextColor(eng::Color4B(*colour));
    }
    // updateAbilityInfo writes just the rows it fills. Without this, a pet with one ability would
    // keep the second and third of the pet shown before.
    for (int i = 0; i < kAbilityRows; ++i) {
        view_.abilityNames[i].clear();
        view_.abilityValues[i].clear();
    }
    updateAbilityInfo(row->stat);
    const PotionData* potion = GetPotionData(*t, row->potionId);
    if (!potion) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,potion data is null, potion id: %d", LOG_SRC, int(row->potionId));
        return;
    }
    view_.potionIcon = potion->iconImg;
    view_.potionShown = true;
    view_.potionCount = TextFormat::Format("x%d", row->potionCount);
    // There is no next level to pay for, so the bar is simply full. The button test further down
    // has to exclude this level for that reason.
    if (level >= ps::kTopLevel) {
        view_.pieces = "MAX";
        view_.gold.clear();
        percent_ = 100;
    } else if (const PetData* next = GetPetData(*t, dataId, int16_t(level + 1))) {
        // The price stands in the row of the level to be reached: at level 0 that is row 1, the
        // cost of summoning. With 5 pieces and 20 required the text is "5/20".
        view_.pieces = TextFormat::Format("%d/%lld", pieces, next->requiredPiece);
        percent_ = PetPiecePercent(pieces, next->requiredPiece);
        view_.gold = Util::numberToCurrency(next->requiredGold);
    } else {
        // Without the next row nothing can be asked for: empty fields, bar 0.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, data id: %d, level: %d", LOG_SRC, int(dataId),
                   int(level + 1));
        view_.pieces.clear();
        view_.gold.clear();
        percent_ = 0;
    }
    // A pet that has pieces but was never summoned is at level 0 and cannot accompany.
    view_.accompanyOn = level >= 1;
    if (accompanyLabel_) {
        const bool with = accompanies == 1;
        view_.accompany = TextFor(with ? "MYPET_DECOMPANY" : "MYPET_COMPANY");
        accompanyLabel_->setTextColor(with ? eng::Color4B(214, 219, 223, 255) : eng::Color4B(255, 215, 0, 255));
    }
    // A full bar alone is not enough, since the top level shows 100 too. Gold plays no part in
    // this test.
    view_.levelUpOn = percent_ == 100 && level != ps::kTopLevel;
    // Level 0 turns the same button into the summon button; levelUpTouched makes the same split
    // with level 1 and above.
    view_.levelUp = TextFor(level == 0 ? "MYPET_SUMMONS" : "TEXT_LEVELUP");
}

// Walks kAbilities in order and fills the rows from the top with the values above zero. It expects
// the rows to be empty already.
void MyPetSettingPanel::updateAbilityInfo(const StatBonus& stats) {
    const bool korean = TextManager::GetInstance()->GetLanguageType() == 1;
    int filled = 0;
    for (const ps::Ability& a : ps::kAbilities) {
        // The pointer to member picks the field out of stats. Reading real is valid here because
        // it is set whenever whole is null.
        const bool given = a.whole ? stats.*(a.whole) > 0 : stats.*(a.real) > 0;
        if (!given) continue;
        // Checked before writing, so a fourth ability cannot run past the arrays of kAbilityRows
        // entries.
        if (filled == kAbilityRows) return;
        // Defence is recognised by its member pointer, as its alias in the table is empty. Entries
        // with a whole value have a null real and never match.
        const std::string alias =
            a.real == &StatBonus::defense ? (korean ? "BATTLE_PARAMETER_2" : "BATTLE_PARAMETER_GLOBAL_2") : a.alias;
        view_.abilityNames[filled] = TextFor(alias);
        // Two separate calls keep the argument's type in step with the format. An hp of 120 gives
        // "+ 120", a defense of 2.5 gives "2.5%".
        view_.abilityValues[filled] = a.whole ? TextFormat::Format(a.format, stats.*(a.whole))
                                              : TextFormat::Format(a.format, stats.*(a.real));
        ++filled;
    }
}

// Asks the model again rather than trusting the drawn state, and does nothing for a pet that is
// not owned. The flag tells the confirm panel whether this is a level-up (true) or a summon
// (false).
void MyPetSettingPanel::levelUpTouched() {
    const Pet* pet = pet_model::OwnedPet(selected_);
    if (!pet) return;
    ShowConfirmPetLevelUpPanel(selected_, pet->GetLevel() >= 1);
}

// Has three outcomes: release this pet, release another one first, or take this pet along
// directly. With pet 3 in company and pet 7 chosen, it sends (3, 0), and petChanged follows with
// (7, 1).
void MyPetSettingPanel::accompanyTouched() {
    // A pending switch from an earlier press would turn a release around.
    switchPending_ = false;
    // accompanies_ dates from the last fillPanel, so the press does what the button's text says.
    if (accompanies_ == 1) {
        SendGameRequest(kChangePetReq, selected_, int8_t(0));
        return;
    }
    const PetManager* pets = pet_model::Pets();
    const int other = pets ? pets->GetEquippedPetId() : 0;
    if (other > 0 && other != selected_) {
        // Tells petChanged that the coming answer is just the first half of a switch.
        switchPending_ = true;
        SendGameRequest(kChangePetReq, int16_t(other), int8_t(0));
        return;
    }
    SendGameRequest(kChangePetReq, selected_, int8_t(1));
}

// Handed on by the inventory.
const PanelHear<MyPetSettingPanel> MyPetSettingPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::ChangePetRes), &MyPetSettingPanel::petChanged},
    {panel_steps::Asked(GameMessage::UpgradePetRes), &MyPetSettingPanel::petUpgraded},
};

PanelHearsSpan MyPetSettingPanel::Hearing() { return PanelHearsOf(kHears); }

// Answers both halves of a switch as well as single requests. The first half sends the second and
// shows no message; the toast comes with the last answer.
void MyPetSettingPanel::petChanged(const PacketBase&) {
    if (switchPending_) {
        // Cleared before the second request, so that its answer takes the branch with the toast
        // instead of sending once more.
        switchPending_ = false;
        const PetManager* pets = pet_model::Pets();
        // The new pet is requested only if the model no longer holds a companion; otherwise the
        // switch ends here with a log line.
        if (!pets || pets->GetEquippedPetId() < 1) SendGameRequest(kChangePetReq, selected_, int8_t(1));
        else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,already have company", LOG_SRC);
    } else if (const Pet* pet = pet_model::OwnedPet(selected_)) {
        ps::toast(pet->GetAccompany() == 1 ? "SYSTEM_MSG_PET_COMPANY_SUCCESS" : "SYSTEM_MSG_PET_DECOMPANY_SUCCESS");
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,selected pet is not owned, data id: %d", LOG_SRC, int(selected_));
    }
    UpdateUi(0);
}

// Redraws first, then picks the message by the level the model now holds: 1 means the pet was just
// summoned, above 1 that it was raised. Level 0 gives no message.
void MyPetSettingPanel::petUpgraded(const PacketBase&) {
    UpdateUi(0);
    const Pet* pet = pet_model::OwnedPet(selected_);
    if (!pet) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,selected pet is not owned, data id: %d", LOG_SRC, int(selected_));
        return;
    }
    if (pet->GetLevel() > 1) ps::toast("SYSTEM_MSG_PET_LEVELUP_SUCCESS");
    else if (pet->GetLevel() == 1) ps::toast("SYSTEM_MSG_PET_SUMMON_SUCCESS");
}
