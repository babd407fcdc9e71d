// Dressing the hero's skeleton, checked as the exact calls it makes on a
// recording skeleton: the weapon, shield, helmet or circlet, the body's skin,
// the costume that replaces them, the look's face and hair, and what a
// missing row leaves undone. One run on a node of the skeletal runtime shows
// where the calls land.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/HeroSkeleton.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Player/RuleTables.h"
#include "tests/support/Fixtures.h"

using eng::test::logged;
using fixtures::XmlTable;
using Calls = std::vector<std::string>;

namespace {

const char* const kDressAllSlots[] = {"Weapon", "shield",  "helmet",   "circlet_f", "circlet_b",       "head",
                                      "eye",    "eyebrow", "mouse",    "hair",      "hairside",        "hairback",
                                      "tail",   "cape",    "hat",      "body_costume", "effect_durahane1",
                                      "effect_durahane3"};

struct RecordingSkeleton : HeroSkeleton {
    std::set<std::string> slots{std::begin(kDressAllSlots), std::end(kDressAllSlots)};
    Calls calls;
    bool FindSlot(const std::string& slot) override {
        calls.push_back("find " + slot);
        return slots.count(slot) != 0;
    }
    void SetAttachment(const std::string& slot, const std::string& attachment) override {
        calls.push_back("attach " + slot + "=" + attachment);
    }
    void ClearAttachment(const std::string& slot) override { calls.push_back("clear " + slot); }
    void SetSkin(const std::string& skin) override { calls.push_back("skin " + skin); }
    void SetSlotAlpha(const std::string& slot, float alpha) override {
        char a[16];
        std::snprintf(a, sizeof a, "%g", double(alpha));
        calls.push_back("alpha " + slot + "=" + a);
    }
};

// The calls of showing or hiding slots one after another.
Calls dressShown(std::initializer_list<const char*> slots, const std::set<std::string>& present) {
    Calls out;
    for (const char* s : slots) {
        out.push_back(std::string("find ") + s);
        if (present.count(s)) out.push_back(std::string("alpha ") + s + "=1");
    }
    return out;
}
Calls dressHidden(std::initializer_list<const char*> slots, const std::set<std::string>& present, bool remove) {
    Calls out;
    for (const char* s : slots) {
        if (remove) {
            out.push_back(std::string("clear ") + s);
            continue;
        }
        out.push_back(std::string("find ") + s);
        if (present.count(s)) out.push_back(std::string("alpha ") + s + "=0");
    }
    return out;
}
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::initializer_list<const char*> kFace = {"head", "eye", "eyebrow", "mouse"};
const std::initializer_list<const char*> kHair = {"hair", "hairside", "hairback", "tail"};

struct Dressing : ruletest::RuleTables {
    using RuleTables::RuleTables;
    RecordingSkeleton skeleton;

