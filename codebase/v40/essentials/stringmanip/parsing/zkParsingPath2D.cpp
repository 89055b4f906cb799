/*
 * Builds a 2D path from a text of command letters and numbers while the object is being
 * constructed. parse() collects numbers and hands them to addCommand() only when the next command
 * letter or the end of the text shows that the list is complete. The add methods cut that list
 * into groups of fixed size, counted by getNumOfGroups(), and append one segment per group to
 * mPath. A false return stops the parsing and leaves the segments already added in place. mStatus
 * tells whether silent fallbacks are allowed and records the errors.
 */
#include "zkParsingPath2D.h"

#include <locale>
#include <sstream>

#include "zkArc2D.h"
#include "zkErrorConstants.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// A text this short can hold no command with its numbers, except a lone close.
constexpr std::size_t kMinNumOfBytes = 4;

// Numbers per segment: a point takes 2, so a quadratic curve needs 4 (control and end point), a
// cubic 6 (two control points and end point), and an arc 7.
constexpr std::size_t kMoveGroupSize = 2;
constexpr std::size_t kLineGroupSize = 2;
constexpr std::size_t kQuadraticGroupSize = 4;
constexpr std::size_t kCubicGroupSize = 6;
constexpr std::size_t kArcGroupSize = 7;

long verbOf(char c)
{
    switch (c) {
    case 'M': case 'm': return zkPath2D::kVerbMoveTo;
    case 'L': case 'l': return zkPath2D::kVerbLineTo;
    case 'Q': case 'q': return zkPath2D::kVerbQuadraticTo;
    case 'C': case 'c': return zkPath2D::kVerbCubicTo;
    case 'A': case 'a': return zkPath2D::kVerbArcTo;
    case 'Z': case 'z': return zkPath2D::kVerbClose;
    default: return zkPath2D::kVerbUnknown;
    }
}

// The point of the pair at `index`, offset by `base`.
zkPoint2D pointAt(zkPoint2D const& base, std::vector<double> const& numbers, std::size_t index)
{
    // The caller has to make sure that index + 1 exists; the add methods do so through
    // getNumOfGroups().
    return zkPoint2D(base.getX() + numbers[index], base.getY() + numbers[index + 1]);
}

// As far as the number reads; a text that holds none reads as 0.
double toNumber(std::string const& text)
{
    std::istringstream in(text);
    // Keeps the point as decimal sign whatever global locale the program has set.
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return in.fail() ? 0.0 : value;
}

} // namespace

zkParsingPath2D::zkParsingPath2D(zkSettingsSource const& settings, zkString_v3 const& text)
    : mTokenizer(text), mPath(zkPath2D::kFillRuleNonZero), mStatus(settings, mTokenizer)
{
    parse();
}

zkParsingPath2D::~zkParsingPath2D() = default;

zkPoint2D zkParsingPath2D::getLastPoint() const
{
    // Without points the origin serves, so a relative command at the start of a path gives the
    // same result as an absolute one.
    std::vector<zkPoint2D> const& points = mPath.getPoints();
    return points.empty() ? zkPoint2D(0.0, 0.0) : points.back();
}

bool zkParsingPath2D::isWhiteSpace(char c) const
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\n' || c == '\r';
}

