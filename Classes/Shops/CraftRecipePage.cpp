/*
 * Runs a shop page that lists one store's recipes by tab, shows the selected recipe's materials
 * and cost, and asks the player to confirm the craft. Init builds the nodes and a fixed stock of
 * entries for each tab; UpdateUi later walks the craft table and refills them. The selection is a
 * place in the open tab's list, not a recipe, so a refill has to be followed by settling the
 * selection, then updateDetail and updateSelected. Texts and button states live in fields bound to
 * the rows, and show after Refresh() or a pool's Reapply().
 */
#include "Classes/Shops/CraftRecipePage.h"

#include <utility>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Costume/CostumeLooks.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/EquipmentManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "platform/engine/ListView.h"

namespace recipe_page {

constexpr int kConfirmCraft = 6;
constexpr TextureSet kSheets[] = {12, 13};
const std::vector<int32_t> kJapanese = {TEXT_LANGUAGE_JAPANESE};

User* player() { return World::CurrentUser(); }

// Without a user this is false, so costumes stay listed rather than vanish.
bool owned(int16_t costumeId) {
    const User* user = player();
    const CostumeManager* costumes = user ? user->GetCostumeManager() : nullptr;
    return costumes && costumes->FindCostume(costumeId);
}

bool raidOpen() {
    const CommonData* tables = CurrentTables();
    return tables && IsContentsAvailable(*tables, CONTENTS_RAID);
}

// An empty alias skips the lookup; walk leaves the name empty for an item that has no grocery row.
std::string text(const std::string& alias) {
    return alias.empty() ? std::string() : TextFor(alias);
}

}  // namespace recipe_page

CraftRecipePage::CraftRecipePage(Config config) : config_(std::move(config)) {}

CraftRecipePage::~CraftRecipePage() = default;

