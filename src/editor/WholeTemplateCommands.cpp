/*
 * Commands over the whole template. Fitting only changes the view. The tidy layout runs through a
 * caller-supplied runner and writes the new grid positions as a single Edit, but only when the
 * template is still the one the runner saw and at least one zone moves. Saving a picture chooses
 * the path, checks about replacing, sizes the image within kMaxPictureSide, encodes it and then
 * writes it.
 */
#include "editor/WholeTemplateCommands.h"

#include <QCoreApplication>
#include <string_view>

#include "layout/TidyLayout.h"
#include "project/FileIo.h"
#include "render/Fit.h"
#include "render/PictureFile.h"
#include "workflow/FileNames.h"
#include "workflow/Prompts.h"

namespace zw {

void FitToWindow(ViewState& view, const TRmg& t, QSize canvas) { view = FitToCanvas(t, canvas, view); }

bool TidyLayoutCommand(TemplateDocument& doc, Prompts& prompts, const TidyRunner& run) {
    // A template the layout refuses never reaches the runner.
    if (const Result<> refused = TidyLayoutProblem(doc.CurrentTemplate()); !refused) {
        prompts.Error(QString::fromStdString(refused.error()));
        return false;
    }
    // A copy is taken so that the document can be compared with exactly what the runner worked on.
    const TRmg before = doc.CurrentTemplate();
    const std::optional<std::vector<GridPosition>> laid = run(before);
    // Cancelled, or the template changed while the layout was worked out.
    if (!laid || !(doc.CurrentTemplate() == before))
        return false;
    const std::vector<GridPosition>& positions = *laid;
    const TRmg& current = doc.CurrentTemplate();
    // Only zones that have a computed position are compared; zones past the end of the positions
    // keep their place, both here and in the Edit below.
    bool moves = false;
    for (size_t i = 0; i < positions.size() && i < current.Zones.size(); ++i)
        moves = moves || positions[i] != GridPosition{current.Zones[i].GridX, current.Zones[i].GridY};
    if (!moves)
        return false;
    // The lambda captures only the positions and reads the zones from the template that Edit
    // passes in.
    doc.Edit([&positions](TRmg& t) {
        for (size_t i = 0; i < positions.size() && i < t.Zones.size(); ++i) {
            t.Zones[i].GridX = positions[i].X;
            t.Zones[i].GridY = positions[i].Y;
        }
    });
    return true;
}

QString PictureSaveFilter() {
    return QCoreApplication::translate("WholeTemplateCommands", "Изображение PNG (*.png);;Изображение SVG (*.svg)");
}

bool SavePictureCommand(const TRmg& t, Prompts& prompts) {
    const SaveChoice choice = prompts.SaveFileName(PictureSaveFilter(), Prompts::ReplaceQuestion::Ask);
    if (choice.path.isEmpty())
        return false;
    // The filter only chooses the extension for a name that has none; the encoding below is
    // decided by the final path through PictureFormatOf.
    const PictureFormat chosenFormat =
        choice.filter.contains(QStringLiteral("*.svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
    const QString path = WithPictureExtension(choice.path, chosenFormat);
    if (!MayReplace(choice, path, prompts))
        return false;
    // Nullopt when no zoom keeps the whole template within kMaxPictureSide pixels on each side;
    // nothing is written in that case.
    const std::optional<WholePicture> picture = LargestWholePicture(t, kMaxPictureSide);
    if (!picture) {
        prompts.Error(QCoreApplication::translate("WholeTemplateCommands",
                                                  "Зоны шаблона лежат слишком далеко друг от друга для одного "
                                                  "изображения."));
        return false;
    }
    const QSize size(static_cast<int>(picture->Width), static_cast<int>(picture->Height));
    const Result<QByteArray> bytes = EncodePicture(&t, picture->View, size, PictureFormatOf(path));
    if (!bytes) {
        prompts.Error(QString::fromStdString(bytes.error()));
        return false;
    }
    // The encoded bytes are written in one call; any failure is shown and the command returns
    // false.
    const Result<> written =
        WriteWholeFile(path.toStdString(), std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
    if (!written)
        prompts.Error(QString::fromStdString(written.error()));
    return written.ok();
}

}  // namespace zw
