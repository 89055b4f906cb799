#include "pdf_content_walk.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <zkplatform/capped_sink.h>
#include <zkplatform/pdf_dictionaries.h>
#include <zkplatform/pdf_bounds.h>
#include "pdf_image_data.h"
#include "pdf_syntax.h"

namespace zkplatform {
namespace {

using pdfsyntax::hexValue;
using pdfsyntax::isDelimiter;
using pdfsyntax::isWhite;

// Whether the operator paints (see ContentVisitor::paints): each is a drawing operation the
// drawing library records, however little it draws.
bool paintsOperator(std::string_view op) {
  static constexpr std::string_view kPainting[] = {"f", "F", "f*", "B", "B*", "b", "b*", "S", "s", "n",
                                                  "sh", "Do", "Tj", "TJ", "'", "\""};
  return std::find(std::begin(kPainting), std::end(kPainting), op) != std::end(kPainting);
}

// A number as the drawing library's PDF writer writes one: [+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+).
bool wellFormedNumber(std::string_view word) {
  std::size_t at = word.empty() || (word[0] != '+' && word[0] != '-') ? 0 : 1;
  auto const digits = [&] {
    std::size_t const from = at;
    while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
    return at - from;
  };
  std::size_t const whole = digits();
  std::size_t const fraction = at < word.size() && word[at] == '.' ? (++at, digits()) : 0;
  return at == word.size() && (whole > 0 || fraction > 0);
}

// Whether the name as written (its slash first) has an escape the writer never writes: a "#"
// without two hexadecimal digits after it, which the renderer and the PDF library read apart,
// or #00, which the PDF library refuses.
bool badEscape(std::string_view name) {
  for (std::size_t at = name.find('#'); at != std::string_view::npos; at = name.find('#', at + 1))
    if (at + 2 >= name.size() || hexValue(std::uint8_t(name[at + 1])) < 0 || hexValue(std::uint8_t(name[at + 2])) < 0 ||
        (name[at + 1] == '0' && name[at + 2] == '0'))
      return true;
  return false;
}

}  // namespace

class ContentScanner : public Pipeline {
public:
  ContentScanner(std::vector<ContentVisitor*> const& visitors, std::uint64_t mostPaints)
      : Pipeline("content scanner", nullptr), mVisitors(visitors), mMostPaints(mostPaints) {}
  // Past the painting operations allowed, nothing more is read (the decoding goes on to the
  // stream's end, which costs far less than reading it).
  bool stopped() const { return mPaints > mMostPaints; }
  void write(unsigned char const* data, std::size_t length) override {
    for (std::size_t i = 0; i < length && !stopped(); ++i) {
      if (mInlineEnded) {  // the writer ends an inline image's EI by white space
        mInlineEnded = false;
        if (!isWhite(data[i])) bad();
      }
      // White space between tokens, most of many a page's bytes, passes without a step.
      if (mState == State::Normal)
        while (i < length && isWhite(data[i])) ++i;
      if (i < length) next(data[i]);
    }
  }
  void finish() override {}
  // A content stream of its own begins (the parts of one page's content run on); the end of a
  // stream ends the token it was in.
  void restart() {
    end();
    mState = State::Normal;
    mLastName.clear();
    mHaveName = false;
    mOperand.clear();
    mOperands = 0;
    mNesting = 0;
    mInlineEnded = false;
  }
  void end() {
    if (mState == State::Word) next(' ');
    if (mNesting > 0) bad();
    if (mState == State::Comment || mState == State::Less || mState == State::Greater || mState == State::Literal ||
        mState == State::Escape || mState == State::Octal || mState == State::AfterCr || mState == State::Hex ||
        mState == State::InlineImage || mState == State::InlineData)
      bad();
    mInlineEnded = false;
    endInlineDictionary();
    mInlineData = false;
    if (mState == State::InlineImage) endCodedInlineData();
    endInlineImage(false);
    if (mState == State::Literal || mState == State::Hex || mState == State::Escape || mState == State::Octal ||
        mState == State::AfterCr)
      flushString();
  }

private:
  enum class State { Normal, Comment, Less, Greater, Literal, Escape, Octal, AfterCr, Hex, Word, InlineImage, InlineData };

