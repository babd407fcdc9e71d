// What the table tests share: a fresh container and platform log per test
// (and per case of a loop over cases), and a loader run over a fixture table.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Server/CommonData/CommonData.h"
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
