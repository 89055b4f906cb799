// The library's side of a canvas, shared by the canvas kinds and the pattern cells.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <zkplatform/quartz_canvas.h>
#include <zkplatform/quartz_status.h>
#include <zkplatform/font.h>

#include "page_bands.h"
#include "pdf_oplog.h"

namespace zkplatform {

// What the library may still call back into when a drawing is replayed: a PDF page's fonts
// of drawn glyphs (Type 3 glyphs are drawn by the reader of their document, on demand, each
// time the drawing is replayed or written). Whoever holds a drawing holds these as long.
using KeptAlive = std::vector<std::shared_ptr<void const>>;
void keepAlive(KeptAlive& into, std::shared_ptr<void const> const& what);
void keepAlive(KeptAlive& into, KeptAlive const& more);

struct DrawPattern::Cell {
  cairo_surface_t* recording = nullptr;  // one cell, y down, whole units
  DrawTransform patternToCell;           // pattern space -> recording
  DrawTransform matrix;                  // pattern space -> base space
  bool colored = true;
  int componentCount = 1;
  DrawColorSpace base = *DrawColorSpace::named(ColorSpaceName::GenericRGB);
  CellPainter painter;  // kept until the pattern is released, as its owner may expect
  KeptAlive kept;       // outlives the recording (members end after the destructor's body)
  Cell() = default;
  Cell(Cell const&) = delete;
  Cell& operator=(Cell const&) = delete;
  ~Cell();
};

struct DrawImage::Surface {
  cairo_surface_t* surface = nullptr;
  Surface() = default;
  Surface(Surface const&) = delete;
  Surface& operator=(Surface const&) = delete;
  ~Surface() {
    if (surface != nullptr) cairo_surface_destroy(surface);
  }
};

// The drawing of a recording canvas whose recording is rendered into bitmaps, kept through one
// context in two recordings: `vectors` for its documents, and, from its first PDF page on,
// `pixels` for its bitmaps, where each PDF page is the worker's pixels of it, drawn
// pixelsPerUnit to a unit of the page (the bitmaps' scale), in place of its vectors. Every other
// operation reaches both.
struct RecordingTracks {
  cairo_surface_t* tee = nullptr;
  cairo_surface_t* vectors = nullptr;
  cairo_surface_t* pixels = nullptr;  // null until the first PDF page
  double pixelsPerUnit = 1.0;
  RecordingTracks() = default;
  RecordingTracks(RecordingTracks const&) = delete;
  RecordingTracks& operator=(RecordingTracks const&) = delete;
  ~RecordingTracks();
  // The operations after these reach only the vectors; only the pixels (false, reaching
  // nothing, where they cannot be made from the vectors so far); both again.
  void onlyVectors();
  bool onlyPixels();
  void both();

 private:
  void reach(bool toVectors, bool toPixels);
  bool vectorsReached = true, pixelsReached = false;
};

struct DrawCanvas::Engine {
  struct Paint {
    std::array<float, 4> rgba{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<DrawPattern::Cell> pattern;  // null: plain colour
    std::vector<float> components;               // the pattern's components
  };
  struct State {
    Paint fill, stroke;
    bool singular = false;  // a singular transform was asked for: draw nothing
    TextDrawingMode textMode = TextDrawingMode::Fill;
    FontHandle font;  // selected for showTextAtPoint; null: none
    TextEncoding encoding = TextEncoding::MacRoman;
  };

  cairo_t* cr = nullptr;
  DrawTransform baseToDevice;  // the canvas's base space -> the library's device space
  bool suspended = false;      // no page to draw on
  bool vector = false;         // PDF output: there is nothing to erase
  State state;
  std::vector<State> saved;
  DrawTransform textMatrix;  // glyph space -> user space, outside the saved states
  PdfOpLog* log = nullptr;   // a recording canvas's log of what it draws; null elsewhere
  PageBands* bands = nullptr;  // on a page's pixels: the shapes kept to be drawn in bands; null elsewhere
  RecordingTracks* tracks = nullptr;  // a recording rendered into bitmaps: its two recordings; null elsewhere
  // A recording made for bitmaps alone: the pixels a point of its PDF pages (0 elsewhere).
  double pagePixelsPerUnit = 0.0;
  KeptAlive kept;              // for the drawing on cr, past reset: a PDF's fonts are written at its end

  Engine() = default;
  Engine(Engine const&) = delete;
  Engine& operator=(Engine const&) = delete;
  ~Engine();
  // Takes over cr (may be null) and starts from the default state.
  void reset(cairo_t* newCr, DrawTransform const& base);
  bool canDraw() const { return cr != nullptr && !suspended && !state.singular; }
  bool canBuildPath() const { return cr != nullptr && !state.singular; }
  // The drawing holds something the log cannot say: it will be made again, on a recording.
  void logIncomplete() {
    if (log != nullptr) log->markIncomplete();
    if (bands != nullptr) bands->abandon();
  }
  DrawTransform userToDevice() const;
  DrawTransform userToBase() const;
  // Makes the paint the library's source for the next operation.
  void useSource(Paint const& paint);
  // Fills or strokes the current path with the paint and consumes the path.
  void paintPath(Paint const& paint, bool stroke);
  // The same for a figure not yet in the current path (which is empty), as adding it and
  // paintPath would: false, having done nothing, where the figure has to be added first.
  bool paintFigure(DrawPath const& figure, Paint const& paint, bool stroke);
  // Strokes the current path (dashes, joined round and capped butt) on a page's pixels together
  // with the corners of the bevels and mitres they break at (device units), as one shape (see
  // RoundOutline), and consumes it.
  void strokeWithCorners(Paint const& paint, cairo_path_t const* copied, std::vector<cairo_path_data_t>& corners);
};

cairo_matrix_t toCairo(DrawTransform const& t);
DrawTransform fromCairo(cairo_matrix_t const& m);
cairo_pattern_t* makeRampPattern(ColorRamp const& ramp, bool radial, DrawPoint start, double startRadius,
                                 DrawPoint end, double endRadius, bool pad);
// An ARGB32 surface holding the premultiplied RGBA pixels (rows from the top).
cairo_surface_t* makeImageSurface(std::uint8_t const* rgba, std::size_t width, std::size_t height,
                                  std::size_t bytesPerRow);
// The library's face for a font file and face index, emboldened or not; owned by a cache
// that lives as long as the process. Null when the face cannot be read.
cairo_font_face_t* cachedFontFace(std::string const& file, int faceIndex, bool emboldened);
// Make the calling thread's own of the face found last (fontface.cpp) and of the glyphs'
// buffer (text.cpp): see prepareDrawingThread.
void makeFontFaceScratch();
void makeGlyphScratch();
// Keeps the current path out of the way of a rectangle operation and puts it back.
class PathKeeper {
 public:
  explicit PathKeeper(cairo_t* cr);
  ~PathKeeper();
  PathKeeper(PathKeeper const&) = delete;
  PathKeeper& operator=(PathKeeper const&) = delete;

 private:
  cairo_t* mCr;
  cairo_path_t* mPath;
};

}  // namespace zkplatform
