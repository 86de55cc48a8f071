// The texts a user sees, under both languages: the Russian ones exactly as
// the program has always shown them, the English ones from the translation
// built into the program. Each text is taken where the user meets it: the
// window, the dialogs, the hover panel, the checks and Qt's own buttons.
#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "GuiSupport.h"
#include "dialogs/ConnectionDialog.h"
#include "dialogs/TableDialog.h"
#include "dialogs/TemplateDialog.h"
#include "dialogs/ZoneDialog.h"
#include "editor/ProblemsPanel.h"
#include "i18n/Language.h"
#include "model/Check.h"
#include "project/FileIo.h"
#include "render/HoverContent.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/TableFile.h"

namespace zw {
namespace {

using test::U;

// Fixture for the translation check. TearDown puts Russian back after every test, so later tests
// on the shared application start from Russian even if this one stopped midway under English.
class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { InstallTranslations(test::App(), Language::Russian); }
};

// Starts a fresh window in its own harness and reads the hover hint of the command's button. The
// window is built under whatever language is installed at the moment of the call.
QString ToolTip(CommandId command) {
    test::Harness h;
    return h.Start().Button(command)->toolTip();
}

// A table of one template, for the table dialog.
std::string OneTemplateTable() {
    // The table starts with a header line ending in CR LF, and CompileIntoTable adds the template
    // named "One" after it. A failed compile is reported without stopping the test, and the caller
    // then gets the header alone.
    std::string table = "header\r\n";
    TRmg t = test::TemplateNamed("One");
    EXPECT_TRUE(test::Ok(CompileIntoTable(table, t, "One")));
    return table;
}

// The question the table dialog asks: after deleting all (first) or on
// leaving with templates deleted (second).
QString TableDialogQuestion(int which) {
    // The scripted answers follow the order of the dialog's questions: Yes to deleting all, which
    // removes the one template, then No to the question asked on Cancel. Index 0 is therefore the
    // delete-all question and index 1 the save question. value() gives an empty string if fewer
    // were asked, so a missing question fails the comparison instead of crashing.
    test::FakePrompts prompts;
    prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::No};
    TableDialog form(&prompts);
    TemplateTableSession session;
    session.SetTable(OneTemplateTable());
    form.SetUp(session, TableDialogMode::Compile, U("One"));
    form.DeleteAll();
    form.Cancel();
    return prompts.questions.value(which);
}

// One checked text. It holds a label for failure messages, a function that produces the text where
// the user meets it, and what the text must read under each language.
struct Text {
    const char* what;
    std::function<QString()> shown;
    QString russian, english;
};

