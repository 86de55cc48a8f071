// zonewright-cli render: draws a project's canvas picture into a PNG file.
#include <QBuffer>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <optional>

#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "editor/render/Renderer.h"
#include "project/ProjectFile.h"

namespace zw::cli {

namespace {

constexpr const char* kUsageLine =
    "usage: zonewright-cli render PROJECT.tpz OUT.png [--zoom 0..5] [--origin X,Y] [--size WxH] [--fit]\n";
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

// Parses the arguments; on failure returns a message for the user.
std::optional<QString> ParseArgs(const QStringList& args, RenderOptions& o) {
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        QString arg = args[i];
        if (!arg.startsWith("--") || arg == "--") {
            positional << arg;
            continue;
        }
        QString value;
        bool hasValue = false;
        const qsizetype eq = arg.indexOf('=');
        if (eq >= 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasValue = true;
        }
        if (arg == "--fit") {
            if (hasValue) return QStringLiteral("--fit takes no value");
            o.fit = true;
            continue;
        }
        if (arg != "--zoom" && arg != "--origin" && arg != "--size")
            return QStringLiteral("unknown option '%1'").arg(args[i]);
        if (!hasValue) {
            if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(arg);
            value = args[++i];
        }
        if (arg == "--zoom") {
            const auto z = ParseInt(value);
            if (!z || *z < 0 || *z > 5) return QStringLiteral("--zoom must be 0..5, not '%1'").arg(value);
            o.view.ZoomLevel = *z;
        } else if (arg == "--origin") {
            const QStringList parts = value.split(',');
            const auto x = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
            const auto y = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
            if (!x || !y) return QStringLiteral("--origin must be X,Y (whole numbers), not '%1'").arg(value);
            o.view.ViewOriginX = *x;
            o.view.ViewOriginY = *y;
            o.originGiven = true;
        } else {
            const QStringList parts = value.toLower().split('x');
            const auto w = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
            const auto h = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
            if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
                return QStringLiteral("--size must be WxH, each 1..%1, not '%2'").arg(kMaxSide).arg(value);
            o.size = QSize(*w, *h);
            o.sizeGiven = true;
        }
    }
    if (positional.size() != 2) return QStringLiteral("expected PROJECT and OUT.png");
    if (o.fit && (o.originGiven || o.sizeGiven)) return QStringLiteral("--fit picks the origin and size itself");
    o.project = positional[0];
    o.output = positional[1];
    return std::nullopt;
}

// Origin and size that show every zone with one free node around them.
std::optional<QString> FitView(const TRmg& t, RenderOptions& o) {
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
        return QStringLiteral("the zones lie too far apart for one picture (%1x%2 pixels); "
                              "choose --origin and --size instead")
            .arg(w)
            .arg(h);
    o.view.ViewOriginX = static_cast<int32_t>(minX);
    o.view.ViewOriginY = static_cast<int32_t>(minY);
    o.size = QSize(static_cast<int>(w), static_cast<int>(h));
    return std::nullopt;
}

}  // namespace

int RunRender(const QStringList& args, Io io) {
    if (args.contains("--help") || args.contains("-h")) {
        io.out << kUsageLine
               << "Draws the canvas picture of a template project into a PNG file.\n"
                  "  --zoom 0..5   zoom level (default 2; 0 shows the grid largest)\n"
                  "  --origin X,Y  grid node in the top-left node position (default 0,0)\n"
                  "  --size WxH    picture size in pixels (default 841x519)\n"
                  "  --fit         choose origin and size to show every zone with one node of margin\n";
        return kOk;
    }
    RenderOptions o;
    if (auto error = ParseArgs(args, o)) {
        io.err << "zonewright-cli render: " << error->toStdString() << "\n" << kUsageLine;
        return kUsage;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        io.err << "zonewright-cli render: drawing needs a graphical application object\n";
        return kFileError;
    }
    TRmg project;
    if (!LoadProjectOrReport(o.project, project, io)) return kFileError;
    if (o.fit) {
        if (auto error = FitView(project, o)) {
            io.err << "zonewright-cli render: " << error->toStdString() << "\n";
            return kUsage;
        }
    }
    const QImage image = RenderTemplate(&project, o.view, o.size);
    QSaveFile file(o.output);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        io.err << "zonewright-cli render: cannot write " << o.output.toStdString() << ": "
               << file.errorString().toStdString() << "\n";
        return kFileError;
    }
    io.out << "wrote " << o.output.toStdString() << " (" << o.size.width() << "x" << o.size.height()
           << ", zoom " << o.view.ZoomLevel << ", origin " << o.view.ViewOriginX << "," << o.view.ViewOriginY
           << ")\n";
    return kOk;
}

}  // namespace zw::cli
