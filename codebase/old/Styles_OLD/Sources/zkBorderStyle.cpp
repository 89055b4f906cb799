/*
 * Supplies the border's own defaults to zkLineStyle by overriding its hooks for paint, stroke,
 * shape and pattern. The constructors here start the setup themselves, because virtual calls made
 * from the base constructor would not reach these overrides. Each ends with failIfError.
 */
#include "zkBorderStyle.h"

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLineShape_OLD.h"
#include "zkStroke_OLD.h"

const short zkBorderStyle::kDefaultLineCap = zkStroke_OLD::kCapSquare;
const short zkBorderStyle::kDefaultLineJoin = zkStroke_OLD::kJoinBevel;
const short zkBorderStyle::kDefaultLineShapeType = zkLineShape_OLD::kPoly;
const short zkBorderStyle::kDefaultPatternIndex = zkBasicPaint::kNoPattern;

zkBorderStyle::zkBorderStyle(const zkUserSettings* settings, long series) : zkLineStyle(kClassName)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    createDefaults();
    failIfError();
}

zkBorderStyle::zkBorderStyle(zkAssign* statement) : zkLineStyle(kClassName)
{
    setUserSettings(statement->getUserSettings());
    assign(statement);
    failIfError();
}

zkBorderStyle::zkBorderStyle(const zkBorderStyle* source) : zkLineStyle(kClassName)
{
    set(source);
    failIfError();
}

zkBorderStyle::~zkBorderStyle() = default;

std::unique_ptr<zkPaint_OLD> zkBorderStyle::makeSeriesPaint(short pattern) const
{
    // The 4 is the number of entries in kDefaultColor, and the two must change together. The
    // series index is not used, so series 0 and 7 get the same colour.
    return std::make_unique<zkBasicPaint>(short(4), kDefaultColor, pattern);
}

std::unique_ptr<zkBasicStroke> zkBorderStyle::makeDefaultStroke() const
{
    return std::make_unique<zkBasicStroke>(kDefaultLineWidth, kDefaultLineCap, kDefaultLineJoin);
}

void zkBorderStyle::finishStatementStroke()
{
    // Needs a stroke to be in place already, as getStroke() is used without a null test.
    getStroke()->setLineCap(kDefaultLineCap);
    getStroke()->setLineJoin(kDefaultLineJoin);
}

bool zkBorderStyle::readsShape(long) const { return true; }
short zkBorderStyle::getDefaultShapeType() const { return kDefaultLineShapeType; }
short zkBorderStyle::getDefaultPatternIndex() const { return kDefaultPatternIndex; }
