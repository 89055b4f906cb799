// Text on a canvas: how glyphs are painted and which font "show text" uses. Glyph runs
// come from the text layer (zkplatform/textline.h); the canvas draws them as they are.
#pragma once

namespace zkplatform {

// What drawing a glyph does, numbered as the drawing modes the engine hands over. The clip
// modes intersect the clip with the glyph shapes after painting, until the graphics state
// is restored.
enum class TextDrawingMode {
  Fill = 0,
  Stroke = 1,
  FillStroke = 2,
  Invisible = 3,
  FillClip = 4,
  StrokeClip = 5,
  FillStrokeClip = 6,
  Clip = 7,
};

// How the bytes given to DrawCanvas::showTextAtPoint are read: one character per byte in
// Mac OS Roman, or UTF-8.
enum class TextEncoding {
  MacRoman = 1,
  UTF8 = 2,
};

}  // namespace zkplatform
