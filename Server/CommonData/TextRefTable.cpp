// The server text tables' version, as the container reads it. Their texts
// go to the data store's own reader; the client never calls this one.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/TableXml.h"

int CommonData::LoadTextRef(CommonDataType type, tinyxml2::XMLDocument& document, bool) {
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root) return 0;
    for (const tinyxml2::XMLElement* rec = root->FirstChildElement(); rec; rec = rec->NextSiblingElement()) {
        for (const tinyxml2::XMLElement* e = rec->FirstChildElement("version"); e;
             e = e->NextSiblingElement("version")) {
            if (!e->GetText()) continue;
            const int version = tables::XmlVersion(e);
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,version:%d, type:%d", LOG_SRC, version, static_cast<int>(type));
            return version;
        }
    }
    return 0;
}