void CraftRecipePage::Init(eng::Node* parent) {
    using namespace recipe_page;
    // rootNode marks a finished page. It is set near the end of this method and stays null if the
    // build fails, which keeps ShowPanel, UpdateUi and selectTab from doing anything.
    if (rootNode || !parent || config_.tabs.empty()) return;
    SpriteCache::InitRunning(kSheets);
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    std::vector<NodeRow> rows;
    auto under = [&](int parentRow, NodeRow r) { return AddRow(rows, r.Under(parentRow)); };
    const craft_core::FrameRows frame = craft_core::AddCraftFrames(rows, parent->contentSize(), Points(504, 524),
                                                                   Points(504, 62), config_.helpTopic);
    const int left = frame.left, right = frame.right;
    // Tabs beyond kMaxTabs get no list, and tabCount_ below is cut to the same number. The name
    // "list" plus the tab's place is how the list is found again after the build.
    for (size_t t = 0; t < std::min(config_.tabs.size(), kMaxTabs); ++t) {
        under(left, ListRow(Points(510, 455), {0.5f, 0.45f}, 100).Anchor(0.5f, 0.5f).Margin(5)
                        .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list" + std::to_string(t)));
    }
    under(right, LabelRow(config_.title, 33, {0.05f, 0.9f}, 100).Alias().Anchor(0, 0.5f).Color(255, 255, 255)
                     .Outline().Name("title"));
    const int exchange = craft_core::AddCraftButton(rows, right, 0.079f, "exchange",
                                                    [this](eng::ui::Button*) { TouchExchange(); });
    // updateDetail sets only exchangeOn_ and goldText_; these bindings carry them to the button
    // and its label on Refresh().
    rows[size_t(exchange)].Enabled([this] { return exchangeOn_; });
    // The gold label is the craft button's last row.
    rows.back().Text([this] { return goldText_; });
    BuiltNodes n = BuildNodes(this, rows, this);
    eng::Node* root = n[size_t(frame.content)];
    eng::Node* leftWindow = n[size_t(left)];
    eng::Node* rightWindow = n[size_t(right)];
    exchange_ = dynamic_cast<eng::ui::Button*>(n[size_t(exchange)]);
    // A half-built page is emptied again. exchange_ must be cleared with it, as TouchExchange
    // would otherwise use a button that has been removed.
    if (!root || !leftWindow || !rightWindow || !exchange_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,craft page not built", LOG_SRC);
        removeAllChildren();
        exchange_ = nullptr;
        HidePanel(false);
        return;
    }
    tabCount_ = std::min(config_.tabs.size(), kMaxTabs);
    for (size_t t = 0; t < tabCount_; ++t) {
        tabs_[t].list = n.Get<eng::ui::ListView>("list" + std::to_string(t));
        craft_core::LookOfRecipeList(tabs_[t].list, leftWindow);
    }
    buildTabs(leftWindow);
    // Without a materialName the grid has no slots, and Fill over no slots returns true.
    if (config_.materialName) grid_.Build(rightWindow, config_.materialName());
    // Every enabled recipe of the store has an entry in each list.
    for (size_t t = 0; t < tabCount_; ++t) {
        // Tab category, owned costumes and raid access are left out of this count on purpose of
        // size: it is the most that walk can ever return. With 12 enabled recipes in the store, of
        // which 5 fit a tab, that tab still gets 12 entries, and later refills need no new nodes.
        size_t count = 0;
        craft_core::WalkCraftTable(int(t), [&](int, const CraftData& row) {
            if (row.enable && row.storeType == config_.storeType) ++count;
            return true;
        });
        buildEntries(t, count);
    }
    // Must come before selectTab, which returns at once while rootNode is null.
    rootNode = root;
    selectTab(0);
    HidePanel(false);
}

void CraftRecipePage::buildTabs(eng::Node* left) {
    using namespace recipe_page;
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    for (size_t t = 0; t < tabCount_; ++t) {
        const TabRow& tab = config_.tabs[t];
        // Tabs stand at 0.17, 0.45, 0.73 and so on; the long-text languages use wider buttons at
        // 0.21, 0.441, 0.672. With plainTab the place does not depend on t, so that look suits a
        // page with a single tab.
        const float x = config_.plainTab ? 0.155f : 0.17f + 0.28f * float(t);
        // The tag carries the tab's place to the handler. The button's own sound is off because
        // the handler plays the click.
        NodeRow button = ButtonRow("tap_off.png", {x, 0.882f}, 110, [this](eng::ui::Button* b) {
                             PlayClick(Click::Button);
                             selectTab(b->tag());
                         }).Sound(Click::None).Tag(int(t)).Name("tab" + std::to_string(t));
        // The marker lies over the button as its child with a larger caption of its own, hidden
        // until SetTabOpen shows it.
        NodeRow marker = config_.plainTab ? SpriteRow("tap_on.png", {0.5f, 0}, 101)
                                          : NineSliceRow("tap_on.png", OfParent(1, 1), {0.5f, 0}, 101);
        if (!config_.plainTab)
            button.Size(Points(150, 51))
                .Lang(LongTextLanguages(), Look().Size(Points(180, 51)).At(0.21f + 0.231f * float(t), 0.882f));
        const std::vector<NodeRow> rows = {
            button,
            LabelRow(tab.caption, 22, {0.5f, 0.38f}, 100).Under(0).Alias().Anchor(0.5f, 0.5f).Align(centre, middle)
                .Color(192, 192, 164).Outline(eng::Color4B(81, 30, 3, 255), 1)
                .Lang(kJapanese, Look().FontSize(16)).Lang(LongTextLanguages(), Look().FontSize(20)),
            marker.Under(0).Anchor(0.5f, 0).Hidden().Name("tabOn" + std::to_string(t)),
            LabelRow(tab.caption, 28, {0.5f, 0.38f}, 100).Under(2).Alias().Anchor(0.5f, 0.5f).Align(centre, middle)
                .Color(249, 248, 202).Outline(eng::Color4B(118, 51, 12, 255), 1)
                .Lang(kJapanese, Look().FontSize(17)).Lang(LongTextLanguages(), Look().FontSize(20)),
        };
        BuiltNodes n = BuildNodes(left, rows, this);
        // Places 0 and 2 are the button and the marker in the rows above, with a caption after
        // each.
        tabs_[t].button = dynamic_cast<eng::ui::Button*>(n[0]);
        tabs_[t].marker = n[2];
    }
}

void CraftRecipePage::buildEntries(size_t tab, size_t count) {
    using namespace recipe_page;
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    // The bindings are given the vector and not its elements, so it can be sized after the pool is
    // built.
    const std::vector<EntryState>& states = tabs_[tab].states;
    std::vector<NodeRow> rows;
    const int entry = AddRow(rows, ButtonRow("skill_box.png", {0, 0}, 0, [this](eng::ui::Button* b) {
                                       TouchEntry(b->tag());
                                   }).Pressed("skill_box.png").Size(Points(489, 107)).Sound(Click::None)
                                       .Name("entry"));
    const int frame = AddRow(rows, NineSliceRow("public_equipbox1.png", Points(93, 90), {0.115f, 0.5f}, 100)
                                       .Under(entry).Name("entryFrame"));
    AddRow(rows, SpriteRow("normal_crusades.png", {0.5f, 0.5f}, 100).Under(frame).Name("entryIcon"));
    NodeRow name = config_.entryName ? config_.entryName() : LabelRow("", 22, {0.24f, 0.7f}, 100);
    AddRow(rows, name.Under(entry).Color(255, 255, 255).Name("name").Text(OfRow(states, &EntryState::name)));
    AddRow(rows, LabelRow("", 21, {0.24f, 0.3f}, 100).Under(entry).Anchor(0, 0.5f).Color(255, 211, 161)
                     .Lang(kJapanese, Look().At(0.215f, 0.3f).FontSize(18)).Name("result")
                     .Text(OfRow(states, &EntryState::result)));
    // fillEntry writes the held text for each entry either way; this decides only whether there is
    // a label to show it.
    if (config_.heldCount)
        AddRow(rows, LabelRow(craft_core::AliasFormat("STAMP_TOTAL_ACQUISITION", 0), 21, {0.95f, 0.3f}, 100)
                         .Under(entry).Anchor(1, 0.5f).Align(eng::TextHAlignment::RIGHT).Color(255, 211, 161)
                         .Name("held").Text(OfRow(states, &EntryState::held)));
    const int preview = AddRow(rows, ButtonRow("public_button2.png", {0.865f, 0.5f}, 100, [this](eng::ui::Button* b) {
                                         TouchPreview(b->tag());
                                     }).Under(entry).Sound(Click::None)
                                         .Lang(LongTextLanguages(), Look().At(0.865f, 0.3f)).Name("preview")
                                         .Shown(OfRow(states, &EntryState::preview)));
    AddRow(rows, LabelRow("COMMON_TEXT_SHOW_DETAIL", 21, {0.5f, 0.5f}, 100).Under(preview).Alias()
                     .Anchor(0.5f, 0.5f).Align(centre, middle).Looks(Plain())
                     .Lang(kJapanese, Look().FontSize(18)));
    AddRow(rows, NineSliceRow("boxselect_green.png", Points(507, 115), {0.5f, 0.5f}, 101).Under(entry).Hidden()
                     .Name("selection").Shown(OfRow(states, &EntryState::selected)));
    Tab& t = tabs_[tab];
    t.pool.Build(count, rows);
    t.pool.Into(t.list);
    // Pool rows, states and entries run in parallel: place i means the same entry in each, so they
    // must keep the same length.
    t.states.resize(t.pool.Size());
    for (size_t i = 0; i < t.pool.Size(); ++i) {
        eng::ui::Widget* row = t.pool.At(i);
        CraftRecipeCell e;
        e.button = dynamic_cast<eng::ui::Button*>(row);
        e.icon = FindNamed<eng::Sprite>(row, "entryIcon");
        e.preview = FindNamed<eng::ui::Button>(row, "preview");
        // The tag is the place in the list, which TouchEntry and TouchPreview expect. The recipe's
        // place in the craft table is kept apart, in craftIndex.
        if (e.button) e.button->setTag(int(i));
        if (e.preview) e.preview->setTag(int(i));
        t.entries.push_back(e);
    }
}

// Collects what a tab should show now, in table order, without touching a node. In the visitor,
// true passes on to the next recipe and false ends the whole walk.
std::vector<CraftRecipePage::Found> CraftRecipePage::walk(size_t tab) const {
    using namespace recipe_page;
    std::vector<Found> out;
    const size_t room = tabs_[tab].entries.size();
    // The room is tested only after a push, so with no entries the walk would still return one
    // recipe that has nowhere to go.
    if (room == 0) return out;
    const int32_t category = config_.tabs[tab].category;
    const bool raid = raidOpen();
    const CommonData* tables = CurrentTables();
    const GameData* data = GameData::IfExists();
    // Taken outside the lambda, where __func__ would name the lambda's call operator instead of
    // this method.
    const char* const where = __func__;
    craft_core::WalkCraftTable(int(tab), [&](int index, const CraftData& row) {
        if (!row.enable || row.storeType != config_.storeType) return true;
        // A category of 0 takes in every recipe of the store.
        if (category != 0 && row.craftCategory != category) return true;
        // Applies only to pages with raidCostumes set: while raids are closed, costumes with ids
        // from 91 up are left out and 90 is still listed.
        if (config_.raidCostumes && row.craftType == CRAFT_SKIN && row.dataId > 90 && !raid) return true;
        Found f{index, &row, "", "", 1.0f};
        if (row.craftType == CRAFT_SKIN) {
            // The costume just made is matched by id as well, so it leaves the list even if the
            // costume manager does not show it as owned yet.
            if (owned(row.dataId) || row.dataId == lastCrafted_) return true;
            const CostumeData* costume = tables ? GetCostumeData(*tables, row.dataId) : nullptr;
            if (!costume) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume data, dataId:%d", LOG_SRC_IN(where), int(row.dataId));
                // Ends the list here: recipes already collected are still shown, while later ones
                // are not, even if their own data is complete.
                return false;
            }
            f.icon = costume->iconImg;
            f.name = costume->nameAlias;
            f.scale = 0.45f;
        } else if (row.craftType == CRAFT_GROCERY) {
            const RandomBoxData* box = tables ? GetRandomBoxData(*tables, row.dataId) : nullptr;
            if (!box) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random box data, dataId:%d", LOG_SRC_IN(where), int(row.dataId));
                return false;
            }
            // The group is not used for display; a box without one ends the list like a missing
            // box. A box was found, so tables is not null here.
            if (!GetRandomRewardGroupData(*tables, box->randomRewardGroupId)) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random box reward data, dataId:%d", LOG_SRC_IN(where),
                           int(row.dataId));
                return false;
            }
            f.icon = box->iconImg;
            f.name = box->nameAlias;
            f.scale = 0.9f;
        } else if (const GroceryData* item = data ? data->GetGroceryData(row.dataId) : nullptr) {
            // Skill books and the other kinds are items of the recipe's data id.
            f.icon = item->iconImg;
            f.name = item->titleAlias;
        }
        out.push_back(std::move(f));
        return out.size() < room;
    });
    return out;
}