// Built anew for each language, so every shown function creates its own windows and dialogs under
// the language just installed rather than reusing ones made under the other.
std::vector<Text> Texts() {
    return {
        {"first hint", [] { return ToolTip(CommandId::NewTemplate); }, U("Создать новый шаблон (Ctrl+N)"),
         U("Create a new template (Ctrl+N)")},
        {"fit hint", [] { return ToolTip(CommandId::FitToWindow); }, U("Показать весь шаблон (Ctrl+0)"),
         U("Show the whole template (Ctrl+0)")},
        {"properties hint", [] { return ToolTip(CommandId::TemplateProperties); },
         U("Свойства шаблона. Чтобы попасть в свойства локации или перехода, щелкните по нему правой конпкой."),
         U("Template properties. To open the properties of a zone or connection, right-click it.")},
        {"check hint", [] { return ToolTip(CommandId::CheckTemplate); }, U("Проверка шаблона на наличие ошибок"),
         U("Check the template for errors")},
        {"window caption",
         [] {
             // A new window's title is the program name followed by the template name.
             test::Harness h;
             return h.Start().windowTitle();
         },
         U("Зоноплан - Unnamed template"), U("Zonewright - Unnamed template")},
        {"check of a new template from the window",
         [] {
             // Checking a new template reports through the info prompt. The scripted prompts
             // record the message instead of showing a box.
             test::Harness h;
             h.Start().Button(zw::CommandId::CheckTemplate)->click();
             return h.prompts.infos.value(0);
         },
         U("Обнаружена логическая ошибка.\rУ игрока 1 нет стартовой локации"),
         U("A logical error was found.\rPlayer 1 has no start zone")},
        {"check passed",
         [] {
             // Two start zones, owned by players 1 and 2 and placed at GridX 0 and 10, so the
             // check passes and shows its success text.
             TRmg t = test::TemplateNamed("Two");
             t.Zones.resize(2, DefaultZone);
             for (int p = 0; p < 2; ++p) {
                 t.Zones[static_cast<size_t>(p)].ZoneKind = 0;
                 t.Zones[static_cast<size_t>(p)].Owner = p + 1;
                 t.Zones[static_cast<size_t>(p)].GridX = 10 * p;
             }
             test::Harness h;
             MainWindow& w = h.Start();
             // Replace loads the template into the window's document, so the Check button works on
             // it rather than on the new empty template.
             w.Document().Replace(t);
             w.Button(zw::CommandId::CheckTemplate)->click();
             return h.prompts.infos.value(0);
         },
         U("Ошибок не обнаружено"), U("No errors found")},
        {"several start zones",
         [] {
             // Both zones are start zones of player 1. The message comes straight from chkerror,
             // with no window involved.
             TRmg t = test::TemplateNamed("Two");
             t.Zones.resize(2, DefaultZone);
             for (TZone& z : t.Zones) {
                 z.ZoneKind = 0;
                 z.Owner = 1;
             }
             return QString::fromStdString(chkerror(t).error());
         },
         U("Обнаружена логическая ошибка.\rУ игрока 1 больше одной стартовой локации"),
         U("A logical error was found.\rPlayer 1 has more than one start zone")},
        {"zone dialog caption", [] { return ZoneDialog(nullptr).windowTitle(); }, U("Настройка локации"),
         U("Zone settings")},
        {"connection dialog caption", [] { return ConnectionDialog(nullptr).windowTitle(); }, U("Настройка перехода"),
         U("Connection settings")},
        {"template dialog caption", [] { return TemplateDialog(nullptr).windowTitle(); }, U("Настройка шаблона"),
         U("Template settings")},
        {"table dialog caption", [] { return TableDialog(nullptr).windowTitle(); }, U("Вставка шаблона в файл"),
         U("Insert the template into a file")},
        {"zone dialog's first check",
         [] {
             // A zone of kind 0 with DefaultZone's owner left unchanged. The expected text is the
             // message about a start zone needing an owning player.
             ZoneDialog form(nullptr);
             TZone z = DefaultZone;
             z.ZoneKind = 0;
             form.LoadZoneDialog(z);
             return form.ValidationMessage();
         },
         U("Ошибка\r\rЕсли локация является основной для игрока, то необходимо установить игрка-владельца"),
         U("Error\r\rA player's start zone must have an owning player")},
        {"zone dialog's last check",
         [] {
             // Owner 1 with TownMode and ExistenceMode both set to 1. These are the values that
             // lead to the existence-condition message expected below.
             ZoneDialog form(nullptr);
             TZone z = DefaultZone;
             z.Owner = 1;
             z.TownMode = 1;
             z.ExistenceMode = 1;
             form.LoadZoneDialog(z);
             return form.ValidationMessage();
         },
         U("Ошибка\r\rЛокация существует только вместе с владельцем, но владелец и так обязательно существует. "
           "Вы можете убрать условие существования"),
         U("Error\r\rThe zone exists only with its owner, but the owner always exists anyway. "
           "You can remove the existence condition")},
        {"passage kinds", [] { return ConnectionDialog(nullptr).passageKindCombo->itemText(2); }, U("Страж прохода"),
         U("Border guard")},
        {"delete all question", [] { return TableDialogQuestion(0); },
         U("Вы действительно хотите удалить все шаблоны из файла, оставив только заголовок?"),
         U("Do you really want to delete all templates from the file, keeping only the header?")},
        {"save table question", [] { return TableDialogQuestion(1); },
         U("Некоторые шаблоны были удалены из файла rmg. Вы хотите сохранить эти изменения?"),
         U("Some templates were deleted from the rmg file. Do you want to save these changes?")},
        {"no template in a table",
         [] {
             // The temporary directory deletes the file when the lambda returns. The file holds
             // only a header line, so importing it finds no template. FakeDialogs keeps every
             // dialog from opening, and the file prompt returns this path.
             QTemporaryDir dir;
             const QString path = dir.filePath(QStringLiteral("rmg.txt"));
             EXPECT_TRUE(test::Ok(WriteWholeFile(path.toStdString(), "just a header\r\n")));
             test::Harness h;
             test::FakeDialogs dialogs;
             h.Start().SetDialogHost(&dialogs);
             h.prompts.files = {path};
             h.window->Button(zw::CommandId::ImportTemplate)->click();
             return h.prompts.errors.value(0);
         },
         U("Не найдено ни одного шаблона!"), U("No template found!")},
        {"hover panel title",
         [] {
             // Kind 0 with owner 1 gives the start-zone title, which includes player 1's colour
             // name.
             TZone z = DefaultZone;
             z.ZoneKind = 0;
             z.Owner = 1;
             HoverPanelContent c;
             InitZone(c, z);
             return c.Label1;
         },
         U("Стартовая локация игрока 1 (красный)"), U("Start zone of player 1 (red)")},
        {"hover panel guard",
         [] {
             // Both lines are joined with '|' so they can be compared as one string.
             HoverPanelContent c;
             InitConnectionSummary(c, DefaultConnection);
             return c.Label1 + u'|' + c.Label2;
         },
         U("Обычный переход|Охрана: Средняя"), U("Normal connection|Guard: Average")},
        {"balance tab",
         [] {
             // Start zones for players 1 and 2, each with TownMode 1, at GridX 4 and 8. A third
             // zone is owned by player 1 with TownMode 1 but keeps the default kind; the expected
             // rows include the note about a player's zone holding its town.
             TRmg t = DefaultTemplate;
             for (int p = 1; p <= 2; ++p) {
                 TZone z = DefaultZone;
                 z.ZoneKind = 0, z.Owner = p, z.TownMode = 1, z.GridX = 4 * p;
                 t.Zones.push_back(z);
             }
             TZone outpost = DefaultZone;
             outpost.Owner = 1, outpost.TownMode = 1;
             t.Zones.push_back(outpost);
             ProblemsPanel panel;
             panel.ShowAnalysis(AnalyseTemplate(t));
             QStringList shown;
             // Collects the text of each top-level row, and under the territory row also its
             // second child. That row is found by translating the Russian source text in the
             // ProblemsPanel context, so the match works under both languages.
             for (int i = 0; i < panel.BalanceTable()->topLevelItemCount(); ++i) {
                 const QTreeWidgetItem* item = panel.BalanceTable()->topLevelItem(i);
                 shown << item->text(0);
                 if (item->text(0) == QCoreApplication::translate("zw::ProblemsPanel", "Территория"))
                     shown << item->child(1)->text(0);
             }
             return shown.join(u'|');
         },
         U("Стартовые локации|Локации игрока с его городом|Стартовая локация|Территория|спорные локации|"
           "Путь к игроку 1|Путь к игроку 2|Локация игрока с его городом считается его стартовой: от неё "
           "считаются территория и пути|Равноценных игроков нет"),
         QStringLiteral("Start zones|Player's zones with their town|Start zone|Territory|contested zones|Route to "
                        "player 1|Route to player 2|A player's zone holding the player's town counts as the player's "
                        "start zone for territory and routes|No equivalent players")},
        {"Qt's own buttons",
         [] {
             // A plain QMessageBox, so its Yes and No texts come from Qt's own translation that
             // InstallTranslations loads. The '&' mnemonic markers are removed before comparing.
             QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No);
             return box.button(QMessageBox::Yes)->text().remove(u'&') + u'|' +
                    box.button(QMessageBox::No)->text().remove(u'&');
         },
         U("Да|Нет"), QStringLiteral("Yes|No")},
    };
}

TEST_F(TranslationTest, EveryTextInBothLanguages) {
    // Russian, then English, then Russian again, showing that switching back restores every
    // Russian text and no English text remains.
    for (const Language language : {Language::Russian, Language::English, Language::Russian}) {
        // The failure message names what could not be loaded: the translation built into the
        // program for English, or Qt's qtbase_ru.qm file for Russian.
        ASSERT_TRUE(InstallTranslations(test::App(), language))
            << (language == Language::English ? "the English translation is not built in"
                                              : "qtbase_ru.qm not found (package qt6-translations-l10n)");
        const bool english = language == Language::English;
        // EXPECT lets the loop go on through the remaining texts after a mismatch. Each failure
        // names the text and the language.
        for (const Text& t : Texts())
            EXPECT_EQ(t.shown(), english ? t.english : t.russian) << t.what << (english ? " (English)" : " (Russian)");
    }
}

}  // namespace
}  // namespace zw
