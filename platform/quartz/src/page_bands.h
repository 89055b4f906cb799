// The fills, strokes and glyph runs of a page drawn on its pixels, kept as commands of the
// layer's own and drawn on other threads as they come, each thread into a band of whole pixel
// rows of the same pixels, or into stripes of whole columns. A pixel's value comes only from
// the shapes over it and the order they come in, so a band gets exactly the pixels that
// drawing the whole page on one thread gives it, as long as the library is given each command
// as the drawing gave it (the path in its own device units, the same transform and inverse,
// the same settings) and draws it the same way on a band as on the page. Whatever could come
// out otherwise on a band (see keepsAcross) ends the bands: the drawing goes on on its own
// thread, as without them. The drawing, done with its own part, draws what is left of the
// stripes no band is drawing at that moment.
#pragma once

#include <cairo.h>

#include <cmath>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "box_raster.h"

namespace zkplatform::detail {
class BoxUnion;
struct OutlineStyle;
}  // namespace zkplatform::detail

namespace zkplatform {

class PageBands {
 public:
  using Rgba = std::array<float, 4>;

  // pixels: width x height in the library's order, rows of width * 4 bytes, cleared. bands 0: as many bands as the
  // processors this process may use pay for, and only once the drawing has enough shapes; else exactly that many bands,
  // each given the commands in small pieces. Either way the first shapes are drawn at once, by the caller, until the
  // page has been drawn on.
  PageBands(std::uint8_t* pixels, std::size_t width, std::size_t height, std::size_t bands);
  // Stops the bands still drawing (the pixels are then unfinished).
  ~PageBands();
  PageBands(PageBands const&) = delete;
  PageBands& operator=(PageBands const&) = delete;

  // The context's state changes, kept from the start: the shapes kept later are drawn under
  // them. Each is called where the drawing makes the same change on its context.
  void save();
  void restore();
  void clip(cairo_t* cr);  // cr's current path, fill rule and antialiasing, before it clips

  // The shape of cr's current path and settings in this colour: true when it is kept to be
  // drawn by the bands (cr's path is left to the caller to consume), false when the caller
  // draws it now. copied: cr's path as cairo_copy_path gave it just now, or null; inDevice:
  // the caller has just found inDeviceUnits(cr) true, so copied is in device units.
  bool fill(cairo_t* cr, Rgba const& color, cairo_path_t const* copied = nullptr, bool inDevice = false);
  bool stroke(cairo_t* cr, Rgba const& color, cairo_path_t const* copied = nullptr, bool inDevice = false);
  // The same for a stroke whose cover takes `corners` besides (small closed figures of lines in
  // device units, filled winding: see StripedOutline::lay): drawn here in stripes, or false, the
  // shapes kept before it drawn, where the caller is to draw it now as one shape.
  bool strokeWithCorners(cairo_t* cr, Rgba const& color, cairo_path_t const* copied, cairo_path_t const* corners);
  // Glyphs as cairo_show_glyphs takes them, with cr's face and font matrix and the options
  // cr was given (which live as long as the process, as the faces do).
  bool showGlyphs(cairo_t* cr, cairo_glyph_t const* glyphs, int count, cairo_font_options_t const* options,
                  Rgba const& color);

  // The drawing holds something only a recording can keep, and will be made again: the bands
  // stop, and every later shape is drawn by the caller.
  void abandon();
  // Whether fill and stroke look at cr's current path itself, besides the copy they are given:
  // only while the page's first shapes are drawn at once, to see where it has been drawn on.
  bool readsCurrentPath() const { return mMayKeep && !mKeeping && !mFailed; }
  // Whether cr's path comes back from the library in device units.
  static bool inDeviceUnits(cairo_t* cr);

  // Waits until the bands have drawn every kept shape into the pixels (drawing them here
  // when no thread could). False when memory ran out, here or while keeping, or the library
  // failed.
  bool draw();
  // The drawing pauses for other work before it goes on or ends: the bands drawing already
  // are handed every shape kept so far, and the drawing helps them and waits until at most a
  // few pieces (kPiecesLeftAtPause) are left to them, which they draw meanwhile.
  void pause();

  struct Band {  // in pixels
    std::size_t x, y, width, height;
  };

