// The pictures of the toolbar: a glyph per command (with its greyed form
// for the disabled state) and the small decorative picture Image3.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace zw {

inline constexpr int kGlyphSize = 16;

// Paints a glyph on a kGlyphSize square.
using GlyphPainter = void (*)(QPainter& p);

// The commands' glyphs, named as their commands.
namespace glyphs {
void NewTemplate(QPainter& p);
void OpenProject(QPainter& p);
void SaveProject(QPainter& p);
void ImportTemplate(QPainter& p);
void CompileProject(QPainter& p);
void Undo(QPainter& p);
void Redo(QPainter& p);
void ZoneTool(QPainter& p);
void ConnectionTool(QPainter& p);
void DeleteTool(QPainter& p);
void MoveTool(QPainter& p);
void CopyTool(QPainter& p);
void TemplateProperties(QPainter& p);
void ZoomIn(QPainter& p);
void ZoomOut(QPainter& p);
void ScrollUp(QPainter& p);
void ScrollDown(QPainter& p);
void ScrollLeft(QPainter& p);
void ScrollRight(QPainter& p);
void ReturnToOrigin(QPainter& p);
void Help(QPainter& p);
void CheckTemplate(QPainter& p);
void FitToWindow(QPainter& p);
void TidyLayout(QPainter& p);
void SavePicture(QPainter& p);
void Export(QPainter& p);
void ProblemsPanel(QPainter& p);
}  // namespace glyphs

// The glyph `paint` draws; normal and disabled pixmaps.
QIcon ButtonGlyph(GlyphPainter paint);
// 104 x 17, transparent background.
QPixmap ToolbarDecoration();

}  // namespace zw
