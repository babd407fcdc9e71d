// What the rule tests share: a fresh process with the data store loaded over
// an empty cache, its container filled from fixture tables, and texts of the
// current language by alias.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

namespace ruletest {

struct RuleTables : ::testing::Test {
    explicit RuleTables(const eng::test::HeadlessConfig& config = {}) : h(config) {}

    eng::test::Headless h;
    GameData& gd = *GameData::GetInstance();
    CommonData* tables = nullptr;

    void SetUp() override {
        ASSERT_TRUE(gd.Load());
        tables = gd.GetCommonData();
        ASSERT_NE(tables, nullptr);
    }

    // Loads a fixture table into the store's container; its version.
    int load(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const fixtures::XmlTable& t) {
        tinyxml2::XMLDocument doc;
        const std::string text = t.text();
        doc.Parse(text.c_str(), text.size());
        return (tables->*loader)(doc, false);
    }
    int load(int (CommonData::*loader)(const char*, size_t, bool), const fixtures::Bytes& b) {
        return (tables->*loader)(b.str().data(), b.size(), false);
    }

    static void text(const std::string& alias, const std::string& value) {
        TextManager::GetInstance()->Add({alias, value});
    }
};

}  // namespace ruletest
