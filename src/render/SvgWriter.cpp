/*
 * Turns QPainter drawing into SVG markup as it happens. WriteSvg writes the svg header and title
 * into an Output, then opens a QPainter on an SvgDevice, whose SvgEngine receives each drawing
 * call and writes one matching element for it. The engine keeps the pen, brush, font and transform
 * that updateState hands it, and maps every coordinate through that transform itself. Consecutive
 * elements with equal style attributes share one <g>. Output gathers the text and passes it to the
 * sink in pieces of about 64 KiB; after the first refusal it drops everything that follows.
 */
#include "render/SvgWriter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <charconv>
#include <cmath>
#include <string>

namespace zw {

namespace {

// What is written goes out to the sink in pieces of about this size.
constexpr size_t kPiece = size_t{1} << 16;

// Collects text and hands the whole buffer to the sink once it reaches kPiece, so each piece is at
// least kPiece bytes except the last. A single large append can make a piece larger. ok_ stays
// false after the first refusal: later appends are ignored, and every later Flush returns false.
class Output {
public:
    // The spare 1024 bytes let a buffer that crosses kPiece with a short element grow without
    // reallocating.
    explicit Output(const ByteSink& sink) : sink_(sink) { buffer_.reserve(kPiece + 1024); }
    Output& operator<<(std::string_view s) {
        if (!ok_)
            return *this;
        buffer_ += s;
        if (buffer_.size() >= kPiece)
            Flush();
        return *this;
    }
    // A number with at most two decimals, whatever the locale.
    Output& operator<<(double v) {
        // Rounds to hundredths, so for example 3.14159 becomes 314.159, then 314, then 3.14.
        const double rounded = std::round(v * 100.0) / 100.0;
        char text[64];
        // A small negative value such as -0.001 rounds to -0.0; it is replaced by 0.0 so that "-0"
        // is never written. to_chars with no format gives the shortest text that reads back as the
        // value, with no locale involved: 2.0 gives "2" and 3.14 gives "3.14".
        const auto [end, ec] = std::to_chars(text, text + sizeof text, rounded == 0.0 ? 0.0 : rounded);
        // If the conversion fails, a zero-length view is appended, so the number is left out
        // rather than garbled.
        return *this << std::string_view(text, ec == std::errc() ? static_cast<size_t>(end - text) : 0);
    }
    // The buffer is cleared even when the sink refuses or was already refused, so text is never
    // held or sent twice.
    bool Flush() {
        if (ok_ && !buffer_.empty())
            ok_ = sink_(buffer_);
        buffer_.clear();
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    // Held by reference, so the ByteSink must outlive this Output.
    const ByteSink& sink_;
    std::string buffer_;
    bool ok_ = true;
};

// Text as XML character data or an attribute value: markup escaped, the
// characters XML does not allow left out.
std::string Xml(const QString& text) {
    // Every character below 0x20 is dropped except tab, including CR and LF. toHtmlEscaped then
    // escapes &, <, > and the double quote, which makes the result usable inside a double-quoted
    // attribute.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t')
            kept += c;
    return kept.toHtmlEscaped().toStdString();
}

// Writes "#rrggbb". The colour's alpha is not written.
std::string Colour(const QColor& c) { return c.name(QColor::HexRgb).toStdString(); }

// Claims every feature, so QPainter passes transforms and primitives to these methods as they are.
// Each method maps the coordinates through transform_ itself.
class SvgEngine : public QPaintEngine {
public:
    explicit SvgEngine(Output& out) : QPaintEngine(QPaintEngine::AllFeatures), out_(out) {}

