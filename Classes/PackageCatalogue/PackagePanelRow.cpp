/*
 * Builds the rows of the package shop's list tabs, fills them and chooses the products that go
 * into them. BuildPackageRow lays out the nodes once and ties texts, visibility and the buy
 * button's enabled state to values kept in the PackageListRow; FillPackageRow rewrites those
 * values and applies the bindings, so a refill rebuilds nothing and adds at most the badge.
 * FindPackagesOnSale pairs products with their packages for a tab, and PackageBoughtCounts gives
 * the purchase count that a fill compares with the package's limit. The bindings read the row
 * itself, so the row has to stay alive as long as they can run.
 */
#include "Classes/PackageCatalogue/PackagePanelRow.h"

#include <algorithm>

#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"

namespace package_row {

constexpr int8_t kPackageRecord = 2;  // ItemType of a package purchase record
// rewardHasRow takes this name, coming back from GetRewardAttachmentIconInfo, to mean that no look
// was found, so the check works only while both sides use the same name.
constexpr const char kNoRewardIcon[] = "button_exit.png";
const eng::Color4B kPriceOutline(82, 15, 1, 255);

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// A sum of reward amounts that cannot wrap.
int64_t addClamped(int64_t a, int64_t b) {
    // The room left is tested before adding, because signed overflow is undefined in C++. With a =
    // INT64_MAX - 5 and b = 10, a is greater than INT64_MAX - 10 and the result stays at
    // INT64_MAX. The sign test on b keeps the subtraction itself in range.
    if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
    if (b < 0 && a < INT64_MIN - b) return INT64_MIN;
    return a + b;
}

// Slots up to the first of type 0, at most six.
int rewardCount(const PackageData& package) {
    // The rewards have to be packed from the front: with types 5, 0, 7 the count is 1 and the
    // third slot is not shown, summed or checked. The bound is tested before the slot is read, so
    // six used slots do not lead to a read of a seventh.
    int n = 0;
    while (n < kPackageRowRewards && package.rewards[n].type != 0) ++n;
    return n;
}

// A reward of a kind whose look comes from its table row by data id has
// that row (its look then has an icon); the other kinds have nothing to miss.
bool rewardHasRow(const PackageRewardData& r) {
    // The listed kinds break out to the look-up below. A further kind that takes its look from a
    // table row has to be listed here too, or it passes unchecked.
    switch (r.type) {
        case REWARD_ATTACHMENT_COSTUME:
        case REWARD_ATTACHMENT_GROCERY:
        case REWARD_ATTACHMENT_RANDOM_BOX:
        case REWARD_ATTACHMENT_STAMP:
        case REWARD_ATTACHMENT_PET: break;
        default: return true;
    }
    // The call wants somewhere to put a scale; only the returned name matters here.
    float scale = 1;
    return GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(r.type), EquipmentType(0), r.dataId, &scale) !=
           kNoRewardIcon;
}

// The purchases left; a negative count from the server counts as none
// bought, so the difference cannot wrap.
int32_t purchasesLeft(int32_t limit, int32_t bought) {
    // With a limit of 5, 2 bought leaves 3, 7 bought gives -2 and is raised to 0, and -4 bought
    // counts as 0 and leaves 5.
    return int32_t(std::clamp<int64_t>(int64_t(limit) - std::max(bought, 0), 0, INT32_MAX));
}

// With scaleBestOnly a scale of 1 is not written, so the sprite keeps whatever scale it had, even
// the 0.8 of an earlier best mark.
void setMark(PackageListRow& row, const PackageRowLayout& layout, const std::string& frame, float scale) {
    if (!row.markSprite) return;
    SetPackagePicture(row.markSprite, frame);
    if (!layout.scaleBestOnly || scale != 1) row.markSprite->setScale(scale);
    row.markShown = true;
}

// Later tests overwrite earlier ones, so their order is the precedence: 1+1 over best, best over
// new. A product that is both best and 1+1 ends with the 1+1 picture, at scale 1, or at 0.8 when
// the layout has scaleBestOnly.
void fillMark(PackageListRow& row, const PackageRowLayout& layout, const IAPData& p) {
    if (!row.markSprite) return;
    // Cleared first, so that a refill with an unmarked product hides the mark of the product
    // before it.
    row.markShown = false;
    if (p.isNew) setMark(row, layout, "new_icon_ribbon.png", 1);
    if (p.isBest) setMark(row, layout, "best_icon_purple.png", 0.8f);
    if (p.onePlusEvent) {
        setMark(row, layout, layout.onePlusMark, 1);
        // The move is done once per row and nothing moves the sprite back, so a new or best mark
        // set by a later fill appears at onePlusAt as well.
        if (layout.onePlusMoves && !row.onePlusMoved) {
            PlaceInParent(row.markSprite, layout.onePlusAt.x, layout.onePlusAt.y);
            row.onePlusMoved = true;
        }
    }
}

