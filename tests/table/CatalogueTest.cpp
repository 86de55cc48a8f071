/*
 * Checks the catalogue scan of a template table. A template line follows a CR LF and holds a name,
 * two size cells and a fourth cell, and a template's block runs from its line to the next template
 * line or to the end of the text. ScanTemplates and ScanTemplatesTail are held to ReferenceScan, a
 * byte-at-a-time machine, on hand cases, random text and a very long table. DeleteTemplate,
 * SameTemplateName and TemplateTableSession are then checked on blocks found that way.
 */
#include <gtest/gtest.h>

#include <random>

#include "table/Catalogue.h"
#include "table/TableFormat.h"

using namespace zw;

namespace {

// The catalogue's state machine, one byte at a time, as a reference for
// the fast scan.
std::vector<TTemplateInside> ReferenceScan(std::string_view text) {
    // The state s is 0 within a line, 1 just after a CR, 2 to 4 while reading cells 0 to 2, and 5
    // once the tab that opens cell 3 is read. The blocks are tested from state 5 down to state 0,
    // so a byte that moves the machine forward is seen in its new state only from the next byte
    // on; only a reset to 0 falls through to the CR test on the same byte.
    std::vector<TTemplateInside> list;
    int s = 0;
    std::string cell[3];
    size_t lineStart = 0;
    bool pending = false;
    TTemplateInside cur;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        const char b = text[pos];
        // The last byte is never examined, so a line whose cell 3 begins on the text's last byte
        // is not found.
        if (pos + 1 == text.size())
            break;
        // This runs on the first byte after the third tab. A size cell that ReadIntDef reads as
        // 100, its given default, fails the line, so a size of 100 and a size that is no number
        // are both refused. An accepted line closes the pending template at this line's start and
        // opens a new one there.
        if (s == 5) {
            if (ReadIntDef(cell[1], 100) != 100 && ReadIntDef(cell[2], 100) != 100) {
                if (pending) {
                    cur.ByteLength = static_cast<int32_t>(lineStart - cur.StartOffset);
                    list.push_back(cur);
                }
                pending = true;
                cur.TemplateName = cell[0];
                cur.StartOffset = static_cast<int32_t>(lineStart);
            }
            s = 0;
        }
        // Any byte other than a tab or an LF joins the current cell. A CR also ends the attempt
        // and, by falling through, starts a new one at state 1. A tab moves on to the next cell
        // and clears it.
        if (s >= 2 && s <= 4) {
            if (b != '\t' && b != '\n')
                cell[s - 2] += b;
            if (b == '\t') {
                ++s;
                if (s == 3 || s == 4)
                    cell[s - 2].clear();
            }
            if (b == '\r')
                s = 0;
            // A name over 1024 counted bytes, or a size cell over 64, abandons the line; LF bytes
            // are never added, so a name of 512 + LF + 512 bytes still passes.
            if (s >= 2 && s <= 4 && cell[s - 2].size() > (s == 2 ? 1024u : 64u))
                s = 0;
        }
        // Only an LF right after the CR starts a line, and its cells begin at the next byte. Any
        // other byte returns the machine to 0, and a second CR re-enters state 1, which is how CR
        // CR LF still works.
        if (s == 1) {
            if (b == '\n') {
                s = 2;
                cell[0].clear();
                lineStart = pos + 1;
            } else {
                s = 0;
            }
        }
        if (s == 0 && b == '\r')
            s = 1;
    }
    // The last template's block runs to the end of the text.
    if (pending) {
        cur.ByteLength = static_cast<int32_t>(text.size() - cur.StartOffset);
        list.push_back(cur);
    }
    return list;
}

// Being the first line, the header has no CR LF before it and so is never taken as a template.
const std::string kHeader = "head\t\t\tx\r\n";

// A template line with sizes 4 and 9; by default cell 3 is empty, and its first byte is the tab
// after it.
std::string Tpl(const std::string& name, const std::string& rest = "\t1\t\r\n") { return name + "\t4\t9\t" + rest; }

}  // namespace

TEST(ScanTemplates, FindsTemplateLinesAndTheirBlocks) {
    const std::string a = Tpl("A") + "\t\t\t1\tzone\r\n";
    const std::string b = Tpl("B");
    const std::string text = kHeader + a + b;
    const auto list = ScanTemplates(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (TTemplateInside{"A", static_cast<int32_t>(kHeader.size()), static_cast<int32_t>(a.size())}));
    EXPECT_EQ(list[1],
              (TTemplateInside{"B", static_cast<int32_t>(kHeader.size() + a.size()), static_cast<int32_t>(b.size())}));
}

