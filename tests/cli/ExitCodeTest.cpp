// The kinds of failure and the exit codes the commands document for them,
// and the rules `lint --help` lists.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "analysis/Rules.h"
#include "cli/Commands.h"

using namespace zw;
using namespace zw::test;

namespace {

// 0 success, 1 check failed or template not found, 2 wrong usage, 3 a file
// could not be read, written or understood: as `zonewright-cli --help` says.
TEST(ExitCode, EachKindOfFailureHasItsDocumentedCode) {
    struct Case {
        ErrorKind kind;
        int code;
    };
    const Case cases[] = {
        {ErrorKind::HelpShown, 0}, {ErrorKind::CheckFailed, 1}, {ErrorKind::NotFound, 1},   {ErrorKind::Usage, 2},
        {ErrorKind::Invalid, 3},   {ErrorKind::Unreadable, 3},  {ErrorKind::Unwritable, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::ExitCode(c.kind), c.code) << static_cast<int>(c.kind);
        EXPECT_EQ(cli::ExitCode(Result<int>(Fail(c.kind, "x"))), c.code) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(cli::ExitCode(Result<>()), 0);
    EXPECT_EQ(cli::ExitCode(Result<int>(7)), 0);
    // A failure handed on keeps its kind; one without a kind is refused data.
    const Result<> unread = Fail(ErrorKind::Unreadable, "gone");
    const Result<std::string> handedOn = unread.failure();
    EXPECT_EQ(handedOn.kind(), ErrorKind::Unreadable);
    EXPECT_EQ(handedOn.error(), "gone");
    EXPECT_EQ(Result<>(Fail("bad")).kind(), ErrorKind::Invalid);
}

// The ids in lint's help come from the table of rules, grouped by severity,
// in the words they always had.
TEST(LintHelp, ListsTheIdsOfTheRulesTable) {
    const std::string help = Cli({"lint", "--help"}).out;
    const size_t start = help.find("\nId: ");
    ASSERT_NE(start, std::string::npos) << help;
    const size_t end = help.find(".\n", start);
    ASSERT_NE(end, std::string::npos) << help;
    const std::string listed = help.substr(start + 5, end - start - 5);
    EXPECT_EQ(listed,
              "players, zone-dialog, name, size-range (ошибки); unreachable, isolated, self-connection, "
              "duplicate-connection, never-exists, passage-never, terrain-without-town, no-monster-types, "
              "empty-treasure, overlap, unbalanced, import-loss (предупреждения); symmetry, symmetry-incomplete "
              "(сведения)");

    // The words between the groups' names, in order, are the table's ids.
    std::vector<std::string> ids;
    std::string word;
    bool inName = false;
    for (const char ch : listed + ";") {
        if (ch == '(')
            inName = true;
        if (inName) {
            inName = ch != ')';
            continue;
        }
        if (ch == ',' || ch == ';' || ch == ' ') {
            if (!word.empty())
                ids.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    std::vector<std::string> rules;
    for (const analysis::Rule& rule : analysis::Rules())
        rules.emplace_back(rule.id);
    EXPECT_EQ(ids, rules);
}

}  // namespace
