// The legend of the canvas picture: one entry for each kind of mark the
// picture draws (circle and number, fill, inner ring, outline width and
// colour, town marks, line width, yellow lines, grey bands, guard bars,
// several lines), each with a sample and what the mark means. A sample is a
// small template drawn by the picture's own code (PaintObjects), so the
// legend always looks as the picture does.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "model/Template.h"
#include "render/View.h"

namespace zw {

struct LegendEntry {
    TRmg sample;  // zones and connections that show the mark
    ViewState view;
    QRect area;    // the pixels of the sample to show, in the view's coordinates
    QString text;  // what the mark means, translated
};

// Every entry, in the order a reader meets the marks: zones first, then
// connections.
std::vector<LegendEntry> PictureLegend();

}  // namespace zw