// Puts one found recipe into a reused entry. The icon's picture and scale go straight to the
// sprite, while the texts and the preview flag go to the state for the bindings to show.
void CraftRecipePage::fillEntry(CraftRecipeCell& e, EntryState& state, const Found& f) {
    using namespace recipe_page;
    const CraftData& row = *f.row;
    e.craftIndex = int16_t(f.index);
    if (e.icon) {
        if (!f.icon.empty()) e.icon->setFrame(f.icon);
        e.icon->setScale(f.scale);
    }
    state.name = text(f.name);
    // A reused entry keeps nothing of the recipe it showed before.
    state.held = craft_core::AliasFormat(
        "STAMP_TOTAL_ACQUISITION", row.craftType == CRAFT_GROCERY ? craft_core::HeldGrocery(row.dataId) : 0);
    const CommonData* tables = CurrentTables();
    // An id of 0 or less means no box, which leaves the result line empty without a lookup.
    const RandomBoxData* box = tables && row.randomBoxId > 0 ? GetRandomBoxData(*tables, row.randomBoxId) : nullptr;
    state.result = box ? craft_core::AliasFormat("EXCHANGE_CRAFT_ITEM_RESULT", text(box->nameAlias)) : "";
    state.preview = row.craftType == CRAFT_SKIN;
}

