// The click every button plays before it acts.
#pragma once

// "SOUND_EFFECT_BUTTON".
void PlayButtonSound();
// "SOUND_EFFECT_POPUP", the click of the buttons that open pop-ups.
void PlayPopupSound();
// "SOUND_EFFECT_POTION", a potion or the pet's potion taken in battle.
void PlayPotionSound();
