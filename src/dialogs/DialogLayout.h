// Small helpers for the fixed layouts of the dialogs.
#pragma once

#include <QString>

#include <vector>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace zw {

// Fixed client size, dialog border, no title-bar buttons but the frame.
void SetUpFixedDialog(QDialog* d, const char* objectName, const QString& caption, int w, int h);
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h = 18);
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, int x, int y, int w, int h = 25);
void Place(QWidget* w, const char* objectName, int x, int y, int width, int height);
// Tab moves through `order` from first to last (and on round).
void SetTabOrder(const std::vector<QWidget*>& order);
// For every text control placed at a fixed size under `root` (labels,
// buttons, check boxes, drop-down lists, check-list boxes): when the dialog's
// font makes its text wider than its place, its font gets smaller, half a
// point at a time and never below 6 points, so the text shows in full.
void FitTexts(QWidget* root);
// Puts the item labels, source texts of the context "Tables"
// (model/Tables.h), into a drop-down list, translated.
template <typename Names>
void FillCombo(QComboBox* combo, const Names& names);

}  // namespace zw

#include <QComboBox>
#include <QCoreApplication>

template <typename Names>
void zw::FillCombo(QComboBox* combo, const Names& names) {
    for (const char* n : names)
        combo->addItem(QCoreApplication::translate("Tables", n));
}
