#include "table/Catalogue.h"

#include "table/Compile.h"
#include "table/TableFormat.h"

#include <cstring>
#include <limits>

namespace zw {

namespace {

constexpr char kTab = '\t';
constexpr char kCr = '\r';
constexpr char kLf = '\n';
// The catalogue reads name cells of up to 1024 bytes and size cells of up
// to 64; a longer cell gives the line up.
constexpr size_t kMaxNameCell = kMaxTemplateNameBytes;
constexpr size_t kMaxSizeCell = 64;

// The first three cells of a line as the scan reads them (LF bytes are not
// kept).
struct HeadCells {
    char name[kMaxNameCell];
    char sizes[2][kMaxSizeCell];
    size_t length[3];
    char* Text(int cell) { return cell == 0 ? name : sizes[cell - 1]; }
    static size_t Limit(int cell) { return cell == 0 ? kMaxNameCell : kMaxSizeCell; }
};

// A byte-by-byte state machine:
//   0 outside a line start, 1 after CR, 2..4 reading cell 0..2 of a line,
//   5 at the first byte of cell 3 (the template-line test happens there).
// The last byte of the text is never examined, and the first line of the
// text is never a template line because only CR LF starts cell reading.
// Every examined CR leads to state 1, whatever the state before it, so cell
// reading starts after every CR LF whose LF is examined: outside cell
// reading the scan jumps from LF to LF with memchr and looks at the byte
// before each.
// Calls found(name, start) for each template's first line, in order.
template <class Found>
void ScanTemplateLines(std::string_view table, Found&& found) {
    const size_t n = table.size();
    if (n < 2 || n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return;
    const char* p = table.data();
    const size_t last = n - 1;  // bytes before this index are examined

    HeadCells cells;
    size_t pos = 0;

    for (;;) {
        // States 0 and 1: the next examined LF that follows a CR.
        const void* lf = pos < last ? std::memchr(p + pos, kLf, last - pos) : nullptr;
        if (!lf)
            break;
        pos = static_cast<size_t>(static_cast<const char*>(lf) - p) + 1;
        if (pos < 2 || p[pos - 2] != kCr)
            continue;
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
            if (cells.length[cell] == HeadCells::Limit(cell)) {
                givenUp = true;
                break;
            }
            cells.Text(cell)[cells.length[cell]++] = b;
        }
        if (sawCr || givenUp || cell < 3)
            continue;  // back to state 0 (a CR at pos is seen by the search)
        // State 5: pos is the first byte of cell 3; it must be examined.
        if (pos >= last)
            break;
        const int minSize = ReadIntDef(std::string_view(cells.sizes[0], cells.length[1]), 100);
        const int maxSize = ReadIntDef(std::string_view(cells.sizes[1], cells.length[2]), 100);
        if (minSize != 100 && maxSize != 100)
            found(std::string_view(cells.name, cells.length[0]), lineStart);
        // State 0 again; the byte at pos is looked at by the next search.
    }
}

}  // namespace

std::vector<TTemplateInside> ScanTemplates(std::string_view table) {
    std::vector<TTemplateInside> list;
    ScanTemplateLines(table, [&](std::string_view name, size_t start) {
        // Real tables hold dozens of templates; a hostile one can hold
        // millions of tiny ones. Those are counted first, so the list is
        // allocated once instead of growing to twice its size.
        constexpr size_t kCountBeyond = 65536;
        if (list.size() == kCountBeyond)
            list.reserve(ScanTemplatesTail(table).Count);
        if (!list.empty())
            list.back().ByteLength = static_cast<int32_t>(start - static_cast<size_t>(list.back().StartOffset));
        list.push_back({std::string(name), static_cast<int32_t>(start), 0});
    });
    if (!list.empty())
        list.back().ByteLength = static_cast<int32_t>(table.size() - static_cast<size_t>(list.back().StartOffset));
    return list;
}

CatalogueTail ScanTemplatesTail(std::string_view table) {
    CatalogueTail tail;
    ScanTemplateLines(table, [&](std::string_view name, size_t start) {
        ++tail.Count;
        tail.Last.TemplateName.assign(name);
        tail.Last.StartOffset = static_cast<int32_t>(start);
    });
    if (tail.Count > 0)
        tail.Last.ByteLength = static_cast<int32_t>(table.size() - static_cast<size_t>(tail.Last.StartOffset));
    return tail;
}

// Cuts the LF before the block and every byte of the block but its last,
// so the CR LF pairs around the gap stay whole. When the block does not end
// with LF (the last line of the table has no line break), the whole block
// goes and the table ends with the line break that preceded the block.
std::string DeleteTemplate(std::string_view table, const TTemplateInside& entry) {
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

std::string DeleteAllTemplates(std::string_view table, const std::vector<TTemplateInside>& list) {
    if (list.empty())
        return std::string(table);
    const int32_t start = list.front().StartOffset;
    if (start < 0 || static_cast<size_t>(start) > table.size())
        return std::string(table);
    return std::string(table.substr(0, static_cast<size_t>(start)));
}

bool SameTemplateName(std::string_view a, std::string_view b) {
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

int FindTemplateForReplace(const std::vector<TTemplateInside>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (SameTemplateName(list[i].TemplateName, name))
            return static_cast<int>(i);
    return -1;
}

void TemplateTableSession::SetTable(std::string text) {
    TableText = std::move(text);
    TemplateList = ScanTemplates(TableText);
    TableChanged = false;
    ChosenTemplate = -1;
}

void TemplateTableSession::DeleteOne(int k) {
    if (k < 0 || static_cast<size_t>(k) >= TemplateList.size())
        return;
    TableText = DeleteTemplate(TableText, TemplateList[static_cast<size_t>(k)]);
    TemplateList = ScanTemplates(TableText);
    TableChanged = true;
    ChosenTemplate = -1;
}

bool TemplateTableSession::DeleteAll() {
    if (TemplateList.empty())
        return false;
    TableText = DeleteAllTemplates(TableText, TemplateList);
    TemplateList.clear();
    TableChanged = true;
    ChosenTemplate = -1;
    return true;
}

int TemplateTableSession::ReplaceByName(std::string_view nameCp1251) {
    const int k = FindTemplateForReplace(TemplateList, nameCp1251);
    if (k >= 0)
        DeleteOne(k);
    return k;
}

}  // namespace zw
