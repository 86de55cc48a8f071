/*
 * Helpers that give dialogs a fixed size, a modal frame and a compact font, create labels and
 * buttons at fixed places, and chain the tab order. They also shrink the fonts of fixed-size text
 * controls whose text does not fit.
 */
#include "dialogs/DialogLayout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "dialogs/CheckListBox.h"

namespace zw {

void SetUpFixedDialog(QDialog* d, const char* objectName, const QString& caption, int w, int h) {
    d->setObjectName(QString::fromLatin1(objectName));
    d->setWindowTitle(caption);
    d->setModal(true);
    // CustomizeWindowHint with only the title hint leaves no close, minimise or maximise button.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setFixedSize(w, h);
    // A compact sans-serif face, the first one installed.
    QFont f = d->font();
    // The faces are tried in order, and the dialog's current family comes last as the final
    // choice.
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), f.family()});
    f.setPointSize(8);
    d->setFont(f);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    // Not auto-default, so Enter in a field presses no button.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(x, y, w, h);
    return b;
}

void Place(QWidget* w, const char* objectName, int x, int y, int width, int height) {
    // A null name keeps the widget's object name.
    if (objectName)
        w->setObjectName(QString::fromLatin1(objectName));
    w->setGeometry(x, y, width, height);
}

void SetTabOrder(const std::vector<QWidget*>& order) {
    // Each neighbouring pair is linked in turn, A to B, then B to C; fewer than two widgets set
    // nothing.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

namespace {

void FitFontToWidth(QWidget* w) {
    QFont f = w->font();
    // sizeHint is read again after each setFont. Example: 8-point text that is too wide at every
    // size steps to 7.5, 7, 6.5 and 6, then stops, since 6.0 is not above 6.0.
    while (w->sizeHint().width() > w->width() && f.pointSizeF() > 6.0) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        w->setFont(f);
    }
}

}  // namespace

void FitTexts(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // A layout sizes its children from their texts; only fixed places
        // can be too small.
        if (w->isHidden() || (w->parentWidget() && w->parentWidget()->layout()))
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        // A wrapping label fits by breaking lines, so its font stays.
        if (label && label->wordWrap())
            continue;
        if (label || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<CheckListBox*>(w))
            FitFontToWidth(w);
    }
}

}  // namespace zw
