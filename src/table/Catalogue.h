// The catalogue of the templates in a table, and the edits the template
// table dialog makes on the table text. Table text is Windows-1251 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

struct TTemplateInside {
    std::string TemplateName;  // cell 0 of the template's first line, raw bytes, <= 1024
    int32_t StartOffset = 0;
    int32_t ByteLength = 0;
    bool operator==(const TTemplateInside&) const = default;
};

// The templates of a table. A line is a template's first line when it
// follows CR LF, has at least four cells, a name cell of at most 1024 bytes
// and two size cells of at most 64 bytes that read as numbers other than
// 100 (LF bytes in these cells are not counted).
std::vector<TTemplateInside> ScanTemplates(std::string_view table);

// How many templates ScanTemplates lists and the last of them, without
// building the list.
struct CatalogueTail {
    size_t Count = 0;
    TTemplateInside Last;
};
CatalogueTail ScanTemplatesTail(std::string_view table);

// The delete-one step: the table without entry's block (see the .cpp).
std::string DeleteTemplate(std::string_view table, const TTemplateInside& entry);
// The header: every byte before the first template.
std::string DeleteAllTemplates(std::string_view table, const std::vector<TTemplateInside>& list);

// The "add template" name rule: equal after lower-casing A-Z only.
bool SameTemplateName(std::string_view a, std::string_view b);
// Index of the first entry whose name matches by that rule, or -1.
int FindTemplateForReplace(const std::vector<TTemplateInside>& list, std::string_view name);

// State of the template table dialog while a compile or import uses it.
class TemplateTableSession {
public:
    std::string TableText;
    std::vector<TTemplateInside> TemplateList;
    bool TableChanged = false;
    int ChosenTemplate = -1;

    // Takes the loaded table, scans it, clears TableChanged and ChosenTemplate.
    void SetTable(std::string text);
    // The delete-one step on entry k (ignored when k is out of range).
    void DeleteOne(int k);
    // Delete all; false (nothing done) when the list is empty.
    bool DeleteAll();
    // "Добавить шаблон": deletes the first entry matching `nameCp1251`;
    // returns its former index or -1.
    int ReplaceByName(std::string_view nameCp1251);
};

}  // namespace zw