TEST(ScanTemplates, LinesThatAreNotTemplateLines) {
    struct Case {
        const char* what;
        std::string text;
        size_t expected;
    } cases[] = {
        {"first line of the table", Tpl("A") + Tpl("B"), 1},
        {"size 100 in cell 1", kHeader + "A\t100\t9\tx\r\n" + Tpl("B"), 1},
        {"size 100 in cell 2", kHeader + "A\t4\t$64\tx\r\n" + Tpl("B"), 1},
        {"sizes are not numbers", kHeader + "A\tfour\t9\tx\r\n", 0},
        {"only three cells", kHeader + "A\t4\t9\r\n" + Tpl("B"), 1},
        {"1025-byte name", kHeader + Tpl(std::string(1025, 'n')) + Tpl("B"), 1},
        {"1024-byte name", kHeader + Tpl(std::string(1024, 'n')) + Tpl("B"), 2},
        {"65-byte name", kHeader + Tpl(std::string(65, 'n')) + Tpl("B"), 2},
        {"65-byte size cell", kHeader + "A\t" + std::string(63, ' ') + "12\t9\tx\r\n" + Tpl("B"), 1},
        {"64-byte size cell", kHeader + "A\t4\t" + std::string(63, ' ') + "9\tx\r\n" + Tpl("B"), 2},
        {"LF inside a name is not counted", kHeader + Tpl(std::string(512, 'n') + "\n" + std::string(512, 'n')), 1},
        {"LF inside a size cell is not counted",
         kHeader + "A\t4\t" + std::string(32, ' ') + "\n" + std::string(31, ' ') + "9\tx\r\n", 1},
        {"lone LF does not start a line", "h\n" + Tpl("A"), 0},
        {"first byte of cell 3 is the last byte", kHeader + "A\t4\t9\tx", 0},
        {"first byte of cell 3 is examined", kHeader + "A\t4\t9\txy", 1},
        {"hexadecimal and signed sizes", kHeader + "A\t0x4\t-9\tx\r\n", 1},
        {"CR CR LF", "h\r\r\n" + Tpl("A"), 1},
    };
    // Each case is checked by count and against the reference, so the names, offsets and lengths
    // must match as well.
    for (const Case& c : cases) {
        EXPECT_EQ(ScanTemplates(c.text).size(), c.expected) << c.what;
        EXPECT_EQ(ScanTemplates(c.text), ReferenceScan(c.text)) << c.what;
    }
}

// The 1025-byte name fails the cap, so its line stays inside A's block and goes when A is deleted.
TEST(ScanTemplates, LongNameJoinsTheBlockBeforeIt) {
    const std::string a = Tpl("A");
    const std::string longOne = Tpl(std::string(1025, 'L'));
    const std::string text = kHeader + a + longOne + Tpl("C");
    const auto list = ScanTemplates(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ByteLength, static_cast<int32_t>(a.size() + longOne.size()));
    const std::string after = DeleteTemplate(text, list[0]);
    EXPECT_EQ(after, kHeader + Tpl("C"));
}

TEST(ScanTemplates, MatchesTheByteByByteMachineOnRandomText) {
    // A fixed seed keeps the rounds repeatable; the alphabet holds the bytes the machine reacts to
    // plus digits and a few letters and signs, in texts of up to 119 bytes.
    std::mt19937 rng(7);
    const char alphabet[] = {'\r', '\n', '\t', '1', '2', '0', 'x', '$', '-', ' ', 'a', 'F'};
    for (int round = 0; round < 3000; ++round) {
        std::string text(rng() % 120, ' ');
        for (char& c : text)
            c = alphabet[rng() % sizeof alphabet];
        const auto list = ReferenceScan(text);
        ASSERT_EQ(ScanTemplates(text), list) << round;
        const CatalogueTail tail = ScanTemplatesTail(text);
        ASSERT_EQ(tail.Count, list.size()) << round;
        if (!list.empty())
            ASSERT_EQ(tail.Last, list.back()) << round;
    }
}

// A hostile table of tiny templates: past 65536 entries the list is counted
// before it grows further.
TEST(ScanTemplates, ManyTinyTemplates) {
    std::string text = kHeader;
    for (int k = 0; k < 70000; ++k)
        text += "\t1\t1\tx\r\n";
    const auto list = ScanTemplates(text);
    ASSERT_EQ(list.size(), 70000u);
    EXPECT_EQ(list, ReferenceScan(text));
    // The list holds exactly its entries, with no spare capacity.
    EXPECT_EQ(list.capacity(), list.size());
}