    bool begin(QPaintDevice*) override { return true; }
    // Closes the group still open when painting ends. QPainter::end reaches this method, which is
    // why WriteSvg ends the painter before writing </svg>.
    bool end() override {
        if (groupOpen_)
            out_ << "</g>\n";
        groupOpen_ = false;
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // Copies only the parts marked dirty; the others keep the values from earlier calls.
    void updateState(const QPaintEngineState& s) override {
        const QPaintEngine::DirtyFlags dirty = s.state();
        if (dirty & DirtyPen)
            pen_ = s.pen();
        if (dirty & DirtyBrush)
            brush_ = s.brush();
        if (dirty & DirtyTransform)
            transform_ = s.transform();
        if (dirty & DirtyFont)
            font_ = s.font();
    }

    // With no pen a line would be invisible, so no element or group is written.
    void drawLines(const QLineF* lines, int count) override {
        if (pen_.style() == Qt::NoPen)
            return;
        Group(StrokeStyle() + " fill=\"none\"");
        for (int i = 0; i < count; ++i) {
            // Only the endpoints are mapped. The stroke width comes from the pen unchanged and is
            // not scaled by the transform.
            const QPointF a = transform_.map(lines[i].p1()), b = transform_.map(lines[i].p2());
            out_ << "<line x1=\"" << a.x() << "\" y1=\"" << a.y() << "\" x2=\"" << b.x() << "\" y2=\"" << b.y()
                 << "\"/>\n";
        }
    }
    // The square is centred on the point. For example, a pen width of 3 at (10,10) gives a rect at
    // x=8.5, y=8.5 with width 3.
    void drawPoints(const QPointF* points, int count) override {
        // A point is a square of the pen's width.
        if (pen_.style() == Qt::NoPen)
            return;
        // A pen width of 0 counts as 1 here, as in StrokeStyle.
        const double w = PenWidth();
        Group("stroke=\"none\" fill=\"" + Colour(pen_.color()) + "\"");
        for (int i = 0; i < count; ++i) {
            const QPointF p = transform_.map(points[i]);
            out_ << "<rect x=\"" << p.x() - w / 2 << "\" y=\"" << p.y() - w / 2 << "\" width=\"" << w << "\" height=\""
                 << w << "\"/>\n";
        }
    }
    // mapRect returns the axis-aligned bounds of the transformed rectangle. A rotated rectangle is
    // therefore written as those bounds.
    void drawRects(const QRectF* rects, int count) override {
        Group(ShapeStyle());
        for (int i = 0; i < count; ++i) {
            const QRectF r = transform_.mapRect(rects[i]);
            out_ << "<rect x=\"" << r.x() << "\" y=\"" << r.y() << "\" width=\"" << r.width() << "\" height=\""
                 << r.height() << "\"/>\n";
        }
    }
    // Each integer rectangle goes through the QRectF overload. Group sees the same attributes
    // every time, so only one group is opened for all of them.
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    // The circle element is chosen only when the mapped width and height are exactly equal as
    // doubles; any other case writes an ellipse with two radii.
    void drawEllipse(const QRectF& rect) override {
        const QRectF r = transform_.mapRect(rect);
        Group(ShapeStyle());
        if (r.width() == r.height())
            out_ << "<circle cx=\"" << r.center().x() << "\" cy=\"" << r.center().y() << "\" r=\"" << r.width() / 2
                 << "\"/>\n";
        else
            out_ << "<ellipse cx=\"" << r.center().x() << "\" cy=\"" << r.center().y() << "\" rx=\"" << r.width() / 2
                 << "\" ry=\"" << r.height() / 2 << "\"/>\n";
    }
    // Polyline mode is stroke only. OddEvenMode adds evenodd. The other fill modes leave SVG's
    // default nonzero rule.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            Group(StrokeStyle() + " fill=\"none\"");
        else
            Group(ShapeStyle() + (mode == OddEvenMode ? " fill-rule=\"evenodd\"" : ""));
        out_ << (mode == PolylineMode ? "<polyline points=\"" : "<polygon points=\"");
        for (int i = 0; i < count; ++i) {
            const QPointF p = transform_.map(points[i]);
            out_ << (i ? " " : "") << p.x() << "," << p.y();
        }
        out_ << "\"/>\n";
    }
    // Each element is written as a command letter followed by its mapped point. The two data
    // points that follow a curve element get a space instead of a letter, so they join the C's
    // argument list. For example, moveTo(0,0) followed by cubicTo((1,1),(2,2),(3,3)) gives
    // "M0,0C1,1 2,2 3,3".
    void drawPath(const QPainterPath& path) override {
        Group(ShapeStyle() + (path.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : ""));
        out_ << "<path d=\"";
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = transform_.map(QPointF(e.x, e.y));
            out_ << (e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : " ") << p.x() << "," << p.y();
        }
        out_ << "\"/>\n";
    }
    // The size uses the font's pixel size when it has one. Otherwise points are converted at 96
    // per inch: 12 pt gives 16. The font comes from the text item, not from font_.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QFont& f = item.font();
        const double size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
        // Text is filled with the pen colour and has no stroke. The family name is escaped because
        // it sits inside an attribute, and a generic sans-serif fallback follows it.
        Group("stroke=\"none\" fill=\"" + Colour(pen_.color()) + "\" font-family=\"" + Xml(f.family()) +
              ", 'DejaVu Sans', sans-serif\"" + (f.bold() ? " font-weight=\"bold\"" : ""));
        const QPointF p = transform_.map(at);
        out_ << "<text x=\"" << p.x() << "\" y=\"" << p.y() << "\" font-size=\"" << size << "\">" << Xml(item.text())
             << "</text>\n";
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    // A zero (cosmetic) or negative width is written as 1.
    double PenWidth() const { return pen_.widthF() > 0 ? pen_.widthF() : 1.0; }