    void SetUp() override {
        RuleTables::SetUp();
        XmlTable w;
        w.record({{"data_id", "100"}, {"spine_attachment", "weapon/sword_1"}});
        w.record({{"data_id", "101"}, {"spine_attachment", "weapon/look_sword"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, w);
        XmlTable a;
        auto armor = [&](int id, const char* slot, const char* s1, const char* a1, const char* s2 = "",
                         const char* a2 = "") {
            a.record({{"data_id", std::to_string(id)}, {"equipment_type", slot}, {"spine_slot_1", s1},
                      {"spine_attachment_1", a1}, {"spine_slot_2", s2}, {"spine_attachment_2", a2}});
        };
        armor(200, "EQUIPMENT_HELMET", "helmet", "helmet/helmet_iron");
        armor(201, "EQUIPMENT_HELMET", "helmet", "helmet/helmet_harbeck");
        armor(202, "EQUIPMENT_HELMET", "circlet_f", "circlet/front_1", "circlet_b", "circlet/back_1");
        armor(203, "EQUIPMENT_HELMET", "circlet_f", "circlet/front_2");
        armor(300, "EQUIPMENT_BODY", "", "skin_plate");
        armor(3000, "EQUIPMENT_BODY", "", "skin_default");
        armor(400, "EQUIPMENT_SHIELD", "shield", "shield/buckler");
        armor(401, "EQUIPMENT_SHIELD", "shield", "shield/look");
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, a);
        XmlTable c;
        c.record({{"data_id", "10"},          {"hero_spine", "y"},           {"spine_skin", "costume_santa"},
                  {"spine_slot_1", "body_costume"}, {"spine_attachment_1", "santa/body"}, {"spine_slot_2", "cape"},
                  {"spine_attachment_2", "santa/cape"}, {"spine_slot_4", "hat"}, {"spine_attachment_4", "santa/hat"},
                  {"spine_slot_5", "wings"}, {"spine_attachment_5", "santa/wings"},
                  {"head_effect", "effect_durahane1"}});
        c.record({{"data_id", "11"}, {"hero_spine", "n"}, {"spine_skin", "dragon"}});
        load(&CommonData::LoadCostume, c);
        XmlTable look;
        auto part = [&](int id, const char* type, const char* s1, const char* a1, const char* s2 = "",
                        const char* a2 = "", const char* s3 = "", const char* a3 = "") {
            look.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)},
                         {"appearance_type", type}, {"slot_name_1", s1}, {"attachment_1", a1},
                         {"slot_name_2", s2}, {"attachment_2", a2}, {"slot_name_3", s3}, {"attachment_3", a3}});
        };
        part(1, "APPEARANCE_HAIR", "hair", "hair/01", "hairback", "hair/01_back");
        part(6, "APPEARANCE_HAIR", "hair", "hair/06", "hairback", "", "hairside", "hair/06_side");
        part(2, "APPEARANCE_HEAD", "head", "head/02");
        part(3, "APPEARANCE_EYE", "eye", "eye/03");
        part(4, "APPEARANCE_EYEBROW", "eyebrow", "");  // no attachment: left as it is
        part(5, "APPEARANCE_MOUSE", "mouse", "mouse/05");
        load(&CommonData::LoadAppearance, look);
    }

    Calls dress(int16_t costume, int16_t weaponLook, int16_t shieldLook, std::initializer_list<int16_t> worn,
                bool remove = false, bool hideHelmet = false, bool hideShield = false) {
        int16_t ids[9] = {};
        int i = 0;
        for (int16_t id : worn) ids[i++] = id;
        skeleton.calls.clear();
        GameLogic::ChangeHeroEquipment(skeleton, costume, weaponLook, shieldLook, ids, remove, hideHelmet,
                                       hideShield);
        return skeleton.calls;
    }
    // The effect slots, faded out whatever is worn.
    Calls effects() const {
        return {"find effect_durahane1", "alpha effect_durahane1=0", "find effect_durahane2",
                "find effect_durahane3", "alpha effect_durahane3=0"};
    }
    Calls openHead() const {
        return Calls{"clear helmet", "clear circlet_f", "clear circlet_b"} + dressShown(kFace, skeleton.slots) +
               dressShown(kHair, skeleton.slots);
    }
};

TEST_F(Dressing, AHeroInWeaponAndBodyArmorShowsFaceAndHairUnderTheBodysSkin) {
    const Calls want = Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() + openHead() +
                       Calls{"skin skin_plate"};
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 0, 300})), want);
}

TEST_F(Dressing, NoWeaponNoBodyAndTheLooksOfWeaponAndShield) {
    EXPECT_EQ((dress(0, 0, 0, {})), (Calls{"clear Weapon", "clear shield"} + effects() + openHead() +
                                      Calls{"skin skin_default"}))
        << "no body armor: the default body's skin";
    const Calls looks = dress(0, 101, 401, {0, 100, 0, 300, 400});
    EXPECT_EQ(looks, (Calls{"attach Weapon=weapon/look_sword", "attach shield=shield/look"} + effects() +
                         openHead() + Calls{"skin skin_plate"}));
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 0, 0, 400})[1]), "attach shield=shield/buckler");
    EXPECT_EQ((dress(0, 0, 401, {0, 100, 0, 0, 400}, false, false, true)[1]), "clear shield") << "hidden";
    EXPECT_EQ((dress(0, 101, 0, {0, 0})[0]), "clear Weapon") << "a look without a worn weapon";
}

