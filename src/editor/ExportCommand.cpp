/*
 * Builds the export dialog's filter from the formats that can write one template, and runs the
 * export. The export asks for a name, picks a format from that name or else from the chosen
 * filter, adds the format's extension when the filter decided, confirms any replacement, writes,
 * and reports a failure or what the format lost. FilterEntry must give the same text in the filter
 * and in the lookup, because the chosen filter is matched by comparing strings.
 */
#include "editor/ExportCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include "workflow/FileNames.h"
#include "workflow/Prompts.h"

namespace zw {

namespace {

// Keeps the registry's order, which sets both the filter's order and the fallback format.
std::vector<const TemplateFormat*> Writable(const FormatRegistry& formats) {
    std::vector<const TemplateFormat*> writable;
    for (const TemplateFormat* f : formats.All())
        if (f->Can(kWritesOne))
            writable.push_back(f);
    return writable;
}

// This text is both shown in the dialog and compared with the filter the dialog returns, so the
// two uses must build it identically.
QString FilterEntry(const TemplateFormat& f) {
    QStringList patterns;
    for (const std::string& p : f.Patterns())
        patterns << QString::fromStdString(p);
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(f.Name()), patterns.join(u' '));
}

// The name with the extension of the format's first pattern ("*.png")
// appended.
QString WithExtension(const QString& path, const TemplateFormat& f) {
    const std::vector<std::string> patterns = f.Patterns();
    if (patterns.empty() || patterns.front().rfind("*.", 0) != 0)
        return path;
    // For "*.png", substr(1) gives ".png". It is appended even to a name that has another
    // extension: "map.old" becomes "map.old.png".
    return path + QString::fromStdString(patterns.front().substr(1));
}

}  // namespace

QString ExportFilter(const FormatRegistry& formats) {
    QStringList entries;
    for (const TemplateFormat* f : Writable(formats))
        entries << FilterEntry(*f);
    return entries.join(QStringLiteral(";;"));
}

bool ExportCommand(const TRmg& t, Prompts& prompts, const FormatRegistry& formats) {
    const SaveChoice choice = prompts.SaveFileName(ExportFilter(formats), Prompts::ReplaceQuestion::Ask);
    if (choice.path.isEmpty())
        return false;
    // The format the name shows, else the chosen filter's.
    QString path = choice.path;
    const TemplateFormat* format = nullptr;
    // Only a single matching format decides. No match, or several formats sharing the extension,
    // falls through to the chosen filter.
    if (const std::vector<const TemplateFormat*> named = formats.Matching(path.toStdString(), kWritesOne);
        named.size() == 1) {
        format = named.front();
    } else {
        for (const TemplateFormat* f : Writable(formats))
            if (FilterEntry(*f) == choice.filter)
                format = f;
        // If no filter text matched, the first writable format is used. With no writable format at
        // all, nothing can be exported.
        if (!format) {
            const std::vector<const TemplateFormat*> writable = Writable(formats);
            if (writable.empty())
                return false;
            format = writable.front();
        }
        path = WithExtension(path, *format);
    }
    // Checked only after the extension is added, so the replace question concerns the name that
    // will actually be written.
    if (!MayReplace(choice, path, prompts))
        return false;
    const Result<FormatLosses> written = ExportTemplate(*format, path.toStdString(), t);
    if (!written) {
        prompts.Error(QString::fromStdString(written.error()));
        return false;
    }
    // A successful write can still report losses; each one is appended after a CR separator.
    if (!written->empty()) {
        QString text = QCoreApplication::translate("ExportCommand", "Файл записан, но этот формат не хранит всего:");
        for (const std::string& loss : *written)
            text += u'\r' + QString::fromStdString(loss);
        prompts.Information(text);
    }
    return true;
}

}  // namespace zw
