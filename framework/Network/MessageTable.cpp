/*
 * Keeps message rows in a vector indexed by id, so a lookup is one bounds check and one read, and
 * ids without a row hold null.
 */
#include "framework/Network/MessageTable.h"

#include "framework/Base/Log.h"

bool MessageTable::Add(const MessageRow* rows, size_t count) {
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
        const MessageRow& r = rows[i];
        // Both vectors grow together: id 7 in an empty table makes eight slots, 0 to 7.
        if (r.id >= byId_.size()) {
            byId_.resize(size_t(r.id) + 1, nullptr);
            names_.resize(size_t(r.id) + 1);
        }
        if (byId_[r.id]) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,duplicate message id:%d, %s, %s", LOG_SRC, r.id, byId_[r.id]->name,
                       r.name);
            ok = false;
            continue;
        }
        byId_[r.id] = &r;
        names_[r.id] = std::string("Handle") + r.name;
        ++rows_;
    }
    return ok;
}

void MessageRowHasTooManyWords() {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,message row has too many words", LOG_SRC);
}
