// zonewright-cli render: draws a project's canvas picture into a PNG or SVG
// file.
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <climits>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "render/Fit.h"
#include "render/PictureFile.h"
#include "report/ReportFormats.h"

namespace zw::cli {

namespace {

// Upper bound on each side of the picture, both for --size and for the size that --fit computes.
constexpr int kMaxSide = 16384;

// The *Given flags tell a user's choice from a default. ReadOptions uses them to reject
// conflicting options, FitView to pick its mode, and RunRender to decide the warning.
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

// The value is parsed as 64-bit and then range-checked, so "3000000000" fails instead of wrapping.
// Empty or non-numeric text also yields nullopt.
std::optional<int32_t> ParseInt(const QString& s) {
    bool ok = false;
    const qlonglong v = s.toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

Failure Message(const QString& text) { return Fail(text.toStdString()); }

// The options' values, or a message for the user.
Result<RenderOptions> ReadOptions(const QCommandLineParser& parser) {
    RenderOptions o;
    if (parser.isSet("zoom")) {
        const QString value = parser.value("zoom");
        const auto z = ParseInt(value);
        if (!z || *z < 0 || *z > 5)
            return Message(QCoreApplication::translate("Cli", "--zoom должен быть от 0 до 5, а не «%1»").arg(value));
        o.view.ZoomLevel = *z;
        o.zoomGiven = true;
    }
    if (parser.isSet("origin")) {
        const QString value = parser.value("origin");
        // Anything but exactly two comma-separated integers, such as "1,2,3" or "5", is rejected.
        const QStringList parts = value.split(',');
        const auto x = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        const auto y = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        if (!x || !y)
            return Message(
                QCoreApplication::translate("Cli", "--origin должен быть X,Y (целые числа), а не «%1»").arg(value));
        o.view.ViewOriginX = *x;
        o.view.ViewOriginY = *y;
        o.originGiven = true;
    }
    if (parser.isSet("size")) {
        const QString value = parser.value("size");
        // Lower-casing means "800X600" is accepted as well as "800x600".
        const QStringList parts = value.toLower().split('x');
        const auto w = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        const auto h = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
            return Message(QCoreApplication::translate("Cli", "--size должен быть ШxВ, каждое от 1 до %1, а не «%2»")
                               .arg(kMaxSide)
                               .arg(value));
        o.size = QSize(*w, *h);
        o.sizeGiven = true;
    }
    o.fit = parser.isSet("fit");
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return Fail(translate("Cli", "ожидаются ПРОЕКТ.tpz и РЕЗУЛЬТАТ.png (или РЕЗУЛЬТАТ.svg)"));
    // --fit chooses the origin itself, so an explicit --origin conflicts with it.
    if (o.fit && o.originGiven)
        return Fail(translate("Cli", "--fit сам выбирает начало"));
    // With --size, fit chooses the zoom, so --zoom conflicts as well. Without --size, --zoom is
    // the zoom fit uses.
    if (o.fit && o.sizeGiven && o.zoomGiven)
        return Fail(translate("Cli", "--fit вместе с --size сам выбирает масштаб"));
    o.project = positional[0];
    o.output = positional[1];
    return o;
}

// Without --size: origin and size that show every zone with one free node
// around them at the given zoom. With --size: the zoom and origin that fit
// every zone into that size, as the editor's fit to the window does.
Result<> FitView(const TRmg& t, RenderOptions& o) {
    if (o.sizeGiven) {
        // With a size, FitToCanvas returns the zoom and origin, starting from the current view.
        o.view = FitToCanvas(t, o.size, o.view);
        return {};
    }
    const WholePicture p = WholePictureAt(t, o.view.ZoomLevel);
    // Both each side and the pixel count are limited. The message shifts kMaxPicturePixels right
    // by 20 to state the limit in megapixels.
    if (p.Width > kMaxSide || p.Height > kMaxSide || p.Width * p.Height > kMaxPicturePixels)
        return Message(QCoreApplication::translate("Cli",
                                                   "локации слишком далеко друг от друга для одного изображения "
                                                   "(%1x%2 пикселей, а можно не больше %3 мегапикселей); укажите "
                                                   "--size вместе с --fit или --origin и --size")
                           .arg(p.Width)
                           .arg(p.Height)
                           .arg(kMaxPicturePixels >> 20));
    // The computed view and size replace the defaults, so later steps and the final line report
    // them.
    o.view = p.View;
    o.size = QSize(static_cast<int>(p.Width), static_cast<int>(p.Height));
    return {};
}

// Through the picture's format: an SVG document goes into the file as it
// is drawn, so a large one never sits whole in memory; a PNG image is
// encoded whole first. Either way a failure leaves any old file as it was.
Result<> WritePicture(const TRmg& project, const RenderOptions& o) {
    // The output name decides the format. Anything PictureFormatOf does not call SVG is written as
    // PNG.
    const char* id = PictureFormatOf(o.output) == PictureFormat::Svg ? "svg" : "png";
    WriteOptions options;
    // The frame passes the final zoom, origin and pixel size to the exporter.
    options.frame =
        PictureFrame{o.view.ZoomLevel, o.view.ViewOriginX, o.view.ViewOriginY, o.size.width(), o.size.height()};
    const Result<FormatLosses> written =
        ExportTemplate(*ProgramFormats().Find(id), LocalPath(o.output), project, options);
    if (!written)
        return Fail(written.error());
    return {};
}

}  // namespace

// Order matters: options are checked, then the same-file and GUI checks, then whether the output
// can be written. Only then is the project loaded, fitted, checked against the pixel budget and
// drawn. The steps before loading catch invocation problems without reading the project.
int RunRender(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addOptions({
        {"zoom", QCoreApplication::translate("Cli", "Масштаб (по умолчанию 2; при 0 сетка крупнее всего)."), "0..5"},
        {"origin", QCoreApplication::translate("Cli", "Узел сетки в левом верхнем углу (по умолчанию 0,0)."), "X,Y"},
        {"size", QCoreApplication::translate("Cli", "Размер изображения в пикселях (по умолчанию 841x519)."),
         QCoreApplication::translate("Cli", "ШxВ")},
        {"fit", QCoreApplication::translate(
                    "Cli",
                    "Выбирает начало и размер так, чтобы были видны все локации с полем в один узел; вместе с "
                    "--size выбирает масштаб и начало так, чтобы все локации поместились в этот размер.")},
    });
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ПРОЕКТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект шаблона."));
    parser.addPositionalArgument(
        QCoreApplication::translate("Cli", "РЕЗУЛЬТАТ.png"),
        QCoreApplication::translate(
            "Cli", "Изображение, которое нужно записать: SVG, если имя оканчивается на .svg, иначе PNG."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kRenderSynopsis,
            QT_TRANSLATE_NOOP("Cli", "Рисует изображение схемы проекта шаблона в файл PNG или SVG."), io);
        !parsed)
        return ExitCode(parsed);
    Result<RenderOptions> options = ReadOptions(parser);
    if (!options)
        return UsageError(io, kRenderSynopsis, options.error());
    RenderOptions& o = *options;
    // Refusing here means the project can never be overwritten by its own picture.
    if (SameExistingFile(LocalPath(o.project), LocalPath(o.output)))
        return UsageError(io, kRenderSynopsis, translate("Cli", "ПРОЕКТ.tpz и изображение — один и тот же файл"));
    // Drawing needs a QGuiApplication. If only a QCoreApplication exists, the command stops with
    // kFileError before touching any file.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        io.err << "zonewright-cli render: " << translate("Cli", "для рисования нужен графический объект приложения")
               << "\n";
        return kFileError;
    }
    if (const Result<> target = WriteTargetProblem(LocalPath(o.output)); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }
    TRmg project;
    if (const Result<> loaded = LoadProjectOrReport(o.project, project, io); !loaded)
        return ExitCode(loaded);
    if (o.fit) {
        if (const Result<> fitted = FitView(project, o); !fitted) {
            Report(io, "render: " + fitted.error());
            return kFileError;
        }
    }
    // The budget applies to the final size, whether it came from --size, the default or --fit.
    if (!PictureWithinBudget(o.size)) {
        Report(io, "render: " + QCoreApplication::translate(
                                    "Cli",
                                    "изображение %1x%2 пикселей больше допустимых %3 мегапикселей; укажите "
                                    "меньший --size")
                                    .arg(o.size.width())
                                    .arg(o.size.height())
                                    .arg(kMaxPicturePixels >> 20)
                                    .toStdString());
        return kFileError;
    }
    if (const Result<> written = WritePicture(project, o); !written) {
        Report(io, "render: " + written.error());
        return kFileError;
    }
    // Only --fit together with --size can hit the smallest zoom and still leave zones out. The
    // file is written anyway, with a warning on stderr.
    if (o.fit && o.sizeGiven) {
        // Even the smallest zoom may leave zones outside the picture.
        if (const int64_t outside = ZonesOutside(project, o.view, o.size); outside > 0)
            Warn(io, WithArgs(translate("Cli",
                                        "при размере %1x%2 даже в масштабе %3 не все локации помещаются в "
                                        "изображение: за его краем %4 из %5"),
                              {std::to_string(o.size.width()), std::to_string(o.size.height()),
                               std::to_string(o.view.ZoomLevel), std::to_string(outside),
                               std::to_string(project.Zones.size())}));
    }
    // The line reports the values actually used. Example: "записан out.png (841x519, масштаб 2,
    // начало 0,0)".
    io.out << WithArgs(translate("Cli", "записан %1 (%2x%3, масштаб %4, начало %5,%6)"),
                       {LocalPath(o.output), std::to_string(o.size.width()), std::to_string(o.size.height()),
                        std::to_string(o.view.ZoomLevel), std::to_string(o.view.ViewOriginX),
                        std::to_string(o.view.ViewOriginY)})
           << "\n";
    return kOk;
}

}  // namespace zw::cli
