#include "analysis/Text.h"

#include <QCoreApplication>
#include <QString>

namespace zw::analysis {

std::string Tr(const char* source, std::initializer_list<std::string_view> args)
{
    QString text = QCoreApplication::translate("Analysis", source);
    if (args.size() > 0) {
        // One pass, so a value that itself holds "%2" is never replaced again.
        QString out;
        out.reserve(text.size() + 16);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
                const int k = text[i + 1].digitValue();
                if (k >= 1 && static_cast<size_t>(k) <= args.size()) {
                    const std::string_view a = *(args.begin() + (k - 1));
                    out += QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
                    ++i;
                    continue;
                }
            }
            out += c;
        }
        text = std::move(out);
    }
    return text.toStdString();
}

namespace {

std::string Join(const std::vector<int>& values, int add)
{
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            s += ", ";
        s += std::to_string(int64_t{values[i]} + add);
    }
    return s;
}

}  // namespace

std::string NumberList(const std::vector<int>& indexes) { return Join(indexes, 1); }

std::string PlayerList(const std::vector<int>& players) { return Join(players, 0); }

}  // namespace zw::analysis