  void shown(unsigned char b) {
    mString.push_back(b);
    if (mString.size() >= 4096) flushString();
  }
  void flushString() {
    if (mString.empty() && !mStringBegins) return;
    for (ContentVisitor* v : mVisitors) v->shows(mString.data(), mString.size(), mStringBegins);
    mString.clear();
    mStringBegins = false;
  }
  void beginString(State state) {
    mState = state;
    mDepth = 1;
    mHigh = -1;
    mString.clear();
    mStringBegins = true;
  }
  void endString() {
    flushString();
    mState = State::Normal;
  }

  void bad() {
    for (ContentVisitor* v : mVisitors) v->badWord();
  }

  // Every byte of a word printable ASCII, within the length kept.
  bool wordWritten() const {
    return !mWordTooLong && std::all_of(mWord.begin(), mWord.end(), [](char c) { return c > ' ' && c < 0x7f; });
  }

  // An array or a dictionary ends; at no depth, the renderer reads the delimiter as an operator.
  void closes() {
    if (mNesting > 0) {
      --mNesting;
      return;
    }
    bad();
    operandsEnd();
  }

  // Whether the word being read is read as an operator: neither a name nor a number.
  bool operatorWord() const {
    char const first = mWord[0];
    return first != '/' && !(first >= '0' && first <= '9') && first != '-' && first != '+' && first != '.';
  }

  void names(Resource kind) {
    if (!mHaveName) return;
    for (ContentVisitor* v : mVisitors) v->names(kind, mLastName);
  }

  // An operand begins: one within an array or a dictionary is part of that; past the operands
  // the renderer keeps, false, as it drops them.
  bool operandKept() {
    if (mNesting > 0 || mInlineDictionary) return true;
    if (++mOperands <= kMostOperandsKept) return true;
    bad();
    return false;
  }
  // What the renderer reads as an operator, a word or a stray delimiter: it ends the operands.
  void operandsEnd() {
    mOperands = 0;
    mOperand.clear();
  }

  void word() {
    if (!wordWritten()) bad();
    if (mInlineDictionary && mWord != "ID") keepInlineWord(mWord);
    if (mWord[0] == '/') {
      if (badEscape(mWord)) bad();
      if (!operandKept()) return;
      mLastName = mWordTooLong ? std::string() : pdfsyntax::decodedName(mWord);
      mHaveName = true;
      mOperand = mLastName;
      if (mInlineDictionary && (mLastName == "/DCT" || mLastName == "/DCTDecode" || mLastName == "/JPX" || mLastName == "/JPXDecode"))
        mInlineCoded = true;
      if (mInlineDictionary) {
        if (mInlineKey.empty()) {
          mInlineKey = mLastName;
        } else {
          inlineName(mLastName);
          mInlineKey.clear();
        }
      }
      return;
    }
    if (!operatorWord()) {
      if (!wellFormedNumber(mWord)) bad();
      operandKept();
      if (mInlineDictionary) inlineNumber(std::strtod(mWord.c_str(), nullptr));
      return;
    }
    std::string_view const op = mWordTooLong ? std::string_view() : std::string_view(mWord);
    // Within an inline image's dictionary the renderer runs no operator, but the words are told
    // all the same: a dictionary it reads otherwise hides nothing from the checks.
    if (mInlineDictionary) {
      if (op == "true" && (mInlineKey == "/IM" || mInlineKey == "/ImageMask")) mInlineMask = true;
      if (op != "ID" && op != "EI") mInlineKey.clear();
    }
    if (op == "true" || op == "false" || op == "null") {
      operandKept();
    } else if (mNesting > 0 && !mInlineDictionary) {
      bad();  // the renderer keeps it as an item of the array or dictionary, and runs it not
    } else {
      for (ContentVisitor* v : mVisitors) v->operates(op, mOperand);
      operandsEnd();
    }
    if (paintsOperator(op)) {
      ++mPaints;
      for (ContentVisitor* v : mVisitors) v->paints();
    }
    if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
      for (ContentVisitor* v : mVisitors) v->showsText();
    } else if (op == "Do") {
      names(Resource::XObject);
    } else if (op == "gs") {
      names(Resource::ExtGState);
    } else if (op == "scn" || op == "SCN") {
      names(Resource::Pattern);
    } else if (op == "Tf") {
      names(Resource::Font);
    } else if (op == "sh") {
      names(Resource::Shading);
    } else if (op == "BI") {
      endInlineDictionary();
      endInlineImage(false);
      mInlineOpen = true;
      mInlineWords.clear();
      mInlineDictionary = true;
      mInlineWidth = mInlineHeight = mInlineBits = mInlineColours = 0;
      mInlineFiltered = mInlineMask = mInlineCoded = false;
      mInlineFilters = 0;
      mInlineHead.clear();
      mInlineKey.clear();
    } else if (op == "ID" && mInlineDictionary) {  // elsewhere an operator the renderer does not know
      // A coded image is told once its data give its size; filtered, its data are read to their
      // end as those of any filtered image are.
      mInlineCoded = mInlineCoded && mInlineFiltered;
      mInlineCairos = cairosMaskDictionary();
      mInlineDictionary = !mInlineCoded;
      endInlineDictionary();
      mInlineDictionary = false;
      mInlineData = true;
    } else if (op == "EI") {
      endInlineDictionary();
      endInlineImage(false);
    }
    mHaveName = false;
    mLastName.clear();
  }

