#ifndef ZKGRIDPAINTLIST_H
#define ZKGRIDPAINTLIST_H

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkPaint_OLD;

// The colours and patterns of one grid item: two lists of their own lengths that the item's
// lines or stripes use in turn (entry i modulo each list's length). Operations that allocate
// throw std::bad_alloc; the item records the failure at its own location.
class zkGridPaintList {
public:
    zkGridPaintList();
    zkGridPaintList(const zkGridPaintList&) = delete;
    zkGridPaintList& operator=(const zkGridPaintList&) = delete;
    ~zkGridPaintList();

    // One paint of the default colour (red, green, blue, alpha) and the default pattern.
    void setDefaults(const short* defaultColor, short defaultPattern);
    // One paint per list argument from the statement's argument offset on: 1 to 4 items a
    // colour, 5 or more a linear (first item 1) or radial (2) gradient, anything else the
    // default colour. Moves the offset past each argument.
    void assignColors(zkAssign* statement, const short* defaultColor);
    // One pattern per argument from the offset on, an empty one the default; the offset
    // stays.
    void assignPatterns(zkAssign* statement, short defaultPattern);
    // Copies of the other list's paints and its patterns.
    void set(const zkGridPaintList& other);
    // Paint i with pattern i set on it when that is not "no pattern" and the paint is a plain
    // colour; the pattern stays on the stored paint.
    zkPaint_OLD* getPaint(long i) const;
    long getNumOfPaints() const { return static_cast<long>(mPaints.size()); }
    const std::vector<short>& getPatterns() const { return mPatterns; }
    void dump(short level, const std::wstring& path, const wchar_t* paintsLabel,
              const wchar_t* patternsLabel) const;

private:
    static std::unique_ptr<zkPaint_OLD> createDefaultPaint(const short* defaultColor);
    static std::unique_ptr<zkPaint_OLD> createPaint(zkAssign* statement,
                                                    const short* defaultColor);

    std::vector<std::unique_ptr<zkPaint_OLD>> mPaints;
    std::vector<short> mPatterns;
};

#endif
