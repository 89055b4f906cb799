#ifndef ZKLOGFILE_H
#define ZKLOGFILE_H

// The developer trace file. It is off in normal use: both switches start off and every
// drawing call switches them off again, so each writer costs one test of a flag.

#include <string>
#include <vector>

namespace zkGRAPH
{
class zkPoint2D;
class zkString_v3;
}

class zkLogFile
{
public:
    // Absolute path of the trace file: $ZKGRAPH_TRACE_FILE when set, else the per-user
    // $XDG_STATE_HOME/zkgraph/zkgraph.txt (~/.local/state/zkgraph/zkgraph.txt).
    // Resolved once when the library is loaded.
    static std::string const kFileName;
    static char const* const kFileNameVariable;

    static constexpr long kIndent = 3;
    static constexpr wchar_t kPathSeparator = L'/';
    static constexpr wchar_t kDividerChar = L'-';
    static constexpr wchar_t kStringOpen = L'"';
    static constexpr wchar_t kStringClose = L'"';
    static constexpr bool kWriteBooleanAsInteger = false;

    static bool mDoDebug;
    static bool mDoTrace;
    static long mIndent;
    // Running count of the converter writer; wider than 16 bits so it cannot wrap.
    static long charCounter;

    zkLogFile();
    ~zkLogFile();

    // Switches
    static void initDebugging(bool doDebug);
    static void initTracing(bool doTrace);
    static void clear();

    // Indent
    static long getIndent();
    static void increaseIndent();
    static void decreaseIndent();
    static void resetIndent();
    static std::wstring addIndent();

    // Text functions
    static std::wstring getNewPath(std::wstring const& parentPath, char const* unit);
    static std::wstring addIndex(long count, long index);
    static std::wstring getTimeStamp();
    static std::wstring getTickCount();
    static std::wstring toWString(std::string const& text);
    // One line per point: its index label and the point's text in the given point and
    // number formats.
    static zkGRAPH::zkString_v3 toString(std::vector<zkGRAPH::zkPoint2D> const& points,
                                         zkGRAPH::zkString_v3 const& pointFormat,
                                         zkGRAPH::zkString_v3 const& numberFormat);

    // Headers, dividers, time lines
    static void writeClassHeader(std::wstring const& title, std::wstring const& note);
    static void writeDivider(wchar_t c, short count);
    static void writeDivider();
    static void writeTimeStamp(zkGRAPH::zkString_v3 const& label);
    static void writeTickCount(zkGRAPH::zkString_v3 const& label);

    // Progress line (trace switch)
    static void trace(unsigned long line, char const* function, char const* file,
                      zkGRAPH::zkString_v3 const& message);

    // Scalar writers
    static void write(zkGRAPH::zkString_v3 const& label);
    static void write(zkGRAPH::zkString_v3 const& label, zkGRAPH::zkString_v3 const& value);
    static void write(zkGRAPH::zkString_v3 const& label, wchar_t value);

    static void write(zkGRAPH::zkString_v3 const& label, bool v1);
    static void write(zkGRAPH::zkString_v3 const& label, bool v1, bool v2);
    static void write(zkGRAPH::zkString_v3 const& label, bool v1, bool v2, bool v3);
    static void write(zkGRAPH::zkString_v3 const& label, bool v1, bool v2, bool v3, bool v4);

    static void write(zkGRAPH::zkString_v3 const& label, short v1);
    static void write(zkGRAPH::zkString_v3 const& label, short v1, short v2);
    static void write(zkGRAPH::zkString_v3 const& label, short v1, short v2, short v3);
    static void write(zkGRAPH::zkString_v3 const& label, short v1, short v2, short v3, short v4);

    static void write(zkGRAPH::zkString_v3 const& label, unsigned short v1);
    static void write(zkGRAPH::zkString_v3 const& label, unsigned short v1, unsigned short v2);
    static void write(zkGRAPH::zkString_v3 const& label, unsigned short v1, unsigned short v2,
                      unsigned short v3);
    static void write(zkGRAPH::zkString_v3 const& label, unsigned short v1, unsigned short v2,
                      unsigned short v3, unsigned short v4);

    static void write(zkGRAPH::zkString_v3 const& label, long v1);
    static void write(zkGRAPH::zkString_v3 const& label, long v1, long v2);
    static void write(zkGRAPH::zkString_v3 const& label, long v1, long v2, long v3);
    static void write(zkGRAPH::zkString_v3 const& label, long v1, long v2, long v3, long v4);

    static void write(zkGRAPH::zkString_v3 const& label, unsigned long v1);
    static void write(zkGRAPH::zkString_v3 const& label, unsigned long v1, unsigned long v2);
    static void write(zkGRAPH::zkString_v3 const& label, unsigned long v1, unsigned long v2,
                      unsigned long v3);
    static void write(zkGRAPH::zkString_v3 const& label, unsigned long v1, unsigned long v2,
                      unsigned long v3, unsigned long v4);

