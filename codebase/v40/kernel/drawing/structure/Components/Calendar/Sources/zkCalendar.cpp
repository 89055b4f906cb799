/*
 * Gives the calendar placeholder its class name, ID and dump, and leaves the rest to
 * zkComponentPlaceholder.
 */
#include "zkCalendar.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"

zkCalendar::zkCalendar(const zkUserSettings* settings) : zkComponentPlaceholder(settings)
{
    mClassName = kClassName;
    zkCalendar::setDefaults();
}

// A null statement is accepted and passes null settings to the base; nothing but the settings is
// read from the statement here.
zkCalendar::zkCalendar(zkAssign* statement)
    : zkComponentPlaceholder(statement ? statement->getUserSettings() : nullptr)
{
    mClassName = kClassName;
}

zkCalendar::zkCalendar(const zkCalendar* other)
    : zkComponentPlaceholder(other ? other->getUserSettings() : nullptr)
{
    mClassName = kClassName;
}

zkCalendar::~zkCalendar() = default;

short zkCalendar::getID() const { return static_cast<short>(kCalendar); }
void zkCalendar::set(const zkCalendar*) {}

void zkCalendar::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkCalendar");
    // An inactive frame ends the dump before the base writes its fields.
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
