#include "table/Catalogue.h"

#include "table/TableFormat.h"

#include <cstring>
#include <limits>

namespace zw {

namespace {

constexpr char kTab = '\t';
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr size_t kMaxHeadCell = 64;

// The first three cells of a line as the scan reads them: LF bytes are not
// kept, and a cell longer than 64 bytes gives the line up.
struct HeadCells {
    char text[3][kMaxHeadCell + 1];
    size_t length[3];
};

}  // namespace

// A byte-by-byte state machine:
//   0 outside a line start, 1 after CR, 2..4 reading cell 0..2 of a line,
//   5 at the first byte of cell 3 (the template-line test happens there).
// The last byte of the text is never examined, and the first line of the
// text is never a template line because only CR LF starts cell reading.
// Outside cell reading the scan jumps from CR to CR with memchr.
std::vector<TTemplateInside> ScanTemplates(std::string_view table)
{
    std::vector<TTemplateInside> list;
    const size_t n = table.size();
    if (n < 2 || n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return list;
    const char* p = table.data();
    const size_t last = n - 1;  // bytes before this index are examined

    bool pending = false;
    TTemplateInside current;
    HeadCells cells;
    size_t pos = 0;

    for (;;) {
        // State 0: look for CR.
        const void* cr = pos < last ? std::memchr(p + pos, kCr, last - pos) : nullptr;
        if (!cr)
            break;
        pos = static_cast<size_t>(static_cast<const char*>(cr) - p) + 1;
        // State 1: the byte after CR.
        if (pos >= last)
            break;
        if (p[pos] != kLf)
            continue;  // state 0 again; a CR here is found by the next search
        ++pos;
        const size_t lineStart = pos;
        // States 2..4: cells 0..2.
        int cell = 0;
        cells.length[0] = 0;
        bool givenUp = false;
        bool sawCr = false;
        while (pos < last) {
            const char b = p[pos];
            if (b == kTab) {
                ++pos;
                if (++cell == 3)
                    break;
                cells.length[cell] = 0;
                continue;
            }
            if (b == kCr) {
                sawCr = true;
                break;
            }
            ++pos;
            if (b == kLf)
                continue;
            if (cells.length[cell] == kMaxHeadCell) {
                givenUp = true;
                break;
            }
            cells.text[cell][cells.length[cell]++] = b;
        }
        if (sawCr || givenUp || cell < 3)
            continue;  // back to state 0 (a CR at pos is found by the search)
        // State 5: pos is the first byte of cell 3; it must be examined.
        if (pos >= last)
            break;
        const int minSize = ReadIntDef(std::string_view(cells.text[1], cells.length[1]), 100);
        const int maxSize = ReadIntDef(std::string_view(cells.text[2], cells.length[2]), 100);
        if (minSize != 100 && maxSize != 100) {
            if (pending) {
                current.ByteLength = static_cast<int32_t>(lineStart - static_cast<size_t>(current.StartOffset));
                list.push_back(current);
            }
            pending = true;
            current.TemplateName.assign(cells.text[0], cells.length[0]);
            current.StartOffset = static_cast<int32_t>(lineStart);
            current.ByteLength = 0;
        }
        // State 0 again; the byte at pos is looked at by the next search.
    }
    if (pending) {
        current.ByteLength = static_cast<int32_t>(n - static_cast<size_t>(current.StartOffset));
        list.push_back(std::move(current));
    }
    return list;
}

// Cuts the LF before the block and every byte of the block but its last,
// so the CR LF pairs around the gap stay whole. When the block does not end
// with LF (the last line of the table has no line break), the whole block
// goes and the table ends with the line break that preceded the block.
std::string DeleteTemplate(std::string_view table, const TTemplateInside& entry)
{
    const int64_t size = static_cast<int64_t>(table.size());
    const int64_t start = entry.StartOffset;
    const int64_t end = start + static_cast<int64_t>(entry.ByteLength);
    if (start < 1 || entry.ByteLength < 1 || end > size)
        return std::string(table);
    if (table[static_cast<size_t>(end - 1)] != kLf)
        return std::string(table.substr(0, static_cast<size_t>(start)));
    std::string out;
    out.reserve(table.size() - static_cast<size_t>(entry.ByteLength));
    out.append(table.substr(0, static_cast<size_t>(start - 1)));
    out.append(table.substr(static_cast<size_t>(end - 1)));
    return out;
}

std::string DeleteAllTemplates(std::string_view table, const std::vector<TTemplateInside>& list)
{
    if (list.empty())
        return std::string(table);
    const int32_t start = list.front().StartOffset;
    if (start < 0 || static_cast<size_t>(start) > table.size())
        return std::string(table);
    return std::string(table.substr(0, static_cast<size_t>(start)));
}

bool SameTemplateName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

int FindTemplateForReplace(const std::vector<TTemplateInside>& list, std::string_view name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (SameTemplateName(list[i].TemplateName, name))
            return static_cast<int>(i);
    return -1;
}

void TemplateTableSession::SetTable(std::string text)
{
    TableText = std::move(text);
    TemplateList = ScanTemplates(TableText);
    TableChanged = false;
    ChosenTemplate = -1;
}

void TemplateTableSession::DeleteOne(int k)
{
    if (k < 0 || static_cast<size_t>(k) >= TemplateList.size())
        return;
    TableText = DeleteTemplate(TableText, TemplateList[static_cast<size_t>(k)]);
    TemplateList = ScanTemplates(TableText);
    TableChanged = true;
    ChosenTemplate = -1;
}

bool TemplateTableSession::DeleteAll()
{
    if (TemplateList.empty())
        return false;
    TableText = DeleteAllTemplates(TableText, TemplateList);
    TemplateList.clear();
    TableChanged = true;
    ChosenTemplate = -1;
    return true;
}

int TemplateTableSession::ReplaceByName(std::string_view nameCp1251)
{
    const int k = FindTemplateForReplace(TemplateList, nameCp1251);
    if (k >= 0)
        DeleteOne(k);
    return k;
}

}  // namespace zw