    static void write(zkGRAPH::zkString_v3 const& label, float v1);
    static void write(zkGRAPH::zkString_v3 const& label, float v1, float v2);
    static void write(zkGRAPH::zkString_v3 const& label, float v1, float v2, float v3);
    static void write(zkGRAPH::zkString_v3 const& label, float v1, float v2, float v3, float v4);

    static void write(zkGRAPH::zkString_v3 const& label, double v1);
    static void write(zkGRAPH::zkString_v3 const& label, double v1, double v2);
    static void write(zkGRAPH::zkString_v3 const& label, double v1, double v2, double v3);
    static void write(zkGRAPH::zkString_v3 const& label, double v1, double v2, double v3,
                      double v4);

    static void write(zkGRAPH::zkString_v3 const& label, long double v1);
    static void write(zkGRAPH::zkString_v3 const& label, long double v1, long double v2);
    static void write(zkGRAPH::zkString_v3 const& label, long double v1, long double v2,
                      long double v3);
    static void write(zkGRAPH::zkString_v3 const& label, long double v1, long double v2,
                      long double v3, long double v4);

    // Vector writers
    static void write(zkGRAPH::zkString_v3 const& label,
                      std::vector<zkGRAPH::zkString_v3> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<std::wstring> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<std::string> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<bool> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<long double> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<double> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<float> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<unsigned long> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<long> const& values);
    static void write(zkGRAPH::zkString_v3 const& label,
                      std::vector<unsigned short> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<short> const& values);
    static void write(zkGRAPH::zkString_v3 const& label,
                      std::vector<unsigned char> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<wchar_t> const& values);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<char> const& values);

    // Counted array writers
    static void write(zkGRAPH::zkString_v3 const& label, long count, std::wstring const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, wchar_t const** values);
    static void write(zkGRAPH::zkString_v3 const& label, long count,
                      unsigned char const** values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, char const** values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, bool const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, long double const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, double const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, float const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, unsigned long const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, long const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count,
                      unsigned short const* values);
    static void write(zkGRAPH::zkString_v3 const& label, long count, short const* values);

    // Paired writers: two sequences side by side, one line per index, each column aligned
    // on its own where the element type has a number format. Only the shorter length is
    // written; two empty vectors give one "[empty]" line.
    static void write(zkGRAPH::zkString_v3 const& label,
                      std::vector<zkGRAPH::zkString_v3> const& first,
                      std::vector<zkGRAPH::zkString_v3> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<std::string> const& first,
                      std::vector<std::string> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<bool> const& first,
                      std::vector<bool> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<long double> const& first,
                      std::vector<long double> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<double> const& first,
                      std::vector<double> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<float> const& first,
                      std::vector<float> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<unsigned long> const& first,
                      std::vector<unsigned long> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<long> const& first,
                      std::vector<long> const& second);
    static void write(zkGRAPH::zkString_v3 const& label,
                      std::vector<unsigned short> const& first,
                      std::vector<unsigned short> const& second);
    static void write(zkGRAPH::zkString_v3 const& label, std::vector<short> const& first,
                      std::vector<short> const& second);
    // Counted pairs: the label line, then count lines; a null array writes the label only.
    static void write(zkGRAPH::zkString_v3 const& label, long count, bool const* first,
                      bool const* second);
    static void write(zkGRAPH::zkString_v3 const& label, long count, long double const* first,
                      long double const* second);
    static void write(zkGRAPH::zkString_v3 const& label, long count, double const* first,
                      double const* second);
    static void write(zkGRAPH::zkString_v3 const& label, long count, float const* first,
                      float const* second);
    static void write(zkGRAPH::zkString_v3 const& label, long count, unsigned long const* first,
                      unsigned long const* second);
    static void write(zkGRAPH::zkString_v3 const& label, long count, long const* first,
                      long const* second);
    static void write(zkGRAPH::zkString_v3 const& label, long count,
                      unsigned short const* first, unsigned short const* second);

    // Text views: three lines holding the characters, their decimal and their hexadecimal
    // codes between "<" and ">". The ASCII code is the value read as signed, plus 256 when
    // negative; the Unicode code is the low 16 bits. A null text writes "[NULL]".
    static void writeAscii(zkGRAPH::zkString_v3 const& label, wchar_t character);
    static void writeAscii(zkGRAPH::zkString_v3 const& label, wchar_t const* text);
    static void writeAscii(zkGRAPH::zkString_v3 const& label, std::wstring const& text);
    static void writeUnicode(zkGRAPH::zkString_v3 const& label, wchar_t character);
    static void writeUnicode(zkGRAPH::zkString_v3 const& label, wchar_t const* text);
    static void writeUnicode(zkGRAPH::zkString_v3 const& label, std::wstring const& text);

    // The running code table: each character of characters gets the next 8-bit code from
    // 0x80 on, for the life of the process; once all 128 are given, no more lines follow.
    static void writeAsciiConverter(std::wstring const& heading, std::wstring const& characters);
    static char const* const kAsciiTable[128];

    // Lines of "AddRect" statements drawing swatches: n grey steps between black and white,
    // or n colour steps between neighbouring pure colours. No steps: nothing.
    static void writeRGBGrayScalePalette(short steps);
    static void writeRGBColorPalette(short steps);
};

#endif
