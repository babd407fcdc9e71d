/*
 * Shows what the player wears and lets the player take a piece off or switch decks. Init builds
 * nodes whose look is bound to the slot records, the value texts and the selected deck; UpdateUi
 * refills those from the player's data and Refresh applies them to the nodes. Touches send
 * requests to the server, and the answers come back through the message handlers, which read the
 * player's data again. A touched slot therefore changes when its answer arrives, while a deck mark
 * moves at once and is corrected by the next UpdateUi.
 */
#include "Classes/Character/CharacterEquipmentPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/BattleValueTexts.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Upgrade/PieceTableRow.h"

namespace {

namespace G = GameMessage;

constexpr int kDollDollZ = 110;
constexpr int kDollPartZ = 100;

struct SlotLook {
    const char* icon;
    float x, y;
};
// By EquipmentType 1..8, places on the figure's background; the accessory
// row lies below it, over the strip.
const SlotLook kSlots[CharacterEquipmentPanel::kSlotCount] = {
    {"icon_sword.png", 0.15f, 0.75f},    {"icon_helmet.png", 0.85f, 0.75f},  {"icon_armor.png", 0.15f, 0.25f},
    {"icon_shield.png", 0.85f, 0.25f},   {"icon_ring.png", 0.15f, -0.145f},  {"icon_necklace.png", 0.38f, -0.145f},
    {"icon_earring.png", 0.62f, -0.145f}, {"icon_belt.png", 0.85f, -0.145f},
};

EquipmentManager* dollPieces() {
    User* u = HudUser();
    return u ? u->GetEquipmentManager() : nullptr;
}

// A missing player or a deck outside the eight buttons gives deck 0, so the result can index
// deckButtons_ directly.
int8_t playerDeck() {
    const EquipmentManager* m = dollPieces();
    const int8_t deck = m ? m->GetCurrentDeck() : 0;
    return deck >= 0 && deck < CharacterEquipmentPanel::kDeckCount ? deck : 0;
}

}  // namespace

CharacterEquipmentPanel::CharacterEquipmentPanel() = default;
CharacterEquipmentPanel::~CharacterEquipmentPanel() = default;

// Types count from 1 and the array from 0: type 3 reads slots_[2]. A type outside 1..8 gets a
// shared empty record instead of reading past the array.
const CharacterEquipmentPanel::EquipmentSlotRecord& CharacterEquipmentPanel::GetSlot(int type) const {
    static const EquipmentSlotRecord kNone;
    return type >= 1 && type <= kSlotCount ? slots_[type - 1] : kNone;
}

