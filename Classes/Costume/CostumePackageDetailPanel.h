// One costume package of the paid catalogue: its title and price with the
// currency sign, the costume in a large box, up to three further items (the
// equipment set first, then the further rewards) and a note for packages
// whose random boxes repeat. Its maker sets the product with SetData before
// showing it; the cancel button and the back key hide it. It reacts to no
// message. Nodes: "window", "title", "box", "boxIcon", "itemRow0".."itemRow2"
// (with "icon", "name", "count"), "sign", "price", "cancel", "randomBoxNote".
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Fwd.h"

struct PackageData;

class CostumePackageDetailPanel : public PanelBase {
public:
    static constexpr int kItemRows = 3;

    struct PackageItemRow {
        eng::Node* layout = nullptr;
        eng::Sprite* frame = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* nameLabel = nullptr;
        eng::Label* countLabel = nullptr;
    };

    CostumePackageDetailPanel() = default;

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

private:
    void clearRows();
    // False when a row of the set is missing (logged): the fill ends there.
    bool fillEquipment(const PackageData& package, int& rows);

    eng::Node* window_ = nullptr;
    eng::Label* titleLabel_ = nullptr;
    eng::Sprite* boxIcon_ = nullptr;
    eng::Sprite* currencySign_ = nullptr;
    eng::Label* priceLabel_ = nullptr;
    eng::Node* randomBoxNote_ = nullptr;
    PackageItemRow rows_[kItemRows];
    int32_t productType_ = 0;
    int32_t market_ = 0;
    int16_t productDataId_ = 0;
};
