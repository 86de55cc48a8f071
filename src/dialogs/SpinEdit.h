// A spin edit that takes any 32-bit integer (or a bounded range) and reads
// text that is not a number as its lower bound.
#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace zw {

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    // Unbounded: any int32, text that is not a number reads as 0.
    explicit SpinEdit(QWidget* parent = nullptr);
    // Bounded: values outside [lo, hi] count as the nearest bound, text that
    // is not a number reads as lo.
    SpinEdit(int lo, int hi, QWidget* parent = nullptr);

    // The value the text stands for right now, typed text included.
    int Read() const;
    // The same rule applied to any text.
    int Interpret(const QString& text) const;
    QLineEdit* Editor() const { return lineEdit(); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;

private:
    int fallback_;
};

}  // namespace zw