void CharacterEquipmentPanel::Init(eng::Node* parent) {
    // A second call builds nothing, since rootNode is set by the first.
    if (rootNode || !parent) return;
    backKeyBlocked = true;
    AttachAt(parent, kDollDollZ);
    const CharacterFrames frame = CharacterTabMenuPanel::Frames();
    // Positions of the rows in the list below, used both by Under and to pick nodes out of the
    // result; keep the two in the same order.
    enum { kRoot, kLeft, kPlate, kPlateLabel, kFigureBg, kStrip, kWindow };
    BuiltNodes n = BuildNodes(this, {
        HostedBaseRow(frame, kDollDollZ).Name(""),
        HostedLeftRow(frame, kDollPartZ),
        NineSliceRow("public_window01sub.png", Points(505, 45), {0.5f, 0.95f}, kDollPartZ).Under(kLeft)
            .Anchor(0.5f, 0.5f).Name("deckPlate"),
        LabelRow("TEXT_CHARACTER_EQUIPMENT_DECK", 24, {0.127f, 0.5f}, kDollPartZ).Under(kPlate).Alias()
            .Anchor(0.5f, 0.5f).Color(255, 224, 172).Outline(),
        SpriteRow("user_bg.png", {0.495f, 0.69f}, kDollPartZ).Under(kLeft).Name("figureBg"),
        NineSliceRow("equipment_accbox.png", Points(502, 77), {0.499f, -0.145f}, kDollPartZ).Under(kFigureBg),
        NineSliceRow("user_windowstat.png", Points(502, 200), {0.495f, 0.18f}, kDollPartZ).Under(kLeft)
            .Name("valueWindow"),
    }, this);
    rootNode = n[kRoot];
    leftNode_ = n[kLeft];
    // The parts below hang on these frames, so nothing more is built without the root.
    if (!rootNode) return;

    if (eng::Node* bg = n[kFigureBg]) {
        figure_ = std::make_unique<UiCreature>();
        figure_->Init(bg, FractionOf(bg, 0.5f, 0.12f), 0.55f, true, kDollPartZ);
        std::vector<NodeRow> rows;
        for (int t = 1; t <= kSlotCount; ++t) {
            const SlotLook& look = kSlots[t - 1];
            const std::string index = std::to_string(t);
            // The bindings below hold references into slots_, a member array, so these records
            // must stay where they are for as long as the nodes can be refreshed.
            const EquipmentSlotRecord& slot = slots_[t - 1];
            // The button is enabled while the slot is worn, and also before the first fill. The
            // accessory types 5 to 8 are drawn smaller, at 0.6. The index AddRow returns is what
            // makes the two pictures children of this button.
            const int button = AddRow(rows, ButtonRow("public_equipbox1.png", {look.x, look.y}, kDollPartZ,
                                                      [this, t](eng::ui::Button*) { onSlot(t); })
                                                .Disabled("public_equipbox2.png").Scale(t > 4 ? 0.6f : 1.0f).Tag(t)
                                                .Name("slot" + index)
                                                .Enabled([&slot] { return !slot.shown || slot.worn; }));
            AddRow(rows, SpriteRow(look.icon, {0.5f, 0.5f}, 99).Under(button).Name("slotDefault" + index)
                             .Shown([&slot] { return !slot.shown || !slot.worn; }));
            AddRow(rows, SpriteRow("potion_hpl.png", {0.5f, 0.5f}, kDollPartZ).Under(button).Name("slotIcon" + index)
                             .Shown([&slot] { return !slot.shown || slot.worn; }).Image([&slot] { return slot.icon; }));
        }
        BuiltNodes s = BuildNodes(bg, rows, this);
        // Three rows were added per slot: button, default picture, worn picture. For t = 4 the
        // button is s[12] and the pictures are s[13] and s[14].
        for (int t = 0; t < kSlotCount; ++t) {
            slots_[t].defaultIcon = dynamic_cast<eng::Sprite*>(s[3 * t + 1]);
            slots_[t].equipmentIcon = dynamic_cast<eng::Sprite*>(s[3 * t + 2]);
        }
    }

    if (eng::Node* plate = n[kPlate]) {
        std::vector<NodeRow> rows;
        for (int i = 0; i < kDeckCount; ++i) {
            // The selected deck's button is disabled, which gives it the sunken picture and stops
            // a second touch on it. Button 3 stands at 0.27 + 0.261 = 0.531 and is labelled "4".
            const int button = AddRow(rows, ButtonRow("public_window02.png", {0.27f + 0.087f * float(i), 0.5f},
                                                      kDollPartZ, [this, i](eng::ui::Button*) { onDeck(i); })
                                                .Size(Points(35, 35)).Pressed("public_window01sub.png")
                                                .Disabled("public_window01sub.png").Sound(Click::None).Tag(i)
                                                .Name("deck" + std::to_string(i))
                                                .Enabled([this, i] { return i != selectedDeck_; }));
            AddRow(rows, LabelRow(std::to_string(i + 1), 20, {0.5f, 0.5f}, kDollPartZ).Under(button).Anchor(0.5f, 0.5f)
                             .Outline());
        }
        BuiltNodes d = BuildNodes(plate, rows, this);
        // A button and its label make two rows per deck, so deck 3's button is d[6].
        for (int i = 0; i < kDeckCount; ++i) deckButtons_[i] = dynamic_cast<eng::ui::Button*>(d[2 * i]);
        // Built after the buttons because markDeck copies a button's position onto it; the marker
        // shares their parent, so the coordinates agree.
        BuildNodes(plate, {SpriteRow("deck_select.png", {0, 0}, kDollDollZ).Anchor(0.5f, 0.6f).Keep(deckMarker_)
                               .Name("deckMarker")}, this);
    }
    markDeck(playerDeck());

    if (eng::Node* window = n[kWindow]) {
        const int32_t shown = TextManager::GetInstance()->GetDisplayLanguageType();
        const bool small = shown == TEXT_LANGUAGE_ENGLISH || shown == TEXT_LANGUAGE_JAPANESE;
        // English and Japanese texts get the smaller size, and the columns below start nearer the
        // edge and reach further for them.
        const float size = small ? 16.0f : 21.0f;
        std::vector<NodeRow> rows;
        for (int k = 1; k <= kBattleValueCount; ++k) {
            // The values fill two columns row by row: odd numbers go left, even ones right. Value
            // 4 gives c = 0.5 and r = 1, so its label stands at y = 0.70 and the line under it at
            // 0.61.
            const float c = (k - 1) % 2 == 0 ? 0.0f : 0.5f;
            const float r = float((k - 1) / 2);
            const float y = 0.89f - 0.19f * r;
            AddRow(rows, LabelRow("BATTLE_PARAMETER_" + std::to_string(k), size, {c + (small ? 0.01f : 0.03f), y},
                                  kDollPartZ).Alias().Anchor(0, 0.5f).Color(255, 211, 161));
            AddRow(rows, LabelRow("", size, {c + (small ? 0.48f : 0.47f), y}, kDollPartZ).Anchor(1, 0.5f)
                             .Color(255, 255, 255).Name("value" + std::to_string(k))
                             .Text([this, k] { return values_[k - 1]; }));
            AddRow(rows, NineSliceRow("equipment_windowline.png", Points(222, 6), {c + 0.02f, 0.8f - 0.19f * r},
                                      kDollPartZ).Anchor(0, 0.5f));
        }
        BuildNodes(window, rows, this);
    }
    HidePanel(false);
}