bool zkParsingPath2D::isNumberCharacter(char c) const
{
    return c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

// Bytes of characters beyond ASCII are neither blanks, number characters nor commands.
void zkParsingPath2D::parse()
{
    std::vector<unsigned char> const& bytes = mTokenizer.getSource().getUTF8();
    std::string const text(bytes.begin(), bytes.end());
    if (text.empty() || text == "z" || text == "Z")
        return;
    if (text.size() < kMinNumOfBytes) {
        mStatus.recordError(zkErrorConstants::kPathError, "argument", mTokenizer.getSource());
        return;
    }
    std::vector<double> numbers;
    long verb = zkPath2D::kVerbUnknown;
    bool isAbsolute = true;
    std::size_t position = 0;
    while (position < text.size()) {
        char const c = text[position];
        if (isWhiteSpace(c)) {
            ++position;
        } else if (isNumberCharacter(c)) {
            if (verb == zkPath2D::kVerbClose)
                return failPath();
            if (!extractNumber(text, position, numbers))
                return;
        } else {
            // This finishes the command before c, so it has to run before numbers, verb and
            // isAbsolute are replaced. In "M 1 2 L 3 4" the move is added on reaching L, the line
            // by the call after the loop.
            if (!addCommand(verb, isAbsolute, numbers))
                return;
            numbers.clear();
            verb = verbOf(c);
            if (verb == zkPath2D::kVerbUnknown)
                return failPath();
            isAbsolute = c >= 'A' && c <= 'Z';
            ++position;
        }
    }
    addCommand(verb, isAbsolute, numbers);
}

bool zkParsingPath2D::extractNumber(std::string const& text, std::size_t& position,
                                    std::vector<double>& numbers)
{
    std::string number(1, text[position++]);
    // The number runs on to a blank, ';' or a command letter. A comma within it is a decimal
    // comma: "1,5" reads as 1.5, and "M 1,2" supplies one number, not two. Letters that are no
    // command stay in, which keeps "1e3" whole.
    while (position < text.size() && !isWhiteSpace(text[position]) && text[position] != ';'
           && verbOf(text[position]) == zkPath2D::kVerbUnknown) {
        number += text[position] == ',' ? '.' : text[position];
        ++position;
    }
    // Under fallbacks the syntax check is skipped and toNumber() takes what it can read.
    if (!mStatus.doAllowSilentFallbacks()
        && !zkTokenizer::isValidSyntaxReal(std::wstring(number.begin(), number.end()))) {
        mStatus.recordError(zkErrorConstants::kValueError, "pathElement", zkString_v3(number));
        return false;
    }
    numbers.push_back(toNumber(number));
    return true;
}

// Numbers before the first command have nothing to belong to.
bool zkParsingPath2D::addCommand(long verb, bool isAbsolute, std::vector<double> const& numbers)
{
    switch (verb) {
    case zkPath2D::kVerbMoveTo: return moveAndAddLines(isAbsolute, numbers);
    case zkPath2D::kVerbLineTo: return addLines(isAbsolute, numbers);
    case zkPath2D::kVerbQuadraticTo: return addQuadraticSplines(isAbsolute, numbers);
    case zkPath2D::kVerbCubicTo: return addCubicSplines(isAbsolute, numbers);
    case zkPath2D::kVerbArcTo: return addArcs(isAbsolute, numbers);
    case zkPath2D::kVerbClose: mPath.close(); return true;
    default: break;
    }
    // The verb is unknown here only before the first command, where an empty list is the normal
    // case.
    if (numbers.empty() || mStatus.doAllowSilentFallbacks())
        return true;
    mStatus.recordError(zkErrorConstants::kPathError, "pathElement", mTokenizer.getSource());
    return false;
}

bool zkParsingPath2D::moveAndAddLines(bool isAbsolute, std::vector<double> const& numbers)
{
    std::size_t const groups = getNumOfGroups(numbers, kMoveGroupSize);
    zkPoint2D const base = isAbsolute ? zkPoint2D(0.0, 0.0) : getLastPoint();
    for (std::size_t g = 0; g < groups; ++g) {
        zkPoint2D const point = pointAt(base, numbers, g * kMoveGroupSize);
        // Further pairs after a move become lines: "M 0 0 5 5" moves to (0, 0) and draws to (5,
        // 5).
        if (g == 0)
            mPath.moveTo(point);
        else
            mPath.lineTo(point);
    }
    return groups > 0;
}

bool zkParsingPath2D::addLines(bool isAbsolute, std::vector<double> const& numbers)
{
    std::size_t const groups = getNumOfGroups(numbers, kLineGroupSize);
    // Taken once, before the loop adds points, so all groups of a relative command are offset from
    // the point where the command began. From (10, 10), "l 1 0 2 0" leads to (11, 10) and then to
    // (12, 10).
    zkPoint2D const base = isAbsolute ? zkPoint2D(0.0, 0.0) : getLastPoint();
    for (std::size_t g = 0; g < groups; ++g)
        mPath.lineTo(pointAt(base, numbers, g * kLineGroupSize));
    return groups > 0;
}

bool zkParsingPath2D::addQuadraticSplines(bool isAbsolute, std::vector<double> const& numbers)
{
    std::size_t const groups = getNumOfGroups(numbers, kQuadraticGroupSize);
    zkPoint2D const base = isAbsolute ? zkPoint2D(0.0, 0.0) : getLastPoint();
    for (std::size_t g = 0; g < groups; ++g) {
        std::size_t const i = g * kQuadraticGroupSize;
        mPath.quadraticTo(pointAt(base, numbers, i), pointAt(base, numbers, i + 2));
    }
    return groups > 0;
}

bool zkParsingPath2D::addCubicSplines(bool isAbsolute, std::vector<double> const& numbers)
{
    std::size_t const groups = getNumOfGroups(numbers, kCubicGroupSize);
    zkPoint2D const base = isAbsolute ? zkPoint2D(0.0, 0.0) : getLastPoint();
    for (std::size_t g = 0; g < groups; ++g) {
        std::size_t const i = g * kCubicGroupSize;
        mPath.cubicTo(pointAt(base, numbers, i), pointAt(base, numbers, i + 2),
                      pointAt(base, numbers, i + 4));
    }
    return groups > 0;
}

// A group is the end point, the radii, the large-arc and sweep flags (true only for 1) and
// the rotation in degrees. Only the end point is offset; every arc starts where the path is.
bool zkParsingPath2D::addArcs(bool isAbsolute, std::vector<double> const& numbers)
{
    std::size_t const groups = getNumOfGroups(numbers, kArcGroupSize);
    zkPoint2D const base = isAbsolute ? zkPoint2D(0.0, 0.0) : getLastPoint();
    for (std::size_t g = 0; g < groups; ++g) {
        std::size_t const i = g * kArcGroupSize;
        // The start is asked for anew for each arc, while base stays fixed. In "A 10 0 5 5 0 1 0"
        // the end point is (10, 0), both radii are 5, large-arc is false, sweep is true and the
        // rotation is 0. The end point stands first, unlike in SVG path data.
        zkArc2D const arc(getLastPoint(), pointAt(base, numbers, i),
                          zkPoint2D(numbers[i + 2], numbers[i + 3]),
                          zkMath::isEqual(numbers[i + 4], 1.0),
                          zkMath::isEqual(numbers[i + 5], 1.0),
                          zkMath::degToRad(numbers[i + 6]), zkArc2D::kShapeOpen);
        mPath.addArc(arc);
    }
    return groups > 0;
}

// Fewer numbers than one group is refused even under fallbacks, which only drop a surplus.
std::size_t zkParsingPath2D::getNumOfGroups(std::vector<double> const& numbers, std::size_t size)
{
    if (numbers.size() < size) {
        mStatus.recordErrorAlways(zkErrorConstants::kPathError, "argument",
                                  mTokenizer.getSource());
        return 0;
    }
    // Five numbers in groups of 2 are refused without fallbacks; with them they make 2 groups and
    // the fifth number is left out.
    if (numbers.size() % size != 0 && !mStatus.doAllowSilentFallbacks()) {
        mStatus.recordError(zkErrorConstants::kPathError, "argument", mTokenizer.getSource());
        return 0;
    }
    return numbers.size() / size;
}

void zkParsingPath2D::failPath()
{
    // Under fallbacks the whole path is reset, not only the command that failed. Otherwise what
    // was built so far stays, next to the recorded error.
    if (mStatus.doAllowSilentFallbacks())
        mPath.reset();
    else
        mStatus.recordError(zkErrorConstants::kPathError, "pathElement", mTokenizer.getSource());
}

zkString_v3 zkParsingPath2D::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return mStatus.serialize(target, what, levels, indent, path, __FILE__, false,
                             [this](zkSerialize const& writer, zkStreamStringOut& out) {
                                 writer.addVariable(out, "zkPath", "mPath", mPath);
                             });
}

} // namespace zkGRAPH
