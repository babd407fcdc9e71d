/*
 * Supplies the arithmetic, craft table walks, shared node rows and material slots that crafting
 * pages are put together from. The functions in craft_core keep no state: each call looks up the
 * world, the user or the tables again. CraftMaterialGrid does keep state: Build makes the slots
 * once with rows bound to their fields, and Fill and Clear change those fields and then apply the
 * bindings. A page adds its frame rows, builds its nodes, builds the grid under its right window,
 * and only then fills it.
 */
#include "Classes/Shops/CraftPanelCore.h"

#include <limits>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"

namespace craft_core {

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t out = 0;
    // The builtin reports an overflow where a plain signed product would be undefined. Neither
    // factor can be 0 once it has overflowed, so the signs alone pick the bound: 4,000,000,000 x
    // 4,000,000,000 gives the int64 maximum, and the minimum if one of them is negative.
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

namespace {
const User* player() {
    World* world = World::IfExists();
    return world ? world->GetUser() : nullptr;
}
}  // namespace

int32_t HeldGrocery(int16_t dataId) {
    const User* user = player();
    const Inventory* items = user ? user->GetInventory() : nullptr;
    const Item* held = items ? items->GetItemByDataId(ITEM_TYPE_CONSUMABLE, dataId) : nullptr;
    return held ? held->GetCount() : 0;
}

int64_t PlayerGold() {
    const User* user = player();
    return user ? user->GetGold() : 0;
}

int64_t MaxCraftCount(const CraftData& recipe) {
    const GameData* data = GameData::IfExists();
    // Kept apart from 0, which is a real bound. Had best started at 0, no material could ever
    // raise it.
    int64_t best = -1;  // no bound yet
    for (int i = 0; i < kCraftMaterialCount; ++i) {
        const int16_t id = recipe.groceryId[i];
        // Materials after a zero id are not counted here, while Fill passes over an empty slot and
        // shows the later ones. The two agree only for recipes packed from the first slot.
        if (id == 0) break;
        if (!data || !data->GetGroceryData(id)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, craftId:%d, groceryId:%d", LOG_SRC,
                       int(recipe.dataId), int(id));
            break;
        }
        const int64_t needed = recipe.groceryCount[i];
        // Also keeps a zero count away from the division below.
        if (needed <= 0) continue;
        const int64_t held = HeldGrocery(id);
        // With 10 held of 3 needed and then 4 held of 2 needed, best goes from -1 to 3 to 2. The
        // result is never negative, since a negative value would read as "no bound yet" on the
        // next round.
        const int64_t allows = held > 0 ? held / needed : 0;
        if (best < 0 || allows < best) best = allows;
    }
    return best < 0 ? 0 : best;
}

void WalkCraftTable(int logType, const std::function<bool(int, const CraftData&)>& visit) {
    const CommonData* tables = CurrentTables();
    // Without tables the size is 0, so the loop, which dereferences them, is never entered.
    const int size = tables ? GetCraftDataSize(*tables) : 0;
    for (int index = 0; index < size; ++index) {
        const CraftData* row = GetCraftDataByIndex(*tables, index);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid craft data, type:%d, index:%d", LOG_SRC, logType, index);
            return;
        }
        if (!visit(index, *row)) return;
    }
}

const CraftData* RecipeAt(int index, bool logPlace) {
    const CommonData* tables = CurrentTables();
    // A negative place is turned away before the lookup, so an index of -1 ends as a logged null.
    const CraftData* row = tables && index >= 0 ? GetCraftDataByIndex(*tables, index) : nullptr;
    if (row) return row;
    if (logPlace) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid craft data, index:%d", LOG_SRC, index);
    else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid craft data", LOG_SRC);
    return nullptr;
}

std::string AliasFormat(const char* alias, int32_t value) {
    return TextFormat::Format(TextManager::GetInstance()->GetTextData(alias), value);
}

std::string AliasFormat(const char* alias, const std::string& value) {
    return TextFormat::Format(TextManager::GetInstance()->GetTextData(alias), value);
}

void ToastAlias(const char* alias) { ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, 0.85f); }