  void inlineName(std::string const& name) {
    if (mInlineKey == "/F" || mInlineKey == "/Filter") {
      mInlineFiltered = true;
      ++mInlineFilters;
    }
    if (mInlineKey == "/CS" || mInlineKey == "/ColorSpace")
      mInlineColours = name == "/G" || name == "/DeviceGray" || name == "/I" || name == "/Indexed" ? 1
                       : name == "/RGB" || name == "/DeviceRGB"                                   ? 3
                       : name == "/CMYK" || name == "/DeviceCMYK"                                 ? 4
                                                                                                  : -1;
  }
  void inlineNumber(double value) {
    if (mInlineKey == "/W" || mInlineKey == "/Width") mInlineWidth = value;
    if (mInlineKey == "/H" || mInlineKey == "/Height") mInlineHeight = value;
    if (mInlineKey == "/BPC" || mInlineKey == "/BitsPerComponent") mInlineBits = value;
    mInlineKey.clear();
  }
  void keepInlineWord(std::string_view word) {
    if (mInlineWords.size() + word.size() < kMostInlineWordsKept) mInlineWords.append(" ").append(word);
    else mInlineWords = "?";  // no longer cairo's
  }
  // The dictionary kept, its words each after a space: " /IM true /W 8 /H 8 /BPC 1 /D [ 1 0 ]",
  // its last two entries optional, as cairo writes it.
  bool cairosMaskDictionary() const {
    std::string_view rest = mInlineWords;
    auto const take = [&](std::string_view words) {
      if (rest.substr(0, words.size()) != words) return false;
      rest.remove_prefix(words.size());
      return true;
    };
    auto const wholeNumber = [&] {
      if (rest.size() < 2 || rest[0] != ' ' || rest[1] < '1' || rest[1] > '9') return false;
      std::size_t at = 2;
      while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9') ++at;
      rest.remove_prefix(at);
      return true;
    };
    if (!(take(" /IM true /W") && wholeNumber() && take(" /H") && wholeNumber())) return false;
    take(" /BPC 1");
    take(" /D [ 1 0 ]");
    return rest.empty();
  }
  void endInlineImage(bool cairosMask) {
    if (!mInlineOpen) return;
    mInlineOpen = false;
    for (ContentVisitor* v : mVisitors) v->inlineImageEnds(cairosMask);
  }