 private:
  class Reader;
  // The clip in force as one box in 1/256 pixel, where it is one: made with the library's antialiasing, or of
  // whole pixels (which it antialiases alike).
  struct ClipBox {
    detail::LineBox box;
    bool known;
    void narrow(Reader const& path, cairo_antialias_t antialias);
    detail::PixelArea pixels() const;  // rounded out
  };
  class Painter;
  struct Stripe;
  struct Chunk {
    std::vector<std::uint32_t> words;
    std::vector<cairo_glyph_t> glyphs;
    std::atomic<std::size_t> pending{0};  // bands yet to draw it
  };
  bool keeps();
  // identity: cr's transform and the inverse it holds are the identity's (inDeviceUnits).
  bool keepsTransform(cairo_t* cr, bool identity = false);
  // Whether the inverse cr holds of its transform ctm is the one computed from ctm; else the
  // shapes kept so far are drawn and no more are kept.
  bool heldInverseIsComputed(cairo_t* cr, cairo_matrix_t const& ctm);
  static bool holdsComputedInverse(cairo_t* cr, cairo_matrix_t const& ctm);
  bool finishBands();
  void settle();  // the kept shapes drawn, and no more kept
  bool drawnOn() const;
  void drawnDirectly(cairo_t* cr, bool stroke);
  bool drawnAtOnce(cairo_t* cr, std::uint32_t op, Rgba const& color, cairo_path_t const* copied, bool inDevice);
  // A long outline drawn now in stripes on the page's threads (see StripedOutline), the shapes
  // kept before it drawn first; false where it is left to the other ways.
  bool drawnInStripes(cairo_t* cr, std::uint32_t op, Rgba const& color, cairo_path_t const* copied, bool inDevice,
                      cairo_path_t const* corners = nullptr);
  std::unique_ptr<detail::BoxUnion> tickBoxes(cairo_path_t const* path, detail::OutlineStyle const& style,
                                              detail::LineBox const& clip) const;
  bool pageDrawnOn();
  void followClip(Reader const& path, cairo_antialias_t antialias);
  void put(std::uint32_t w) { mOpen->words.push_back(w); }
  void putState(std::uint32_t op);
  void putDouble(double v);
  void putPointer(void const* p);
  void putColor(Rgba const& c);
  struct FreePath {
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
  };
  using DevicePath = std::unique_ptr<cairo_path_t, FreePath>;
  // cr's current path in device units: `copied` itself where cr's transform is the identity's
  // (cr's path is then in device units already), else a copy held in `held`. identity: what
  // inDeviceUnits(cr) answers, when the caller knows it already; set to it.
  static cairo_path_t const* devicePath(cairo_t* cr, cairo_path_t const* copied, DevicePath& held, bool& identity);
  enum class Rows { kNone, kFill, kStroke };
  struct PathExtent {
    bool exact = true;  // its points in whole 24.8 units
    double far = 0.0, top = HUGE_VAL, bottom = -HUGE_VAL, left = HUGE_VAL, right = -HUGE_VAL;
  };
  static PathExtent writePath(cairo_path_t const* path, std::vector<std::uint32_t>& words, std::size_t lead = 0);
  // The path, after the rows it meets when asked (grown by the reach of a stroke's outline).
  void putPath(cairo_path_t const* path, double reach, Rows rows);
  static bool bandsCutExactly(cairo_t* cr, cairo_path_t const* path);
  static bool linesApart(cairo_t* cr, cairo_path_t const* path, cairo_matrix_t const& ctm);
  static bool columnsCutExactly(cairo_t* cr, cairo_path_t const* path, Rows rows);
  static bool onWholePixels(cairo_path_t const* path);
  // Whether a shape that the edges of bands could change stays kept: always while the bands
  // are not laid (noting whether the columns' edges would change it), else when they do not,
  // or when it can be laid from its stamp (fromStamp: so only).
  bool keepsAcross(cairo_t* cr, cairo_path_t const* path, double reach, Rows rows, bool& fromStamp);
  bool insideClipBox(cairo_t* cr, cairo_path_t const* path, double reach, detail::PixelArea* pixels) const;
  bool laidFromStamp(cairo_t* cr, cairo_path_t const* path, double reach, Rows rows) const;
  bool withinOneBand(cairo_path_t const* path, double reach);
  // The bands' first rows and the page's height: where the shapes kept so far cost each band
  // about as much to draw, or of one size when a stroke was kept for lying within one of those;
  // or stripes of columns, taken by the bands in turn, where the shapes are cut exactly by them
  // and would cost the bands less so (upright bars, each within one stripe).
  void layBands(std::size_t count);
  // After a kept shape: hands a full chunk to the bands, starting them with the first.
  void shapeKept();
  void keepUp();
  // When the bands are more than `most` pieces behind: helps them and waits until at most
  // `until` are left, or they stopped.
  void waitForBands(std::size_t most, std::size_t until);
  // more: pieces are to follow it, written in a room made for a full one.
  void publish(bool more = false);
  // The words at which the piece after `handed` pieces is handed over.
  std::size_t pieceWords(std::size_t handed) const;
  void startBands(bool streaming, bool oneBand = false);
  bool handedOver(std::size_t index);  // waits until it is, or no more will be
  void drawnBy(std::size_t index, Chunk& chunk);
  void paint(std::vector<std::size_t> const& stripes);
  void helpBands();
  bool drawNext(Stripe& stripe, std::size_t until);
  void drawOn(Stripe& stripe, Chunk const& chunk);
  bool drawnHere(Stripe& stripe, std::uint32_t op, Reader const& path, Reader const& color);
  bool drawnPlainly(Band const& area, detail::PixelArea const& clip, std::vector<double> const& style,
                    cairo_matrix_t const& m, std::uint32_t op, Reader const& path, Rgba const& color,
                    // the transform's inverse is the one the library computes
                    bool computedInverse = true,
                    // a clip not of whole pixels, `clip` rounded out from it: only lines at a slant within it are drawn
                    detail::LineBox const* inside = nullptr);
  bool drawnByStamp(Stripe& stripe, std::uint32_t h, Reader const& path, Reader const& color,
                    detail::PixelArea const& reach, bool across);
  void stopBands();
  void fail();