TEST(DeleteTemplate, KeepsEveryOtherByte) {
    const std::string a = Tpl("A") + "\t\t\t1\r\n", b = Tpl("B") + "\t\t\t1\r\n", c = Tpl("C");
    const std::string text = kHeader + a + b + c;
    const auto list = ScanTemplates(text);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(DeleteTemplate(text, list[1]), kHeader + a + c);
    EXPECT_EQ(DeleteTemplate(text, list[0]), kHeader + b + c);
    EXPECT_EQ(DeleteTemplate(text, list[2]), kHeader + a + b);
    const auto rest = ScanTemplates(DeleteTemplate(text, list[1]));
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].TemplateName, "A");
    EXPECT_EQ(rest[1].TemplateName, "C");
    EXPECT_EQ(DeleteAllTemplates(text, list), kHeader);
}

// Names of real packs run to a few hundred characters; deleting the template
// before such a template leaves it in place.
TEST(DeleteTemplate, KeepsLongNamedTemplatesAfterIt) {
    const std::string a = Tpl("A") + "\t\t\t1\r\n";
    const std::string b = Tpl(std::string(208, 'B')) + "\t\t\t1\r\n";
    const std::string c = Tpl(std::string(1024, 'C'));
    const std::string text = kHeader + a + b + c;
    const auto list = ScanTemplates(text);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].TemplateName, std::string(208, 'B'));
    EXPECT_EQ(DeleteTemplate(text, list[0]), kHeader + b + c);
    TemplateTableSession s;
    s.SetTable(text);
    s.DeleteOne(1);
    ASSERT_EQ(s.TemplateList.size(), 2u);
    EXPECT_EQ(s.TemplateList[1].TemplateName, std::string(1024, 'C'));
}

TEST(DeleteTemplate, LastTemplateWithoutFinalLineBreakLeavesTheTableAsBeforeIt) {
    const std::string a = Tpl("A");
    const std::string text = kHeader + a + "B\t4\t9\tlast";
    const auto list = ScanTemplates(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(DeleteTemplate(text, list[1]), kHeader + a);
    // The only template of such a table: the header stays with its CR LF.
    const std::string single = kHeader + "B\t4\t9\tlast";
    EXPECT_EQ(DeleteTemplate(single, ScanTemplates(single).at(0)), kHeader);
}

TEST(DeleteTemplate, OutOfRangeEntryChangesNothing) {
    const std::string text = kHeader + Tpl("A");
    for (TTemplateInside e : {TTemplateInside{"", 0, 3}, TTemplateInside{"", 5, 1000}, TTemplateInside{"", 5, -1},
                              TTemplateInside{"", -4, 2}})
        EXPECT_EQ(DeleteTemplate(text, e), text);
}

TEST(SameTemplateName, LowerCasesLatinLettersOnly) {
    EXPECT_TRUE(SameTemplateName("Jebus Cross", "jEBUS cROSS"));
    EXPECT_FALSE(SameTemplateName("\xC0", "\xE0"));  // Cyrillic А / а in Windows-1251
    EXPECT_FALSE(SameTemplateName("ab", "abc"));
    EXPECT_TRUE(SameTemplateName("", ""));
    EXPECT_FALSE(SameTemplateName("[", "{"));  // not letters
}

TEST(TemplateTableSession, ReplaceByNameDeletesOnlyTheFirstMatch) {
    const std::string text = kHeader + Tpl("Duel") + Tpl("DUEL") + Tpl("Other");
    TemplateTableSession s;
    s.SetTable(text);
    ASSERT_EQ(s.TemplateList.size(), 3u);
    // Names match without regard to Latin case, so "dUEL" hits "Duel" at index 0 and leaves
    // "DUEL"; a name with no match gives -1 and changes nothing.
    EXPECT_EQ(s.ReplaceByName("dUEL"), 0);
    EXPECT_TRUE(s.TableChanged);
    EXPECT_EQ(s.TableText, kHeader + Tpl("DUEL") + Tpl("Other"));
    EXPECT_EQ(s.ReplaceByName("none"), -1);
    EXPECT_EQ(s.TemplateList.size(), 2u);
    s.DeleteOne(7);
    EXPECT_EQ(s.TemplateList.size(), 2u);
    EXPECT_TRUE(s.DeleteAll());
    EXPECT_EQ(s.TableText, kHeader);
    EXPECT_FALSE(s.DeleteAll());
}