// Moves the mark on the screen without telling the server. The Refresh is needed because the deck
// buttons take their enabled state from selectedDeck_.
void CharacterEquipmentPanel::markDeck(int deck) {
    if (deck < 0 || deck >= kDeckCount) return;
    selectedDeck_ = int8_t(deck);
    if (deckMarker_ && deckButtons_[deck]) deckMarker_->setPosition(deckButtons_[deck]->position());
    Refresh();
}

void CharacterEquipmentPanel::ShowPanel() {
    // A panel already on screen is left alone; changes reach it through the handlers, not through
    // another ShowPanel.
    if (!IsBuilt() || isVisible()) return;
    updateUiCreatureAppearance();
    markDeck(playerDeck());
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void CharacterEquipmentPanel::updateUiCreatureAppearance() {
    User* user = HudUser();
    // Outside the Region game type the figure keeps its last look, even when a costume or
    // equipment answer arrives.
    if (!figure_ || !user || HudGameType() != GameType::Region) return;
    EquipmentManager* pieces = user->GetEquipmentManager();
    if (!pieces) return;
    const Equipment* weapon = pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON);
    // No weapon counts as id 0, and a missing costume or guide manager likewise gives 0, so the
    // figure is still dressed with what is known.
    const int16_t weaponId = weapon ? weapon->GetDataId() : 0;
    const CostumeManager* costumes = user->GetCostumeManager();
    const int16_t costume = costumes ? costumes->GetEquippedCostumeId() : 0;
    const EquipmentGuideManager* guide = user->GetEquipmentGuideManager();
    figure_->UpdateApperance(user->GetAppearance(), costume);
    // The worn weapon's id goes through the guide manager first; what it returns, not the id
    // itself, is handed to the figure.
    figure_->UpdateEquipment(costume, guide ? guide->GetWeaponId(weaponId) : 0,
                             guide ? guide->GetEquipmentId(EQUIPMENT_TYPE_SHIELD) : 0, pieces->GetEquippedList(),
                             false, false);
}

