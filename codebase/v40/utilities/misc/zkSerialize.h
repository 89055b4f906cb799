/*
 * Writes typed values as indented text through a small object that holds only its settings:
 * target, kinds of member wanted and indent level. The writing methods are const and take the
 * output stream from the caller, so one writer can serve many calls and keeps no record of what
 * was written. A class is framed by addOpenClass and addCloseClass with its items in between.
 * Scalar overloads reduce their value to text and end in addItem; vectors go through a label line
 * and element lines instead. The static width and text functions supply the number columns and
 * need no writer.
 */
#ifndef ZK_SERIALIZE_H
#define ZK_SERIALIZE_H

#include <set>
#include <string>
#include <vector>

#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Named here only behind references, alone or as vector elements, so the declarations need no
// definitions. Code that passes such a value must include the header of its type.
class zkClockValue;
class zkColor;
class zkLength;
class zkLine2D;
class zkOrientation;
class zkPath2D;
class zkPoint2D;
class zkRect2D;
class zkSize2D;

// The writer behind every serialize operation: class frames and one line per constant or
// variable, as an XML-like text (target 1) or declaration-style lines (target 2).
class zkSerialize {
public:
    static constexpr long kTargetXML = 1;
    static constexpr long kTargetDebug = 2;
    // Plain longs like the target and kind values: the number 1 is valid in all three groups, so
    // the compiler cannot notice an argument in the wrong place.
    static constexpr long kAddTopLevelOnly = 1;
    static constexpr long kAddAllSubLevels = -1;
    // Separate bits, 1 | 2 = 3, so a further kind would have to take 4 and not the next number.
    static constexpr long kAddVariablesOnly = 1;
    static constexpr long kAddConstantsOnly = 2;
    static constexpr long kAddVariablesAndConstants = 3;
    // Both are markers, not real widths. getFieldWidth returns at least 1 for a flat container,
    // but 0 for a vector without rows, which equals kFieldWidthAuto.
    static constexpr long kFieldWidthIgnore = -1;
    static constexpr long kFieldWidthAuto = 0;
    static constexpr long kSpacesPerIndent = 3;
    static constexpr char kPathSeparator = '/';
    static constexpr char kDividerChar = '-';
    static constexpr char kStringOpen = '"';
    static constexpr char kStringClose = '"';
    static constexpr bool kWriteBooleanAsInteger = false;
    static constexpr bool kWriteEmptyAsInteger = false;

    // Numbers for the code argument of addItem, which travels apart from the type text. There is
    // no code for a vector, because vectors do not pass through addItem.
    static constexpr long kTypeNull = 0;
    static constexpr long kTypeBool = 1;
    static constexpr long kTypeSInt = 2;
    static constexpr long kTypeUInt = 3;
    static constexpr long kTypeReal = 4;
    static constexpr long kTypeChar = 5;
    static constexpr long kTypeCharArray = 6;
    static constexpr long kTypeString = 7;
    static constexpr long kTypePoint2D = 8;
    static constexpr long kTypeSize2D = 9;
    static constexpr long kTypeLine2D = 10;
    static constexpr long kTypeRect2D = 11;
    static constexpr long kTypePath2D = 12;
    static constexpr long kTypeColor = 13;
    static constexpr long kTypeLength = 14;
    static constexpr long kTypeOrientation = 15;
    static constexpr long kTypeClockValue = 16;

    // All three arguments are long, and 1 and 2 are valid both as target and as what, so swapping
    // those two compiles and silently changes the output.
    zkSerialize(long target, long what, long indent);
    // Memberwise copying is complete, since the state is three numbers; a copy shares nothing with
    // its source.
    zkSerialize(zkSerialize const& other) = default;
    zkSerialize& operator=(zkSerialize const& other) = default;
    ~zkSerialize() = default;

    // Needs no stream and changes nothing, so a caller can ask before it builds values that would
    // not be wanted.
    bool doAddConstants() const;
    bool doAddVariables() const;
    // 3 blanks per level, items one level deeper; a negative level counts as -1 for items
    // (3 blanks) and 0 for classes.
    zkString_v3 getItemIndent() const;
    zkString_v3 getClassIndent() const;

    // The file name of a source path; a path whose only "/" leads stays whole.
    static zkString_v3 getFileName(char const* path);

    // The writer stores no path, so a nested object learns its place only from this returned
    // string; the path passed in stays unchanged.
    zkString_v3 getNewPath(zkString_v3 const& path, char const* file) const;

    // No field records an open frame, so the caller must pair each call with addCloseClass on a
    // writer of the same target and indent level.
    void addOpenClass(zkStreamStringOut& out, zkString_v3 const& path, char const* file) const;
    void addCloseClass(zkStreamStringOut& out) const;
    // The count is unsigned: a negative number passed here would arrive as a huge one.
    void addEmptyLine(zkStreamStringOut& out, unsigned long n) const;

    // The single writer of scalar lines; the families below turn their value into text.
    void addItem(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                 zkString_v3 const& value, long code, bool isConstant) const;

