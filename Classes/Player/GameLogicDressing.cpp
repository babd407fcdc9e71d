// Dressing the hero's skeleton: the body armor picks the skin, the weapon,
// shield, helmet and costume put attachments into slots, the look fills the
// face and hair, and a helmet or costume hides what it covers.
#include <string>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/HeroSkeleton.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const char* const kDressWeaponSlot = "Weapon";
// Used only to empty the slot. A worn shield goes into the slot its own row names, so the two
// names have to agree for the shield to come off again.
const char* const kDressShieldSlot = "shield";
const char* const kDressHelmetSlot = "helmet";
const char* const kDressCircletFront = "circlet_f";
const char* const kDressCircletBack = "circlet_b";
const char* const kDressHairBack = "hairback";
const char* const kDressHairSide = "hairside";
// The face slots are shown or hidden as one group, and so are the hair slots below.
const char* const kDressFaceSlots[] = {"head", "eye", "eyebrow", "mouse"};
const char* const kDressHairSlots[] = {"hair", kDressHairSide, kDressHairBack, "tail"};
const char* const kDressEffectSlots[] = {"effect_durahane1", "effect_durahane2", "effect_durahane3"};
// The one helmet that leaves the face in sight.
const char* const kDressOpenHelmet = "helmet/helmet_harbeck";
// The body armor of a hero who wears none.
constexpr int16_t kDressDefaultBodyArmorId = 3000;

// Null while there are no common tables, so callers test it before a lookup.
const CommonData* dressTables() { return GameData::GetInstance()->GetCommonData(); }

// Null both without tables and without a row; either case writes the same log line.
const CostumeData* dressCostume(int16_t costumeId) {
    const CommonData* tables = dressTables();
    const CostumeData* c = tables ? GetCostumeData(*tables, costumeId) : nullptr;
    if (!c) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume id, dataId:%d", LOG_SRC, costumeId);
    return c;
}

// Serves the shield, the helmet and the body armor alike, since all three are rows of the armor
// table.
const ArmorData* dressArmor(int16_t dataId) {
    const ArmorData* a = GameData::GetInstance()->GetArmorData(dataId);
    if (!a) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor id, dataId:%d", LOG_SRC, dataId);
    return a;
}

template <size_t N>
void dressShow(HeroSkeleton& s, const char* const (&slots)[N]) {
    for (const char* slot : slots) GameLogic::ShowSpineSlot(s, slot);
}

template <size_t N>
void dressHide(HeroSkeleton& s, const char* const (&slots)[N], bool removeAttachments) {
    for (const char* slot : slots) GameLogic::HideSpineSlot(s, slot, removeAttachments);
}

// A costume dresses the whole hero and stops there: the body armor's skin is
// not put on under it. Its slots 5 and 6 are not the hero's.
void dressCostumeOn(HeroSkeleton& s, const CostumeData& c, bool removeAttachments) {
    // The hero's own head pieces, face and hair go first, because the costume may put its parts
    // into those same slots afterwards.
    s.ClearAttachment(kDressHelmetSlot);
    s.ClearAttachment(kDressCircletFront);
    s.ClearAttachment(kDressCircletBack);
    dressHide(s, kDressFaceSlots, removeAttachments);
    dressHide(s, kDressHairSlots, removeAttachments);
    s.SetSkin(c.spineSkin);
    // The first part is only attached. The next three are also shown, as their slots may be among
    // those just faded to alpha 0.
    if (!c.spine[0].slot.empty()) s.SetAttachment(c.spine[0].slot, c.spine[0].attachment);
    for (int i = 1; i <= 3; ++i) {
        if (c.spine[i].slot.empty()) continue;
        s.SetAttachment(c.spine[i].slot, c.spine[i].attachment);
        GameLogic::ShowSpineSlot(s, c.spine[i].slot);
    }
    // Here the name is a slot, not an attachment. It has to be shown after ChangeHeroEquipment has
    // faded the effect slots, or it would be faded with them.
    if (!c.headEffect.empty()) GameLogic::ShowSpineSlot(s, c.headEffect);
}

}  // namespace

// Only the alpha changes. A slot that was emptied by HideSpineSlot stays empty until something is
// attached to it again; a slot the skeleton lacks is skipped.
void GameLogic::ShowSpineSlot(HeroSkeleton& s, const std::string& slot) {
    if (s.FindSlot(slot)) s.SetSlotAlpha(slot, 1);
}