  // The dictionary ends by ID, by EI or by the stream's end: the renderer may draw the image
  // whichever it is.
  void endInlineDictionary() {
    if (!mInlineDictionary) return;
    mInlineDictionary = false;
    for (ContentVisitor* v : mVisitors) v->image(mInlineWidth, mInlineHeight, true);
  }
  // The data of an inline JPEG or JPEG 2000 image end: the image is as large as its dictionary
  // or its data say, and past every bound where its data are filtered first or do not give
  // their size within the bytes looked through (such an image lies within a page's content, so
  // no real one needs more).
  void endCodedInlineData() {
    if (!mInlineCoded) return;
    mInlineCoded = false;
    ImageDataSize data = jpegDataSize(mInlineHead.data(), mInlineHead.size());
    if (data.width <= 0) data = jpeg2000DataSize(mInlineHead.data(), mInlineHead.size());
    double width = std::max(mInlineWidth, data.width), height = std::max(mInlineHeight, data.height);
    if (mInlineFilters != 1 || data.width <= 0) width = height = std::numeric_limits<double>::infinity();
    for (int i = 0, times = std::max(1, (data.components + 3) / 4); i < times; ++i)
      for (ContentVisitor* v : mVisitors) v->image(width, height, true);
    mInlineHead.clear();
  }

  // The bytes of an inline image's data the renderer reads before it looks for EI, where they
  // can be told from the dictionary (no filter, a colour space of its own), else 0.
  std::uint64_t inlineDataBytes() const {
    int const colours = mInlineMask ? 1 : mInlineColours;
    int const bits = mInlineMask ? 1 : int(mInlineBits);
    if (mInlineFiltered || colours <= 0 || bits <= 0 || bits > 16 || mInlineWidth <= 0 || mInlineHeight <= 0 ||
        mInlineWidth * mInlineHeight > kMostInlinePixelsPassed)
      return 0;
    std::uint64_t const row = (std::uint64_t(mInlineWidth) * std::uint64_t(colours) * std::uint64_t(bits) + 7) / 8;
    return row * std::uint64_t(mInlineHeight);
  }

