#ifndef ZKSTYLE_H
#define ZKSTYLE_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkError.h"

class zkAssign;
class zkPaint_OLD;
class zkUserSettings;

// What every series style has: the settings of the drawing call (handed to the parts a
// style creates), the series it is for (1-based; 0 all series, -1 the stacked totals) and
// the item numbers that narrow it to single items.
class zkStyle {
public:
    static inline const std::wstring kClassName = L"zkStyle";
    static constexpr long kDefaultSeriesIndex = 1;
    // Rows red, green, blue, alpha of the series colours that fill, line and symbol
    // styles cycle through.
    static constexpr short kDefaultColors[16][4] = {
        {255, 49, 0, 255},    {0, 0, 222, 255},     {255, 255, 0, 255},   {206, 156, 0, 255},
        {82, 82, 82, 255},    {0, 0, 82, 255},      {156, 255, 255, 255}, {0, 239, 0, 255},
        {156, 0, 206, 255},   {0, 0, 0, 255},       {255, 255, 206, 255}, {255, 156, 99, 255},
        {0, 156, 255, 255},   {0, 99, 0, 255},      {255, 255, 153, 255}, {255, 102, 255, 255}};

    zkStyle();
    zkStyle(const zkStyle&) = delete;
    zkStyle& operator=(const zkStyle&) = delete;
    virtual ~zkStyle();

    virtual const zkUserSettings* getUserSettings() const;
    virtual long getSeriesIndex() const;
    virtual std::vector<long> getItemIndices() const;
    virtual bool isItemStyle() const;
    virtual bool doMatchItemIndex(long item) const;
    virtual void setUserSettings(const zkUserSettings* settings);
    virtual void setSeriesIndex(long series);
    virtual void setItemIndices(const std::vector<long>& items);
    virtual void removeItemIndex(long item);
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createError();
    void deleteError();
    void deleteItemIndices();

    // The default colour row of series s among count rows; series below 1 have none (-1).
    static long defaultColorRow(long series, long count);

protected:
    // The series colour of row (s - 1) mod rows with a pattern; opaque black without a
    // pattern below series 1. Raises std::bad_alloc.
    static std::unique_ptr<zkPaint_OLD> makeDefaultPaint(long series, long rows, short pattern);
    // The colour rule of fill and line statements, colour at argument colourArg and pattern
    // after it: no colour keeps the series colour (with the pattern when one is given), one
    // to four items a basic paint, five or more a linear (1) or radial (2) gradient, else
    // the series colour. fromStatement tells whether the statement gave the colour. An
    // allocation failure is recorded at owner + "/create<Kind>/<n>" and gives no paint.
    using PaintMaker = std::function<std::unique_ptr<zkPaint_OLD>(short pattern)>;
    std::unique_ptr<zkPaint_OLD> readPaint(zkAssign* statement, long colourArg,
                                           const PaintMaker& makeDefault, short defaultPattern,
                                           const std::wstring& owner, bool& fromStatement);
    // Raised by derived constructors that end in error.
    void failIfError() const;
    // Copies the error record of a part into the style when the part reports one.
    bool takePartError(const zkError* partError);

private:
    // Refers to the kind's constant text: styles and shapes are made by the dozen per chart.
    std::wstring const& mClassName;
    // A member, not a separate block; deleteError() still leaves the object without a
    // record (in error, nothing recorded) until createError().
    mutable zkError mError;
    bool mHasErrorRecord = true;
    const zkUserSettings* mUserSettings;
    long mSeriesIndex;
    std::vector<long> mItemIndices;
};

#endif
