// The fixed lists of sprite sheets and of the frame animations on them.
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/App/SpriteInfoData.h"

namespace {
// By TextureSet.
const std::vector<std::string> kTextureData = {
    "ui_common.plist",
    "ui_character.plist",
    "ui_iap.plist",
    "ui_lobby.plist",
    "ui_option.plist",
    "ui_region.plist",
    "ui_field.plist",
    "ui_tower.plist",
    "ui_worldmap_common.plist",
    "ui_worldmap_bg.plist",
    "ui_worldmap_common_low_quality.plist",
    "ui_worldmap_bg_low_quality.plist",
    "ui_skin_on.plist",
    "ui_skin_off.plist",
    "ui_pet.plist",
    "ui_vadrup.plist",
    "ui_tobrel.plist",
    "ui_common_button.plist",
    "ui_raid.plist",
    "ui_stamp.plist",
    "ui_guild.plist",
    "ui_paladin.plist",
    "icon_emoticon.plist",
    "icon_duel.plist",
    "icon_guild.plist",
    "icon_potion.plist",
    "icon_random_box.plist",
    "icon_skill.plist",
    "object.plist",
    "bg_lobby_2.plist",
    "bg_lobby_3.plist",
    "bg_lobby_low_quality.plist",
    "bg_battle.plist",
    "bg_tower.plist",
    "bg_orc_dungoen.plist",
    "effect.plist",
    "item.plist",
    "bg_low_1.plist",
    "bg_low_2.plist",
    "bg_iap.plist",
    "ui_minigame.plist",
    "minigame_flappy_bird.plist",
    "minigame_dice_game.plist",
    "minigame_avoid_poo.plist",
    "minigame_missile_war.plist",
    "prologue_1.plist",
    "prologue_2.plist",
    "prologue_3.plist",
    "prologue_4.plist",
    "prologue_5.plist",
    "prologue_6.plist",
    "ui_common_9sprite.plist",
    "ui_char_make.plist",
};

// By SpriteType.
const std::vector<SpriteInfoData> kSpriteInfoData = {
    {"fx_explosion_0", TEXTURE_SET_EFFECT, 1, 6, 0.1f},
    {"Fountain_0", TEXTURE_SET_BG_LOBBY_3, 1, 4, 0.2f},
    {"low_Fountain_0", TEXTURE_SET_BG_LOBBY_LOW_QUALITY, 1, 4, 0.2f},
    {"feather_arrow_", TEXTURE_SET_EFFECT, 1, 3, 0.2f},
    {"feather_effect_", TEXTURE_SET_EFFECT, 1, 3, 0.2f},
    {"redeff_", TEXTURE_SET_EFFECT, 1, 8, 0.25f},
    {"billboard_", TEXTURE_SET_EFFECT, 1, 5, 0.1f},
};
}  // namespace

// The reference is to a constant that lives until the program ends, so a caller may keep it. An
// entry's place is its TextureSet value: ui_common.plist stands at 0 and ui_character.plist at 1,
// so a sheet added or removed in the middle shifts those after it and the enum must change alike.
// The list is filled during static initialisation, so a static initialiser in another source file
// may run too early to read it.
const std::vector<std::string>& GameData::GetTextureData() {
    // The count is written on this call, not at start-up, and follows the list: 53 for the present
    // entries.
    textureCount_ = static_cast<uint32_t>(kTextureData.size());
    return kTextureData;
}

// Works as GetTextureData does, with SpriteType as the index. Each row also names the sheet it
// draws from, so its TextureSet must have an entry in the list above.
const std::vector<SpriteInfoData>& GameData::GetSpriteInfoData() {
    // Taken from the list, so a new row needs no second edit here; seven at present.
    spriteInfoCount_ = static_cast<uint32_t>(kSpriteInfoData.size());
    return kSpriteInfoData;
}