// Only appends rows; the nodes come when the caller hands them to BuildNodes. The numbers returned
// are places in rows and also in the built nodes, so rows may be added after them but not inserted
// before them.
FrameRows AddCraftFrames(std::vector<NodeRow>& rows, const eng::Size& parentSize, const Extent& leftSub,
                         const Extent& strip, const std::string& helpTopic) {
    auto under = [&](int parentRow, NodeRow r) { return AddRow(rows, r.Under(parentRow)); };
    FrameRows f;
    f.content = AddRow(rows, GroupRow(Points(parentSize.width, parentSize.height), {0, 0}, 0).Anchor(0, 0).Cascade()
                                 .Name("content"));
    under(f.content, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0).Name("mask"));
    const int leftFrame = under(f.content, NineSliceRow("public_window04.png", Points(550, 620), {0.28f, 0.44f}, 100));
    f.left = under(leftFrame, NineSliceRow("public_window05.png", Points(526, 593), {0.5f, 0.5f}, 100)
                                  .Name("leftWindow"));
    const int sub = under(f.left, NineSliceRow("public_window01sub.png", leftSub, {0.5f, 0.5f}, 100));
    under(sub, NineSliceRow("public_window03sub.png", strip, {0.5f, 1}, 100).Anchor(0.5f, 1));
    const int rightFrame = under(f.content, NineSliceRow("public_window04.png", Points(550, 620), {0.72f, 0.44f}, 100));
    f.right = under(rightFrame, NineSliceRow("public_window05.png", Points(526, 593), {0.5f, 0.5f}, 100)
                                    .Name("rightWindow"));
    const int rightSub = under(f.right, NineSliceRow("public_window01sub.png", Points(504, 481), {0.5f, 0.55f}, 100));
    under(rightSub, HelpButtonRow(helpTopic, {0.925f, 0.932f}, 100));
    return f;
}

void LookOfRecipeList(eng::ui::ListView* list, const eng::Node* window) {
    if (!list) return;
    list->setScrollBarEnabled(true);
    list->setScrollBarAutoHide(false);
    list->setScrollBarWidth(5);
    list->setScrollBarColor(eng::Color3B(245, 239, 223));
    if (window)
        list->setScrollBarPositionFromCorner(
            eng::Vec2(window->contentSize().width * 0.01f, window->contentSize().height * 0.01f));
}

void SetTabOpen(eng::Node* list, eng::Node* button, eng::Node* mark, bool open) {
    if (list) list->setVisible(open);
    // A disabled button keeps the open tab from being chosen again. Each of the three nodes may be
    // null: the cast of a null pointer is null, so a tab that was not fully built is passed over.
    if (auto* b = dynamic_cast<eng::ui::Button*>(button)) b->setEnabled(!open);
    if (mark) mark->setVisible(open);
}

int AddCraftButton(std::vector<NodeRow>& rows, int right, float y, const std::string& name, NodeRow::Act act) {
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    const int button = AddRow(rows, ButtonRow("stage_neglecton.png", {0.5f, y}, 100, std::move(act)).Under(right)
                                        .Sound(Click::None).Name(name));
    AddRow(rows, LabelRow("CRAFT_EQUIPMENT_ACTION", 19, {0.5f, 0.725f}, 100).Under(button).Alias()
                     .Anchor(0.5f, 0.5f).Align(centre, middle).Looks(Plain()));
    AddRow(rows, SpriteRow("ingame_gold.png", {0.191f, 0.315f}, 100).Under(button).Scale(0.5f));
    // Has to stay the last row added here, because CraftRecipePage::Init binds the cost text
    // through rows.back().
    AddRow(rows, LabelRow("", 17, {0.55f, 0.315f}, 100).Under(button).Anchor(0.5f, 0.5f).Align(centre, middle)
                     .Looks(Plain()).Name("gold"));
    return button;
}

}  // namespace craft_core

namespace craft_grid {

const eng::Color4B kLacking(255, 0, 0, 255);

}  // namespace craft_grid

// Gives back the one retain that Build took for each slot. Copying a slot into the vector takes no
// further retain, which is also why the grid itself must not be copied.
CraftMaterialGrid::~CraftMaterialGrid() {
    for (CraftMaterialSlot& s : slots_)
        if (s.background) s.background->release();
}

