#include "dialogs/DialogLayout.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zw {

void SetUpFixedDialog(QDialog* d, const char* objectName, const QString& caption, int w, int h) {
    d->setObjectName(QString::fromLatin1(objectName));
    d->setWindowTitle(caption);
    d->setModal(true);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setFixedSize(w, h);
    // A compact sans-serif face, the first one installed.
    QFont f = d->font();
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
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(x, y, w, h);
    return b;
}

void Place(QWidget* w, const char* objectName, int x, int y, int width, int height) {
    if (objectName) w->setObjectName(QString::fromLatin1(objectName));
    w->setGeometry(x, y, width, height);
}

}  // namespace zw