// Refills every tab and not just the open one, so selectTab can switch lists without another walk.
// walk never returns more than the tab has entries, which keeps the indexing below in range. The
// selection and the detail are left to the caller.
void CraftRecipePage::UpdateUi(float) {
    if (!rootNode) return;
    for (size_t t = 0; t < tabCount_; ++t) {
        const std::vector<Found> found = walk(t);
        tabs_[t].pool.Refill(found.size(), [&](eng::ui::Widget*, size_t i) {
            fillEntry(tabs_[t].entries[i], tabs_[t].states[i], found[i]);
        });
    }
}

const CraftRecipePage::CraftRecipeCell* CraftRecipePage::selectedEntry() const {
    if (tab_ < 0 || size_t(tab_) >= tabCount_) return nullptr;
    const Tab& t = tabs_[size_t(tab_)];
    // Measured against the filled entries, not the built ones: with 12 built and 5 filled, place 7
    // may still hold the recipe of an earlier, longer list.
    if (selected_ < 0 || size_t(selected_) >= t.pool.Filled()) return nullptr;
    return &t.entries[size_t(selected_)];
}

// A shorter list leaves the selection on its last entry, never past it.
void CraftRecipePage::clampSelection() {
    if (tab_ < 0 || size_t(tab_) >= tabCount_) return;
    const size_t shown = tabs_[size_t(tab_)].pool.Filled();
    if (selected_ < 0) selected_ = 0;
    // With 3 shown, a selection of 4 becomes 2. With none shown it becomes 0, for which
    // selectedEntry still returns null and updateDetail clears the right side.
    if (size_t(selected_) >= shown) selected_ = shown > 0 ? int(shown) - 1 : 0;
}

