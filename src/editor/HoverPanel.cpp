/*
 * The frame that floats over the canvas with the details of the zone or connection under the
 * mouse. Its widgets sit at fixed positions and are named Label1 to Label11 (there is no Label7),
 * Bevel1 to Bevel3 and Image2. Mirror copies a HoverPanelContent into them, turning CR into LF and
 * shrinking one-line fonts to fit. The children ignore the mouse, so the frame receives every
 * mouse event and passes it to handlers_.
 */
#include "editor/HoverPanel.h"

#include <QFontMetrics>
#include <QPalette>
#include <QPixmap>

namespace zw {

namespace {

QLabel* MakeLabel(QWidget* parent, int number, QRect geometry, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label%1").arg(number));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Mouse events pass through the label to the frame, which forwards them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void MakeBevel(QWidget* parent, int number, int top) {
    auto* b = new QFrame(parent);
    b->setObjectName(QStringLiteral("Bevel%1").arg(number));
    b->setFrameShape(QFrame::HLine);
    b->setFrameShadow(QFrame::Sunken);
    b->setGeometry(8, top, 169, 2);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A line break in the texts is a single CR; labels break on LF.
QString Shown(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The one-line labels have a fixed width; a long text (for example the
// existence condition) gets a smaller font instead of being cut off.
void SetFitted(QLabel* label, const QString& text) {
    // The comparison uses the already converted text, so unchanged content skips the refitting.
    if (label->text() == text)
        return;  // the panel is refilled on every mouse move
    QFont f = label->parentWidget()->font();
    label->setFont(f);
    // Shrinks in 0.5-point steps down to at least 5.5 points, at most five steps from the panel's
    // 8 points. Text still too wide at that size is shown as is.
    while (QFontMetrics(f).horizontalAdvance(text) > label->width() && f.pointSizeF() > 5.5) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
    label->setText(text);
}

}  // namespace

HoverPanel::HoverPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kHoverPanelColor));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    resize(kHoverPanelWidth, kHoverPanelZoneHeight);

    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // labels_ is indexed by label number, so slots 0 and 7 are never filled here.
    labels_[1] = MakeLabel(this, 1, QRect(16, 8, 153, 33));
    labels_[1]->setAlignment(Qt::AlignCenter);
    labels_[1]->setWordWrap(true);
    QFont bold = small;
    bold.setBold(true);
    labels_[1]->setFont(bold);
    MakeBevel(this, 1, 48);
    labels_[2] = MakeLabel(this, 2, QRect(8, 56, 169, 13));
    labels_[3] = MakeLabel(this, 3, QRect(8, 72, 169, 13));
    labels_[4] = MakeLabel(this, 4, QRect(8, 88, 169, 13));
    MakeBevel(this, 2, 112);
    // Labels 8 and 6 keep their fixed texts; Mirror only changes whether label 6 is visible.
    labels_[8] = MakeLabel(this, 8, QRect(8, 120, 169, 13), tr("Сокровища:"));
    labels_[9] = MakeLabel(this, 9, QRect(8, 136, 169, 13));
    labels_[10] = MakeLabel(this, 10, QRect(8, 152, 169, 13));
    labels_[11] = MakeLabel(this, 11, QRect(8, 168, 169, 13));
    MakeBevel(this, 3, 192);
    labels_[5] = MakeLabel(this, 5, QRect(8, 200, 169, 13));
    labels_[6] = MakeLabel(this, 6, QRect(8, 216, 169, 13), tr("Шахт нет"));
    labels_[6]->hide();

    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    // Zero width until Mirror sizes it to its picture.
    image2_->setGeometry(92, 216, 0, 19);
    image2_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Stays hidden until the caller positions and shows it.
    hide();
}

QLabel* HoverPanel::Label(int number) const { return number >= 1 && number <= 11 ? labels_[number] : nullptr; }

void HoverPanel::Mirror(const HoverPanelContent& c) {
    // Label 1 wraps onto several lines, so it is set directly instead of being fitted.
    labels_[1]->setText(Shown(c.Label1));
    SetFitted(labels_[2], Shown(c.Label2));
    SetFitted(labels_[3], Shown(c.Label3));
    SetFitted(labels_[4], Shown(c.Label4));
    SetFitted(labels_[5], Shown(c.Label5));
    SetFitted(labels_[9], Shown(c.Label9));
    SetFitted(labels_[10], Shown(c.Label10));
    SetFitted(labels_[11], Shown(c.Label11));
    labels_[3]->setVisible(c.Label3Visible);
    labels_[6]->setVisible(c.Label6Visible);
    image2_->setPixmap(QPixmap::fromImage(c.Image2));
    // The picture takes the row of label 6 (top 216), with its left edge and width taken from the
    // content.
    image2_->setGeometry(c.Image2Left, 216, c.Image2.width(), 19);
    // Only the height follows the content; the width stays kHoverPanelWidth.
    resize(kHoverPanelWidth, c.Height);
}

void HoverPanel::mousePressEvent(QMouseEvent* event) { handlers_.Press(event); }

void HoverPanel::mouseMoveEvent(QMouseEvent* event) { handlers_.Move(event); }

void HoverPanel::mouseReleaseEvent(QMouseEvent* event) { handlers_.Release(event); }

}  // namespace zw
