// Small templates and tables for the tests of the table workflows, built
// from the program's header.txt.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <string>
#include <vector>

#include "model/Template.h"
#include "project/FileIo.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/TableFile.h"

namespace zw::test {

inline QString ProgramFolder() { return QString::fromStdString(BinDir()); }

inline std::string ReadBytes(const QString& path) {
    std::string data;
    EXPECT_TRUE(Ok(ReadWholeFile(path.toStdString()), data));
    return data;
}

inline void WriteBytes(const QString& path, const std::string& data) {
    ASSERT_TRUE(Ok(WriteWholeFile(path.toStdString(), data)));
}

// Two players with their start zones, a treasure zone between them.
inline TRmg SmallTemplate(const std::string& name) {
    TRmg t = DefaultTemplate;
    t.Name = name;
    for (int i = 0; i < 3; ++i) {
        TZone z = DefaultZone;
        z.ZoneKind = i < 2 ? 0 : 1;
        z.Owner = i < 2 ? i + 1 : 0;
        z.GridX = 3 * i;
        t.Zones.push_back(z);
    }
    TConnection c = DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 2;
    c.Passages[0].AutoConditions = true;
    t.Connections.push_back(c);
    return t;
}

// header.txt with the given templates compiled after it.
inline std::string TableWith(const std::vector<std::string>& names) {
    std::string table = ReadBytes(QDir(ProgramFolder()).filePath("header.txt"));
    for (const std::string& n : names) {
        TRmg t = SmallTemplate(n);
        EXPECT_TRUE(Ok(CompileIntoTable(table, t, n)));
    }
    return table;
}

}  // namespace zw::test
