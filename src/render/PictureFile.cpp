/*
 * Turns the shared canvas drawing into file bytes: a format chosen from a file name, a pixel
 * budget checked before anything is allocated, and either an SVG document streamed through a
 * ByteSink or a PNG encoded in memory. EncodePicture checks the budget, then goes either to
 * RenderTemplateSvg, which collects the streamed pieces, or to RenderTemplate and Qt's PNG
 * encoder.
 */
#include "render/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "render/Palette.h"
#include "render/Renderer.h"
#include "render/SvgWriter.h"

namespace zw {

PictureFormat PictureFormatOf(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

// "map.PNG" comes back unchanged, "map" with Svg gives "map.svg", and "map.jpg" gives
// "map.jpg.png", since only the two picture extensions count.
QString WithPictureExtension(const QString& fileName, PictureFormat whenNone) {
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
        fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return fileName;
    return fileName + (whenNone == PictureFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

bool PictureWithinBudget(QSize size) {
    // Sides below 1 count as 1 and the product is taken in 64 bits, so it cannot overflow int:
    // 8192 x 8192 is exactly 64 << 20 and passes, while 8193 x 8192 fails.
    return int64_t{std::max(size.width(), 1)} * std::max(size.height(), 1) <= kMaxPicturePixels;
}

bool WriteTemplateSvg(const ByteSink& sink, const TRmg* t, const ViewState& view, QSize size, const QString& title,
                      bool xmlDeclaration) {
    const QSize s(std::max(size.width(), 1), std::max(size.height(), 1));
    return WriteSvg(sink, {s, title, xmlDeclaration}, [&](QPainter& painter) { PaintTemplate(painter, t, view, s); });
}

QByteArray RenderTemplateSvg(const TRmg* t, const ViewState& view, QSize size, const QString& title) {
    QByteArray svg;
    WriteTemplateSvg(
        [&svg](std::string_view piece) {
            // This sink never refuses a piece, so the whole document ends up in svg.
            svg.append(piece.data(), static_cast<qsizetype>(piece.size()));
            return true;
        },
        t, view, size, title);
    return svg;
}

bool WriteSampleSvg(const ByteSink& sink, const TRmg& sample, const ViewState& view, QRect area) {
    const QSize s(std::max(area.width(), 1), std::max(area.height(), 1));
    return WriteSvg(sink, {s, QString(), false}, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), s), kSilver);
        // Moves the area's top-left corner to the document's origin: the area (100, 50) of 40x30
        // gives a 40x30 document drawn on a 140x80 canvas.
        painter.translate(-area.topLeft());
        // Everything up to the area's far corner is in the painter's canvas.
        PaintObjects(painter, sample, view, QSize(area.right() + 1, area.bottom() + 1));
    });
}

Result<QByteArray> EncodePicture(const TRmg* t, const ViewState& view, QSize size, PictureFormat format) {
    // Checked first for both formats, so an oversized request fails before any image or document
    // is built; kMaxPicturePixels >> 20 puts 64 in the message.
    if (!PictureWithinBudget(size))
        return Fail(
            QCoreApplication::translate("Picture", "Изображение %1x%2 пикселей больше допустимых %3 мегапикселей")
                .arg(size.width())
                .arg(size.height())
                .arg(kMaxPicturePixels >> 20)
                .toStdString());
    // A null template gets an empty title and a picture of only the background and the grid.
    const QString title = t ? QString::fromStdString(t->Name) : QString();
    if (format == PictureFormat::Svg) {
        QByteArray svg = RenderTemplateSvg(t, view, size, title);
        if (svg.isEmpty())
            return Fail(QCoreApplication::translate("Picture", "Не удалось построить изображение SVG").toStdString());
        return svg;
    }
    const QImage image = RenderTemplate(t, view, size);
    if (image.isNull())
        return Fail(QCoreApplication::translate("Picture", "Недостаточно памяти для изображения %1x%2 пикселей")
                        .arg(size.width())
                        .arg(size.height())
                        .toStdString());
    QByteArray png;
    // The buffer writes straight into png, so the encoded bytes are what is returned.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Fail(QCoreApplication::translate("Picture", "Не удалось закодировать изображение в PNG").toStdString());
    return png;
}

}  // namespace zw
