// Scan a table, import every template it lists and compile the result.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    const auto list = zw::ScanTemplates(table);
    zw::GraphLayout layout;
    for (const zw::TTemplateInside& e : list) {
        if (e.StartOffset < 2 || e.ByteLength < 1 ||
            static_cast<size_t>(e.StartOffset) + static_cast<size_t>(e.ByteLength) > size)
            __builtin_trap();
        zw::TRmg t;
        std::string error;
        if (!zw::ImportChosen(table, e, layout, t, error))
            continue;
        std::string out(table);
        std::string name = e.TemplateName;
        std::erase(name, '\n');
        std::erase(name, '\r');
        std::erase(name, '\t');
        if (!zw::CompileIntoTable(out, t, name, error))
            __builtin_trap();
        if (zw::ScanTemplates(out).empty())
            __builtin_trap();
        (void)zw::DeleteTemplate(table, e);
    }
    return 0;
}
