// Reading one XML file of the app's assets into a document.
#pragma once

#include <tinyxml2.h>

// False when the file is missing or does not parse (logged): the caller reads
// no records. The document is left without a root in that case.
bool ReadClientXmlFile(const char* fileName, tinyxml2::XMLDocument& document);
