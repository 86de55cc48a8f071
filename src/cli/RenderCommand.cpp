// zonewright-cli render: draws a project's canvas picture into a PNG file.
#include <QBuffer>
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
#include "render/Renderer.h"

namespace zw::cli {

namespace {

constexpr int kMaxSide = 16384;

struct RenderOptions {
    QString project;
    QString output;
    ViewState view;
    QSize size{841, 519};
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
    if (positional.size() != 2) return Fail("expected PROJECT.tpz and OUT.png");
    if (o.fit && (o.originGiven || o.sizeGiven)) return Fail("--fit picks the origin and size itself");
    o.project = positional[0];
    o.output = positional[1];
    return o;
}

// Origin and size that show every zone with one free node around them.
Result<> FitView(const TRmg& t, RenderOptions& o) {
    int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const TZone& z = t.Zones[i];
        if (i == 0) {
            minX = maxX = z.GridX;
            minY = maxY = z.GridY;
        }
        minX = std::min<int64_t>(minX, z.GridX);
        maxX = std::max<int64_t>(maxX, z.GridX);
        minY = std::min<int64_t>(minY, z.GridY);
        maxY = std::max<int64_t>(maxY, z.GridY);
    }
    --minX;
    --minY;
    ++maxX;
    ++maxY;
    const int64_t step = 2 * static_cast<int64_t>(o.view.HalfStep());
    const int64_t w = (maxX - minX + 1) * step;
    const int64_t h = (maxY - minY + 1) * step;
    if (w > kMaxSide || h > kMaxSide || minX < INT32_MIN || minY < INT32_MIN)
        return Message(QStringLiteral("the zones lie too far apart for one picture (%1x%2 pixels); "
                                      "choose --origin and --size instead")
                           .arg(w)
                           .arg(h));
    o.view.ViewOriginX = static_cast<int32_t>(minX);
    o.view.ViewOriginY = static_cast<int32_t>(minY);
    o.size = QSize(static_cast<int>(w), static_cast<int>(h));
    return {};
}

}  // namespace

int RunRender(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addOptions({
        {"zoom", "Zoom level (default 2; 0 shows the grid largest).", "0..5"},
        {"origin", "Grid node in the top-left node position (default 0,0).", "X,Y"},
        {"size", "Picture size in pixels (default 841x519).", "WxH"},
        {"fit", "Chooses origin and size to show every zone with one node of margin."},
    });
    parser.addPositionalArgument("PROJECT.tpz", "The template project.");
    parser.addPositionalArgument("OUT.png", "The picture to write.");
    if (const int code = ParseCommandLine(parser, args, kRenderSynopsis,
                                          "Draws the canvas picture of a template project into a PNG file.", io);
        code >= 0)
        return code;
    Result<RenderOptions> options = ReadOptions(parser);
    if (!options) return UsageError(io, kRenderSynopsis, options.error());
    RenderOptions& o = *options;
    if (SameExistingFile(o.project.toStdString(), o.output.toStdString()))
        return UsageError(io, kRenderSynopsis, "PROJECT.tpz and OUT.png are the same file");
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
    const QImage image = RenderTemplate(&project, o.view, o.size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        Report(io, "render: не удалось закодировать изображение " + o.output.toStdString() + " в PNG");
        return kFileError;
    }
    if (const Result<> written = WriteWholeFile(o.output.toStdString(),
                                                std::string_view(png.constData(), static_cast<size_t>(png.size())));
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
