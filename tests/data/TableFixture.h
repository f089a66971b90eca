// A test that writes its own small tables into a fresh writable directory.
#pragma once

#include "data/StaticData.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace qen {

class TableFixture : public testing::Test {
protected:
    TableFixture() { Files::setWritableDir(m_directory.path()); }

    static std::string writeFile(const std::string& name, const std::string& content)
    {
        Files::write(Files::writablePath(name), content);
        return Files::writablePath(name);
    }

    /// Writes a record table and loads the configuration again. Its first column is an empty one, so that the
    /// columns a test leaves out read as nothing.
    static void table(const std::string& name, const std::string& header, const std::vector<std::string>& rows)
    {
        std::string content = "," + header + "\ntypes\nmeanings\n";
        for (const std::string& row : rows)
            content += "," + row + "\n";
        writeFile(name, content);
        StaticData::getInstance().loadData();
    }

    /// JSON with ' for ".
    static Json::Value json(std::string text)
    {
        std::ranges::replace(text, '\'', '"');
        return parseJson(text).value();
    }

private:
    TemporaryDirectory m_directory;
};

} // namespace qen
