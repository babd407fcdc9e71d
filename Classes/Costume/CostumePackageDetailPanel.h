// One costume package of the paid catalogue: its title and price with the
// currency sign, the costume in a large box, up to three further items (the
// equipment set first, then the further rewards) and a note for packages
// whose random boxes repeat. Its maker sets the product with SetData before
// showing it; the cancel button and the back key hide it. It reacts to no
// message. Nodes: "window", "title", "box", "boxIcon", "itemRow0".."itemRow2"
// (with "icon", "name", "count"), "sign", "price", "cancel", "randomBoxNote".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

struct IAPData;
struct PackageData;

// What a package detail's item row shows.
struct PackageRowShown {
    bool icon = false;
    std::string name, count;
};

class CostumePackageDetailPanel : public PanelBase {
public:
    static constexpr int kItemRows = 3;

    void Init(eng::Node* parent) override;
    void SetData(int32_t iapType, int32_t market, int16_t dataId) {
        productType_ = iapType;
        market_ = market;
        productDataId_ = dataId;
    }
    void ShowPanel() override;
    void UpdateUi(float dt) override;

    // The further rewards (indices 1..5 of the package's rewards) that fill
    // the rows left after rowsTaken, up to the end of the list (type 0).
    static std::vector<int> ListedRewards(const PackageData& package, int rowsTaken);
    // A random box among the listed rewards repeats the one before it.
    static bool RandomBoxRepeats(const PackageData& package, const std::vector<int>& listed);
    // The package a paid product holds; null (logged) when the product's or
    // the package's row is missing. product gets the product's row.
    static const PackageData* PackageOf(int32_t iapType, int32_t market, int16_t dataId, const IAPData*& product);
    // The equipment set's pieces (weapon, helmet, body, shield) with their
    // name alias and icon, while piece returns true and up to the first
    // without an icon; false when a piece's row is missing (logged).
    using Piece = std::function<bool(const std::string& nameAlias, const std::string& icon)>;
    static bool ForEachPiece(const PackageData& package, const Piece& piece);

private:
    // What the popup shows of the package; the rows end at a piece whose row
    // is missing.
    void fill(const IAPData& product, const PackageData& package);
    // The row shows the item from now on; false when its icon has no picture.
    bool fillRow(int k, const std::string& name, const std::string& count, const std::string& icon, float scale);

    std::string title_, price_;
    std::array<PackageRowShown, kItemRows> shown_{};
    bool randomBoxNote_ = false;
    int32_t productType_ = 0;
    int32_t market_ = 0;
    int16_t productDataId_ = 0;
};
