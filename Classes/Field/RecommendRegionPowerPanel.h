// How strong one field asks the player to be: its name with a difficulty
// word, the recommended battle power, the player's power with the field's
// bonus for the worn weapon, the size of that bonus and the two potions
// recommended there. Sends nothing. Its nodes: "window", "fieldName",
// "difficulty", "recommendPower", "playerPower", "bonusCaption",
// "bonusDifference", "potion0" and "potion1" (the icons), "close".
#pragma once

#include "Classes/Panels/PanelBase.h"

struct FieldData;
struct WeaponData;

class RecommendRegionPowerPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void SetData(int regionId) { regionId_ = regionId; }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override;
    void ProcessPacket(const PacketBase*) override {}

    int RegionId() const { return regionId_; }

    // The field's bonus in percent for a weapon (none: 0); a one-handed
    // sword and a dagger take the one-handed sword's, a kind outside 1 to 8
    // none.
    static float WeaponBonus(const FieldData& field, const WeaponData* weapon);
    // 1 (easy) to 4 (hardest): the first of low, mid and high times the
    // region's power that the player's power reaches, else 4.
    static int DifficultyClass(float playerPower, float regionPower, float low, float mid, float high);

private:
    eng::Label* name_ = nullptr;
    eng::Label* difficulty_ = nullptr;
    eng::Label* player_ = nullptr;
    eng::Label* bonusCaption_ = nullptr;
    eng::Label* bonusDifference_ = nullptr;
    eng::Sprite* potions_[2] = {};
    int regionId_ = 0;
    // What the labels show; the player's power starts as his own.
    struct View {
        std::string name, difficulty = "( Easy )", recommend = "99999999", player, bonus = "( +9999 )";
    };
    View view_;
};
