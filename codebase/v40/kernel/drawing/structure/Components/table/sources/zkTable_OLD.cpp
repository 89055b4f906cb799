#include "zkTable_OLD.h"

#include <vector>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkTable_OLD::zkTable_OLD(const zkUserSettings* settings) : zkComponentPlaceholder(settings)
{
    mClassName = kClassName;
    zkTable_OLD::setDefaults();
}

zkTable_OLD::zkTable_OLD(zkAssign* statement)
    : zkComponentPlaceholder(statement ? statement->getUserSettings() : nullptr)
{
    mClassName = kClassName;
    setEmptyBounds();
}

zkTable_OLD::zkTable_OLD(const zkTable_OLD* other)
    : zkComponentPlaceholder(other ? other->getUserSettings() : nullptr)
{
    mClassName = kClassName;
    setEmptyBounds();
}

zkTable_OLD::~zkTable_OLD() = default;

short zkTable_OLD::getID() const { return static_cast<short>(kTable); }

bool zkTable_OLD::contains(float x, float y)
{
    const float* b = getCorners().getLastBounds();
    return b[0] <= x && x <= b[2] && b[1] <= y && y <= b[3];
}
void zkTable_OLD::set(const zkTable_OLD*) {}

void zkTable_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    const zkViewCorners& corners = getCorners();
    std::vector<float> xy = corners.getX();
    const std::vector<float> y = corners.getY();
    xy.insert(xy.end(), y.begin(), y.end());
    zkLogFile::write(L"vector<float> x,y:   ", xy);
    const float* b = corners.getLastBounds();
    zkLogFile::write(L"float bounds[4]:     ", b[0], b[1], b[2], b[3]);
    zkLogFile::write(L"bool doRecalcBounds: ", corners.getDoRecalcBounds());
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
