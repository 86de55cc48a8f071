/*
 * Drives the template-table dialog through a TemplateTableSession built from tab-separated
 * Windows-1251 text: a two-row header, then template blocks whose first row carries the name. Each
 * test loads a table with Open, acts through clicks, keys or direct calls, and then checks several
 * things: the names listed, the button states, the session's TableText, TableChanged and
 * ChosenTemplate, and the dialog's result. FakePrompts hands out the scripted answers in order and
 * records every prompt shown. A test therefore sets prompts.answers before the action that asks,
 * and reads prompts.shown afterwards.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>

#include "DialogTestSupport.h"
#include "dialogs/TableDialog.h"
#include "model/Cp1251.h"
#include "table/Catalogue.h"

namespace zw {
namespace {

using test::U;

// The header rows every table starts with; after DeleteAll the table text is exactly this string,
// so it is also the expected "empty" table.
const std::string kHeader = "Head\tA\tB\tC\r\nSub\t\t\t\r\n";

// One template block of two rows; the name is given in UTF-8.
std::string Block(const char* name, int rows = 2) {
    // The name row carries the converted name and three fields. Every further row has an empty
    // first field, so rows = 3 gives one name row and two continuation rows, and rows = 1 gives
    // the name row alone. Those row counts are what let the deletion test see that only the chosen
    // block's rows go.
    std::string s = *Utf8ToCp1251(name) + "\t4\t9\tx\r\n";
    for (int i = 1; i < rows; ++i)
        s += "\t\t\ty\r\n";
    return s;
}

// Members are built in declaration order, so test::App() has run before the dialog is constructed.
// Every TEST_F gets its own prompts, dialog and session.
class TableDialogTest : public ::testing::Test {
protected:
    QApplication& app = test::App();
    test::FakePrompts prompts;
    TableDialog form{&prompts};
    TemplateTableSession session;

    // The table goes into the session first, because SetUp reads the session to fill the list; the
    // name ends up in the name box in Compile mode.
    void Open(const std::string& table, TableDialogMode mode, const QString& name = U("Мой шаблон")) {
        session.SetTable(table);
        form.SetUp(session, mode, name);
        // A result of -1 stands for "still open", so a later EXPECT can tell that no button or key
        // closed the dialog.
        form.setResult(-1);
    }
    // The names in the list from top to bottom, as the dialog shows them after converting them
    // from Windows-1251.
    QStringList Lines() const {
        QStringList l;
        for (int i = 0; i < form.templateList->count(); ++i)
            l << form.templateList->item(i)->text();
        return l;
    }
    void Select(int row) { form.templateList->setCurrentRow(row); }
    // The Yes is scripted before DeleteAll runs, since DeleteAll asks for confirmation before
    // clearing anything.
    void DeleteAllWithYes() {
        prompts.answers = {Prompts::Answer::Yes};
        form.DeleteAll();
    }
};

// In Compile mode the given name is shown and can be edited, Add is visible and Import hidden, and
// Delete stays disabled until a row is selected.
TEST_F(TableDialogTest, CompileModeSetUp) {
    Open(kHeader + Block("Первый") + Block("Second"), TableDialogMode::Compile);
    EXPECT_EQ(Lines(), (QStringList{U("Первый"), "Second"}));
    EXPECT_EQ(form.nameEdit->text(), U("Мой шаблон"));
    EXPECT_TRUE(form.nameEdit->isEnabled());
    EXPECT_FALSE(form.deleteButton->isEnabled());
    EXPECT_FALSE(form.addButton->isHidden());
    EXPECT_TRUE(form.importButton->isHidden());
    Select(1);
    EXPECT_TRUE(form.deleteButton->isEnabled());
}

// In Import mode the name box is disabled and shows a prompt text. TemplateChosen copies the
// selected row's name into it, stores the row index in ChosenTemplate and enables Import. Clicking
// Import then sets the result to 1.
TEST_F(TableDialogTest, ImportModePicksByDoubleClick) {
    Open(kHeader + Block("Alpha") + Block("Бета"), TableDialogMode::Import);
    EXPECT_EQ(form.nameEdit->text(), U("Выберите импортируемый шаблон"));
    EXPECT_FALSE(form.nameEdit->isEnabled());
    EXPECT_TRUE(form.addButton->isHidden());
    EXPECT_FALSE(form.importButton->isHidden());
    EXPECT_FALSE(form.importButton->isEnabled());

    Select(1);
    form.TemplateChosen();
    EXPECT_EQ(form.nameEdit->text(), U("Бета"));
    EXPECT_TRUE(form.importButton->isEnabled());
    EXPECT_EQ(session.ChosenTemplate, 1);
    QTest::mouseClick(form.importButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), 1);
}

// Without a mouse: the list gets the focus, arrows choose a line, Enter acts
// as a double-click on it, Tab reaches the button and Space presses it.
TEST_F(TableDialogTest, KeyboardAloneImportsAndReplaces) {
    // Each case picks a mode, a number of Down presses and the name that Enter should put in the
    // name box.
    struct Case {
        TableDialogMode mode;
        int downs;       // arrow presses after the list gets the focus
        QString chosen;  // the name box afterwards
    };
    const Case cases[] = {
        {TableDialogMode::Import, 1, U("Бета")},
        {TableDialogMode::Import, 0, U("Alpha")},  // Enter on the line the focus stands on
        {TableDialogMode::Compile, 2, U("Гамма")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // With three blocks, two Down presses from the first row reach "Гамма", the last row.
        const std::string table = kHeader + Block("Alpha") + Block("Бета") + Block("Гамма");
        Open(table, c.mode);
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus is set explicitly and events are processed, so the assertion sees the list as the
        // focus widget before any key is sent.
        form.templateList->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form.templateList);
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(form.templateList, Qt::Key_Down);
        // Return acts as a double-click on the current row, so the name box shows that row's name
        // without any TemplateChosen call.
        QTest::keyClick(form.templateList, Qt::Key_Return);
        EXPECT_EQ(form.nameEdit->text(), c.chosen);

        QPushButton* go = c.mode == TableDialogMode::Import ? form.importButton : form.addButton;
        EXPECT_TRUE(go->isEnabled());
        // Tab is pressed at most eight times and stops on the button; if it never gets there, the
        // assertion that follows reports the failure.
        for (int i = 0; i < 8 && QApplication::focusWidget() != go; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), go) << "Tab reaches the button";
        QTest::keyClick(go, Qt::Key_Space);
        EXPECT_EQ(form.result(), 1);
        form.hide();
        // Import only records which template was chosen and leaves the table text unchanged. In
        // Compile mode, Add replaces the template whose name is now in the name box, so the
        // "Гамма" block disappears from TableText.
        if (c.mode == TableDialogMode::Import) {
            EXPECT_EQ(session.ChosenTemplate, Lines().indexOf(c.chosen));
            EXPECT_EQ(session.TableText, table) << "nothing deleted";
        } else {
            EXPECT_EQ(session.TableText, kHeader + Block("Alpha") + Block("Бета")) << "the chosen one is replaced";
        }
    }
}

// Enter in a list with no line left does nothing.
TEST_F(TableDialogTest, EnterWithoutALineDoesNothing) {
    // DeleteAll empties the list of its one row. After that, Enter must neither fill the name box
    // nor enable Import, and the result stays -1.
    Open(kHeader + Block("Alpha"), TableDialogMode::Import);
    DeleteAllWithYes();
    QTest::keyClick(form.templateList, Qt::Key_Enter);
    EXPECT_FALSE(form.importButton->isEnabled());
    EXPECT_EQ(form.nameEdit->text(), U("Выберите импортируемый шаблон"));
    EXPECT_EQ(form.result(), -1) << "the dialog stays open";
}

TEST_F(TableDialogTest, DeletingOneKeepsTheOthersByteForByte) {
    // Blocks of three, two and one rows show that deleting the middle block removes exactly its
    // two rows and leaves the neighbouring bytes untouched.
    const std::string table = kHeader + Block("One", 3) + Block("Two") + Block("Three", 1);
    Open(table, TableDialogMode::Import);
    Select(1);
    form.TemplateChosen();
    // After the deletion nothing is selected, so Delete and Import turn off and the name box goes
    // back to its prompt.
    QTest::mouseClick(form.deleteButton, Qt::LeftButton);
    EXPECT_EQ(session.TableText, kHeader + Block("One", 3) + Block("Three", 1));
    EXPECT_EQ(Lines(), (QStringList{"One", "Three"}));
    EXPECT_TRUE(session.TableChanged);
    EXPECT_FALSE(form.deleteButton->isEnabled());
    EXPECT_FALSE(form.importButton->isEnabled());
    EXPECT_EQ(form.nameEdit->text(), U("Выберите импортируемый шаблон"));

    // Without a selection nothing happens.
    form.templateList->clearSelection();
    // Both the selection and the current row are cleared, so DeleteSelected has no row to act on
    // and the list keeps its two names.
    form.templateList->setCurrentRow(-1);
    form.DeleteSelected();
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(TableDialogTest, DeleteAllAsksAndLeavesTheHeader) {
    Open(kHeader + Block("One") + Block("Two"), TableDialogMode::Compile);
    // Answering No leaves both the list and TableChanged exactly as they were.
    prompts.answers = {Prompts::Answer::No};
    QTest::mouseClick(form.deleteAllButton, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              U("Вы действительно хотите удалить все шаблоны из файла, оставив только заголовок?"));
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_FALSE(session.TableChanged);

    // The second click asks once more, which makes two prompts in all. After Yes, only the header
    // remains and TableChanged is set.
    prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Yes};
    QTest::mouseClick(form.deleteAllButton, Qt::LeftButton);
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(session.TableText, kHeader);
    EXPECT_TRUE(session.TableChanged);

    // An empty list asks nothing.
    QTest::mouseClick(form.deleteAllButton, Qt::LeftButton);
    // The count stays at two: with the list already empty, DeleteAll asks nothing.
    EXPECT_EQ(prompts.shown.size(), 2u);

    // Cancel after the deletions asks whether to keep them, and the unused second scripted Yes
    // answers it, which gives 6 as in CancelResults.
    QTest::mouseClick(form.cancelButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), 6);
}

// Cancel asks about keeping the deletions only when something was deleted. With a deletion, Yes
// gives 6 and No gives 7; with no deletion the result is 7 and no question is asked.
TEST_F(TableDialogTest, CancelResults) {
    const QString question = U("Некоторые шаблоны были удалены из файла rmg. Вы хотите сохранить эти изменения?");
    struct Case {
        bool deleteFirst;
        Prompts::Answer answer;
        int result;
        bool asked;
    };
    const Case cases[] = {
        {false, Prompts::Answer::Yes, 7, false},
        {true, Prompts::Answer::Yes, 6, true},
        {true, Prompts::Answer::No, 7, true},
    };
    for (const Case& c : cases) {
        // The fixture lives for the whole loop, so prompts.shown is cleared each round and Open
        // reloads the session and the dialog.
        prompts.shown.clear();
        Open(kHeader + Block("One") + Block("Two"), TableDialogMode::Compile);
        if (c.deleteFirst) {
            Select(0);
            form.DeleteSelected();
        }
        prompts.answers = {c.answer};
        QTest::mouseClick(form.cancelButton, Qt::LeftButton);
        EXPECT_EQ(form.result(), c.result);
        EXPECT_EQ(!prompts.shown.empty(), c.asked);
        if (c.asked)
            EXPECT_EQ(prompts.shown[0].text, question);
    }
}

// Escape behaves like Cancel: after a deletion it asks, and Yes gives 6. reject() on an untouched
// table gives 7, and the prompt count stays at one.
TEST_F(TableDialogTest, EscapeAndCloseActAsCancel) {
    Open(kHeader + Block("One") + Block("Two"), TableDialogMode::Import);
    Select(0);
    form.DeleteSelected();
    prompts.answers = {Prompts::Answer::Yes};
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), 6);
    ASSERT_EQ(prompts.shown.size(), 1u);

    Open(kHeader + Block("One"), TableDialogMode::Compile);
    form.reject();
    EXPECT_EQ(form.result(), 7);
    EXPECT_EQ(prompts.shown.size(), 1u);
}

// Add replaces only the first block whose name matches the name box. Latin letters compare without
// regard to case, so "alpha" and "ALPHA" both remove the "Alpha" block. Cyrillic letters compare
// exactly: "жук" removes the "жук" block even though "Жук" comes earlier, and "ЖУК" matches
// nothing. A name with no Windows-1251 form leaves the table as it was.
TEST_F(TableDialogTest, AddReplacesTheFirstTemplateOfTheSameName) {
    struct Case {
        const char* name;
        std::string expected;
        QStringList lines;
    };
    const std::string table = kHeader + Block("Alpha") + Block("ALPHA") + Block("Жук") + Block("жук");
    const Case cases[] = {
        {"alpha", kHeader + Block("ALPHA") + Block("Жук") + Block("жук"), {"ALPHA", U("Жук"), U("жук")}},
        {"ALPHA", kHeader + Block("ALPHA") + Block("Жук") + Block("жук"), {"ALPHA", U("Жук"), U("жук")}},
        {"жук", kHeader + Block("Alpha") + Block("ALPHA") + Block("Жук"), {"Alpha", "ALPHA", U("Жук")}},
        {"ЖУК", table, {"Alpha", "ALPHA", U("Жук"), U("жук")}},
        {"Alpha 漢", table, {"Alpha", "ALPHA", U("Жук"), U("жук")}},  // no Windows-1251 form
    };
    for (const Case& c : cases) {
        Open(table, TableDialogMode::Compile, U(c.name));
        QTest::mouseClick(form.addButton, Qt::LeftButton);
        EXPECT_EQ(form.result(), 1) << c.name;
        EXPECT_EQ(session.TableText, c.expected) << c.name;
        EXPECT_EQ(Lines(), c.lines) << c.name;
        // NameBoxText gives back the name exactly as typed, even the character that has no
        // Windows-1251 form.
        EXPECT_EQ(form.NameBoxText(), U(c.name));
    }
}

// The object names, window title and fixed 281x454 size are checked as exact values.
TEST_F(TableDialogTest, ControlsCarryTheirNames) {
    for (const char* name : {"Edit1", "ListBox1", "Button1", "Button2", "Button3", "Button4", "Button5"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.objectName(), "TForm5");
    EXPECT_EQ(form.windowTitle(), U("Вставка шаблона в файл"));
    EXPECT_EQ(form.size(), QSize(281, 454));
}

}  // namespace
}  // namespace zw
