/*
 * A spin box whose text is read by one rule, Interpret: trimmed decimal text, clamped to the
 * range, with anything else giving fallback_ (the lower bound, or 0 when unbounded). validate lets
 * unfinished input stand, and fixup rewrites it by that rule.
 */
#include "dialogs/SpinEdit.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace zw {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent), fallback_(0) {
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setValue(0);
}

SpinEdit::SpinEdit(int lo, int hi, QWidget* parent) : QSpinBox(parent), fallback_(lo) {
    setRange(lo, hi);
    setValue(lo);
}

int SpinEdit::Interpret(const QString& text) const {
    bool ok = false;
    // Range 1..8: "12" reads 8, " 3 " reads 3, and "x" or "" reads 1.
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return fallback_;
    return static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum()));
}

int SpinEdit::Read() const { return Interpret(lineEdit()->text()); }

QValidator::State SpinEdit::validate(QString& input, int&) const {
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return QValidator::Intermediate;
    const int start = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    // An int32 has at most ten digits, so longer text cannot fit.
    if (t.size() - start > 10)
        return QValidator::Invalid;
    for (int i = start; i < t.size(); ++i)
        if (!t[i].isDigit())
            return QValidator::Invalid;
    if (start == 1 && minimum() >= 0)
        return QValidator::Invalid;
    const qlonglong v = t.toLongLong();
    // Out-of-range text stays Intermediate, so fixup clamps it when editing ends.
    return (v >= minimum() && v <= maximum()) ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const { input = QString::number(Interpret(input)); }

int SpinEdit::valueFromText(const QString& text) const { return Interpret(text); }

}  // namespace zw
