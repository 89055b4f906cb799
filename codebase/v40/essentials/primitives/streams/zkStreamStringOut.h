#ifndef ZK_STREAM_STRING_OUT_H
#define ZK_STREAM_STRING_OUT_H

#include <ios>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// A narrow text sink (one byte per character) with a small formatting interface: every
// serialize writes into one, the XAML and canvas writers format their numbers with one, the
// PDF library and the Flate encoder read one's buffer. Numbers are written in the classic
// locale, whatever the process locale.
class zkStreamStringOut {
public:
    zkStreamStringOut();
    zkStreamStringOut(zkStreamStringOut const&) = delete;
    zkStreamStringOut& operator=(zkStreamStringOut const&) = delete;
    ~zkStreamStringOut();

    zkStreamStringOut& operator<<(zkString_v3 const& text);
    zkStreamStringOut& operator<<(char const* text);
    zkStreamStringOut& operator<<(char c);
    zkStreamStringOut& operator<<(unsigned char c);
    zkStreamStringOut& operator<<(long value);
    zkStreamStringOut& operator<<(unsigned long value);
    zkStreamStringOut& operator<<(double value);
    zkStreamStringOut& operator<<(std::ostream& (*manipulator)(std::ostream&));

    // Each answers true when nothing was to be written or the stream is still good.
    bool write(char const* bytes, unsigned long count);
    bool write(std::vector<unsigned char> const& bytes);
    // Appends the whole text of the other stream; the other stream is left as it was.
    bool write(zkStreamStringOut const& other);

    void setPrecision(unsigned long digits);
    // For the next formatted output only.
    void setFieldWidth(unsigned long width);
    void setFillCharacter(char c);
    // kFixed or kScientific; other values change nothing.
    void setNotation(long notation);
    // kDec, kHex or kOct; other values change nothing.
    void setBase(long base);
    void saveFlags();
    void restoreFlags();

    std::stringbuf* getBuffer() const;
    unsigned long getSize() const;
    zkString_v3 getString() const;
    // Replaces the text; later writes overwrite it from its first character.
    void setString(zkString_v3 const& text);

private:
    std::unique_ptr<std::stringstream> mStream;
    std::ios_base::fmtflags mSavedFlags;
};

} // namespace zkGRAPH

#endif