  std::uint8_t* mPixels;
  std::size_t mWidth, mHeight;
  cairo_matrix_t mMatrix;  // the last transform kept
  bool mHasMatrix = false;
  std::size_t mBands;
  std::size_t mBandsAside = 0;  // the bands begun while the drawing goes on (0: mBands)
  std::size_t mChunkWords;
  std::size_t mNextLook;  // at this many shapes drawn the page is looked at
  bool mByPixels;         // a large page: the kept shapes are drawn in bands only if they are many or large
  std::size_t mKept = 0;
  std::size_t mHanded = 0;  // the pieces handed over so far
  double mKeptPixels = 0.0;                          // the kept shapes' bounds
  std::pair<std::size_t, std::size_t> mLastRows{0, 0};  // see drawnDirectly
  bool mMayKeep = false;  // else no shape is ever kept, and no state either
  bool mKeeping = false;
  bool mFailed = false;
  bool mAbandoned = false;  // the drawing will be made again as a recording
  bool mOneBand = false;                            // a path reaches too far to be moved by whole pixels: one band
  std::size_t mDirect = 0;                          // shapes the caller drew before the bands began
  std::vector<double> mStyle;                       // the last stroke settings kept
  struct Sampled {                                  // a shape kept before the bands were laid
    std::int32_t top, bottom, left, right;          // its rows and columns, as the bands are given them
    bool stroke;
  };
  std::vector<Sampled> mSample;
  bool mEvenBands = false;                          // a stroke relies on bands of one size
  bool mColumnsExact = true;                        // so far every kept shape and clip is cut exactly by columns
  bool mColumns = false;                            // the bands are laid in stripes of columns
  bool mLooseClip = false;                          // a clip not of whole pixels is in force: shapes stay
                                                    // within one band
  std::vector<std::size_t> mCuts;                   // the first row or column of each band or stripe, and the end
                                                    // (empty until the bands are laid)
  std::unique_ptr<Chunk> mOpen;                     // being written
  // Shapes drawn directly: the clip in force as whole pixels of the page, or none known,
  // whether the page is known to have been drawn on, else the rows of the last shape the
  // library drew, and the shape's path and stroke settings as a band is given them.
  detail::PixelArea mDirectClip;
  bool mDirectClipKnown = true;
  ClipBox mDirectBox;
  bool mDirectAfterBands = false;  // the bands ended, not abandoned: shapes are drawn at once again
  // What the clip in force was at each save, for the shapes kept and those drawn directly.
  struct SavedClip {
    detail::PixelArea direct;
    bool directKnown;
    bool loose;
    ClipBox directBox;
  };
  std::vector<SavedClip> mSavedClips;
  bool mDirectDrawnOn = false;
  std::pair<std::size_t, std::size_t> mDirectRows{0, 0};
  std::vector<std::uint32_t> mDirectWords;
  std::vector<double> mDirectStyle;
  std::vector<std::shared_ptr<Painter>> mPainters;  // empty until the bands start
  std::vector<std::unique_ptr<Stripe>> mStripes;    // the bands' rows, or their stripes of columns

  std::mutex mMutex;  // guards what follows
  std::condition_variable mMore;
  std::vector<std::shared_ptr<Chunk>> mPublished;
  std::size_t mDrawnChunks = 0;  // of them, drawn by every band and given back
  // The words' rooms of pieces drawn by every band, empty, for the next pieces to be written in:
  // a piece's room is made once, not grown word by word again.
  std::array<std::vector<std::uint32_t>, 2> mSpareRooms;
  std::size_t mSpareCount = 0;
  std::condition_variable mCaughtUp;  // a piece drawn by every band
  bool mClosed = false;
  bool mStopped = false;
};

}  // namespace zkplatform
