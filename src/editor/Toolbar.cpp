/*
 * Builds the toolbar's buttons left to right from the action specs, binds each one to its action
 * and keeps it under its command id for lookup. The decorative label is repositioned by
 * resizeEvent so that it stays at the top-right corner.
 */
#include "editor/Toolbar.h"

#include <algorithm>

#include <QResizeEvent>

#include "editor/Glyphs.h"

namespace zw {

namespace {
constexpr int kGroupGap = 8;
constexpr int kButtonTop = 2;
}  // namespace

Toolbar::Toolbar(std::span<const ActionSpec> specs, std::span<QAction* const> actions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kToolbarHeight);

    int x = 0;
    bool first = true;
    // Only as many buttons are made as both spans have entries.
    for (size_t i = 0; i < specs.size() && i < actions.size(); ++i) {
        const ActionSpec& spec = specs[i];
        if (spec.gapBefore)
            x += kGroupGap;
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(spec.objectName));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(kGlyphSize, kGlyphSize));
        // The hint, glyph, checkable and enabled states come from the action.
        b->setDefaultAction(actions[i]);
        // The first button is 22 px wide and the others are 23. For example, three buttons with no
        // gaps sit at x = 0, 22 and 45, and a gap before a group adds 8 px.
        const int width = first ? 22 : 23;
        b->setGeometry(x, kButtonTop, width, 22);
        x += width;
        first = false;
        // When two specs share an id, the later button replaces the earlier one in the map.
        buttons_[spec.id] = b;
    }

    image3_ = new QLabel(this);
    image3_->setObjectName(QStringLiteral("Image3"));
    image3_->setPixmap(ToolbarDecoration());
    image3_->setAttribute(Qt::WA_TranslucentBackground);
    image3_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image3_->resize(104, 17);
}

QToolButton* Toolbar::Button(CommandId id) const {
    auto it = buttons_.find(id);
    // Returns nullptr for a command that has no button.
    return it == buttons_.end() ? nullptr : it->second;
}

void Toolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The label keeps 4 px from the right and top edges and is clamped at x = 0. For example, a
    // width of 300 places it at x = 300 − 104 − 4 = 192.
    image3_->move(std::max(0, width() - image3_->width() - 4), 4);
}

}  // namespace zw