  void next(unsigned char c) {
    switch (mState) {
      case State::Comment:
        if (c == '\n' || c == '\r') mState = State::Normal;
        return;
      case State::Less:
        operandKept();
        if (c == '<') {  // a dictionary
          mState = State::Normal;
          ++mNesting;
          return;
        }
        beginString(State::Hex);
        [[fallthrough]];
      case State::Hex:
        if (c == '>') {
          if (mHigh >= 0) shown((unsigned char)(mHigh << 4));
          endString();
        } else if (int const v = hexValue(c); v >= 0) {
          if (mHigh < 0) {
            mHigh = v;
          } else {
            shown((unsigned char)(mHigh << 4 | v));
            mHigh = -1;
          }
        } else if (!isWhite(c)) {
          bad();
        }
        return;
      case State::Greater:
        mState = State::Normal;
        if (c == '>') {  // a dictionary's end
          closes();
          return;
        }
        bad();
        break;
      case State::Octal:
        if (c >= '0' && c <= '7' && mDigits < 3) {
          mValue = mValue * 8 + unsigned(c - '0');
          ++mDigits;
          return;
        }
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
          std::size_t const at = kEscaped.find(char(c));
          shown(at == std::string_view::npos ? c : (unsigned char)kMeant[at]);
        }
        return;
      case State::AfterCr:
        mState = State::Literal;
        if (c == '\n') return;
        break;
      case State::InlineImage:
        // Data of a length not known here ends at white space, "EI" and white space or a
        // delimiter.
        if ((isWhite(c) || isDelimiter(c)) && mRecent[1] == 'E' && mRecent[2] == 'I' && isWhite(mRecent[0])) {
          mState = State::Normal;
          endCodedInlineData();
          endInlineImage(false);
          break;
        }
        if (mInlineCoded && mInlineHead.size() < kMostInlineHeadBytes) mInlineHead.push_back(c);
        mRecent[0] = mRecent[1], mRecent[1] = mRecent[2], mRecent[2] = c;
        return;
      case State::InlineData:
        // Data of a known length, after which the renderer reads on to the first "EI". The
        // writer writes white space and EI after them, which the renderer cannot read otherwise.
        if (mDataLeft > 0) {
          --mDataLeft;
        } else if (mRecent[2] == 'E' && c == 'I') {
          mState = State::Normal;
          mInlineEnded = true;
          endInlineImage(mInlineCairos);
        } else {
          if (!isWhite(c) && !(c == 'E' && mWhiteAfterData && isWhite(mRecent[2]))) bad();
          mWhiteAfterData = mWhiteAfterData || isWhite(c);
          // Cairo writes white space alone between the data and EI.
          mInlineCairos = mInlineCairos && (isWhite(c) || (c == 'E' && mAfterWhite));
          mAfterWhite = isWhite(c);
          mRecent[2] = c;
        }
        return;
      case State::Word:
        if (!isWhite(c) && !isDelimiter(c) && mWord.size() == kLongestOperator && operatorWord()) {
          bad();
          mState = State::Normal;
          word();
          return;
        }
        if (!isWhite(c) && !isDelimiter(c)) {
          if (mWord.size() < kLongestName) mWord.push_back(char(c));
          else mWordTooLong = true;
          return;
        }
        mState = State::Normal;
        word();
        if (mInlineData) {  // the one white space after ID belongs to it
          mInlineData = false;
          mDataLeft = inlineDataBytes();
          mAfterWhite = false;
          mState = mDataLeft > 0 ? State::InlineData : State::InlineImage;
          // The writer writes only data whose length the dictionary gives: the renderer ends
          // others where its decoder ends them, which the scanner cannot tell.
          if (mState == State::InlineImage) bad();
          mWhiteAfterData = false;
          mRecent[0] = c, mRecent[1] = mRecent[2] = 0;
          return;
        }
        break;
      default:
        break;
    }
    if (mState == State::Literal) {
      if (c == '\\') {
        mState = State::Escape;
      } else if (c == ')' && --mDepth == 0) {
        endString();
      } else {
        if (c == '(') ++mDepth;
        shown(c);
      }
      return;
    }
    // Between tokens.
    if (mInlineDictionary && isDelimiter(c) && c != '/') keepInlineWord(std::string_view(reinterpret_cast<char const*>(&c), 1));
    if (c == '%') {
      mState = State::Comment;
    } else if (c == '(') {
      operandKept();
      beginString(State::Literal);
    } else if (c == '[') {
      operandKept();
      ++mNesting;
    } else if (c == ']') {
      closes();
    } else if (c == '{' || c == '}') {  // a word of PostScript functions, never of content
      bad();
      if (mNesting == 0) operandsEnd();
    } else if (c == '<') {
      mState = State::Less;
    } else if (c == '>') {
      mState = State::Greater;
    } else if (c == ')') {
      bad();
    } else if (!isWhite(c) && (!isDelimiter(c) || c == '/')) {  // a name, a number or an operator
      mState = State::Word;
      mWord.assign(1, char(c));
      mWordTooLong = false;
    }
  }

  std::vector<ContentVisitor*> const& mVisitors;
  std::uint64_t mMostPaints;
  std::uint64_t mPaints = 0;
  State mState = State::Normal;
  std::vector<unsigned char> mString;
  bool mStringBegins = false;
  int mDepth = 0, mHigh = -1, mDigits = 0;
  unsigned mValue = 0;
  std::string mWord;
  bool mWordTooLong = false;
  std::string mLastName;
  bool mHaveName = false;
  std::string mOperand;  // the name operates() tells
  int mOperands = 0;     // since the last operator, those outside arrays and dictionaries
  int mNesting = 0;      // of arrays and dictionaries
  bool mInlineDictionary = false, mInlineData = false;
  std::string mInlineKey;
  double mInlineWidth = 0, mInlineHeight = 0, mInlineBits = 0;
  int mInlineColours = 0;
  bool mInlineFiltered = false, mInlineMask = false;
  bool mInlineCoded = false;  // a JPEG or JPEG 2000 decoder named
  bool mInlineOpen = false;    // begun by BI, not yet ended
  bool mInlineCairos = false;  // in cairo's shape so far
  bool mAfterWhite = false;    // the byte before, past the data, white space
  std::string mInlineWords;    // of the dictionary, for cairosMaskDictionary
  int mInlineFilters = 0;
  std::vector<unsigned char> mInlineHead;
  std::uint64_t mDataLeft = 0;
  bool mWhiteAfterData = false;  // after an inline image's data of a known length
  bool mInlineEnded = false;     // the EI after them just read
  unsigned char mRecent[3] = {};
};