TEST_F(Dressing, AMissingRowEndsTheDressingWhereItStands) {
    EXPECT_EQ((dress(0, 555, 0, {0, 100, 200, 300, 400})), (Calls{}));
    EXPECT_TRUE(logged("ERROR,invalid weapon id, dataId:555"));
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 0, 0, 499})), (Calls{"attach Weapon=weapon/sword_1"}));
    EXPECT_TRUE(logged("ERROR,invalid armor id, dataId:499"));
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 299})), (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects()));
    EXPECT_TRUE(logged("ERROR,invalid armor id, dataId:299"));
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 0, 399})), (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() +
                                                    openHead()));
    EXPECT_TRUE(logged("ERROR,invalid armor id, dataId:399"));
}

TEST_F(Dressing, AHelmetHidesTheHairAndTheFaceButForTheOpenOne) {
    for (bool remove : {false, true}) {
        const Calls closed = dress(0, 0, 0, {0, 100, 200, 300}, remove);
        EXPECT_EQ(closed, (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() +
                              Calls{"clear circlet_f", "clear circlet_b", "attach helmet=helmet/helmet_iron"} +
                              dressHidden(kFace, skeleton.slots, remove) + dressHidden(kHair, skeleton.slots, remove) +
                              Calls{"skin skin_plate"}))
            << remove;
        const Calls open = dress(0, 0, 0, {0, 100, 201, 300}, remove);
        EXPECT_EQ(open, (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() +
                            Calls{"clear circlet_f", "clear circlet_b", "attach helmet=helmet/helmet_harbeck"} +
                            dressShown(kFace, skeleton.slots) + dressHidden(kHair, skeleton.slots, remove) +
                            Calls{"skin skin_plate"}))
            << remove;
    }
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 200, 300}, false, true)), (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() + openHead() +
                  Calls{"skin skin_plate"}))
        << "a hidden helmet is not worn";
}

TEST_F(Dressing, ACircletLeavesFaceAndHairInSight) {
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 202, 300})), (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() +
                  Calls{"clear helmet", "attach circlet_f=circlet/front_1", "attach circlet_b=circlet/back_1"} +
                  dressShown(kFace, skeleton.slots) + dressShown(kHair, skeleton.slots) + Calls{"skin skin_plate"}));
    EXPECT_EQ((dress(0, 0, 0, {0, 100, 203, 300})), (Calls{"attach Weapon=weapon/sword_1", "clear shield"} + effects() +
                  Calls{"clear helmet", "attach circlet_f=circlet/front_2", "clear circlet_b"} +
                  dressShown(kFace, skeleton.slots) + dressShown(kHair, skeleton.slots) + Calls{"skin skin_plate"}));
}

TEST_F(Dressing, ACostumeDressesTheHeroInsteadOfHelmetAndBody) {
    for (bool remove : {false, true}) {
        const Calls costume = dress(10, 0, 0, {0, 100, 200, 300, 400}, remove);
        EXPECT_EQ(costume, (Calls{"attach Weapon=weapon/sword_1", "attach shield=shield/buckler"} + effects() +
                               Calls{"clear helmet", "clear circlet_f", "clear circlet_b"} +
                               dressHidden(kFace, skeleton.slots, remove) +
                               dressHidden(kHair, skeleton.slots, remove) +
                               Calls{"skin costume_santa", "attach body_costume=santa/body", "attach cape=santa/cape",
                                     "find cape", "alpha cape=1", "attach hat=santa/hat", "find hat", "alpha hat=1",
                                     "find effect_durahane1", "alpha effect_durahane1=1"}))
            << "no body skin under a costume, and slots 5 and 6 are not the hero's";
    }
    EXPECT_EQ((dress(11, 0, 0, {0, 100, 200, 300})), (Calls{})) << "a costume of its own skeleton changes nothing";
    EXPECT_EQ((dress(77, 0, 0, {0, 100, 200, 300})), (Calls{}));
    EXPECT_TRUE(logged("ERROR,invalid costume id, dataId:77"));
}

TEST_F(Dressing, ShowingAndHidingASlot) {
    GameLogic::HideSpineSlot(skeleton, "hair", false);
    GameLogic::HideSpineSlot(skeleton, "hair", true);
    GameLogic::HideSpineSlot(skeleton, "wings", false);
    GameLogic::ShowSpineSlot(skeleton, "hair");
    GameLogic::ShowSpineSlot(skeleton, "wings");
    EXPECT_EQ(skeleton.calls, ((Calls{"find hair", "alpha hair=0", "clear hair", "find wings", "find hair",
                                     "alpha hair=1", "find wings"})));
}