// Two ways to hide: emptying the slot, which leaves its alpha alone, or alpha 0, which keeps the
// attachment so that ShowSpineSlot can bring it back.
void GameLogic::HideSpineSlot(HeroSkeleton& s, const std::string& slot, bool removeAttachment) {
    if (removeAttachment) s.ClearAttachment(slot);
    else if (s.FindSlot(slot)) s.SetSlotAlpha(slot, 0);
}

// Works in stages: weapon, shield, effects, then either the costume or helmet and body armor. A
// missing weapon, shield or helmet row ends the call at that point, so the stages before it stay
// applied and the later slots keep what they had.
void GameLogic::ChangeHeroEquipment(HeroSkeleton& s, int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId,
                                    const int16_t* wornIds, bool removeAttachments, bool hideHelmet,
                                    bool hideShield) {
    // Stands in for a null wornIds, so that every lookup below reads 0, nothing worn. Its size
    // follows from EQUIPMENT_TYPE_BELT being the highest index.
    const int16_t none[EQUIPMENT_TYPE_BELT + 1] = {};
    const int16_t* worn = wornIds ? wornIds : none;
    // A costume that is a skeleton of its own leaves this one as it is.
    if (costumeId > 0) {
        const CostumeData* c = dressCostume(costumeId);
        // An unknown costume id also ends here, before any slot is touched.
        if (!c || !c->heroSpine) return;
    }

    // The worn id decides whether there is a weapon at all; a chosen look without a worn weapon
    // still empties the slot.
    if (worn[EQUIPMENT_TYPE_WEAPON] <= 0) {
        s.ClearAttachment(kDressWeaponSlot);
    } else {
        // With weapon 100 worn, look 205 draws row 205 and look 0 draws row 100. The shield below
        // follows the same rule.
        const int16_t id = weaponLookId > 0 ? weaponLookId : worn[EQUIPMENT_TYPE_WEAPON];
        const WeaponData* w = GameData::GetInstance()->GetWeaponData(id);
        if (!w) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon id, dataId:%d", LOG_SRC, id);
            return;
        }
        s.SetAttachment(kDressWeaponSlot, w->spineAttachment);
    }

    if (worn[EQUIPMENT_TYPE_SHIELD] > 0 && !hideShield) {
        const ArmorData* a = dressArmor(shieldLookId > 0 ? shieldLookId : worn[EQUIPMENT_TYPE_SHIELD]);
        if (!a) return;
        s.SetAttachment(a->spineSlot1, a->spineAttachment1);
    } else {
        s.ClearAttachment(kDressShieldSlot);
    }

    // Faded on every dressing that gets this far, so an effect of an earlier costume does not
    // linger. This has to precede the costume, which may show one again.
    for (const char* slot : kDressEffectSlots)
        if (s.FindSlot(slot)) s.SetSlotAlpha(slot, 0);

    // Weapon and shield are already on, so a costumed hero keeps them unless a costume part takes
    // their slot. The worn helmet and body armor are not read in this case.
    if (costumeId > 0) {
        if (const CostumeData* c = dressCostume(costumeId)) dressCostumeOn(s, *c, removeAttachments);
        return;
    }

    bool faceShown = false;  // a helmet that covers the head decides the face itself
    if (worn[EQUIPMENT_TYPE_HELMET] > 0 && !hideHelmet) {
        const ArmorData* a = dressArmor(worn[EQUIPMENT_TYPE_HELMET]);
        if (!a) return;
        // The slot named by the row tells a full helmet from a circlet. Each branch empties the
        // slots of the other kind, so changing from one to the other leaves nothing behind.
        if (a->spineSlot1 != kDressHelmetSlot) {
            // A circlet: it and its back piece, and the face and hair stay.
            s.ClearAttachment(kDressHelmetSlot);
            s.SetAttachment(a->spineSlot1, a->spineAttachment1);
            // A circlet without a back piece must empty that slot, or the back of the one worn
            // before would remain.
            if (!a->spineSlot2.empty()) s.SetAttachment(a->spineSlot2, a->spineAttachment2);
            else s.ClearAttachment(kDressCircletBack);
        } else {
            s.ClearAttachment(kDressCircletFront);
            s.ClearAttachment(kDressCircletBack);
            s.SetAttachment(kDressHelmetSlot, a->spineAttachment1);
            if (a->spineAttachment1 == kDressOpenHelmet) dressShow(s, kDressFaceSlots);
            else dressHide(s, kDressFaceSlots, removeAttachments);
            // The hair goes under every full helmet, the open one included; only the face differs
            // between them.
            dressHide(s, kDressHairSlots, removeAttachments);
            // Set even when the face was hidden: it means the helmet has settled the matter, and
            // keeps the block below from showing face and hair again.
            faceShown = true;
        }
    } else {
        s.ClearAttachment(kDressHelmetSlot);
        s.ClearAttachment(kDressCircletFront);
        s.ClearAttachment(kDressCircletBack);
    }
    // Reached with a circlet, with no helmet, and with a helmet the caller wants hidden.
    if (!faceShown) {
        dressShow(s, kDressFaceSlots);
        dressShow(s, kDressHairSlots);
    }

    const int16_t bodyId = worn[EQUIPMENT_TYPE_BODY] != 0 ? worn[EQUIPMENT_TYPE_BODY] : kDressDefaultBodyArmorId;
    // For body armor the row's first attachment field holds the name of a skin, not of a slot
    // attachment. Without a row the skin stays as it was.
    if (const ArmorData* body = dressArmor(bodyId)) s.SetSkin(body->spineAttachment1);
}