ContentWalk::ContentWalk(std::vector<ContentVisitor*> visitors, std::uint64_t mostBytes, std::uint64_t mostPaints)
    : mVisitors(std::move(visitors)),
      mScanner(new ContentScanner(mVisitors, mostPaints)),
      mMostBytes(mostBytes) {}

ContentWalk::~ContentWalk() { delete mScanner; }

bool ContentWalk::within() const { return mTotal <= mMostBytes && !mScanner->stopped(); }

int ContentWalk::node(QPDFObjectHandle object) {
  if (!object.isIndirect()) return mNodes++;
  auto const [at, added] = mNodeOf.try_emplace(object.getObjGen(), 0);
  if (added) at->second = mNodes++;
  return at->second;
}

void ContentWalk::drawsWith(int from, int to) {
  for (ContentVisitor* v : mVisitors) v->drawsWith(from, to);
}

bool ContentWalk::firstTime(QPDFObjectHandle object) {
  return !object.isIndirect() || mSeen.insert(object.getObjGen()).second;
}

// Decoded once, no further than what is left of the bound; a stream that fails to decode counts
// with what it gave, as the renderer draws what it can of it.
void ContentWalk::read(QPDFObjectHandle stream, bool continues) {
  if (!continues) mScanner->restart();
  for (ContentVisitor* v : mVisitors) v->content(stream);
  int const reading = stream.isIndirect() ? node(stream) : -1;
  for (ContentVisitor* v : mVisitors) v->readsNode(reading);
  CappedSink counted(mMostBytes - mTotal, false, mScanner);
  try {
    pipeBounded(stream, counted, qpdf_dl_specialized);
  } catch (...) {
    // The library's own report of a stream it could not read: what was decoded counts.
  }
  mScanner->end();
  mTotal += counted.overflowed() ? mMostBytes - mTotal + 1 : counted.count();
  if (stream.isIndirect()) mPartSizes[stream.getObjGen()] = counted.count();
}

void ContentWalk::bytes(unsigned char const* data, std::size_t size) {
  mScanner->restart();
  mScanner->write(data, size);
  mScanner->end();
}

// A stream drawn as content, once, and the resources it draws with (without its own, those of
// what draws it, which are read already).
void ContentWalk::queueContent(QPDFObjectHandle stream) {
  if (!stream.isStream() || !firstTime(stream)) return;
  mStreams.push_back(stream);
}

// A dictionary of resources to look through, which the node `from` draws with (none: the page).
void ContentWalk::queueResources(QPDFObjectHandle resources, int from) {
  int const to = node(resources);
  if (from < 0)
    for (ContentVisitor* v : mVisitors) v->drawnByPage(to);
  drawsWith(from, to);
  mResources.emplace_back(resources, to);
}

