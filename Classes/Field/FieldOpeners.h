// The openers of the field panels: each opens its slot of the panel manager
// (Classes/Field/FieldOpeners.cpp).
#pragma once

void ShowRegion(int regionType);
