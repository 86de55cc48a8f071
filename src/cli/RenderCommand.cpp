// zonewright-cli render: draws a project's canvas picture into a PNG file.
#include <QBuffer>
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
        if (!z || *z < 0 || *z > 5)
            return Message(QCoreApplication::translate("Cli", "--zoom должен быть от 0 до 5, а не «%1»").arg(value));
        o.view.ZoomLevel = *z;
    }
    if (parser.isSet("origin")) {
        const QString value = parser.value("origin");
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
        return Fail(translate("Cli", "ожидаются ПРОЕКТ.tpz и РЕЗУЛЬТАТ.png"));
    if (o.fit && (o.originGiven || o.sizeGiven))
        return Fail(translate("Cli", "--fit сам выбирает начало и размер"));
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
        return Message(QCoreApplication::translate("Cli",
                                                   "локации слишком далеко друг от друга для одного изображения "
                                                   "(%1x%2 пикселей); укажите --origin и --size")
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
        {"zoom", QCoreApplication::translate("Cli", "Масштаб (по умолчанию 2; при 0 сетка крупнее всего)."), "0..5"},
        {"origin", QCoreApplication::translate("Cli", "Узел сетки в левом верхнем углу (по умолчанию 0,0)."), "X,Y"},
        {"size", QCoreApplication::translate("Cli", "Размер изображения в пикселях (по умолчанию 841x519)."),
         QCoreApplication::translate("Cli", "ШxВ")},
        {"fit", QCoreApplication::translate(
                    "Cli", "Выбирает начало и размер так, чтобы были видны все локации с полем в один узел.")},
    });
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ПРОЕКТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект шаблона."));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "РЕЗУЛЬТАТ.png"),
                                 QCoreApplication::translate("Cli", "Изображение, которое нужно записать."));
    if (const int code =
            ParseCommandLine(parser, args, kRenderSynopsis,
                             QT_TRANSLATE_NOOP("Cli", "Рисует изображение схемы проекта шаблона в файл PNG."), io);
        code >= 0)
        return code;
    Result<RenderOptions> options = ReadOptions(parser);
    if (!options) return UsageError(io, kRenderSynopsis, options.error());
    RenderOptions& o = *options;
    if (SameExistingFile(o.project.toStdString(), o.output.toStdString()))
        return UsageError(io, kRenderSynopsis, translate("Cli", "ПРОЕКТ.tpz и РЕЗУЛЬТАТ.png — один и тот же файл"));
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        io.err << "zonewright-cli render: " << translate("Cli", "для рисования нужен графический объект приложения")
               << "\n";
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
        Report(io, "render: " + WithArgs(translate("Cli", "не удалось закодировать изображение %1 в PNG"),
                                         {o.output.toStdString()}));
        return kFileError;
    }
    if (const Result<> written = WriteWholeFile(o.output.toStdString(),
                                                std::string_view(png.constData(), static_cast<size_t>(png.size())));
        !written) {
        Report(io, "render: " + written.error());
        return kFileError;
    }
    io.out << WithArgs(translate("Cli", "записан %1 (%2x%3, масштаб %4, начало %5,%6)"),
                       {o.output.toStdString(), std::to_string(o.size.width()), std::to_string(o.size.height()),
                        std::to_string(o.view.ZoomLevel), std::to_string(o.view.ViewOriginX),
                        std::to_string(o.view.ViewOriginY)})
           << "\n";
    return kOk;
}

}  // namespace zw::cli
