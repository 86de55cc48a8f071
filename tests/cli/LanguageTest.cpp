// The tool speaks one language, the one the locale chooses: its usage and
// help, its own messages, the core's and Qt's.
#include <QTemporaryDir>

#include "CliTestSupport.h"
#include "project/ProjectFile.h"

namespace zw::test {
namespace {

// Only LANG is left to choose the language: LANGUAGE, LC_ALL and LC_MESSAGES take precedence over
// LANG, so all three are removed. A null lang also removes LANG, so the run has no locale set at
// all.
ProcessRun RunWithLang(const QStringList& args, const char* lang) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    if (lang)
        env.insert("LANG", lang);
    else
        env.remove("LANG");
    return RunCliProgram(args, env);
}

TEST(CliLanguage, EveryTextFollowsTheLocale) {
    ZW_NEED_CLI_PROGRAM();
    QTemporaryDir dir;
    // Three inputs. The first is a valid project. The second loses its last zone and every
    // connection, so check reports player 2 without a start zone. The third is a table holding a
    // single header line, in which list finds no template.
    const QString good = dir.filePath("good.tpz"), bad = dir.filePath("bad.tpz"), table = dir.filePath("rmg.txt");
    ASSERT_TRUE(Ok(SaveProjectFile(good.toStdString(), TwoPlayers("Duel"))));
    TRmg lonely = TwoPlayers("Lonely");
    lonely.Zones.pop_back();
    lonely.Connections.clear();
    ASSERT_TRUE(Ok(SaveProjectFile(bad.toStdString(), lonely)));
    Write(table, "just a header\r\n");

    struct Case {
        const char* what;
        QStringList args;
        bool toErr;  // the text is on stderr
        std::string russian, english;
    };
    const Case cases[] = {
        {"usage",
         {"--help"},
         false,
         "использование: zonewright-cli КОМАНДА АРГУМЕНТЫ...\n",
         "usage: zonewright-cli COMMAND ARGS...\n"},
        {"a command's help",
         {"check", "--help"},
         false,
         "использование: zonewright-cli check ПРОЕКТ.tpz\n",
         "usage: zonewright-cli check PROJECT.tpz\n"},
        {"check passed", {"check", good}, false, "Ошибок не обнаружено\n", "No errors found\n"},
        {"check failed",
         {"check", bad},
         false,
         "Обнаружена логическая ошибка.\nУ игрока 2 нет стартовой локации\n",
         "A logical error was found.\nPlayer 2 has no start zone\n"},
        {"Qt's parser",
         {"check", "--frobnicate", good},
         true,
         "zonewright-cli check: Неизвестный параметр «frobnicate».\n"
         "использование: zonewright-cli check ПРОЕКТ.tpz\n",
         "zonewright-cli check: Unknown option 'frobnicate'.\nusage: zonewright-cli check PROJECT.tpz\n"},
        {"a table without templates",
         {"list", table},
         true,
         "zonewright-cli: Не найдено ни одного шаблона!\n",
         "zonewright-cli: No template found!\n"},
        {"a lint finding",
         {"lint", bad},
         false,
         bad.toStdString() + ": ошибка: [players] Обнаружена логическая ошибка. У игрока 2 нет стартовой локации\n",
         bad.toStdString() + ": error: [players] A logical error was found. Player 2 has no start zone\n"},
    };
    for (const Case& c : cases) {
        // Each case runs under five locales. Only the two English ones expect English; ru_RU, C
        // and no LANG at all all expect the Russian text.
        for (const char* lang : {"en_US.UTF-8", "en_GB", "ru_RU.UTF-8", "C", static_cast<const char*>(nullptr)}) {
            // A locale counts as English here only when its first letter is 'e', so "C" and the
            // null case fall to Russian.
            const bool english = lang && lang[0] == 'e';
            const ProcessRun r = RunWithLang(c.args, lang);
            // The parser's and list's errors go to stderr; every other case reads stdout.
            const std::string& text = c.toErr ? r.err : r.out;
            const std::string& expected = english ? c.english : c.russian;
            // Found, not compared: under a locale that is not UTF-8 Qt warns on
            // stderr first.
            EXPECT_NE(text.find(expected), std::string::npos)
                << c.what << " under " << (lang ? lang : "no LANG") << ":\n"
                << text;
        }
    }
}

}  // namespace
}  // namespace zw::test