AppearanceProperty dressLook(std::initializer_list<int16_t> parts) {
    fixtures::Bytes b;
    for (int16_t p : parts) b.i16(p);
    b.zeros(2 * (AppearanceProperty::kParts - parts.size()));
    AppearanceProperty look;
    look.LoadBytes(reinterpret_cast<const uint8_t*>(b.str().data()), b.size());
    return look;
}

TEST_F(Dressing, TheLookFillsHairAndFacePartByPart) {
    GameLogic::ChangeHeroAppearance(skeleton, dressLook({1, 2, 3, 4, 5}), 0);
    EXPECT_EQ(skeleton.calls, ((Calls{"attach hair=hair/01", "attach hairback=hair/01_back", "clear hairside",
                                     "attach head=head/02", "attach eye=eye/03", "attach mouse=mouse/05"})));
    skeleton.calls.clear();
    GameLogic::ChangeHeroAppearance(skeleton, dressLook({6, 0, 3, 4, 5}), 10);
    EXPECT_EQ(skeleton.calls, ((Calls{"attach hair=hair/06", "clear hairback", "attach hairside=hair/06_side"})))
        << "no head part: eye, eyebrow and mouth are not put on";
    skeleton.calls.clear();
    GameLogic::ChangeHeroAppearance(skeleton, dressLook({1, 2, 3, 4, 5}), 11);
    GameLogic::ChangeHeroAppearance(skeleton, dressLook({1, 2, 3, 4, 5}), 78);
    EXPECT_EQ(skeleton.calls, (Calls{}));
    EXPECT_TRUE(logged("ERROR,invalid costume id, dataId:78"));
}

struct NodeDressing : Dressing {
    NodeDressing() : Dressing(eng::test::fixtureConfig(eng::AssetPolicy::Strict)) {}
};

TEST_F(NodeDressing, TheCallsLandOnTheRuntimesSlotsAndSkin) {
    skel::SkeletonNode* node = skel::SkeletonNode::fromFile("skeletons/dress_hero.skel",
                                                            "skeletons/dress_hero.atlas.txt", 1);
    ASSERT_NE(node, nullptr);
    node->retain();
    const int16_t worn[9] = {0, 100, 200, 300};
    GameLogic::ChangeHeroEquipment(node, 0, 0, 0, worn, false, false, false);
    EXPECT_EQ(node->skin(), "skin_plate");
    EXPECT_EQ(node->slot("Weapon")->attachment, "weapon/sword_1");
    EXPECT_EQ(node->slot("helmet")->attachment, "helmet/helmet_iron");
    EXPECT_EQ(node->slot("effect_durahane1")->a, 0.0f);
    EXPECT_EQ(node->slot("head")->a, 0.0f);
    EXPECT_EQ(node->slot("head")->attachment, "head/default") << "hidden, not removed";
    EXPECT_EQ(node->slot("hair")->a, 0.0f);

    const int16_t bare[9] = {0, 100, 0, 300};
    GameLogic::ChangeHeroEquipment(node, 0, 0, 0, bare, true, false, false);
    EXPECT_EQ(node->slot("helmet")->attachment, "");
    EXPECT_EQ(node->slot("head")->a, 1.0f) << "a hidden slot comes back";
    EXPECT_EQ(node->slot("head")->attachment, "head/default");
    GameLogic::ChangeHeroAppearance(node, dressLook({1, 2, 3, 4, 5}), 0);
    EXPECT_EQ(node->slot("hair")->attachment, "hair/01");
    EXPECT_EQ(node->slot("hairback")->attachment, "hair/01_back");
    EXPECT_EQ(node->slot("eyebrow")->attachment, "eyebrow/default");
    EXPECT_EQ(node->slot("mouse")->attachment, "mouse/05");
    GameLogic::HideSpineSlot(node, "mouse", true);
    EXPECT_EQ(node->slot("mouse")->attachment, "");
    GameLogic::ChangeHeroEquipment(nullptr, 0, 0, 0, bare, true, false, false);  // nothing to dress
    node->release();
}

}  // namespace
