// zonewright-cli render: draws a project's canvas picture into a PNG or SVG
// file.
#include <QGuiApplication>
#include <algorithm>
#include <climits>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "render/Fit.h"
#include "render/PictureFile.h"

namespace zw::cli {

namespace {

constexpr int kMaxSide = 16384;

struct RenderOptions {
    QString project;
    QString output;
    ViewState view;
    QSize size{841, 519};
    bool zoomGiven = false;
    bool originGiven = false;
    bool sizeGiven = false;
    bool fit = false;
};

std::optional<int32_t> ParseInt(const QString& s) {
    bool ok = false;
    const qlonglong v = s.toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

Failure Message(const QString& text) { return Fail(text.toStdString()); }

// The options' values, or a message for the user.
Result<RenderOptions> ReadOptions(const QCommandLineParser& parser) {
    RenderOptions o;
    if (parser.isSet("zoom")) {
        const QString value = parser.value("zoom");
        const auto z = ParseInt(value);
        if (!z || *z < 0 || *z > 5) return Message(QStringLiteral("--zoom must be 0..5, not '%1'").arg(value));
        o.view.ZoomLevel = *z;
        o.zoomGiven = true;
    }
    if (parser.isSet("origin")) {
        const QString value = parser.value("origin");
        const QStringList parts = value.split(',');
        const auto x = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        const auto y = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        if (!x || !y) return Message(QStringLiteral("--origin must be X,Y (whole numbers), not '%1'").arg(value));
        o.view.ViewOriginX = *x;
        o.view.ViewOriginY = *y;
        o.originGiven = true;
    }
    if (parser.isSet("size")) {
        const QString value = parser.value("size");
        const QStringList parts = value.toLower().split('x');
        const auto w = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        const auto h = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
            return Message(QStringLiteral("--size must be WxH, each 1..%1, not '%2'").arg(kMaxSide).arg(value));
        o.size = QSize(*w, *h);
        o.sizeGiven = true;
    }
    o.fit = parser.isSet("fit");
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return Fail("expected PROJECT.tpz and OUT.png (or OUT.svg)");
    if (o.fit && o.originGiven)
        return Fail("--fit picks the origin itself");
    if (o.fit && o.sizeGiven && o.zoomGiven)
        return Fail("--fit with --size picks the zoom itself");
    o.project = positional[0];
    o.output = positional[1];
    return o;
}

// Without --size: origin and size that show every zone with one free node
// around them at the given zoom. With --size: the zoom and origin that fit
// every zone into that size, as the editor's fit to the window does.
Result<> FitView(const TRmg& t, RenderOptions& o) {
    if (o.sizeGiven) {
        o.view = FitToCanvas(t, o.size, o.view);
        return {};
    }
    const WholePicture p = WholePictureAt(t, o.view.ZoomLevel);
    if (p.Width > kMaxSide || p.Height > kMaxSide)
        return Message(QStringLiteral("the zones lie too far apart for one picture (%1x%2 pixels); "
                                      "choose --origin and --size instead")
                           .arg(p.Width)
                           .arg(p.Height));
    o.view = p.View;
    o.size = QSize(static_cast<int>(p.Width), static_cast<int>(p.Height));
    return {};
}

}  // namespace

int RunRender(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addOptions({
        {"zoom", "Zoom level (default 2; 0 shows the grid largest).", "0..5"},
        {"origin", "Grid node in the top-left node position (default 0,0).", "X,Y"},
        {"size", "Picture size in pixels (default 841x519).", "WxH"},
        {"fit",
         "Chooses origin and size to show every zone with one node of margin; "
         "with --size, chooses zoom and origin to fit every zone into that size."},
    });
    parser.addPositionalArgument("PROJECT.tpz", "The template project.");
    parser.addPositionalArgument("OUT.png", "The picture to write: SVG when the name ends in .svg, else PNG.");
    if (const int code = ParseCommandLine(parser, args, kRenderSynopsis,
                                          "Draws the canvas picture of a template project into a PNG or SVG file.", io);
        code >= 0)
        return code;
    Result<RenderOptions> options = ReadOptions(parser);
    if (!options) return UsageError(io, kRenderSynopsis, options.error());
    RenderOptions& o = *options;
    if (SameExistingFile(o.project.toStdString(), o.output.toStdString()))
        return UsageError(io, kRenderSynopsis, "PROJECT.tpz and the picture are the same file");
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        io.err << "zonewright-cli render: drawing needs a graphical application object\n";
        return kFileError;
    }
    if (const std::string problem = WriteTargetProblem(o.output.toStdString()); !problem.empty()) {
        Report(io, problem);
        return kFileError;
    }
    TRmg project;
    if (!LoadProjectOrReport(o.project, project, io)) return kFileError;
    if (o.fit) {
        if (const Result<> fitted = FitView(project, o); !fitted) {
            Report(io, "render: " + fitted.error());
            return kFileError;
        }
    }
    // The whole picture is encoded first, so that a failed write leaves any
    // old file as it was.
    const Result<QByteArray> picture = EncodePicture(&project, o.view, o.size, PictureFormatOf(o.output));
    if (!picture) {
        Report(io, "render: " + picture.error() + " (" + o.output.toStdString() + ")");
        return kFileError;
    }
    if (const Result<> written = WriteWholeFile(
            o.output.toStdString(), std::string_view(picture->constData(), static_cast<size_t>(picture->size())));
        !written) {
        Report(io, "render: " + written.error());
        return kFileError;
    }
    io.out << "wrote " << o.output.toStdString() << " (" << o.size.width() << "x" << o.size.height()
           << ", zoom " << o.view.ZoomLevel << ", origin " << o.view.ViewOriginX << "," << o.view.ViewOriginY
           << ")\n";
    return kOk;
}

}  // namespace zw::cli
