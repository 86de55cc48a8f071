// The picture's legend: a sample for every mark, drawn whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <functional>

#include "model/Ranges.h"
#include "model/Tables.h"
#include "render/Legend.h"
#include "render/Palette.h"
#include "render/PictureFile.h"
#include "render/Renderer.h"

namespace zw {
namespace {

// ORs in a full alpha byte so that a pixel compares equal to a colour's rgb() value whatever alpha
// the image format reports for it.
QRgb Px(const QImage& im, int x, int y) { return im.pixel(x, y) | 0xFF000000u; }

// The sample as the sheet shows it, drawn as a raster image.
QImage Sample(const LegendEntry& e) {
    // The image covers only the entry's area. The kSilver fill is the background that the edge
    // checks and Shows compare against, so any pixel the painter leaves alone stays silver.
    QImage im(e.area.size(), QImage::Format_RGB32);
    im.fill(kSilver);
    QPainter p(&im);
    // Moving the origin by minus the area's top-left makes a sample placed in sheet coordinates
    // land at (0, 0) of the image.
    p.translate(-e.area.topLeft());
    // The canvas handed to the painter reaches from the sheet origin to the area's far corner. For
    // example, an area at (10, 20) of 50x40 has right 59 and bottom 59, which gives QSize(60, 60).
    PaintObjects(p, e.sample, e.view, QSize(e.area.right() + 1, e.area.bottom() + 1));
    // The painter is ended before the image is returned, so all drawing is finished when the image
    // is copied out.
    p.end();
    return im;
}

// Scans row by row and stops at the first pixel that matches the colour with alpha ignored. It is
// false when the colour appears nowhere.
bool Shows(const QImage& im, const QColor& colour) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (Px(im, x, y) == (colour.rgb() | 0xFF000000u))
                return true;
    return false;
}

TEST(Legend, EverySampleIsDrawnWholeWithItsText) {
    const std::vector<LegendEntry> legend = PictureLegend();
    // ASSERT stops the test here, so the loop below never runs on a legend with fewer than ten
    // entries.
    ASSERT_GE(legend.size(), 10u);
    for (const LegendEntry& e : legend) {
        EXPECT_FALSE(e.text.isEmpty());
        // An empty sample stops the whole test. The message names the entry by its text, since
        // entries have no other identifier here.
        ASSERT_FALSE(e.sample.Zones.empty()) << e.text.toStdString();
        const QImage im = Sample(e);
        // Nothing touches the edge: no zone, outline or town mark is cut.
        for (int x = 0; x < im.width(); ++x) {
            EXPECT_EQ(Px(im, x, 0), kSilver.rgb()) << e.text.toStdString();
            EXPECT_EQ(Px(im, x, im.height() - 1), kSilver.rgb()) << e.text.toStdString();
        }
        for (int y = 0; y < im.height(); ++y) {
            EXPECT_EQ(Px(im, 0, y), kSilver.rgb()) << e.text.toStdString();
            EXPECT_EQ(Px(im, im.width() - 1, y), kSilver.rgb()) << e.text.toStdString();
        }
    }
}

// A thin wrapper over std::any_of that is false for a template without zones. Because of that, a
// predicate that reads t.Zones[0] is only ever called when the vector has an element.
bool AnyZone(const TRmg& t, const std::function<bool(const TZone&)>& f) {
    return std::any_of(t.Zones.begin(), t.Zones.end(), f);
}
// Same as AnyZone, but over the connections.
bool AnyPassage(const TRmg& t, const std::function<bool(const TConnection&)>& f) {
    return std::any_of(t.Connections.begin(), t.Connections.end(), f);
}

// For each mark, finds the first legend entry whose sample makes its predicate true. Where the
// mark has a colour, that colour must also appear in the drawn sample.
TEST(Legend, EachMarkOfThePictureHasASample) {
    struct Mark {
        const char* name;
        std::function<bool(const TRmg&)> shown;
        QColor colour;  // seen in the sample; invalid: not checked
    };
    // Holds only when exactly one passage counts and the first passage's kind maps to `kind`.
    // Passages[0] is read only after the count check passes.
    const auto single = [](const TConnection& c, int kind) {
        return EffectivePassageCount(c) == 1 && EffectivePassageKind(c.Passages[0].PassageKind) == kind;
    };
    const Mark marks[] = {
        {"sizes",
         [](const TRmg& t) {
             // True when some zone's radius factor differs from the first zone's. The inner lambda
             // captures t by reference to reach Zones[0].
             return AnyZone(
                 t, [&](const TZone& z) { return ZoneRadiusFactor(z.Size) != ZoneRadiusFactor(t.Zones[0].Size); });
         },
         {}},
        {"player fill", [](const TRmg& t) { return AnyZone(t, [](const TZone& z) { return z.Owner == 2; }); },
         QColor::fromRgb(PlayerColors[2])},
        {"start ring", [](const TRmg& t) { return AnyZone(t, [](const TZone& z) { return z.ZoneKind == 0; }); }, {}},
        {"junction ring", [](const TRmg& t) { return AnyZone(t, [](const TZone& z) { return z.ZoneKind == 2; }); }, {}},
        {"weakest and strongest monsters",
         [](const TRmg& t) {
             // The two extremes may sit in different zones. Each one just has to occur somewhere
             // in the same sample.
             return AnyZone(t, [](const TZone& z) { return z.MonsterStrength == 0; }) &&
                    AnyZone(t, [](const TZone& z) { return z.MonsterStrength == 3; });
         },
         {}},
        {"exists with its owner",
         [](const TRmg& t) {
             // Existence mode 1 counts only on a zone whose owner IsPlayer accepts.
             return AnyZone(t, [](const TZone& z) { return z.ExistenceMode == 1 && IsPlayer(z.Owner); });
         },
         {}},
        {"own existence condition",
         [](const TRmg& t) { return AnyZone(t, [](const TZone& z) { return z.ExistenceMode == 2; }); }, kNavy},
        {"town", [](const TRmg& t) { return AnyZone(t, [](const TZone& z) { return z.TownMode == 1; }); }, {}},
        {"town with a fort",
         [](const TRmg& t) { return AnyZone(t, [](const TZone& z) { return z.TownMode == 2; }); },
         {}},
        {"guard widths",
         [=](const TRmg& t) {
             // Needs one single kind-0 passage with guard 0 and another with guard 15000 or more.
             // These are the thinnest and the widest ends of the pen range that RendererTest
             // measures.
             return AnyPassage(
                        t, [&](const TConnection& c) { return single(c, 0) && c.Passages[0].GuardStrength == 0; }) &&
                    AnyPassage(
                        t, [&](const TConnection& c) { return single(c, 0) && c.Passages[0].GuardStrength >= 15000; });
         },
         {}},
        {"own conditions",
         [](const TRmg& t) {
             // Looks only at each connection's first passage.
             return AnyPassage(t, [](const TConnection& c) { return !c.Passages[0].AutoConditions; });
         },
         kYellow},
        {"wide passage",
         [=](const TRmg& t) { return AnyPassage(t, [&](const TConnection& c) { return single(c, 1); }); }, kGray},
        {"border guard",
         [=](const TRmg& t) { return AnyPassage(t, [&](const TConnection& c) { return single(c, 2); }); },
         {}},
        {"several passages",
         [](const TRmg& t) { return AnyPassage(t, [](const TConnection& c) { return EffectivePassageCount(c) > 1; }); },
         {}},
    };
    const std::vector<LegendEntry> legend = PictureLegend();
    for (const Mark& m : marks) {
        const auto entry =
            std::find_if(legend.begin(), legend.end(), [&](const LegendEntry& e) { return m.shown(e.sample); });
        // A mark with no matching sample fails at once with its name, and the colour check is
        // skipped.
        ASSERT_NE(entry, legend.end()) << m.name;
        // A default-constructed QColor is invalid, which is how marks with {} skip the pixel
        // check.
        if (m.colour.isValid())
            EXPECT_TRUE(Shows(Sample(*entry), m.colour)) << m.name;
    }
}

TEST(Legend, SampleDocumentFitsInAPage) {
    // Only the first legend entry is written as a document.
    const LegendEntry e = PictureLegend().front();
    QByteArray svg;
    ASSERT_TRUE(WriteSampleSvg(
        [&svg](std::string_view piece) {
            // The sink collects every piece in order. Returning true tells the writer to go on.
            svg.append(piece.data(), static_cast<qsizetype>(piece.size()));
            return true;
        },
        e.sample, e.view, e.area));
    // The document must open with the svg element itself, so it can be placed inline in another
    // page.
    EXPECT_TRUE(svg.startsWith("<svg")) << "no XML declaration inside a page";
    // The viewBox starts at 0 0 and spans the area's own size, for example "viewBox=\"0 0 120
    // 80\"" for a 120x80 area. The sample is therefore shifted to the origin.
    EXPECT_TRUE(
        svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(e.area.width()).arg(e.area.height()).toUtf8()));
    QXmlStreamReader xml(svg);
    int circles = 0;
    // Counts circle start tags across the whole document. A parse error also ends the loop early,
    // which is why hasError is checked next.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"circle")
            ++circles;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // One circle per zone of the sample, so each zone in this first entry contributes exactly one
    // circle.
    EXPECT_EQ(circles, static_cast<int>(e.sample.Zones.size()));
}

}  // namespace
}  // namespace zw
