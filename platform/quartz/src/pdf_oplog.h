// What a recording canvas draws, kept as the operators of a PDF content stream next to the
// library's recording, so that a drawing made only of plain vector operations and text can
// be written as a PDF document without replaying the recording through the library's PDF
// writer. The canvas reports each operation after its own checks, with the path in the
// current user space; anything the log cannot say (images, masks, patterns, ramps, pages,
// nested recordings, text clipping, emboldened faces) makes it incomplete, and an
// incomplete log is never written.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <zkplatform/quartz_canvas.h>

namespace zkplatform {

class PdfOpLog {
 public:
  struct LineStyle {
    double width = 1.0;
    int cap = 0;   // PDF numbering: butt, round, square
    int join = 0;  // miter, round, bevel
    double miterLimit = 10.0;
    std::vector<double> dash;
    double dashPhase = 0.0;
    bool operator==(LineStyle const&) const = default;
  };
  using Rgba = std::array<float, 4>;

  struct Glyph {
    std::uint32_t id;
    double u, v;  // text space (ems) from the run's origin
  };
  // Glyphs whose show operator goes into the content at offset, once the face's embedded
  // codes are known.
  struct Run {
    std::size_t face;
    std::size_t offset;
    std::vector<Glyph> glyphs;
  };
  struct Face {
    std::string file;
    int faceIndex;
    std::vector<std::uint32_t> glyphs;  // every glyph shown, unsorted, repeats allowed
  };

  PdfOpLog();

  bool complete() const { return mComplete; }
  void markIncomplete();

  void save();
  void restore();
  void concat(DrawTransform const& t);
  void clipRect(DrawRect const& r);
  void clipPath(cairo_path_t const* path, bool evenOdd);
  void fill(cairo_path_t const* path, bool evenOdd, Rgba const& color);
  void stroke(cairo_path_t const* path, Rgba const& color, LineStyle const& style);
  // A run drawn with the text matrix's linear part (a, b, c, d) scaled to size and
  // slanted by slant, its origin at the user-space point; fill and stroke as asked.
  void showGlyphs(std::string const& file, int faceIndex, std::array<double, 4> const& tm, DrawPoint origin,
                  std::vector<Glyph> glyphs, bool fill, bool stroke, Rgba const& fillColor,
                  Rgba const& strokeColor, LineStyle const& style);

  // The content with every open state closed; the runs' offsets point into it.
  std::string_view content() const { return {mContent.get(), mSize}; }
  // Puts each run's show operators (texts[i] for runs()[i]) into the content where the run
  // goes, in place, and forgets the runs: the content is then the page's whole content.
  // False, with the log unchanged, when there is no memory for them.
  bool placeRuns(std::vector<std::string> const& texts);
  std::vector<Run> const& runs() const { return mRuns; }
  // The whole content deflated, kept in place of the content itself once it is first written:
  // a page written again (other information, a password) has the same content, and a large
  // page's operators would otherwise stay in memory for as long as the drawing is kept.
  void keepDeflated(std::vector<std::uint8_t> deflated);
  // Empty until the content is kept deflated.
  std::vector<std::uint8_t> const& deflated() const { return mDeflated; }
  bool keptDeflated() const { return mKeptDeflated; }
  std::vector<Face> const& faces() const { return mFaces; }
  std::vector<float> const& fillAlphas() const { return mFillAlphas; }
  std::vector<float> const& strokeAlphas() const { return mStrokeAlphas; }
  void finish();

  // The log's line settings of the library's context.
  static LineStyle lineStyleOf(cairo_t* cr);
  // Number texts as the writer puts them: fixed point with at most the given decimals.
  static void appendNumber(std::string& out, double value, int decimals = 6);

 private:
  struct State {
    std::array<float, 3> fill{0, 0, 0}, stroke{0, 0, 0};
    float fillAlpha = 1.0f, strokeAlpha = 1.0f;
    LineStyle line;
    int textMode = 0;
  };
  // Room for count more bytes at the content's end (written there, then counted in mSize).
  char* room(std::size_t count) { return mCapacity - mSize >= count ? mContent.get() + mSize : grow(count); }
  char* grow(std::size_t count);
  void put(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    mSize += text.size();
  }
  void number(double v, int decimals = 6);
  // The values, each followed by a space, then op.
  void numbers(std::initializer_list<double> values, std::string_view op);
  void path(cairo_path_t const* path);
  // The last colour operator written, with its operands.
  struct ColorText {
    std::array<float, 3> rgb{};
    std::size_t size = 0;  // 0: none yet
    char text[200];
  };
  void usePaint(Rgba const& c, std::array<float, 3>& rgbNow, float& alphaNow, std::vector<float>& alphas,
                ColorText& last, std::string_view colorOperator, char const* statePrefix);
  void useFill(Rgba const& c);
  void useStroke(Rgba const& c, LineStyle const& style);
  static std::size_t alphaIndex(std::vector<float>& table, float alpha);

  bool mComplete = true;
  bool mFinished = false;
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  // mCapacity bytes, of which the first mSize are written; grown by realloc, which moves a
  // large block by remapping its pages rather than copying them.
  std::unique_ptr<char, Free> mContent;
  std::size_t mSize = 0, mCapacity = 0;
  State mState;
  std::vector<State> mSaved;
  std::vector<Run> mRuns;
  std::vector<Face> mFaces;
  std::vector<float> mFillAlphas, mStrokeAlphas;
  ColorText mFillText, mStrokeText;
  bool mKeptDeflated = false;
  std::vector<std::uint8_t> mDeflated;
};

}  // namespace zkplatform