// Can be called on every fill: once uniqueMark is set, further calls do nothing. Nothing takes the
// badge off again, so it stays when the row is later filled with another product.
void addBadge(PackageListRow& row, const PackageRowLayout& layout, eng::Node* on) {
    if (row.uniqueMark || !on) return;
    BuiltNodes n = BuildNodes(on, {
        SpriteRow("package_unique_mark.png", {layout.badgeAt.x, layout.badgeAt.y}, layout.badgeZ)
            .Scale(layout.badgeScale).Name("uniqueMark"),
        LabelRow("+15", layout.badgeFont, {0.5f, 0.5f}, 100).Under(0).Color(255, 255, 255)
            .Outline(eng::Color4B::BLACK, 2).Name("uniqueLabel"),
    });
    row.uniqueMark = dynamic_cast<eng::Sprite*>(n[0]);
}

}  // namespace package_row

namespace pr = package_row;

// A null sprite is refused without a log, so callers can pass widgets that may not have been
// built. An empty name is not looked up but ends in the same logged refusal as a missing picture.
bool SetPackagePicture(eng::Sprite* sprite, const std::string& name) {
    if (!sprite) return false;
    SpriteCache* cache = SpriteCache::Running();
    eng::Sprite* picture = cache && !name.empty() ? cache->GetSprite(name) : nullptr;
    if (!picture || !picture->frame()) {
        // LOG_SRC supplies the first three values of the format; only the name is passed
        // separately.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package picture missing, name:%s", LOG_SRC, name.c_str());
        return false;
    }
    // Only the frame is taken over; the sprite from the cache is not attached anywhere.
    return sprite->setFrame(picture->frame());
}

// The translated text is itself the format string, so the text in each language needs a place that
// fits the number.
std::string PackageRepeatText(int32_t left) { return TextFormat::Format(pr::text("INAPP_PACKAGE_DESC_REPEAT"), left); }

