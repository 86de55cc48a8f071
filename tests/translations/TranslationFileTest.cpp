// The English translation covers every text of the sources: lupdate is run
// over src/ into a copy of the committed file (so its translations carry
// over), and every entry must come out finished, with the placeholders of
// its source text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "support/TestPaths.h"

namespace {

// The committed translation file, located from the source tree and not from the build folder.
const QString kCommitted = QString::fromStdString(zw::test::SourceDir() + "/translations/zonewright_en.ts");

// One message of a .ts file. An empty type means a finished translation; the tests below check for
// "unfinished", "vanished" and "obsolete".
struct Entry {
    QString context, source, translation, type;
};

// Streams the XML while `text` points at the string that character data goes to. A context's name
// element sets the context, a message start copies it into a fresh entry, and the message end
// appends that entry. If the file cannot be opened, the list is empty and error is set.
std::vector<Entry> ReadTs(const QString& path, QString& error) {
    std::vector<Entry> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Entry e;
    // Cleared at the end of name, source and translation, so whitespace between elements is never
    // appended.
    QString* text = nullptr;  // the element whose characters are being read
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"context")
                context.clear();
            else if (name == u"name")
                text = &context;
            else if (name == u"message")
                e = Entry{context, {}, {}, {}};
            else if (name == u"source")
                text = &e.source;
            else if (name == u"translation") {
                // A translation without a type attribute gives an empty type, which counts as
                // finished.
                e.type = xml.attributes().value(QStringLiteral("type")).toString();
                text = &e.translation;
            } else if (name == u"byte" && text) {
                // A control character, written as <byte value="xd"/>.
                bool ok = false;
                // The value has the form "x" plus hex digits; mid(1) drops the x, so "xd" gives
                // 13, a CR.
                const int code = xml.attributes().value(QStringLiteral("value")).mid(1).toInt(&ok, 16);
                if (ok)
                    text->append(QChar(code));
            }
        } else if (xml.isCharacters() && text) {
            // Appended, not assigned: one text can arrive as several pieces, split around byte
            // elements.
            text->append(xml.text());
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == u"message")
                out.push_back(e);
            if (name == u"name" || name == u"source" || name == u"translation")
                text = nullptr;
        }
    }
    // A parse error is recorded, but the entries read before it are still returned; both tests
    // assert that the error is empty.
    if (xml.hasError())
        error = xml.errorString();
    return out;
}

// Shows a CR in the source as the two characters \r, so each reported entry stays on one line.
QString Describe(const Entry& e) {
    return QStringLiteral("  [%1] \"%2\"").arg(e.context, QString(e.source).replace(u'\r', QStringLiteral("\\r")));
}

// Returns a set, so order and repeats do not count: "%1 of %2" matches "%2, %1, %1". Only one
// digit is taken, so "%10" counts as "%1".
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    QSet<QString> out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured());
    return out;
}

}  // namespace

TEST(TranslationFile, CommittedFileIsReadableAndFinished) {
    QString error;
    const std::vector<Entry> entries = ReadTs(kCommitted, error);
    ASSERT_TRUE(error.isEmpty()) << kCommitted.toStdString() << ": " << error.toStdString();
    ASSERT_FALSE(entries.empty());
    QStringList wrong;
    for (const Entry& e : entries) {
        // The checks run in order and report only the first problem of each entry.
        if (!e.type.isEmpty())
            wrong << Describe(e) + QStringLiteral(" is %1").arg(e.type);
        else if (e.translation.trimmed().isEmpty())
            wrong << Describe(e) + QStringLiteral(" has an empty translation");
        else if (Placeholders(e.translation) != Placeholders(e.source))
            wrong << Describe(e) + QStringLiteral(" -> \"") + e.translation +
                         QStringLiteral("\" has other placeholders (%1, %2, ...) than its source");
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

TEST(TranslationFile, CoversEveryTextOfTheSources) {
    const QString lupdate = QStringLiteral(ZW_LUPDATE);
    if (lupdate.isEmpty() || !QFileInfo(lupdate).isExecutable())
        GTEST_SKIP() << "lupdate not found (package qt6-l10n-tools; scripts/deps.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Works on a copy, so the committed file is never changed while its translations carry over.
    const QString copy = dir.filePath(QStringLiteral("zonewright_en.ts"));
    ASSERT_TRUE(QFile::copy(kCommitted, copy));
    QProcess p;
    // Merges stderr into stdout, so a failing exit reports everything lupdate printed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Without -no-obsolete: texts gone from the sources stay in the copy,
    // marked vanished, so a file that still carries them is noticed.
    p.start(lupdate, {QStringLiteral("-locations"), QStringLiteral("none"),
                      QString::fromStdString(zw::test::SourceDir() + "/src"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(p.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();

    QString error;
    const std::vector<Entry> entries = ReadTs(copy, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList unfinished, vanished;
    // Unfinished entries are texts new to the sources or left untranslated; vanished or obsolete
    // entries are texts that left the sources.
    for (const Entry& e : entries) {
        if (e.type == u"unfinished")
            unfinished << Describe(e);
        else if (e.type == u"vanished" || e.type == u"obsolete")
            vanished << Describe(e);
    }
    EXPECT_TRUE(unfinished.isEmpty())
        << "Texts without an English translation (run lupdate -locations none -no-obsolete src -ts "
           "translations/zonewright_en.ts and translate them):\n"
        << unfinished.join(u'\n').toStdString();
    EXPECT_TRUE(vanished.isEmpty())
        << "Texts the sources no longer have (run lupdate with -no-obsolete to drop them):\n"
        << vanished.join(u'\n').toStdString();
}