// Attaches the chosen look part by part and changes no alpha itself. Since ChangeHeroEquipment may
// empty face and hair slots for a helmet or costume, the order of the two calls matters when it
// removes attachments: a later call here can fill those slots again.
void GameLogic::ChangeHeroAppearance(HeroSkeleton& s, const AppearanceProperty& look, int16_t costumeId) {
    if (costumeId > 0) {
        const CostumeData* c = dressCostume(costumeId);
        if (!c || !c->heroSpine) return;
    }
    const CommonData* tables = dressTables();
    if (!tables) return;
    for (int part = APPEARANCE_HAIR; part < kAppearancePartCount; ++part) {
        const AppearanceData* a = GetAppearanceData(*tables, look.part(part));
        if (!a) return;  // the later parts are not put on either
        // A part is attached only when both names are present; otherwise the slot keeps its
        // earlier attachment.
        if (!a->slotName[0].empty() && !a->attachment[0].empty()) s.SetAttachment(a->slotName[0], a->attachment[0]);
        // Only the hair row is read for a second and third piece; the other parts end with the
        // first.
        if (part != APPEARANCE_HAIR) continue;
        // Hair may have a back and a side piece; without one the slot is emptied.
        if (!a->slotName[1].empty() && !a->attachment[1].empty()) s.SetAttachment(a->slotName[1], a->attachment[1]);
        else s.ClearAttachment(kDressHairBack);
        // Emptying matters when the hair style changes: the side piece of the former style would
        // otherwise stay beside the new hair.
        if (!a->slotName[2].empty() && !a->attachment[2].empty()) s.SetAttachment(a->slotName[2], a->attachment[2]);
        else s.ClearAttachment(kDressHairSide);
    }
}

// The overloads on a node wrap it in an adapter that lives for this call and pass that on. The
// adapter is an object, not a pointer, so the call resolves to the HeroSkeleton version and does
// not come back here.
void GameLogic::ShowSpineSlot(skel::SkeletonNode* skeleton, const std::string& slot) {
    if (!skeleton) return;
    HeroSkeletonNode s(*skeleton);
    ShowSpineSlot(s, slot);
}

void GameLogic::HideSpineSlot(skel::SkeletonNode* skeleton, const std::string& slot, bool removeAttachment) {
    if (!skeleton) return;
    HeroSkeletonNode s(*skeleton);
    HideSpineSlot(s, slot, removeAttachment);
}

void GameLogic::ChangeHeroEquipment(skel::SkeletonNode* skeleton, int16_t costumeId, int16_t weaponLookId,
                                    int16_t shieldLookId, const int16_t* wornIds, bool removeAttachments,
                                    bool hideHelmet, bool hideShield) {
    // The null test has to come before the adapter, which is built from a reference to the node.
    if (!skeleton) return;
    HeroSkeletonNode s(*skeleton);
    ChangeHeroEquipment(s, costumeId, weaponLookId, shieldLookId, wornIds, removeAttachments, hideHelmet,
                        hideShield);
}

void GameLogic::ChangeHeroAppearance(skel::SkeletonNode* skeleton, const AppearanceProperty& look,
                                     int16_t costumeId) {
    if (!skeleton) return;
    HeroSkeletonNode s(*skeleton);
    ChangeHeroAppearance(s, look, costumeId);
}