bool ContentWalk::page(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  std::vector<QPDFObjectHandle> parts;
  if (contents.isArray())
    for (QPDFObjectHandle part : contents.aitems()) parts.push_back(part);
  else
    parts.push_back(contents);
  bool continues = false;
  for (QPDFObjectHandle part : parts) {
    if (!part.isStream() || !within()) continue;
    if (firstTime(part)) {
      read(part, continues);
      continues = true;
    } else {
      auto const size = mPartSizes.find(part.getObjGen());
      if (size != mPartSizes.end()) mTotal += size->second;  // each part as often as it is drawn
    }
  }
  // The page's resources may be inherited from the page tree.
  queueResources(QPDFPageObjectHelper(page).getAttribute("/Resources", false), -1);
  QPDFObjectHandle annotations = page.getKey("/Annots");
  if (annotations.isArray())
    for (QPDFObjectHandle annotation : annotations.aitems())
      if (annotation.isDictionary()) {
        appearances(annotation.getKey("/AP"));
        // A field's own resources, which its drawing may name.
        queueResources(annotation.getKey("/DR"), -1);
      }
  // A form field without an appearance (or with one the form asks to be made anew) is drawn by
  // the renderer from its text, in a font of the form's default resources.
  if (QPDF* owner = page.getOwningQPDF()) {
    QPDFObjectHandle form = owner->getRoot().getKey("/AcroForm");
    if (form.isDictionary()) queueResources(form.getKey("/DR"), -1);
  }
  while ((!mStreams.empty() || !mResources.empty()) && within()) {
    if (!mStreams.empty()) {
      QPDFObjectHandle stream = mStreams.back();
      mStreams.pop_back();
      read(stream, false);
      queueResources(stream.getDict().getKey("/Resources"), node(stream));
      continue;
    }
    QPDFObjectHandle dictionary = mResources.back().first;
    int const drawing = mResources.back().second;
    mResources.pop_back();
    if (dictionary.isDictionary() && firstTime(dictionary)) expand(dictionary, drawing);
  }
  mStreams.clear();
  mResources.clear();
  return within();
}

// Normal, rollover and down: each a stream or a dictionary of them by state.
void ContentWalk::appearances(QPDFObjectHandle ap) {
  if (!ap.isDictionary()) return;
  for (char const* kind : {"/N", "/R", "/D"}) {
    QPDFObjectHandle appearance = ap.getKey(kind);
    std::vector<QPDFObjectHandle> drawn;
    if (appearance.isStream()) drawn.push_back(appearance);
    if (appearance.isDictionary() && !appearance.isStream())
      for (auto state : appearance.ditems()) drawn.push_back(state.second);
    for (QPDFObjectHandle stream : drawn) {
      if (stream.isStream()) {
        int const drawn = node(stream);
        for (ContentVisitor* v : mVisitors) v->drawnByPage(drawn);
      }
      queueContent(stream);
    }
  }
}

void ContentWalk::expand(QPDFObjectHandle resources, int drawing) {
  mExpanding = drawing;
  QPDFObjectHandle objects = resources.getKey("/XObject");
  if (objects.isDictionary())
    for (auto object : objects.ditems()) {
      if (!object.second.isStream()) continue;
      if (isName(object.second.getDict().getKey("/Subtype"), "/Form")) follow(Resource::XObject, object.first, object.second);
      if (isName(object.second.getDict().getKey("/Subtype"), "/Image")) {
        for (ContentVisitor* v : mVisitors) v->follows(Resource::XObject, object.first, object.second);
        image(object.second);
      }
    }
  QPDFObjectHandle patterns = resources.getKey("/Pattern");
  if (patterns.isDictionary())
    for (auto pattern : patterns.ditems()) {
      if (pattern.second.isStream()) {  // a tiling pattern
        int const tiling = node(pattern.second);
        for (ContentVisitor* v : mVisitors) v->tilingPattern(tiling);
        follow(Resource::Pattern, pattern.first, pattern.second);
      }
      QPDFObjectHandle own = pattern.second.isStream() ? pattern.second.getDict() : pattern.second;
      if (own.isDictionary()) graphicsState(Resource::Pattern, pattern.first, own.getKey("/ExtGState"));  // a shading pattern's
      if (own.isDictionary() && own.getKey("/Shading").isStream())  // a mesh's patches, painted by the pattern
        for (ContentVisitor* v : mVisitors) v->follows(Resource::Pattern, pattern.first, own.getKey("/Shading"));
    }
  QPDFObjectHandle shadings = resources.getKey("/Shading");
  if (shadings.isDictionary())
    for (auto shading : shadings.ditems())
      if (shading.second.isStream())  // a mesh's patches, painted by sh
        for (ContentVisitor* v : mVisitors) v->follows(Resource::Shading, shading.first, shading.second);
  QPDFObjectHandle states = resources.getKey("/ExtGState");
  if (states.isDictionary())
    for (auto state : states.ditems()) graphicsState(Resource::ExtGState, state.first, state.second);
  QPDFObjectHandle fonts = resources.getKey("/Font");
  if (fonts.isDictionary())
    for (auto f : fonts.ditems()) font(f.second);
}

