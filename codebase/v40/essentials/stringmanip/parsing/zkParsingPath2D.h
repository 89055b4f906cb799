#ifndef ZK_PARSING_PATH_2D_H
#define ZK_PARSING_PATH_2D_H

#include <string>
#include <vector>

#include "zkDictionary.h"
#include "zkParsingStatus.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

class zkSettingsSource;

// Reads the path data of the markup: one-letter commands, each followed by groups of
// numbers: M move, L line, Q quadratic, C cubic, A arc (x y rx ry large sweep angle) and Z
// close, absolute in upper case and relative in lower case. All groups of one relative
// command are offsets from the point where the command began. A comma inside a number is
// its decimal point, so numbers are parted by blanks or command letters only. The text is
// read at construction; the first failure ends the reading.
class zkParsingPath2D {
public:
    zkParsingPath2D(zkSettingsSource const& settings, zkString_v3 const& text);
    zkParsingPath2D(zkParsingPath2D const&) = delete;
    zkParsingPath2D& operator=(zkParsingPath2D const&) = delete;
    ~zkParsingPath2D();

    zkPath2D const& getPath2D() const { return mPath; }
    zkDictionary const& getErrorInfo() const { return mStatus.getErrorInfo(); }
    bool isStatusOkay() const { return mStatus.isOkay(); }
    // The path's last point, (0, 0) while it has none.
    zkPoint2D getLastPoint() const;

    bool isWhiteSpace(char c) const;
    bool isNumberCharacter(char c) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void parse();
    // Collects the number that starts at `position` and moves `position` behind it.
    bool extractNumber(std::string const& text, std::size_t& position,
                       std::vector<double>& numbers);
    // Carries out the pending command with the numbers collected for it.
    bool addCommand(long verb, bool isAbsolute, std::vector<double> const& numbers);
    bool moveAndAddLines(bool isAbsolute, std::vector<double> const& numbers);
    bool addLines(bool isAbsolute, std::vector<double> const& numbers);
    bool addQuadraticSplines(bool isAbsolute, std::vector<double> const& numbers);
    bool addCubicSplines(bool isAbsolute, std::vector<double> const& numbers);
    bool addArcs(bool isAbsolute, std::vector<double> const& numbers);
    // The number of whole groups of `size` numbers; 0, with the failure recorded, when the
    // count does not fit.
    std::size_t getNumOfGroups(std::vector<double> const& numbers, std::size_t size);
    // A failure of the text as a whole: with silent fallbacks the path is dropped instead.
    void failPath();

    zkTokenizer mTokenizer;
    zkPath2D mPath;
    // The error info and the silent-fallback switch.
    zkParsingStatus mStatus;
};

} // namespace zkGRAPH

#endif
