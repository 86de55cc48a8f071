#include "render/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "render/Renderer.h"

namespace zw {

namespace {

// The generator writes the title as it is: markup characters are escaped
// here, and control characters, which XML does not allow, are left out.
QString XmlText(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t')
            kept += c;
    return kept.toHtmlEscaped();
}

}  // namespace

PictureFormat PictureFormatOf(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

QString WithPictureExtension(const QString& fileName, PictureFormat whenNone) {
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
        fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return fileName;
    return fileName + (whenNone == PictureFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

QByteArray RenderTemplateSvg(const TRmg* t, const ViewState& view, QSize size, const QString& title) {
    const QSize s(std::max(size.width(), 1), std::max(size.height(), 1));
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(s);
    generator.setViewBox(QRect(QPoint(0, 0), s));
    // One user unit is one canvas pixel; fonts are sized in pixels.
    generator.setResolution(96);
    generator.setTitle(XmlText(title));
    generator.setDescription(XmlText(title));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    PaintTemplate(painter, t, view, s);
    painter.end();
    // Where the canvas font is missing the viewer falls back to a sans-serif
    // face, as the canvas does, rather than to its default serif.
    svg.replace(R"(font-family="Verdana")", R"(font-family="Verdana, 'DejaVu Sans', sans-serif")");
    return svg;
}

Result<QByteArray> EncodePicture(const TRmg* t, const ViewState& view, QSize size, PictureFormat format) {
    const QString title = t ? QString::fromStdString(t->Name) : QString();
    if (format == PictureFormat::Svg) {
        QByteArray svg = RenderTemplateSvg(t, view, size, title);
        if (svg.isEmpty())
            return Fail(QCoreApplication::translate("Picture", "Не удалось построить изображение SVG").toStdString());
        return svg;
    }
    const QImage image = RenderTemplate(t, view, size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Fail(QCoreApplication::translate("Picture", "Не удалось закодировать изображение в PNG").toStdString());
    return png;
}

}  // namespace zw
