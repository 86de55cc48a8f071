/*
 * Checks how template names become project file names. ProjectFileStem keeps letters of any
 * script, turns characters that file systems reject and control characters into underscores, and
 * appends an underscore to reserved device names. ProjectFileNames cuts long names on UTF-8
 * character boundaries to fit kMaxProjectFileNameBytes, and numbers names that clash ignoring
 * case.
 */
#include <gtest/gtest.h>

#include "cli/ProjectFileNames.h"

namespace zw::cli {
namespace {

// Reserved names are matched ignoring case, also with an extension or a trailing space after them.
// They are not matched as the start of a longer word (CONSOLE), in COM10, or with a space and more
// words after them. An empty name becomes a single underscore.
TEST(ProjectFileNames, StemsKeepLettersAndReplaceWhatNoSystemTakes) {
    struct Case {
        std::string name, stem;
    } cases[] = {
        {"Jebus Cross", "Jebus Cross"},
        {"Дуэль 1x1", "Дуэль 1x1"},
        {"日本 — Ελλάδα", "日本 — Ελλάδα"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\tesc\x1b"
         "del\x7f"
         "c1\xC2\x98",
         "tab_esc_del_c1_"},
        {"", "_"},
        {"CON", "CON_"},
        {"con.old", "con_.old"},
        {"Nul ", "Nul_ "},
        {"COM1", "COM1_"},
        {"lpt9.x", "lpt9_.x"},
        {"COM\xC2\xB9", "COM\xC2\xB9_"},
        {"CONSOLE", "CONSOLE"},
        {"COM10", "COM10"},
        {"AUX and more", "AUX and more"},
        {"..", ".."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectFileStem(c.name), c.stem) << c.name;
}

TEST(ProjectFileNames, NamesAreCutBetweenCharactersAndNumberedOnCollision) {
    // Each Ж is two bytes in UTF-8, so the string is 120 bytes and substr(0, 96) is exactly 48
    // letters.
    const std::string cyrillic60 = [] {
        std::string s;
        for (int i = 0; i < 60; ++i)
            s += "Ж";
        return s;
    }();
    const std::string ascii200(200, 'a');
    const std::vector<std::string> names =
        ProjectFileNames({"Duel", "DUEL", "duel", "Duel (2)", cyrillic60, cyrillic60, ascii200, "x/y", "x:y"});
    // Both expected names come to 100 bytes. The first is 96 bytes plus ".tpz". The duplicate
    // loses two more letters to make room for " (2)": 92 + 4 + 4.
    const std::string cut48 = cyrillic60.substr(0, 96), cut46 = cyrillic60.substr(0, 92);
    const std::vector<std::string> expected = {
        "Duel.tpz",
        "DUEL (2).tpz",
        "duel (3).tpz",
        "Duel (2) (2).tpz",
        cut48 + ".tpz",
        cut46 + " (2).tpz",
        std::string(96, 'a') + ".tpz",
        "x_y.tpz",
        "x_y (2).tpz",
    };
    EXPECT_EQ(names, expected);
    for (const std::string& n : names)
        EXPECT_LE(n.size(), kMaxProjectFileNameBytes) << n;

    // Many equal names stay cheap and distinct.
    const std::vector<std::string> many = ProjectFileNames(std::vector<std::string>(20000, "Same"));
    // The 20000th copy of one name is numbered 20000, so every earlier number was taken in turn.
    EXPECT_EQ(many[19999], "Same (20000).tpz");
}

}  // namespace
}  // namespace zw::cli
