// Scans a table and works on the templates it lists as the editor and the
// command-line tool do: deleting all or one, importing, compiling back into
// a small table (which must give back every written cell) and compiling
// into the table itself after replacing a template by name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "RoundTrip.h"

namespace {

using zwfuzz::Fail;

// Only the first entries up to this count are imported and compiled; every entry is still
// bounds-checked and deleted.
constexpr size_t kTemplatesTried = 4;  // keeps each run fast on tables of many templates

// Uses the template's name as the table would write it, and falls back to "Fuzz" when TableName
// refuses it.
std::string NameFor(const zw::TRmg& t) {
    const zw::Result<std::string> name = zw::TableName(t.Name);
    return name ? *name : "Fuzz";
}

// Replaces entry k by name in a fresh session on the original table, and checks that the remaining
// catalogue is the original one with exactly one entry dropped. It then compiles the imported
// template under "Fuzz" and checks that the compile appends it after the untouched old text.
void CheckReplaceAndCompile(std::string_view table, const std::vector<zw::TTemplateInside>& list, size_t k,
                            const zw::TRmg& imported) {
    zw::TemplateTableSession session;
    session.SetTable(std::string(table));
    const int replaced = session.ReplaceByName(list[k].TemplateName);
    // An earlier entry with the same name may be the one replaced, so any index up to k passes.
    if (replaced < 0 || static_cast<size_t>(replaced) > k)
        Fail("replace by name did not find the template");
    if (session.TemplateList.size() + 1 != list.size())
        Fail("deleting one template changed the others");
    // Entries before the removed index keep their place and later ones shift down by one; with A,
    // B, C and replaced 1, the session holds A, C and is compared with list[0] and list[2].
    for (size_t i = 0; i < session.TemplateList.size(); ++i)
        if (session.TemplateList[i].TemplateName != list[i < static_cast<size_t>(replaced) ? i : i + 1].TemplateName)
            Fail("deleting one template renamed another");

    const std::string before = session.TableText;
    zw::TRmg t = imported;
    // A refused compile must give a reason and leave both the table text and the template copy
    // exactly as they were.
    if (const zw::Result<> compiled = zw::CompileIntoTable(session.TableText, t, "Fuzz"); !compiled) {
        if (compiled.error().empty() || session.TableText != before || !(t == imported))
            Fail("a refused compile changed something or said nothing");
        return;
    }
    const zw::CatalogueTail tail = zw::ScanTemplatesTail(session.TableText);
    // After a successful compile, the new template must be the catalogue's last entry, named
    // "Fuzz", starting at or past the old end, with the old text kept as its prefix.
    if (tail.Count < session.TemplateList.size() + 1 || tail.Last.TemplateName != "Fuzz" ||
        static_cast<size_t>(tail.Last.StartOffset) < before.size() ||
        session.TableText.compare(0, before.size(), before) != 0)
        Fail("the compiled template is not the table's last under its name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    const auto list = zw::ScanTemplates(table);
    // The tail scan keeps only a count and the last entry; both must match the full scan.
    const zw::CatalogueTail tail = zw::ScanTemplatesTail(table);
    if (tail.Count != list.size() || (!list.empty() && !(tail.Last == list.back())))
        Fail("the count-only scan disagrees with the catalogue");
    if (list.empty())
        return 0;
    // Deleting every listed template must leave a table in which a new scan finds none.
    if (!zw::ScanTemplates(zw::DeleteAllTemplates(table, list)).empty())
        Fail("deleting all templates left one listed");

    zw::GraphLayout layout;
    for (size_t k = 0; k < list.size(); ++k) {
        const zw::TTemplateInside& e = list[k];
        if (e.StartOffset < 2 || e.ByteLength < 1 ||
            static_cast<size_t>(e.StartOffset) + static_cast<size_t>(e.ByteLength) > size)
            Fail("a catalogue entry lies outside the table");
        (void)zw::DeleteTemplate(table, e);
        if (k >= kTemplatesTried)
            continue;
        zw::ImportLosses losses;
        const zw::Result<zw::TRmg> imported = zw::ImportChosen(table, e, layout, &losses);
        if (!imported) {
            // A refused import must explain itself and must not also have filled in losses.
            if (imported.error().empty() || !losses.empty())
                Fail("a refused import said nothing or reported losses");
            continue;
        }
        const zw::TRmg& t = *imported;
        for (const std::string& line : losses.lines)
            if (line.empty() || line.size() > 1000)
                Fail("a loss line is empty or too long");
        const std::vector<int>& zones = losses.zonesLosingPassages;
        // Zones that lost passages must be strictly increasing indexes of the imported template's
        // zones: sorted, with no equal neighbours.
        if (!std::is_sorted(zones.begin(), zones.end()) ||
            std::adjacent_find(zones.begin(), zones.end()) != zones.end() ||
            std::any_of(zones.begin(), zones.end(),
                        [&](int z) { return z < 0 || static_cast<size_t>(z) >= t.Zones.size(); }))
            Fail("the zones that lost passages are not zones of the template, once each and in order");
        zwfuzz::CheckComesBack(t, NameFor(t));
        CheckReplaceAndCompile(table, list, k, t);
    }
    return 0;
}
