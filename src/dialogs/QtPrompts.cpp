#include "dialogs/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "project/LocalPath.h"

namespace zw {

namespace {

// Messages break lines with a single CR; the message box wants LF.
QString Shown(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString Title() { return QApplication::applicationDisplayName(); }

}  // namespace

void QtPrompts::Information(const QString& text) {
    QMessageBox::information(parent_, Title(), Shown(text), QMessageBox::Ok);
}

void QtPrompts::Error(const QString& text) { QMessageBox::critical(parent_, Title(), Shown(text), QMessageBox::Ok); }

Prompts::Answer QtPrompts::Confirm(const QString& text) {
    const auto r =
        QMessageBox::question(parent_, Title(), Shown(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Prompts::Answer QtPrompts::ConfirmWithCancel(const QString& text) {
    const auto r = QMessageBox::question(parent_, Title(), Shown(text),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (r == QMessageBox::Yes)
        return Answer::Yes;
    if (r == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

// The dialog lists a file whose name is not UTF-8 with U+FFFD in place of
// those bytes; such a choice would open or replace another file, so it is
// refused with a message and counts as cancelled.
QString QtPrompts::Representable(const QString& path) {
    if (const std::string problem = UnrepresentablePathProblem(path); !problem.empty()) {
        Error(QString::fromStdString(problem));
        return QString();
    }
    return path;
}

QString QtPrompts::OpenFileName(const QString& filter) {
    return Representable(QFileDialog::getOpenFileName(parent_, QString(), QString(), filter));
}

SaveChoice QtPrompts::SaveFileName(const QString& filter, ReplaceQuestion question) {
    const bool ask = question == ReplaceQuestion::Ask;
    SaveChoice choice;
    choice.path =
        Representable(QFileDialog::getSaveFileName(parent_, QString(), QString(), filter, &choice.filter,
                                                   ask ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite));
    // Qt's dialog, like the desktops' own, asks about the very name it
    // returns when that file exists, and returns it only when the user
    // agreed. It never adds an extension: no default suffix is set.
    choice.replaceConfirmed = ask && !choice.path.isEmpty() && QFileInfo::exists(choice.path);
    return choice;
}

}  // namespace zw