void CraftRecipePage::updateSelected() {
    if (tab_ < 0 || size_t(tab_) >= tabCount_) return;
    Tab& t = tabs_[size_t(tab_)];
    // Every state is rewritten, so the mark of the previous selection goes without having to be
    // remembered, and entries past the filled ones are never marked.
    for (size_t i = 0; i < t.states.size(); ++i) t.states[i].selected = int(i) == selected_ && i < t.pool.Filled();
    t.pool.Reapply();
}

void CraftRecipePage::updateDetail() {
    if (!rootNode) return;
    const CraftRecipeCell* e = selectedEntry();
    if (!e) {
        // Nothing to make on this tab.
        grid_.Clear();
        goldText_.clear();
        exchangeOn_ = false;
        Refresh();
        return;
    }
    const CraftData* row = craft_core::RecipeAt(e->craftIndex);
    if (!row) return;
    // The page makes one craft at a time, so the needed counts are taken once. Only the materials
    // decide the button's state; the cost is just shown.
    const bool enough = grid_.Fill(*row, 1);
    goldText_ = TextFormat::Format("%s G", Util::numberToCurrency(row->costGold));
    exchangeOn_ = enough;
    Refresh();
}

void CraftRecipePage::selectTab(int32_t tab) {
    if (!rootNode || tab < 0 || size_t(tab) >= tabCount_) return;
    // Closing every tab first means that the one open before need not be known, and that exactly
    // one is open afterwards, even when the same tab is chosen again.
    for (size_t i = 0; i < tabCount_; ++i) {
        craft_core::SetTabOpen(tabs_[i].list, tabs_[i].button, tabs_[i].marker, false);
    }
    Tab& chosen = tabs_[size_t(tab)];
    craft_core::SetTabOpen(chosen.list, chosen.button, chosen.marker, true);
    tab_ = tab;
    selected_ = 0;
    updateDetail();
    updateSelected();
}

void CraftRecipePage::TouchEntry(int place) {
    // Places past the filled entries are ignored, so the selection cannot land on an entry with an
    // outdated recipe.
    if (tab_ < 0 || size_t(tab_) >= tabCount_ || place < 0 ||
        size_t(place) >= tabs_[size_t(tab_)].pool.Filled())
        return;
    selected_ = place;
    updateDetail();
    updateSelected();
}

void CraftRecipePage::TouchPreview(int place) {
    TouchEntry(place);
    // showDetail reads the selected entry, so the selection has to move first. If TouchEntry
    // turned the place away, either the selection differs from it or selectedEntry finds nothing,
    // and no preview opens.
    if (selected_ == place) showDetail();
}

