// One package row of the package shop's tabs, built from a layout record:
// the frame, the goods box with the product picture, the name, up to six
// rewards or fixed lines, the purchases left, one mark, the price button
// with its currency sign, a unique badge and the purchased cover. The tabs
// differ only in their records; the fill is the same for all of them.
//
//   PackageRowLayout look = ...;                  // the tab's member values
//   PackageListRow* row = BuildPackageRow(inner, look, position, this);
//   FillPackageRow(*row, look, product, package, bought, language, market);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class CommonData;
class PacketBase;
class PanelBase;
struct IAPData;
struct PackageData;

constexpr int kPackageRowRewards = 6;

// What a tab's rows look like; the defaults are the enhancement tab's.
struct PackageRowLayout {
    // the frame, anchored at anchor where the tab places it
    std::string frame = "event_window3.png";
    eng::Size size{620, 175};
    eng::Vec2 anchor{0.5f, 1};

    // the goods box ("" edge: none) and the picture on it
    std::string box = "packagestore_goodsbox2.png";
    std::string boxEdge = "packagestore_goodsbox2edge.png";
    eng::Vec2 boxAt{0.155f, 0.5f};

    float nameSize = 28;
    eng::Vec2 nameAt{0.315f, 0.83f};
    eng::Vec2 nameAnchor{0, 0.5f};
    eng::Color3B nameColor{255, 157, 51};
    eng::Color4B nameOutline{165, 77, 41, 255};

    // reward places, top to bottom (0: none)
    int rewards = kPackageRowRewards;
    float rewardIconX = 0.31f, rewardLabelX = 0.355f;
    float rewardTop = 0.57f, rewardStep = 0.15f;
    float rewardFont = 20;
    float rewardIconScale = 0.5f;

    // fixed lines under the name (texts as shown), top to bottom
    std::vector<std::string> lines;
    eng::Vec2 lineAt{0.31f, 0.565f};
    float lineStep = 0.15f;
    float lineFont = 21;

    // the summed reward amount in the goods box
    bool amount = false;

    eng::Size quotaSize{135, 40};
    eng::Vec2 quotaAt{0.87f, 0.45f};
    float quotaFont = 18;

    eng::Size buySize{135, 40};
    eng::Vec2 buyAt{0.87f, 0.15f};
    float priceFont = 25;  // 23 in Korean, whatever the record says

    // the new, best or 1+1 mark
    bool mark = true;
    eng::Vec2 markAt{0.07f, 0.736f};
    std::string onePlusMark = "1plus1_icon_green.png";
    bool onePlusMoves = false;  // the 1+1 mark goes to onePlusAt and stays there
    eng::Vec2 onePlusAt{0.05f, 0.936f};
    bool scaleBestOnly = false;  // only the best mark sets a scale (0.8); the others keep it

    // the "+15" unique badge: none, on the goods box of one product once it
    // shows there, or on every row's frame from the start
    enum class Badge : uint8_t { None, OnProduct, Always };
    Badge badge = Badge::None;
    int16_t badgeProduct = 118;
    eng::Vec2 badgeAt{0.12f, 0.162f};
    float badgeScale = 0.64f;
    int badgeZ = 100;
    float badgeFont = 28;

    // A sold-out row stays so whatever later fills find (the list tabs);
    // off, a row with purchases left again takes them back.
    bool soldOutStays = true;

    std::string cover = "event_window3.png";
    eng::Size coverSize{606, 172};
    eng::Vec2 purchasedIconAt{0.5f, 0.5f};
};

// The widgets of one row (they belong to the node tree) and the product it
// shows.
struct PackageListRow {
    // What its labels show ("name", "rewardLabel<j>", "amount", "quota",
    // "price"); as built until a fill writes them. Shared with the labels'
    // bindings, which the fill applies.
    struct Texts {
        std::string name, amount, quota, price;
        std::array<std::string, kPackageRowRewards> rewards;
    };
    std::shared_ptr<Texts> texts = std::make_shared<Texts>();
    Bindings bound;
    eng::NineSliceSprite* background = nullptr;
    eng::Sprite* goodsBox = nullptr;
    eng::Sprite* icon = nullptr;
    eng::NineSliceSprite* quotaFrame = nullptr;
    std::array<eng::Sprite*, kPackageRowRewards> rewardIcons{};
    std::vector<eng::Label*> lineLabels;
    eng::Sprite* markSprite = nullptr;
    eng::ui::Button* buyButton = nullptr;
    eng::Sprite* currencySign = nullptr;
    eng::Sprite* uniqueMark = nullptr;
    eng::NineSliceSprite* purchasedOverlay = nullptr;
    int32_t iapType = 0;
    int32_t marketType = 0;
    int16_t dataId = 0;
    bool soldOut = false;       // set by a fill; cleared only where the layout lets it
    int rewardsShown = kPackageRowRewards;  // reward icons shown, from the top
    bool markShown = false;
    bool onePlusMoved = false;  // the 1+1 mark went to its corner
};

// Builds a row on parent (its frame at position, z 0 on the parent), with
// the placeholders it shows until filled; null when the frame cannot be
// built (logged by the build).
PackageListRow* BuildPackageRow(eng::Node* parent, const PackageRowLayout& layout, const eng::Vec2& position,
                                int z, PanelBase* owner);

// Shows product and its package in the row: picture, name, rewards, price
// and sign for the language and store, the purchases left or, once bought
// as often as the package allows, the sold-out state, which no later fill
// undoes unless the layout lets it; then the mark and the badge. A picture that is not there keeps
// what the row showed, logged.
void FillPackageRow(PackageListRow& row, const PackageRowLayout& layout, const IAPData& product,
                    const PackageData& package, int32_t bought, int32_t language, int32_t market);

// The text of "INAPP_PACKAGE_DESC_REPEAT" with the purchases left.
std::string PackageRepeatText(int32_t left);

// A product of one tab with its package.
struct PackageOnSale {
    const IAPData* product = nullptr;
    const PackageData* package = nullptr;
};

// The products on sale of one tab, in table order, up to the first whose
// package has no table row: that one is logged and ends the list (ended).
struct PackagesOnSale {
    std::vector<PackageOnSale> shown;
    bool ended = false;
};

// The products on sale of that tab in that store, as many as there are rows
// at most. When the rows show rewards, the first reward of a product whose
// row the tables lack is logged; the product is shown all the same.
PackagesOnSale FindPackagesOnSale(const CommonData& data, int32_t displayType, int32_t market, size_t rows,
                                  bool checkRewards);

// Times the player bought each package (the counts of the items of
// ItemType 2 by data id), gathered in one walk of the inventory.
class PackageBoughtCounts {
public:
    PackageBoughtCounts();
    int32_t Of(int16_t dataId) const;

private:
    std::unordered_map<int16_t, int32_t> counts_;
};

// The entries of an item list (141) that add, change or delete a package
// record; 0 for a list that overruns its body.
int PackageRecordsChanged(const PacketBase& itemList);

// The scroll list of a tab's rows: vertical, size at the centre point at
// on parent, its inner container innerWidth wide and as high as needed
// (the view's size at least).
eng::ui::ScrollView* BuildPackageList(eng::Node* parent, const eng::Size& size, const eng::Vec2& at,
                                      float innerWidth, float innerHeight);

// Shows that picture in sprite (through the sprite cache); false, logged,
// when there is no such picture, and sprite keeps what it showed.
bool SetPackagePicture(eng::Sprite* sprite, const std::string& name);