// Works in two steps: it collects node records in rows, then builds them in one call and picks the
// widgets out by the same indexes. The caller owns the returned row, while the widgets belong to
// the node tree under parent.
PackageListRow* BuildPackageRow(eng::Node* parent, const PackageRowLayout& layout, const eng::Vec2& position, int z,
                                PanelBase* owner) {
    if (!parent) return nullptr;
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    // An empty product is priced just to learn which sign picture suits this language and store; a
    // fill replaces it with the sign of the real product.
    const std::string sign = PaidProductPrice(IAPData{}, language, CurrentMarketType()).sign;
    const float priceFont = language == TEXT_LANGUAGE_KOREAN ? 23 : layout.priceFont;

    auto row = std::make_unique<PackageListRow>();
    // The row's bindings live in the row, so they may read it.
    const PackageListRow* state = row.get();
    // The text bindings copy this shared pointer and so keep the strings alive themselves. The
    // bindings that capture state hold a plain pointer and depend on the row staying alive.
    const std::shared_ptr<PackageListRow::Texts> texts = row->texts;
    texts->name = pr::text("INAPP_PACKAGE_100");
    texts->amount = "X 350000";
    texts->quota = PackageRepeatText(1);
    texts->rewards.fill(pr::text("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE"));
    std::vector<NodeRow> rows;
    // AddRow returns the record's place in rows, which Under takes as the parent and which later
    // indexes the built nodes. A parent therefore has to be added before its children.
    const int bg = AddRow(rows, NineSliceRow(layout.frame, Points(layout.size.width, layout.size.height), {0, 0}, z)
                                    .Anchor(layout.anchor.x, layout.anchor.y).Offset(position.x, position.y)
                                    .Name("background"));
    const int box = AddRow(rows, SpriteRow(layout.box, {layout.boxAt.x, layout.boxAt.y}, 100).Under(bg)
                                     .Name("goodsBox"));
    if (!layout.boxEdge.empty()) rows.push_back(SpriteRow(layout.boxEdge, {0.5f, 0.5f}, 100).Under(box));
    const int icon = AddRow(rows, SpriteRow("package_1stAnni_1dollar.png", {0.5f, 0.5f}, 100).Under(box)
                                      .Name("icon"));
    rows.push_back(LabelRow("INAPP_PACKAGE_100", layout.nameSize, {layout.nameAt.x, layout.nameAt.y}, 100).Under(bg)
                       .Alias().Anchor(layout.nameAnchor.x, layout.nameAnchor.y).Color(layout.nameColor)
                       .Outline(layout.nameOutline, 1).Name("name").Text([texts] { return texts->name; }));
    // Only the label depends on this flag; a fill writes texts.amount either way.
    if (layout.amount)
        rows.push_back(LabelRow(texts->amount, 24, {0.5f, 0.15f}, 100).Under(box).Color(255, 157, 51)
                           .Outline(eng::Color4B::BLACK, 2).Name("amount").Text([texts] { return texts->amount; }));
    std::array<int, kPackageRowRewards> rewardIcon{};
    // Keeps the indexes within the six-element arrays: a record asking for 9 places gets 6, and
    // one asking for -1 gets none.
    const int places = std::clamp(layout.rewards, 0, kPackageRowRewards);
    for (int j = 0; j < places; ++j) {
        // Heights are fractions of the frame, counted downwards: with the defaults the first three
        // places lie at 0.57, 0.42 and 0.27.
        const float y = layout.rewardTop - layout.rewardStep * float(j);
        // The icon hides through rewardsShown. Its label has no such binding and is emptied by the
        // fill instead, so both have to follow the same reward count.
        rewardIcon[size_t(j)] = AddRow(rows, SpriteRow("ingame_ruby.png", {layout.rewardIconX, y}, 100).Under(bg)
                                                 .Anchor(0, 0.5f).Scale(layout.rewardIconScale)
                                                 .Name("rewardIcon" + std::to_string(j))
                                                 .Shown([state, j] { return j < state->rewardsShown; }));
        rows.push_back(LabelRow("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE", layout.rewardFont, {layout.rewardLabelX, y},
                                100).Under(bg).Alias().Anchor(0, 0.5f).Color(255, 255, 255)
                           .Name("rewardLabel" + std::to_string(j))
                           .Text([texts, j] { return texts->rewards[size_t(j)]; }));
    }
    // These labels have no text binding, so a fill leaves them as built; their indexes are kept
    // only to store the widgets in lineLabels.
    std::vector<int> lines;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        lines.push_back(AddRow(rows, LabelRow(layout.lines[i], layout.lineFont,
                                              {layout.lineAt.x, layout.lineAt.y - layout.lineStep * float(i)}, 100)
                                         .Under(bg).Anchor(0, 0.5f).Color(255, 255, 255)
                                         .Name("line" + std::to_string(i))));
    // This frame and the purchased cover test soldOut in opposite ways, so applying the bindings
    // shows one and hides the other.
    const int quota = AddRow(rows, NineSliceRow("user_window4.png", Points(layout.quotaSize.width,
                                                                             layout.quotaSize.height),
                                                {layout.quotaAt.x, layout.quotaAt.y}, 100).Under(bg).Anchor(0.5f, 0.5f)
                                       .Name("quotaFrame").Shown([state] { return !state->soldOut; }));
    rows.push_back(LabelRow(texts->quota, layout.quotaFont, {0.5f, 0.5f}, 100).Under(quota).Color(255, 255, 255)
                       .Name("quota").Text([texts] { return texts->quota; }));
    // The index -1 stands for a layout without a mark; markSprite then stays null, and fillMark
    // returns at once.
    const int mark = layout.mark
        ? AddRow(rows, SpriteRow("1plus1_icon_green.png", {layout.markAt.x, layout.markAt.y}, 100).Under(bg)
                           .Hidden().Name("mark").Shown([state] { return state->markShown; }))
        : -1;
    // No touch handler is given here; the button is handed out as buyButton.
    const int buy = AddRow(rows, ButtonRow("button_2.png", {layout.buyAt.x, layout.buyAt.y}, 100).Under(bg)
                                     .Size(Points(layout.buySize.width, layout.buySize.height)).Name("buy")
                                     .Enabled([state] { return !state->soldOut; }));
    const int signRow = AddRow(rows, SpriteRow(sign, {0.16f, 0.5f}, 100).Under(buy).Scale(0.8f).Name("sign"));
    rows.push_back(LabelRow("", priceFont, {0.58f, 0.51f}, 100).Under(buy).Color(255, 255, 255)
                       .Outline(pr::kPriceOutline, 1).Name("price").Text([texts] { return texts->price; }));
    const int cover = AddRow(rows, NineSliceRow(layout.cover, Points(layout.coverSize.width, layout.coverSize.height),
                                                {0.5f, 0.5f}, 100).Under(bg).Anchor(0.5f, 0.5f).Opacity(95).Hidden()
                                       .Name("purchased").Shown([state] { return state->soldOut; }));
    rows.push_back(SpriteRow("purchased_icon.png", {layout.purchasedIconAt.x, layout.purchasedIconAt.y}, 100)
                       .Under(cover));

    BuiltNodes n = BuildNodes(parent, rows, owner);
    auto* background = dynamic_cast<eng::NineSliceSprite*>(n[size_t(bg)]);
    // Returning here frees the row through the unique_ptr. The other widgets are stored even if
    // their cast gives null, which is why the fill tests them before use.
    if (!background) return nullptr;
    row->bound = n.Bound();
    row->background = background;
    row->goodsBox = dynamic_cast<eng::Sprite*>(n[size_t(box)]);
    row->icon = dynamic_cast<eng::Sprite*>(n[size_t(icon)]);
    // Places beyond the layout's count keep a null icon, and the fill uses that to skip them.
    for (int j = 0; j < places; ++j)
        row->rewardIcons[size_t(j)] = dynamic_cast<eng::Sprite*>(n[size_t(rewardIcon[size_t(j)])]);
    for (int i : lines) row->lineLabels.push_back(dynamic_cast<eng::Label*>(n[size_t(i)]));
    row->quotaFrame = dynamic_cast<eng::NineSliceSprite*>(n[size_t(quota)]);
    if (mark >= 0) row->markSprite = dynamic_cast<eng::Sprite*>(n[size_t(mark)]);
    row->buyButton = dynamic_cast<eng::ui::Button*>(n[size_t(buy)]);
    row->currencySign = dynamic_cast<eng::Sprite*>(n[size_t(signRow)]);
    row->purchasedOverlay = dynamic_cast<eng::NineSliceSprite*>(n[size_t(cover)]);
    if (layout.badge == PackageRowLayout::Badge::Always) pr::addBadge(*row, layout, row->background);
    return row.release();
}