void CraftRecipePage::showDetail() {
    const CraftRecipeCell* e = selectedEntry();
    if (!e) return;
    const CraftData* row = craft_core::RecipeAt(e->craftIndex);
    if (!row || row->craftType != CRAFT_SKIN) return;
    User* user = recipe_page::player();
    EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    if (!user || !pieces) return;
    // The preview shows the player's own equipment, appearance and worn looks, with the recipe's
    // data id as the costume.
    const WornLooks looks = PlayerWornLooks(*user);
    ShowRankerDetail("POPUP_COSTUME_PREVIEW", pieces->GetEquippedPropList(), user->GetAppearance(), row->dataId,
                     looks.weaponLook, looks.shieldLook, 0, user->GetUserLevel(), std::string(user->GetName()));
}

void CraftRecipePage::TouchExchange() {
    // Asks the button itself, whose state follows exchangeOn_ through Refresh(). On a page that
    // failed to build there is no button.
    if (!exchange_ || !exchange_->isEnabled()) return;
    PlayClick(Click::Button);
    const CraftRecipeCell* e = selectedEntry();
    if (!e) return;
    const CraftData* row = craft_core::RecipeAt(e->craftIndex);
    if (!row) return;
    // From here on, the costume made before is left out of the list only if the player owns it.
    lastCrafted_ = 0;
    // Nothing on the page changes yet; the lists are refilled when onCrafted hears the answer. The
    // name can be read without a further check because selectedEntry has just proved both places
    // valid.
    ShowConfirmAction(recipe_page::kConfirmCraft, row->craftType, row->dataId, 1,
                      tabs_[size_t(tab_)].states[size_t(selected_)].name);
}

// Handed by its shop menu.
const PanelHear<CraftRecipePage> CraftRecipePage::kHears[] = {
    {Asked(GameMessage::ExchangeCraftItemRes), &CraftRecipePage::onCrafted},
};

PanelHearsSpan CraftRecipePage::Hearing() { return PanelHearsOf(kHears); }

void CraftRecipePage::onCrafted(const PacketBase& packet) {
    // A hidden page can let the answer go, since ShowPanel refills the lists anyway.
    if (!rootNode || !isVisible()) return;
    // The id is read as part of a 64-bit value, so all 8 bytes must be there.
    if (!packet.has(0, 8)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short craft answer, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    // Keeps the low 16 bits as a signed id: 0x0001002A gives 42. It has to be set before UpdateUi,
    // because walk reads it to drop the costume just made.
    lastCrafted_ = int16_t(uint16_t(packet.u64(0) & 0xFFFF));
    // The list may have become shorter and its places may have moved, so the old place could now
    // mean another recipe.
    selected_ = 0;
    UpdateUi(0);
    updateDetail();
    updateSelected();
    craft_core::ToastAlias("CRAFT_COMPLETE");
}

void CraftRecipePage::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // The order matters: clampSelection needs the new filled count, and the detail and the mark
    // need the clamped selection.
    UpdateUi(0);
    clampSelection();
    updateDetail();
    updateSelected();
    setVisible(true);
    touchEnable(false);
}

size_t CraftRecipePage::ShownEntries(int32_t tab) const {
    return tab >= 0 && size_t(tab) < tabCount_ ? tabs_[size_t(tab)].pool.Filled() : 0;
}

// Reaches every built entry, including those not in use now; ShownEntries tells how many are.
eng::ui::Button* CraftRecipePage::Entry(int32_t tab, int place) const {
    if (tab < 0 || size_t(tab) >= tabCount_ || place < 0 || size_t(place) >= tabs_[size_t(tab)].entries.size())
        return nullptr;
    return tabs_[size_t(tab)].entries[size_t(place)].button;
}

std::string CraftRecipePage::EntryText(int32_t tab, int place, const char* label) const {
    eng::ui::Button* b = Entry(tab, place);
    // The label is found by its node name, such as "name" or "result". "held" exists only on pages
    // with heldCount and otherwise gives "".
    const eng::Label* l = b ? FindNamed<eng::Label>(b, label) : nullptr;
    return l ? l->text() : "";
}

int CraftRecipePage::EntryRecipe(int32_t tab, int place) const {
    if (!Entry(tab, place)) return -1;
    // For a place past the filled entries this can be the recipe that it showed earlier.
    return tabs_[size_t(tab)].entries[size_t(place)].craftIndex;
}