void CraftMaterialGrid::Build(eng::Node* window, const NodeRow& nameLabel) {
    if (view_ || !window) return;
    view_ = eng::ui::ScrollView::create();
    if (!view_) return;
    view_->setName("materials");
    view_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view_->setContentSize(eng::Size(500, 410));
    view_->setInnerSize(eng::Size(500, 530));
    window->addChild(view_, 100);
    PlaceInParent(view_, 0.5f, 0.5f);
    view_->jumpToTop();
    for (size_t i = 0; i < kSlots; ++i) {
        // Slots run left to right, then down: slot 3 stands at x 0.75, y 0.71, and slot 9 at x
        // 0.75, y 0.14.
        const float x = 0.25f + 0.5f * float(i % 2);
        const float y = 0.9f - 0.19f * float(i / 2);
        const std::string tag = std::to_string(i);
        // The slots are made in order, so slot k is the k-th made.
        const size_t k = slots_.size();
        // The bindings find their slot by place at the time they run, since a pointer into slots_
        // would dangle when push_back moves the vector. They also hold this, so the grid must stay
        // at its address.
        auto used = [this, k](size_t) { return slotAt(k).used; };
        BuiltNodes n = BuildNodes(view_->inner(), {
            NineSliceRow("equipment_accbox.png", Points(246, 100), {x, y}, 100).Name("material" + tag),
            NineSliceRow("public_equipbox1.png", Points(84, 83), {0.2f, 0.5f}, 100).Under(0).Name("materialFrame")
                .Shown(used),
            SpriteRow("normal_crusades.png", {0.5f, 0.5f}, 100).Under(1).Name("materialIcon")
                .Image([this, k](size_t) { return slotAt(k).picture; }),
            NodeRow(nameLabel).Under(0).Anchor(0, 0.5f).Name("materialName").Shown(used)
                .Text([this, k](size_t) { return slotAt(k).nameText; }),
            LabelRow("", 21, {0.38f, 0.25f}, 100).Under(0).Anchor(0, 0.5f).Looks(Plain())
                .Name("materialCount").Shown(used).Text([this, k](size_t) { return slotAt(k).countText; }),
        });
        CraftMaterialSlot slot;
        // These places follow the order of the rows above; moving a row means changing them and
        // the Under() numbers together.
        slot.background = n[0];
        if (!slot.background) continue;
        slot.background->retain();
        slot.iconFrame = n[1];
        slot.icon = dynamic_cast<eng::Sprite*>(n[2]);
        slot.name = dynamic_cast<eng::Label*>(n[3]);
        slot.count = dynamic_cast<eng::Label*>(n[4]);
        slot.bound = n.Bound();
        slots_.push_back(slot);
    }
}

bool CraftMaterialGrid::Fill(const CraftData& recipe, int64_t n) {
    using namespace craft_grid;
    const GameData* data = GameData::IfExists();
    TextManager* tm = TextManager::GetInstance();
    bool enough = true;
    for (size_t i = 0; i < slots_.size() && i < size_t(kCraftMaterialCount); ++i) {
        CraftMaterialSlot& s = slots_[i];
        const int16_t id = recipe.groceryId[i];
        s.used = id != 0;
        const GroceryData* grocery = s.used && data ? data->GetGroceryData(id) : nullptr;
        if (s.used && !grocery) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, craftId:%d, groceryId:%d", LOG_SRC,
                       int(recipe.dataId), int(id));
            s.bound.Apply();
            break;
        }
        if (grocery) {
            const int64_t held = craft_core::HeldGrocery(id);
            // For n = 3 with 5 needed and 12 held, the slot reads "12/15" in red and the result is
            // false. A product that wrapped to a negative number would make a lacking material
            // look sufficient, hence the saturating multiply.
            const int64_t needed = craft_core::SaturatingMul(n, recipe.groceryCount[i]);
            s.picture = grocery->iconImg;
            s.nameText = tm->GetTextData(grocery->titleAlias);
            s.countText = TextFormat::Format("%lld/%lld", static_cast<long long>(held), static_cast<long long>(needed));
            // The colour is not one of the bindings, so white is set again for a label that the
            // recipe before left red.
            if (s.count) s.count->setTextColor(held < needed ? kLacking : eng::Color4B::WHITE);
            if (held < needed) enough = false;
        }
        s.bound.Apply();
    }
    return enough;
}

// The picture and texts stay in the slot. Dropping used is enough, because the frame, name and
// count are bound to it and the icon is a child of the frame.
void CraftMaterialGrid::Clear() {
    for (CraftMaterialSlot& s : slots_) {
        s.used = false;
        s.bound.Apply();
    }
}
