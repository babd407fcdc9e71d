// The strip of goods cells the paid shop's free-goods and consumables tabs
// share: a horizontal scroll view whose cells are built once (as many as
// the tab's goods when it is built) and refilled in place. A cell shows from
// the first time it holds a good; a fill that stops early leaves the cells
// after it as they were. Each cell remembers the good it shows.
// Cell nodes: "box", "name", "goodsBox", "icon", "onePlus", "desc", "buy",
// "currency", "price"; the free-goods cells add "grade", the consumables
// cells "eventMark" and "eventLabel".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Panels/CardStrip.h"
#include "platform/engine/Fwd.h"

class CommonData;
class ContentQuota;
class User;
struct ShopData;
enum ContentQuotaType : int32_t;
enum ShopType : int32_t;

enum class IapCellKind : uint8_t { Free, Product };

// The good a cell shows; all 0 while it shows none.
struct IapCellGoods {
    int32_t shopType = 0;  // ShopType
    int32_t iapType = 0;   // IAPType
    int32_t marketType = 0;
    int16_t dataId = 0;
};

// What a cell's labels show, and which of its marks and parts show.
struct IapCellShown {
    std::string name, desc, price, grade;
    bool onePlus = false, eventMark = false, eventLabel = false, gradeShown = false, currency = true;
    // Whether the buy button takes touches.
    bool buyOn = true;
};

class IapPanelCells {
public:
    using Buy = std::function<void(size_t cell)>;

    // n cells of that kind under root (nothing once built); buy runs with the
    // cell's index when its buy button's touch ends, after the click.
    void Build(eng::Node* root, size_t n, IapCellKind kind, Buy buy);

    size_t Size() const { return goods_.size(); }
    eng::ui::Widget* Cell(size_t i) const { return strip_.Card(i); }
    // Null past the cells built.
    IapCellGoods* Goods(size_t i) { return i < goods_.size() ? &goods_[i] : nullptr; }
    const IapCellGoods* Goods(size_t i) const { return i < goods_.size() ? &goods_[i] : nullptr; }
    eng::ui::ScrollView* View() const { return strip_.View(); }

    template <class T = eng::Node>
    T* Part(size_t i, const char* name) const {
        return FindNamed<T>(Cell(i), name);
    }
    // What cell i shows from its next refresh (Hold refreshes it); null past
    // the cells built.
    IapCellShown* Shown(size_t i) { return i < texts_->size() ? &(*texts_)[i] : nullptr; }
    // Fills cell i's labels and parts from what it shows.
    void Refresh(size_t i) const { strip_.Reapply(i); }
    // A frame on a sprite of the cell; a name no sheet has keeps the picture
    // it had, logged.
    bool SetPicture(size_t i, const char* name, const std::string& frame) const;
    // The good's picture and the text of its name alias.
    void FillHead(size_t i, const std::string& icon, const std::string& nameAlias) const;
    // The cell holds that good from now on, shows and is refreshed.
    void Hold(size_t i, const IapCellGoods& goods);
    // A part of the cell back to its place, anchor, scale and (for a label)
    // font size as built, before a good that moves it differently fills it.
    void Restore(size_t i, const char* name) const;

private:
    struct Built {
        std::string name;
        eng::Vec2 at, anchor;
        float scale = 1, fontSize = 0;
    };
    CardStrip strip_;
    std::vector<IapCellGoods> goods_;
    // Held apart, so the rows' bindings stay right when the cells move.
    std::shared_ptr<std::vector<IapCellShown>> texts_ = std::make_shared<std::vector<IapCellShown>>();
    std::vector<Built> built_;
};

// What both tabs read of the game, each null (or 0) while it is missing.
namespace iap_cells {
// The goods on sale of one or two shop types, in table order.
std::vector<const ShopData*> ShopRowsOnSale(const CommonData& data, ShopType type,
                                            ShopType other = ShopType(0));
User* Player();
const ContentQuota* Quota(ContentQuotaType type, int8_t subType);
// The quota's uses left and its most, 0 and 0 without it.
int32_t QuotaLeft(const ContentQuota* q);
int32_t QuotaMost(const ContentQuota* q);
// "%s (%d/%d)" of a text, the quota's uses left and its most.
std::string QuotaText(const std::string& head, const ContentQuota* q);
// A system message (type 0, 0.85 s).
void Toast(const std::string& text);
// One line when tables loaded again while the shop lives match more rows
// than the cells built with it; the fill stops there.
void LogMoreRowsThanCells(const char* what);
}  // namespace iap_cells
