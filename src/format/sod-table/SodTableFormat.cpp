/*
 * Reads and writes the game's text table of many templates. Read checks the text and the count of
 * listed templates first, then imports each entry with a fresh GraphLayout, stopping at the first
 * failure. Write and WriteInto both go through CompileInto, which checks the template and its
 * table name and splices the compiled text into a TemplateTableSession; Write starts from the
 * header table beside the executable, WriteInto from the caller's bytes. Both then report the same
 * loss, the zones' places on the diagram.
 */
#include "format/sod-table/SodTableFormat.h"

#include <QCoreApplication>

#include "i18n/Translate.h"
#include "model/Check.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/TableFile.h"

namespace zw {

namespace {

// What a table cannot hold of a template.
FormatLosses TableLosses(const TRmg& t) {
    // A template without zones has no places to lose, so nothing is reported.
    if (t.Zones.empty())
        return {};
    return {translate("Formats",
                      "Не перенесены положения локаций на схеме: в таблице для них нет столбцов (при импорте "
                      "локации расставляются заново).")};
}

// `t` compiled into `table` in place of template `replace` (or added).
Result<> CompileInto(std::string& table, const TRmg& t, int replace) {
    if (const Result<> check = chkerror(t); !check)
        return check.failure();
    const Result<std::string> name = TableName(t.Name);
    if (!name)
        return name.failure();
    TemplateTableSession session;
    session.SetTable(table);
    // `replace` counts from zero while the message counts from one: asking for template 2 of a
    // two-template table reports №3.
    if (replace >= static_cast<int>(session.TemplateList.size()))
        return Fail(WithArgs(translate("Formats", "В таблице нет шаблона №%1."), {std::to_string(replace + 1)}));
    // A negative `replace`, as Write passes with -1, deletes nothing, so the template is appended.
    if (replace >= 0)
        session.DeleteOne(replace);
    // CompileIntoTable works on a copy, so the caller's `t` is left as passed in.
    TRmg compiled = t;
    if (const Result<> done = CompileIntoTable(session.TableText, compiled, *name); !done)
        return done.failure();
    // `table` is assigned only here, after every step has succeeded; on any failure above it keeps
    // its old text.
    table = std::move(session.TableText);
    return {};
}

}  // namespace

std::string SodTableFormat::Name() const { return translate("Formats", "Таблица шаблонов игры"); }

Result<std::vector<ReadTemplate>> SodTableFormat::Read(std::string_view bytes) const {
    if (const Result<> text = TextTableProblem(bytes); !text)
        return text.failure();
    const std::vector<TTemplateInside> list = ScanTemplates(bytes);
    if (const Result<> listed = TemplatesListed(bytes, list.size()); !listed)
        return listed.failure();
    std::vector<ReadTemplate> read;
    TableLines lines(bytes);
    for (const TTemplateInside& entry : list) {
        ReadTemplate r;
        GraphLayout layout;
        Result<TRmg> imported = ImportChosen(lines, entry, layout, &r.losses);
        if (!imported)
            return imported.failure();
        r.tmpl = std::move(*imported);
        r.name = r.tmpl.Name;
        read.push_back(std::move(r));
    }
    return read;
}

Result<FormatLosses> SodTableFormat::Write(const TRmg& t, const WriteOptions&, const ByteSink& sink) const {
    // A new table starts with the program's header.
    Result<std::string> table = LoadHeaderTable(QCoreApplication::applicationDirPath());
    if (!table)
        return table.failure();
    if (const Result<> done = CompileInto(*table, t, -1); !done)
        return done.failure();
    if (!sink(*table))
        return FormatLosses{};  // the writer reports its own failure
    return TableLosses(t);
}

Result<FormatLosses> SodTableFormat::WriteInto(std::string& bytes, const TRmg& t, int replace) const {
    if (const Result<> text = TextTableProblem(bytes); !text)
        return text.failure();
    if (const Result<> done = CompileInto(bytes, t, replace); !done)
        return done.failure();
    return TableLosses(t);
}

}  // namespace zw