// Pictures go straight to the sprites, but texts and the shown and sold-out states are only
// written into the row. The Apply at the end brings them to the screen, so it has to stay after
// the last of these writes.
void FillPackageRow(PackageListRow& row, const PackageRowLayout& layout, const IAPData& product,
                    const PackageData& package, int32_t bought, int32_t language, int32_t market) {
    SetPackagePicture(row.icon, product.iconImg);
    PackageListRow::Texts& texts = *row.texts;
    texts.name = pr::text(product.nameAlias);

    const int rewards = pr::rewardCount(package);
    row.rewardsShown = rewards;
    int64_t sum = 0;
    for (int j = 0; j < kPackageRowRewards; ++j) {
        eng::Sprite* icon = row.rewardIcons[size_t(j)];
        // Skipping here also skips the sum below, so the amount covers just the rewards that have
        // a place in this layout: with three places, the first three.
        if (!icon) continue;
        if (j >= rewards) {
            texts.rewards[size_t(j)].clear();
            continue;
        }
        const PackageRewardData& r = package.rewards[j];
        const RewardAttachmentType kind = RewardAttachmentType(r.type);
        texts.rewards[size_t(j)] = TextFormat::Format(
            "%s x%s", pr::text(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), r.dataId)),
            Util::numberToCurrency(r.value));
        float scale = 1;
        SetPackagePicture(icon, GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), r.dataId, &scale));
        // A missing box or a scale of 0 counts as 1, so the division is always defined. An icon
        // scale of 0.8 with a layout scale of 0.5 gives 0.4 on a box at scale 1 and 0.8 on a box
        // at scale 0.5.
        const float boxScale = row.goodsBox && row.goodsBox->scale() != 0 ? row.goodsBox->scale() : 1;
        icon->setScale(scale / boxScale * layout.rewardIconScale);
        sum = pr::addClamped(sum, r.value);
    }

    const PaidPrice price = PaidProductPrice(product, language, market);
    texts.price = price.text;
    SetPackagePicture(row.currencySign, price.sign);
    texts.amount = TextFormat::Format("(X %s)", Util::numberToCurrency(sum));

    // The product's identity is copied by value, so the row keeps no pointer to the product record
    // after the fill.
    row.iapType = product.inappType;
    row.marketType = product.market;
    row.dataId = product.dataId;

    // With a limit of 3, 1 bought leaves 2 and 3 bought is sold out. A limit of 0 is sold out
    // before the first purchase.
    const bool soldOut = bought >= package.purchaseLimit;
    if (!soldOut) texts.quota = PackageRepeatText(pr::purchasesLeft(package.purchaseLimit, bought));
    // When soldOutStays is on, only true is ever written: a sold-out row filled again with 0 of 1
    // bought keeps its cover and its disabled button, and the new quota text stays behind the
    // hidden frame.
    if (soldOut || !layout.soldOutStays) row.soldOut = soldOut;

    if (layout.mark) pr::fillMark(row, layout, product);
    if (layout.badge == PackageRowLayout::Badge::OnProduct && product.dataId == layout.badgeProduct)
        pr::addBadge(row, layout, row.goodsBox);
    row.bound.Apply();
}

