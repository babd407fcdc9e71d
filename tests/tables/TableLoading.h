// What the table tests share: a fresh container and platform log per test,
// and a loader run over a fixture table.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Server/CommonData/CommonData.h"
#include "platform/engine/Runtime.h"
#include "tests/support/TableFixtures.h"

namespace tabletest {

using XmlLoader = int (CommonData::*)(tinyxml2::XMLDocument&, bool);
using BinaryLoader = int (CommonData::*)(const char*, size_t, bool);

struct TableTest : ::testing::Test {
    eng::Runtime rt;
    CommonData data;
    void SetUp() override { ASSERT_TRUE(data.Initialize()); }

    int load(XmlLoader loader, const fixtures::XmlTable& table, bool versionOnly = false) {
        return load(loader, table.text(), versionOnly);
    }
    int load(XmlLoader loader, const std::string& text, bool versionOnly = false) {
        tinyxml2::XMLDocument doc;
        doc.Parse(text.c_str(), text.size());
        return (data.*loader)(doc, versionOnly);
    }
    int load(BinaryLoader loader, const fixtures::Bytes& blob, bool versionOnly = false) {
        return (data.*loader)(blob.str().data(), blob.size(), versionOnly);
    }
};

}  // namespace tabletest
