// What the table tests share: a fresh container and platform log per test
// (and per case of a loop over cases), a loader run over a fixture table, and
// a field list read from one.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/TableFields.h"
#include "platform/app/Platform.h"
#include "platform/engine/Runtime.h"
#include "tests/support/TableFixtures.h"

namespace tabletest {

using XmlLoader = int (CommonData::*)(tinyxml2::XMLDocument&, bool);
using BinaryLoader = int (CommonData::*)(const char*, size_t, bool);

// A table document parsed from a fixture or from its text, as a reader is
// handed it.
struct XmlDoc : tinyxml2::XMLDocument {
    explicit XmlDoc(const std::string& text) { Parse(text.c_str(), text.size()); }
    explicit XmlDoc(const fixtures::XmlTable& table) : XmlDoc(table.text()) {}
};

// A field list read from a fixture through the common sink (or `sink`): the
// rows, the version, and whether the load ended on an error.
template <class Row>
struct RowsRead {
    tables::TableRows<Row> rows;
    int version = 0;
    bool failed = false;
};

template <class Row>
void readRows(const fixtures::XmlTable& table, RowsRead<Row>& out, const tables::XmlRowsLayout& layout,
              bool versionOnly = false, tables::RowSink* sink = nullptr) {
    XmlDoc doc(table);
    tables::ListSink rows(tables::RowTypeOf<Row>(), out.rows, TABLE_SITE);
    out.version = tables::ReadXmlRows(doc, versionOnly, TABLE_SITE, layout, sink ? *sink : rows, &out.failed);
}

struct TableTest : ::testing::Test {
    eng::Runtime rt;
    CommonData data;
    void SetUp() override { ASSERT_TRUE(data.Initialize()); }

    int load(XmlLoader loader, const fixtures::XmlTable& table, bool versionOnly = false) {
        return load(loader, table.text(), versionOnly);
    }
    int load(XmlLoader loader, const std::string& text, bool versionOnly = false) {
        XmlDoc doc(text);
        return (data.*loader)(doc, versionOnly);
    }
    int load(BinaryLoader loader, const fixtures::Bytes& blob, bool versionOnly = false) {
        return (data.*loader)(blob.str().data(), blob.size(), versionOnly);
    }
    // Starts a case afresh: its table emptied, and the log with it.
    void fresh(int type) {
        data.ClearData(type);
        plat::state().platformLog.clear();
    }
};

}  // namespace tabletest