PackagesOnSale FindPackagesOnSale(const CommonData& data, int32_t displayType, int32_t market, size_t rows,
                                  bool checkRewards) {
    PackagesOnSale out;
    // The walk stops as soon as the rows are full, so a product without a package that comes after
    // that point is neither logged nor reported in ended.
    for (int i = 0; out.shown.size() < rows; ++i) {
        const IAPData* p = GetIAPDataByIndex(data, i);
        if (!p) break;
        // Filtering comes before the package look-up, so a product that is switched off, or
        // belongs to another store or tab, cannot end the list by lacking a package.
        if (!p->onOffSetting || p->market != market || p->displayType != displayType) continue;
        const PackageData* package = GetPackageData(data, p->dataId);
        if (!package) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(p->dataId));
            // The list is cut, not thinned: if the second of three matching products has no
            // package, only the first is returned.
            out.ended = true;
            break;
        }
        // A count of 0 turns the reward check off without a separate branch.
        const int rewards = checkRewards ? pr::rewardCount(*package) : 0;
        for (int j = 0; j < rewards; ++j) {
            const PackageRewardData& r = package->rewards[j];
            if (pr::rewardHasRow(r)) continue;
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package reward, dataId:%d, type:%d, rewardId:%d", LOG_SRC,
                       int(p->dataId), int(r.type), int(r.dataId));
            break;
        }
        // Only pointers are stored, so the result is usable as long as the table records stay
        // where they are.
        out.shown.push_back({p, package});
    }
    return out;
}

// Takes a snapshot: purchases made later show only in a new object. Without an inventory the map
// stays empty and Of answers 0 for every package.
PackageBoughtCounts::PackageBoughtCounts() {
    const Inventory* inv = PlayerInventory();
    if (!inv) return;
    for (int i = 0; i < inv->GetItemCount(); ++i) {
        const Item* item = inv->GetItemByIndex(i);
        // emplace keeps the first entry for a data id: two records of the same package with counts
        // 3 and 5 give 3, not 8.
        if (item && item->GetItemType() == pr::kPackageRecord) counts_.emplace(item->GetDataId(), item->GetCount());
    }
}

int32_t PackageBoughtCounts::Of(int16_t dataId) const {
    auto it = counts_.find(dataId);
    return it == counts_.end() ? 0 : it->second;
}

int PackageRecordsChanged(const PacketBase& itemList) { return CountChangedItems(itemList, pr::kPackageRecord); }

eng::ui::ScrollView* BuildPackageList(eng::Node* parent, const eng::Size& size, const eng::Vec2& at, float innerWidth,
                                      float innerHeight) {
    // A null parent and a failed creation both end in the null return below. On success the view
    // is attached to parent, so the caller gets a pointer to use and not to delete.
    eng::ui::ScrollView* view = parent ? eng::ui::ScrollView::create() : nullptr;
    if (!view) return nullptr;
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setContentSize(size);
    view->setInnerSize(eng::Size(innerWidth, innerHeight));
    view->setPosition(FractionOf(parent, at.x, at.y));
    view->setName("list");
    parent->addChild(view, 100);
    return view;
}
