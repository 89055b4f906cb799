// Error locations: argument positions and the excerpts that mark the offending text.

#include "zkScript_OLD.h"

#include "zkErrorSettings.h"
#include "zkExcerpt.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"

namespace {

struct Markers {
    std::wstring prefix = L"--->";
    std::wstring postfix = L"<---";
};

Markers markersOf(zkUserSettings const* settings)
{
    Markers markers;
    zkErrorSettings const* errors = settings ? settings->getErrorSettings() : nullptr;
    if (errors != nullptr) {
        markers.prefix = errors->getErrPartPrefix();
        markers.postfix = errors->getErrPartPostfix();
    }
    return markers;
}

bool isElementSeparator(wchar_t c)
{
    return c == zkScript_OLD::kElementSeparator || c == zkScript_OLD::kLineSeparator;
}

// The pieces between the markers, collapsed as a whole as the message shows them; `marked`
// comes collapsed already. Each piece (the line before the marked part, the marked part, the
// line after it) is shown whole up to the length at which the XML readers shorten theirs; a
// longer piece keeps the end that lies next to the marked part, the marked part both its ends,
// and an ellipsis stands for what was left out. Each piece is collapsed before it is measured, so that a piece
// that fits is shown exactly as without the bound.
std::wstring composed(std::wstring const& before, std::wstring const& marked, std::wstring const& after,
                      Markers const& markers)
{
    return zkString_OLD::dropWhiteSpacesExtraneous(
        zkExcerpt::lastPart(zkString_OLD::dropWhiteSpacesMultiple(before)) + markers.prefix +
        zkExcerpt::ends(marked) + markers.postfix +
        zkExcerpt::firstPart(zkString_OLD::dropWhiteSpacesMultiple(after)));
}

} // namespace

// Argument k ends at the k-th pair of equal neighbouring entries (counted from 1).
long zkScript_OLD::getCharPositionFrom(long k, bool exact) const
{
    std::vector<long> const& p = mCharPositions;
    if (p.empty())
        return 0;
    if (k == 0 || p.size() == 1)
        return p.front();
    long pairs = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != p[i + 1])
            continue;
        if (++pairs == k) {
            if (exact)
                return p[i];
            return i + 2 < p.size() ? p[i + 2] : p[i];
        }
    }
    return p.back();
}

long zkScript_OLD::getCharPositionTo(long k, bool exact) const
{
    std::vector<long> const& p = mCharPositions;
    if (p.empty())
        return 0;
    if (p.size() == 1)
        return p.front();
    long pairs = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != p[i + 1])
            continue;
        if (++pairs == k + 1) {
            if (exact || p[i] == 0)
                return p[i];
            return p[i] - 1;
        }
    }
    return p.back();
}

std::wstring zkScript_OLD::extractErrScriptPart(long from, long to) const
{
    long const length = static_cast<long>(mSrcString.size());
    if (from < 0)
        from = 0;
    if (from > length)
        from = length;
    if (to > length - 1)
        to = length - 1;
    if (to < from - 1)
        to = from - 1;

    std::wstring const marked = to >= from ? mSrcString.substr(from, to - from + 1) : std::wstring();

    long lineStart = 0;
    if (from < length && mSrcString[from] == kLineSeparator) {
        lineStart = from;
    } else {
        for (long i = from - 1; i >= 0; --i) {
            if (mSrcString[i] == kLineSeparator) {
                lineStart = i + 1;
                break;
            }
        }
    }
    std::wstring const before = mSrcString.substr(lineStart, from - lineStart);

    long e = length - 1;
    long const searchFrom = to < 0 ? 0 : to;
    std::size_t const separator = mSrcString.find(kLineSeparator, searchFrom);
    if (separator != std::wstring::npos)
        e = static_cast<long>(separator) - 1;
    long const afterStart = (to < e ? to : e) + 1;
    std::wstring const after =
        afterStart <= e ? mSrcString.substr(afterStart, e - afterStart + 1) : std::wstring();

    // The error settings of this system always ask for one line of context: the line is
    // shortened only where a piece of it is longer than an excerpt shows.
    return composed(before, zkString_OLD::dropWhiteSpacesExtraneous(marked), after, markersOf(mUserSettings));
}

std::wstring zkScript_OLD::extractErrScriptPart(long from, long to, long element) const
{
    if (from > to)
        return extractErrScriptPart(from, to);
    long p = from;
    long s = from;
    long c = 0;
    bool between = false;
    while (p <= to) {
        wchar_t const ch = mSrcString[p];
        if (ch == kCommentSpecifier) {
            if (p >= mMaxCharIndex) {
                ++p;
            } else if (mSrcString[p + 1] == kCommentSpecifier) {
                std::size_t const end = mSrcString.find(kLineSeparator, p);
                p = end == std::wstring::npos ? to + 1 : static_cast<long>(end) + 1;
            } else if (mSrcString[p + 1] == L'*') {
                std::size_t const end = mSrcString.find(L"*/", p + 2);
                p = end == std::wstring::npos ? to + 1 : static_cast<long>(end) + 2;
            } else {
                p += 2;
            }
        } else if (isElementSeparator(ch)) {
            if (between) {
                ++p;
            } else if (c == element) {
                return extractErrScriptPart(s, p - 1);
            } else {
                ++c;
                ++p;
                between = true;
            }
        } else {
            if (between) {
                s = p;
                between = false;
            }
            ++p;
        }
    }
    return extractErrScriptPart(s, to);
}

std::wstring zkScript_OLD::extractErrScriptPart(std::wstring const& text, long element) const
{
    long const length = static_cast<long>(text.size());
    long s = 0;
    long t = length;
    long c = 0;
    bool between = false;
    for (long i = 0; i < length; ++i) {
        if (isElementSeparator(text[i])) {
            if (!between) {
                if (c == element) {
                    t = i - 1;
                    break;
                }
                ++c;
                between = true;
            }
        } else if (between) {
            s = i;
            between = false;
        }
    }
    if (t >= length)
        t = length - 1;
    std::wstring const marked = t >= s ? text.substr(s, t - s + 1) : std::wstring();
    std::wstring const after = t + 1 < length ? text.substr(t + 1) : std::wstring();
    return composed(text.substr(0, s), zkString_OLD::dropWhiteSpacesMultiple(marked), after,
                    markersOf(mUserSettings));
}
