/*
 * Gathers the bytes and two-byte codes held by the strings in a PDF's content streams.
 * ContentReader walks the pages' contents first, then all objects for forms, tiling patterns,
 * glyph procedures and annotation appearances, and pipes each stream's decoded bytes through a
 * counting sink into one ShownCodesScanner. The scanner is a state machine that marks what it
 * reads in a ShownCodes held by its maker. The streams share one bound, and the result is marked
 * known only when the walk ends within it.
 */
#include "pdf_shown_codes.h"

#include <set>
#include <string_view>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/Pipeline.hh>

#include "capped_sink.h"
#include "pdf_bounds.h"
#include "pdf_dictionaries.h"

namespace zkplatform {
namespace {

bool isWhite(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool isDelimiter(unsigned char c) { return std::string_view("()<>[]{}/%").find(char(c)) != std::string_view::npos; }

int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The strings of content as it is decoded, a byte at a time (the content is never kept): their
// bytes, escapes read, and every two bytes from a string's start; past comments, dictionaries'
// brackets and the data of inline images.
class ShownCodesScanner : public Pipeline {
public:
  explicit ShownCodesScanner(ShownCodes& shown) : Pipeline("shown codes", nullptr), mShown(shown) {
    // A table that already has its full size is kept, so a further scanner adds to the codes
    // marked before.
    if (mShown.pairs.size() != 0x10000) mShown.pairs.assign(0x10000, false);
  }
  void write(unsigned char const* data, std::size_t length) override {
    for (std::size_t i = 0; i < length; ++i) next(data[i]);
  }
  // Does nothing, so the state outlives a stream's end and a string broken between two parts of a
  // page goes on.
  void finish() override {}
  // A content stream of its own begins (the parts of one page's content run on).
  void restart() { mState = State::Normal; }

private:
  enum class State { Normal, Comment, Less, Literal, Escape, Octal, AfterCr, Hex, Word, InlineImage };

  // Pairs do not overlap: the string 01 02 03 04 marks 0x0102 and 0x0304, never 0x0203. An odd
  // last byte is marked in `bytes` alone.
  void shown(unsigned char b) {
    mShown.bytes.set(b);
    if (mOdd) mShown.pairs[std::size_t(mPrevious) << 8 | b] = true;
    mPrevious = b;
    mOdd = !mOdd;
  }
  void beginString(State state) {
    mState = state;
    mOdd = false;
    mDepth = 1;
    mHigh = -1;
  }

  // A buffer may end anywhere, so whatever is half read stays in the members. In the switch,
  // `return` means the byte is used up; `break` hands it to the code below, as part of a literal
  // string or as the start of a token.
  void next(unsigned char c) {
    switch (mState) {
      case State::Comment:
        if (c == '\n' || c == '\r') mState = State::Normal;
        return;
      case State::Less:
        if (c == '<') {  // a dictionary
          mState = State::Normal;
          return;
        }
        // This byte is already the string's first digit, or the '>' of an empty one, so it must
        // fall through.
        beginString(State::Hex);
        [[fallthrough]];
      case State::Hex:
        if (c == '>') {
          // A missing last digit counts as zero: <414> gives 41 and 40.
          if (mHigh >= 0) shown((unsigned char)(mHigh << 4));
          mState = State::Normal;
        } else if (int const v = hexValue(c); v >= 0) {
          if (mHigh < 0) {
            mHigh = v;
          } else {
            shown((unsigned char)(mHigh << 4 | v));
            mHigh = -1;
          }
        }
        return;
      case State::Octal:
        if (c >= '0' && c <= '7' && mDigits < 3) {
          mValue = mValue * 8 + unsigned(c - '0');
          ++mDigits;
          return;
        }
        // Three digits can pass a byte, and the high bit is dropped: \501 is 321, or 0x141, and
        // gives 0x41.
        shown((unsigned char)(mValue & 0xff));
        mState = State::Literal;
        break;  // the byte after the digits is read as the string's own
      case State::Escape:
        if (c >= '0' && c <= '7') {
          mState = State::Octal;
          mValue = unsigned(c - '0');
          mDigits = 1;
          return;
        }
        mState = c == '\r' ? State::AfterCr : State::Literal;
        if (c == '\r' || c == '\n') return;  // a line's end continues the string
        {
          static std::string_view const kEscaped = "nrtbf", kMeant = "\n\r\t\b\f";
          // Any other escaped byte stands for itself, so \( and \) are marked without touching
          // mDepth.
          std::size_t const at = kEscaped.find(char(c));
          shown(at == std::string_view::npos ? c : (unsigned char)kMeant[at]);
        }
        return;
      case State::AfterCr:
        mState = State::Literal;
        if (c == '\n') return;
        break;
      case State::InlineImage:
        // Its data ends at white space, "EI" and white space or a delimiter.
        if ((isWhite(c) || isDelimiter(c)) && mRecent[1] == 'E' && mRecent[2] == 'I' && isWhite(mRecent[0])) {
          // The byte that ends the image is still read as a token's start, since it may be the '('
          // of a string.
          mState = State::Normal;
          break;
        }
        mRecent[0] = mRecent[1], mRecent[1] = mRecent[2], mRecent[2] = c;
        return;
      case State::Word:
        if (!isWhite(c) && !isDelimiter(c)) {
          mWordLength += 1;
          // True only for the whole word ID: a third letter clears it, and the name /ID never sets
          // it because it starts with a slash.
          mWordIsId = mWordLength == 2 && mWordIsId && c == 'D';
          return;
        }
        if (mWordIsId && mWordLength == 2) {
          mState = State::InlineImage;
          mRecent[0] = c, mRecent[1] = mRecent[2] = 0;
          return;
        }
        mState = State::Normal;
        break;
      default:
        break;
    }
    if (mState == State::Literal) {
      if (c == '\\') {
        mState = State::Escape;
      } else if (c == ')' && --mDepth == 0) {
        mState = State::Normal;
      } else {
        // Inner brackets belong to the string: in (a(b)c) the depth goes 1, 2, 1, 0, and only the
        // last ')' closes it unmarked.
        if (c == '(') ++mDepth;
        shown(c);
      }
      return;
    }
    // Between tokens.
    if (c == '%') {
      mState = State::Comment;
    } else if (c == '(') {
      beginString(State::Literal);
    } else if (c == '<') {
      mState = State::Less;
    } else if (!isWhite(c) && (!isDelimiter(c) || c == '/')) {  // a name, a number or an operator
      mState = State::Word;
      mWordLength = 1;
      mWordIsId = c == 'I';
    }
  }

  ShownCodes& mShown;
  State mState = State::Normal;
  bool mOdd = false;
  unsigned char mPrevious = 0;
  int mDepth = 0, mHigh = -1, mDigits = 0;
  unsigned mValue = 0;
  std::size_t mWordLength = 0;
  bool mWordIsId = false;
  unsigned char mRecent[3] = {};
};

namespace {

class ContentReader {
public:
  explicit ContentReader(QPDF& pdf) : mPdf(pdf), mScanner(mShown) {}

  ShownCodes read() {
    for (QPDFObjectHandle page : mPdf.getAllPages()) {
      QPDFObjectHandle contents = page.getKey("/Contents");
      mScanner.restart();
      if (contents.isArray()) {
        for (QPDFObjectHandle const& part : contents.aitems())
          if (!add(part, false)) return {};
      } else if (!add(contents, false)) {
        return {};
      }
    }
    // These are taken from the whole document, whether a page draws them or not, so the codes may
    // be more than the pages show.
    for (QPDFObjectHandle object : mPdf.getAllObjects()) {
      if (object.isStream() && (hasName(object.getDict(), "/Subtype", "/Form") || isTiling(object.getDict())) &&
          !add(object))
        return {};
      bool const within = eachDirectDictionary(object, [this](QPDFObjectHandle dictionary) {
        return addEach(dictionary.getKey("/CharProcs")) && appearances(dictionary.getKey("/AP"));
      });
      if (!within) return {};
    }
    mShown.known = true;
    // Moves the result out, so a reader serves for one call.
    return std::move(mShown);
  }

private:
  static bool hasName(QPDFObjectHandle dictionary, char const* key, char const* name) {
    QPDFObjectHandle value = dictionary.getKey(key);
    return value.isName() && value.getName() == name;
  }
  static bool isTiling(QPDFObjectHandle dictionary) {
    QPDFObjectHandle type = dictionary.getKey("/PatternType");
    return type.isInteger() && type.getIntValue() == 1;
  }

  // Each stream once, a content of its own unless it continues a page's; false when the
  // document's content passes the bound.
  bool add(QPDFObjectHandle stream, bool ownContent = true) {
    // What is no stream, or was read before, is no failure: true lets the walk go on.
    if (!stream.isStream() || !mSeen.insert(stream.getObjGen()).second) return true;
    if (ownContent) mScanner.restart();
    // The sink gets only what earlier streams left of the bound: after 100 MB of the 128, this one
    // may give 28.
    CappedSink counted(kMaxPageContentBytes - mRead, false, &mScanner);
    bool filtered = false;
    stream.pipeStreamData(&counted, &filtered, 0, qpdf_dl_specialized, true);
    if (counted.overflowed()) return false;
    mRead += counted.count();
    return true;
  }
  bool addEach(QPDFObjectHandle dictionary) {
    if (!dictionary.isDictionary()) return true;
    for (auto const& entry : dictionary.ditems())
      if (!add(entry.second)) return false;
    return true;
  }
  // Normal, rollover and down: each a stream or a dictionary of them by state.
  bool appearances(QPDFObjectHandle ap) {
    if (!ap.isDictionary()) return true;
    for (char const* kind : {"/N", "/R", "/D"})
      if (!add(ap.getKey(kind)) || !addEach(ap.getKey(kind))) return false;
    return true;
  }

  QPDF& mPdf;
  ShownCodes mShown;
  // Must stay declared after mShown, which its constructor already sizes.
  ShownCodesScanner mScanner;
  std::set<QPDFObjGen> mSeen;
  std::uint64_t mRead = 0;
};

}  // namespace

// Starts outside any string and adds to what `shown` holds; `known` is left as the caller had it.
void addShownCodes(std::vector<unsigned char> const& content, ShownCodes& shown) {
  ShownCodesScanner scanner(shown);
  scanner.write(content.data(), content.size());
}

ShownCodes shownCodes(QPDF& pdf) { return ContentReader(pdf).read(); }

}  // namespace zkplatform
