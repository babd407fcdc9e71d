#include "Classes/ButtonSound.h"

// The click plays through the sound manager once it is built.
void PlayButtonSound() {}