    // An int argument converts equally well to bool, unsigned long, long, double or char, so such
    // a call is ambiguous and does not compile. Write 5L or cast; a float is promoted to double
    // without trouble.
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     bool value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     unsigned long value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     long value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     double value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     char value) const;
    // Constants have no zkString_v3 overload, so their text comes in as a char pointer. Without
    // this overload the pointer would convert to bool.
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     char const* value) const;
    // A constant table of texts, one line per text.
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     unsigned long count, char const* const* texts) const;
    // The pointer carries no length, so texts must hold at least count entries.
    void addTextArray(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                      unsigned long count, char const* const* texts, bool isConstant) const;

    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkString_v3 const& value) const;
    // Keeps literals away from the bool overload: pointer to bool is a standard conversion and
    // would win over the constructor of zkString_v3.
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     char const* value) const;
    // As with constants, an int matches none of the number overloads best; pass a long or an
    // unsigned long explicitly.
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     long value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     unsigned long value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     bool value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     double value) const;
    // The class types from here to zkClockValue follow the order of their type codes, 8 to 16.
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkPoint2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkSize2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkLine2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkRect2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkPath2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkColor const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkLength const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkOrientation const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkClockValue const& value) const;

    // Vectors are written in the debug target only: a label line with the element count,
    // then one indexed line per element; numbers form columns aligned on the point.
    void addVectorLabel(zkStreamStringOut& out, zkString_v3 const& type,
                        zkString_v3 const& name, unsigned long count) const;
    // With the XML target a vector leaves no line, so its absence there does not mean that it is
    // empty.
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<double> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<unsigned long> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<long> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkString_v3> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<char> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<unsigned char> const& values) const;
    // The class types have vector forms too, except zkOrientation, which can be written only as a
    // single value.
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkLength> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkClockValue> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkPath2D> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkPoint2D> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkSize2D> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkLine2D> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkRect2D> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkColor> const& values) const;

    // Column texts of numbers: the width fits the longest value text plus one blank (1 for
    // no values); a vector of vectors takes its widest row (0 for no rows).
    static long getFieldWidth(std::vector<double> const& values);
    // For 7, 42 and 100 the longest text has 3 characters, so the width is 4.
    static long getFieldWidth(std::vector<unsigned long> const& values);
    // A minus sign counts as a character: -5 and 10 both take 2, which gives 3.
    static long getFieldWidth(std::vector<long> const& values);
    static long getFieldWidth(std::set<unsigned long> const& values);
    // The last element of a set is its largest but need not be its longest: in -100, 5 the first
    // one decides the width, 5.
    static long getFieldWidth(std::set<long> const& values);
    // Rows that need 3 and 5 give 5. One empty row still gives 1, unlike no rows at all.
    static long getFieldWidth(std::vector<std::vector<double>> const& values);
    static long getFieldWidth(std::vector<std::vector<unsigned long>> const& values);
    static long getFieldWidth(std::vector<std::vector<long>> const& values);
    // With kFieldWidthIgnore the values are joined by one blank; otherwise each is padded
    // on the left to the width (kFieldWidthAuto: fitted), at most 100 blanks.
    static zkString_v3 toString(std::vector<double> const& values, long width);
    // For 7, 42, 100 the fitted width 4 gives 12 characters, with 3, 2 and 1 blanks in front;
    // kFieldWidthIgnore gives "7 42 100". The cap shows at a width of 150, where 42 gets 100
    // blanks and not 148.
    static zkString_v3 toString(std::vector<unsigned long> const& values, long width);
    static zkString_v3 toString(std::vector<long> const& values, long width);
    // Sets have no addVariable overload; their text is made here, ascending and without
    // duplicates, and can be passed on as a zkString_v3.
    static zkString_v3 toString(std::set<unsigned long> const& values, long width);
    static zkString_v3 toString(std::set<long> const& values, long width);
    // A line break, then one indexed line per row, all rows at the widest row's width.
    static zkString_v3 toString(std::vector<std::vector<double>> const& values);
    // Takes no width because it must be common to all rows: with the rows 1 2 and 100 20, every
    // value takes 4 places.
    static zkString_v3 toString(std::vector<std::vector<unsigned long>> const& values);
    static zkString_v3 toString(std::vector<std::vector<long>> const& values);
    static zkString_v3 toString(std::vector<char> const& values);
    static zkString_v3 toString(std::vector<unsigned char> const& values);
    static zkString_v3 toString(std::vector<zkString_v3> const& values);

    // Returns text instead of writing to a caller's stream. Target, what and indent are arguments
    // here although the object has fields for them, since the object written may itself be set up
    // for another target.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    static zkString_v3 addIndex(unsigned long count, unsigned long index);
    static zkString_v3 addColon(zkString_v3 const& name);
    // The label line, then one line per element text.
    void addElements(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<std::string> const& texts) const;

    // The writing methods are const, so after construction only assignment changes these three
    // fields.
    long mTarget;
    long mFlags;
    // Counted in levels, not blanks. Opening a class frame does not raise it, so a nested object
    // needs a writer built with a higher level.
    long mIndentLevel;
};

} // namespace zkGRAPH

#endif
