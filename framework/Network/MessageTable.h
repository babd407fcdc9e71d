// One connection's message rows, looked up by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Network/MessageRow.h"

class MessageTable {
public:
    // connection: the handler's class name for log lines ("LobbyPacketHandler");
    // acceptFailId: the row run when the session cannot be created.
    MessageTable(const char* connection, uint16_t acceptFailId) : connection_(connection), acceptFailId_(acceptFailId) {}

    // Rows must outlive the table (they are constant data). A second row for
    // an id is refused with an ERROR line and the first kept.
    bool Add(const MessageRow* rows, size_t count);
    bool Add(MessageRowSpan span) { return Add(span.rows, span.count); }

    const MessageRow* Find(uint16_t id) const { return id < byId_.size() ? byId_[id] : nullptr; }
    // "Handle" and the row's name, as its log lines print the function.
    const char* HandlerName(uint16_t id) const { return id < names_.size() ? names_[id].c_str() : ""; }
    const char* Connection() const { return connection_; }
    uint16_t AcceptFailId() const { return acceptFailId_; }
    size_t RowCount() const { return rows_; }

private:
    const char* connection_;
    uint16_t acceptFailId_;
    std::vector<const MessageRow*> byId_;
    std::vector<std::string> names_;
    size_t rows_ = 0;
};
