#include "i18n/Translate.h"

#include <QCoreApplication>
#include <QString>

namespace zw {

std::string translate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

std::string WithArgs(const std::string& text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t k = static_cast<size_t>(text[i + 1] - '0');
            if (k <= args.size()) {
                out += *(args.begin() + (k - 1));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace zw
