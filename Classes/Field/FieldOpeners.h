// The openers of the field panels: each opens its slot of the panel manager
// (Classes/Field/FieldOpeners.cpp).
#pragma once

// The region window of a map (0 to 3), made on first use; the map number
// goes to it on every call and it shows itself.
void ShowRegion(int regionType);
// The world map: built on first use, then shown.
void ShowWorldMap();
// The world map built hidden when the slot is empty.
void InitWorldMap();