void CharacterEquipmentPanel::UpdateUi(float) {
    if (!IsBuilt()) return;
    User* user = HudUser();
    // Texts are numbered from 1 and the array from 0, so values_[2] holds text 3, the damage
    // range. Without a player the old texts stay.
    if (user)
        for (int k = 0; k < kBattleValueCount; ++k) values_[k] = BattleValueText(k + 1, user->GetBattleParameter());
    // The deck the player wears, which a refused change leaves as it was.
    if (playerDeck() != selectedDeck_) markDeck(playerDeck());
    EquipmentManager* pieces = dollPieces();
    for (int t = 1; t <= kSlotCount; ++t) {
        EquipmentSlotRecord& slot = slots_[t - 1];
        slot.shown = true;
        // Cleared before the lookups, so a slot with no piece, or with one missing from its table,
        // falls back to its own picture. The old icon name stays in the record but is hidden.
        slot.worn = false;
        const Equipment* piece = pieces ? pieces->GetEquipped(EquipmentType(t)) : nullptr;
        if (!piece) continue;
        const PieceTableRow row = FindPieceTableRow(piece->GetEquipmentType(), piece->GetDataId());
        if (!row.knownType()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type, type:%d", LOG_SRC, t);
        if (!row.found()) continue;
        slot.worn = true;
        slot.icon = row.icon;
    }
    // The nodes change here; the loop above only wrote the records they are bound to.
    Refresh();
}

// The records stay untouched here: the piece leaves the doll when the answer reaches
// onWornChanged. An empty slot sends nothing.
void CharacterEquipmentPanel::onSlot(int type) {
    EquipmentManager* pieces = dollPieces();
    const Equipment* piece = pieces ? pieces->GetEquipped(EquipmentType(type)) : nullptr;
    if (!piece) return;
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kChangeEquipmentReq, piece->GetInstanceId(), int8_t(0));
}

void CharacterEquipmentPanel::onDeck(int deck) {
    if (deck == selectedDeck_ || deck < 0 || deck >= kDeckCount) return;
    // Marked before the answer for a quick response. If the player's deck turns out not to have
    // changed, UpdateUi moves the mark back.
    markDeck(deck);
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kChangeEquipmentDeckReq, int8_t(deck));
}

// Handed by the character screen.
const PanelHear<CharacterEquipmentPanel> CharacterEquipmentPanel::kHears[] = {
    {Asked(G::ChangeEquipmentRes), &CharacterEquipmentPanel::onWornChanged},
    {Asked(G::ChangeEquipmentDeckRes), &CharacterEquipmentPanel::onWornChanged},
    {Asked(G::BattleParameterSyncNotify), &CharacterEquipmentPanel::onParameters},
    {Asked(G::ChangeCostumeRes), &CharacterEquipmentPanel::onCostumeChanged},
};

PanelHearsSpan CharacterEquipmentPanel::Hearing() { return PanelHearsOf(kHears); }

// Answers to both a piece change and a deck change land here, since either can alter the figure,
// the slots and the values.
void CharacterEquipmentPanel::onWornChanged(const PacketBase&) {
    updateUiCreatureAppearance();
    UpdateUi(0);
}

void CharacterEquipmentPanel::onParameters(const PacketBase&) { UpdateUi(0); }

// A costume alters the figure alone, so the slots and values are not read again.
void CharacterEquipmentPanel::onCostumeChanged(const PacketBase&) { updateUiCreatureAppearance(); }
