// A drawing canvas: graphics state, current transform, clip, one current path, fill and
// stroke paint. Base space: origin bottom left, y up, units of points (PDF) or pixels
// (bitmap). Paths are built in user space and consumed by fill, stroke and clip; rectangle
// operations leave the current path alone. Nothing here throws; misuse is ignored.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_geometry.h>
#include <zkplatform/quartz_gradient.h>
#include <zkplatform/quartz_image.h>
#include <zkplatform/quartz_path.h>
#include <zkplatform/quartz_pattern.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_text.h>

namespace zkplatform {

struct GlyphRun;
class DrawRecording;

enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class RenderingIntent { Default, AbsoluteColorimetric, RelativeColorimetric, Perceptual, Saturation };

class DrawCanvas {
 public:
  virtual ~DrawCanvas();
  DrawCanvas(DrawCanvas const&) = delete;
  DrawCanvas& operator=(DrawCanvas const&) = delete;

  // Graphics state: transform, clip, paints, line settings, antialiasing. A restore without
  // a matching save is ignored.
  void saveState();
  void restoreState();

  // Each step applies before the current transform. A step that would make the transform
  // singular leaves it as it is and suppresses drawing until the state is restored.
  void translate(double tx, double ty);
  void scale(double sx, double sy);
  void rotate(double radians);
  void concat(DrawTransform const& transform);
  // user space -> base space
  DrawTransform currentTransform() const;

  void clipToRect(DrawRect const& rect);
  void clipToPath(FillRule rule);  // consumes the current path

  void setShouldAntialias(bool on);
  void setRenderingIntent(RenderingIntent intent);  // accepted; output is not colour-managed

  // Current path.
  void beginPath();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void quadTo(double cx, double cy, double x, double y);
  void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void closePath();
  void addRect(DrawRect const& rect);
  void addArc(double cx, double cy, double radius, double startAngle, double endAngle, bool clockwise);
  void addPath(DrawPath const& path);

  void fillPath(FillRule rule);  // consumes the current path
  void strokePath();             // consumes the current path
  // The path alone, as beginPath, addPath and fillPath or strokePath would draw it; cheaper for
  // a plain figure on a page that is logged or drawn in bands.
  void fillPath(DrawPath const& path, FillRule rule);
  void strokePath(DrawPath const& path);
  void fillRect(DrawRect const& rect);
  // To fully transparent, within the clip. A PDF page has nothing to erase: no effect there.
  void clearRect(DrawRect const& rect);

  // Line settings. Dash lengths that are negative or all zero mean no dash.
  void setLineWidth(double width);
  void setLineCap(LineCap cap);
  void setLineJoin(LineJoin join);
  void setMiterLimit(double limit);
  void setLineDash(double phase, std::span<double const> lengths);

  // Paints.
  void setFillColor(DrawColor const& color);
  void setStrokeColor(DrawColor const& color);
  void setFillRGBA(float red, float green, float blue, float alpha);
  void setStrokeRGBA(float red, float green, float blue, float alpha);
  // kDrawParamError unless components holds pattern.componentCount() values.
  int setFillPattern(DrawPattern const& pattern, std::span<float const> components);
  int setStrokePattern(DrawPattern const& pattern, std::span<float const> components);

  // Ramps paint the whole clip area.
  void drawLinearGradient(DrawGradient const& gradient, DrawPoint start, DrawPoint end, RampExtend extend);
  void drawRadialGradient(DrawGradient const& gradient, DrawPoint startCentre, double startRadius,
                          DrawPoint endCentre, double endRadius, RampExtend extend);
  void drawShading(DrawShading const& shading);

  // The image's first row goes to the rectangle's top (max y).
  void drawImage(DrawImage const& image, DrawRect const& rect);
  // Copies of the image, each the rectangle's size, repeated from its origin over the clip.
  void drawTiledImage(DrawImage const& image, DrawRect const& rect);
  // Paints the fill paint where the mask lets it through, placed as drawImage places images.
  void drawImageMask(DrawImageMask const& mask, DrawRect const& rect);

  // The page in its own coordinates: its media box lands on the same box of user space.
  // kDrawMemoryFull when the drawing ran out of memory, kDrawPageDamaged when the page could
  // not be read or drew what the library refuses; a page drawn, or nothing to draw, kDrawOK.
  int drawPdfPage(PdfDocument const& document, int pageNumber);
  // The page's media box scaled to fill rect; answers as drawPdfPage.
  int drawPdfPageInRect(PdfDocument const& document, int pageNumber, DrawRect const& rect);
  // A recorded page scaled to fill rect, vector operations kept as they are.
  void drawRecording(DrawRecording const& recording, DrawRect const& rect);

  // Text. Glyph space has y up and units of points; the text matrix maps it into user
  // space, with the baseline point taking the place of its translation. The matrix is
  // not part of the graphics state (restoring leaves it alone); the drawing mode and the
  // selected font are. In a flipped user space a matrix scaled by (1, -1) keeps glyphs
  // upright.
  void setTextMatrix(DrawTransform const& matrix);
  DrawTransform textMatrix() const;
  void setTextDrawingMode(TextDrawingMode mode);
  TextDrawingMode textDrawingMode() const;

  // Draws the run with its origin at the baseline point of user space: filled with the fill
  // paint and/or stroked with the stroke paint and line settings, as the drawing mode says;
  // the font's synthetic bold and slant applied; with an underline at the run's underline
  // position when asked. Glyphs follow the antialias setting. Statuses: kDrawStateError
  // without a page, kDrawParamError for a size that is not positive or a point that is not
  // finite, kDrawNoFont when the run's face cannot be read.
  int showGlyphRun(GlyphRun const& run, DrawPoint baseline, bool underline = false);

  // The plain face of an installed family at a size, for showTextAtPoint. kDrawNoFont when
  // the family is not installed (nothing is selected then), kDrawParamError for a size that
  // is not positive.
  int selectFont(std::string_view family, double size, TextEncoding encoding);
  // Shapes the bytes in the selected font and encoding as one line and draws it with its
  // origin at (x, y). kDrawNoFont without a selected font, kDrawParamError for malformed
  // UTF-8, kDrawLibraryError when the line cannot be laid out; otherwise as showGlyphRun.
  int showTextAtPoint(double x, double y, std::string_view bytes);

  struct Engine;  // the library's side of the canvas

 protected:
  DrawCanvas();
  Engine& engine() const { return *mEngine; }

 private:
  static DrawImage::Surface const* surfaceOf(DrawImage const& image);
  std::unique_ptr<Engine> mEngine;
};

}  // namespace zkplatform