    // The returned string also serves as the group key in Group, so equal pens always yield equal
    // strings.
    std::string StrokeStyle() const {
        if (pen_.style() == Qt::NoPen)
            return "stroke=\"none\"";
        std::string s = "stroke=\"" + Colour(pen_.color()) + "\" stroke-width=\"";
        char width[32];
        // The width is written in full, not rounded to hundredths as Output does with coordinates.
        const auto [end, ec] = std::to_chars(width, width + sizeof width, PenWidth());
        s.append(width, ec == std::errc() ? end : width);
        s += "\"";
        // Any cap style other than flat or round, SquareCap included, is written as square.
        switch (pen_.capStyle()) {
        case Qt::FlatCap:
            s += " stroke-linecap=\"butt\"";
            break;
        case Qt::RoundCap:
            s += " stroke-linecap=\"round\"";
            break;
        default:
            s += " stroke-linecap=\"square\"";
            break;
        }
        if (pen_.joinStyle() == Qt::RoundJoin)
            s += " stroke-linejoin=\"round\"";
        // Qt gives dash lengths in pen widths while SVG wants user units, so each entry is
        // multiplied by the width: an entry of 3 with width 2 becomes 6.
        if (pen_.style() != Qt::SolidLine) {
            s += " stroke-dasharray=\"";
            const QList<qreal> pattern = pen_.dashPattern();
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                const auto [e, c] = std::to_chars(width, width + sizeof width, pattern[i] * PenWidth());
                if (i)
                    s += ",";
                s.append(width, c == std::errc() ? e : width);
            }
            s += "\"";
        }
        return s;
    }
    // The fill uses the brush's colour only; with NoBrush the fill is "none".
    std::string ShapeStyle() const {
        const bool filled = brush_.style() != Qt::NoBrush;
        return StrokeStyle() + " fill=\"" + (filled ? Colour(brush_.color()) : std::string("none")) + "\"";
    }
    // Starts a group with these attributes unless the open one has them.
    void Group(const std::string& attributes) {
        // The full attribute string is compared. Drawing many shapes with one pen and brush
        // therefore opens one group, and any change closes it and opens a new one.
        if (groupOpen_ && attributes == group_)
            return;
        if (groupOpen_)
            out_ << "</g>\n";
        out_ << "<g " << attributes << ">\n";
        group_ = attributes;
        groupOpen_ = true;
    }

    // References the Output that WriteSvg creates before the device, so it outlives the engine.
    Output& out_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
    // Holds the attributes of the open group; it means something only while groupOpen_ is true.
    std::string group_;
    bool groupOpen_ = false;
};

// Reports the picture's size at 96 dpi, so one device pixel is one SVG user unit. The millimetre
// sizes follow from that: 1200 px × 25.4 / 96 = 317.5, which qRound makes 318.
class SvgDevice : public QPaintDevice {
public:
    SvgDevice(Output& out, QSize size) : engine_(out), size_(size) {}
    // This method is const, but the engine is handed out for painting; that is why engine_ is
    // mutable.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / 96.0);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / 96.0);
        case PdmNumColors:
            return 0xFFFFFF;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable SvgEngine engine_;
    QSize size_;
};

}  // namespace

// Each side is made at least 1: a requested 0×300 gives 1×300.
bool WriteSvg(const ByteSink& sink, const SvgOptions& options, const std::function<void(QPainter&)>& paint) {
    const QSize size(std::max(options.size.width(), 1), std::max(options.size.height(), 1));
    Output out(sink);
    if (options.xmlDeclaration)
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    // width, height and the viewBox use the same numbers, so one user unit is one pixel.
    const std::string w = std::to_string(size.width()), h = std::to_string(size.height());
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << " " << h << "\">\n";
    if (!options.title.isEmpty())
        out << "<title>" << Xml(options.title) << "</title>\n";
    {
        // The block destroys the painter and the device before the closing tag is written.
        SvgDevice device(out, size);
        QPainter painter;
        // If begin fails, paint is never called and the document holds only its header and the
        // closing tag.
        if (painter.begin(&device)) {
            paint(painter);
            // end() reaches SvgEngine::end, which closes the last open group.
            painter.end();
        }
    }
    out << "</svg>\n";
    // Returns false if the sink refused this piece or any earlier one.
    return out.Flush();
}

}  // namespace zw
