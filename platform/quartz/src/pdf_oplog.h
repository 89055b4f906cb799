// What a recording canvas draws, kept as the operators of a PDF content stream next to the
// library's recording, so that a drawing made only of plain vector operations and text can
// be written as a PDF document without replaying the recording through the library's PDF
// writer. The canvas reports each operation after its own checks, with the path in the
// current user space; anything the log cannot say (images, masks, patterns, ramps, pages,
// nested recordings, text clipping, emboldened faces) makes it incomplete, and an
// incomplete log is never written.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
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
    // Glyph -> the characters it was first shown for, where it joins several (a ligature)
    // or stands in for one character's own glyph (a joined form).
    std::map<std::uint32_t, std::string> joinedTexts;
  };
  using JoinedTexts = std::vector<std::pair<std::uint32_t, std::string>>;  // glyph, characters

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
  // The glyphs in joined stand for those characters.
  void showGlyphs(std::string const& file, int faceIndex, std::array<double, 4> const& tm, DrawPoint origin,
                  std::vector<Glyph> glyphs, bool fill, bool stroke, Rgba const& fillColor,
                  Rgba const& strokeColor, LineStyle const& style, JoinedTexts const& joined = {});

  // The page's whole content as a zlib stream, made as its text is read back from the log:
  // each run's show operators (texts[i] for runs()[i]) where the run goes, every open state
  // closed. False, with out empty, when there is no memory for it. The records are read
  // once: the memory of those read that no later record refers back to is given back to the
  // system as the reading goes, so that the page's records and its deflated content are never
  // held whole together. Once it has been called, the content is kept deflated (keepDeflated)
  // or not at all: a later call answers false.
  bool deflateContent(std::vector<std::string> const& texts, std::vector<std::uint8_t>& out);
  std::vector<Run> const& runs() const { return mRuns; }
  // The whole content deflated, kept in place of the content itself once it is first written:
  // a page written again (other information, a password) has the same content, and a large
  // page's operators would otherwise stay in memory for as long as the drawing is kept.
  void keepDeflated(std::vector<std::uint8_t> deflated);
  // Empty until the content is kept deflated.
  std::vector<std::uint8_t> const& deflated() const { return mDeflated; }
  bool keptDeflated() const { return mKeptDeflated; }
  // The deflated content handed over to a document that is the page's only one; the log then
  // holds no content, and writing it again is refused (contentGiven).
  std::vector<std::uint8_t> giveDeflated();
  bool contentGiven() const { return mContentGiven; }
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
  // The content is kept as records, about a third of its text: stretches of text, each after
  // a byte of its length less 1 (below 128), and the points of path segments whose
  // coordinates are the library's device coordinates (whole multiples of 1/256, as nearly all
  // of a page's are), each after a byte of 128 + its kind, as the changes from the point
  // before in 1/256, zigzagged into variable-length integers. A page of a hundred thousand
  // bars would otherwise hold some 25 MB of text until it is written.
  static constexpr std::size_t kMaxTextRecord = 128;
  enum PointKind : std::uint8_t { kMoveTo, kLineTo, kCurveTo };
  // A path the same as the last one written out in records (a figure filled, then outlined)
  // is a byte of 128 + kPathAgain, then how far back the records of that path begin and how
  // many bytes they take, and the point they were written from, in 1/256: a bar's outline
  // takes some ten bytes instead of forty.
  static constexpr std::uint8_t kPathAgain = 3;
  // A stretch of text the same as one of the last few ended (a figure's colour after each
  // restore, its fill and outline operators) is a byte of 128 + kTextAgain, then how far back
  // that stretch's record begins. The texts kept outnumber a chart's palette: its series' and
  // tasks' colours (sixteen) come round with every sixteenth figure.
  static constexpr std::uint8_t kTextAgain = 4;
  // An outline's close and the library's move back to where the outline began, which follows
  // every close ("h x y m"), is a byte of 128 + kCloseBack when that move's point is the
  // outline's first, written as a record of the same path: a closed outline (a bar, a radar
  // series' polygon) takes some eight bytes less.
  static constexpr std::uint8_t kCloseBack = 5;
  static constexpr std::size_t kKeptTexts = 32;
  static constexpr int kMaxPathAgain = 64;  // cairo path data entries of a path kept to compare
  // Room for count more bytes at the content's end (written there, then counted in mSize).
  char* room(std::size_t count) { return mCapacity - mSize >= count ? mContent.get() + mSize : grow(count); }
  char* grow(std::size_t count);
  void put(std::string_view text) {
    // Most texts go on in the open record, with room for them.
    if (mOpenText != kNoText && mCapacity - mSize >= text.size()) {
      char* const content = mContent.get();
      std::size_t const held = static_cast<std::uint8_t>(content[mOpenText]) + std::size_t{1};
      if (held + text.size() <= kMaxTextRecord) {
        std::memcpy(content + mSize, text.data(), text.size());
        content[mOpenText] = static_cast<char>(held + text.size() - 1);
        mSize += text.size();
        return;
      }
    }
    putInRecords(text);
  }
  void putInRecords(std::string_view text);
  // Ends the open text record, written again as a reference when one of the last few ended is
  // the same; the content may be shorter after it.
  void endText();
  void number(double v, int decimals = 6);
  // The values, each followed by a space, then op.
  void numbers(std::initializer_list<double> values, std::string_view op);
  // A segment's points, as a record when all are device coordinates, else as text.
  void point(PointKind kind, double x, double y);
  void curve(double const (&xy)[6]);
  // A close and the move after it as one record, when the move goes back to the point of the
  // last move of the path being written; false (nothing written) otherwise.
  bool closeBack(double x, double y);
  void path(cairo_path_t const* path);
  bool samePathAgain(cairo_path_t const* path);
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
  static constexpr std::size_t kNoText = SIZE_MAX;
  std::size_t mOpenText = kNoText;      // the text record that text goes on in
  std::int64_t mLastX = 0, mLastY = 0;  // the last point recorded, in 1/256
  // The point of the last move recorded in the path being written, which a close goes back to.
  std::int64_t mOutlineX = 0, mOutlineY = 0;
  bool mOutlineKnown = false;
  // The closes written as one byte, and the bytes of records each stands for (a close's text and
  // the move's point) when the room of the deflated content is reckoned.
  std::size_t mCloseBacks = 0;
  static constexpr std::size_t kCloseBackStandsFor = 16;
  // The last path written out in records, that a path the same may refer to.
  struct LastPath {
    std::size_t start = SIZE_MAX;  // SIZE_MAX: none
    std::size_t end = 0;
    std::size_t earliest = SIZE_MAX;  // the earliest offset its records refer to, or start
    std::int64_t fromX = 0, fromY = 0, toX = 0, toY = 0;
    std::vector<cairo_path_data_t> data;
  };
  LastPath mLastPath;
  std::array<std::size_t, kKeptTexts> mKeptTexts{};  // offsets of text records ended, + 1
  std::size_t mNextKeptText = 0;
  std::size_t mNextKeptLook = 0;  // the kept text looked at first
  State mState;
  std::vector<State> mSaved;
  std::vector<Run> mRuns;
  std::vector<Face> mFaces;
  std::vector<float> mFillAlphas, mStrokeAlphas;
  ColorText mFillText, mStrokeText;
  // The text of the last change of line style written and the styles it went between: a
  // figure's style is set again after every restore, its text made once.
  struct LineChange {
    LineStyle from, to;
    std::string text;
    bool made = false;
  };
  LineChange mLineChange;
  bool mKeptDeflated = false;
  bool mContentGiven = false;
  std::vector<std::uint8_t> mDeflated;
  // For each stretch of kReadStretch bytes of records, the earliest offset a record in it
  // refers back to (SIZE_MAX: none), and the earliest a path's records refer to since the
  // path began: what the reading must keep while it reads on.
  static constexpr std::size_t kReadStretch = std::size_t{1} << 18;
  std::vector<std::size_t> mEarliestReferred;
  std::size_t mPathEarliest = SIZE_MAX;
  void noteReference(std::size_t target) {
    mPathEarliest = std::min(mPathEarliest, target);
    std::size_t const stretch = mSize / kReadStretch;
    if (stretch < mEarliestReferred.size())
      mEarliestReferred[stretch] = std::min(mEarliestReferred[stretch], target);
    else
      noteReferenceInNewStretch(stretch, target);
  }
  void noteReferenceInNewStretch(std::size_t stretch, std::size_t target);
  bool mContentRead = false;
};

}  // namespace zkplatform