// Told for every name, however many dictionaries name the stream; read once.
void ContentWalk::follow(Resource kind, std::string const& name, QPDFObjectHandle stream) {
  if (!stream.isStream()) return;
  for (ContentVisitor* v : mVisitors) v->follows(kind, name, stream);
  drawsWith(mExpanding, node(stream));
  queueContent(stream);
}

// A graphics state draws its soft mask's group and may set a font.
void ContentWalk::graphicsState(Resource kind, std::string const& name, QPDFObjectHandle state) {
  if (!state.isDictionary() || state.isStream()) return;
  QPDFObjectHandle mask = state.getKey("/SMask");
  if (mask.isDictionary() && !mask.isStream()) follow(kind, name, mask.getKey("/G"));
  if (!firstTime(state)) return;
  QPDFObjectHandle setFont = state.getKey("/Font");
  if (setFont.isArray() && setFont.getArrayNItems() > 0) font(setFont.getArrayItem(0));
}

void ContentWalk::font(QPDFObjectHandle font) {
  if (!font.isDictionary() || font.isStream() || !isName(font.getKey("/Subtype"), "/Type3")) return;
  int const drawn = node(font);
  drawsWith(mExpanding, drawn);
  if (!firstTime(font)) return;
  // Fonts that share their glyph procedures (a dictionary of a hundred thousand, shared by a
  // thousand fonts) have them read once.
  QPDFObjectHandle procedures = font.getKey("/CharProcs");
  int const glyphs = node(procedures);
  drawsWith(drawn, glyphs);
  if (procedures.isDictionary() && firstTime(procedures))
    for (auto glyph : procedures.ditems()) {
      if (!glyph.second.isStream()) continue;
      drawsWith(glyphs, node(glyph.second));
      for (ContentVisitor* v : mVisitors) v->glyph(glyph.second);
      queueContent(glyph.second);
    }
  // The glyphs draw with the font's resources.
  queueResources(font.getKey("/Resources"), drawn);
}

// An image with its soft mask and its mask, each as large as its dictionary or its data say,
// whichever is larger: the renderer draws it at the one and decodes it at the other. Each four
// components of the data's count as an image of their own.
std::vector<std::pair<double, double>> imagePartSizes(QPDFObjectHandle image) {
  std::vector<std::pair<double, double>> sizes;
  if (!image.isStream()) return sizes;
  QPDFObjectHandle dictionary = image.getDict();
  for (QPDFObjectHandle part : {image, dictionary.getKey("/SMask"), dictionary.getKey("/Mask")}) {
    QPDFObjectHandle own = part.isStream() ? part.getDict() : part;
    if (!own.isDictionary()) continue;
    QPDFObjectHandle width = own.getKey("/Width"), height = own.getKey("/Height");
    if (!width.isNumber() || !height.isNumber()) continue;  // the renderer draws no such image
    ImageDataSize const data = imageDataSize(part);
    double const w = std::max(width.getNumericValue(), data.width), h = std::max(height.getNumericValue(), data.height);
    for (int i = 0, times = std::max(1, (data.components + 3) / 4); i < times; ++i) sizes.emplace_back(w, h);
  }
  return sizes;
}

void ContentWalk::image(QPDFObjectHandle image) {
  if (!firstTime(image)) return;
  for (auto const& [width, height] : imagePartSizes(image))
    for (ContentVisitor* v : mVisitors) v->image(width, height, false);
}

}  // namespace zkplatform
