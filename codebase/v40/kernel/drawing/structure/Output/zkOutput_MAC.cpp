#include "zkOutput_MAC.h"

#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"

zkOutput_MAC::zkOutput_MAC(const zkUserSettings* settings) : mUserSettings(settings) {}

zkOutput_MAC::~zkOutput_MAC() = default;

void zkOutput_MAC::setUp(const zkDrawingSpecs*) {}

void zkOutput_MAC::reset()
{
    setDefaults();
}

void zkOutput_MAC::assign(zkAssign* statement)
{
    std::wstring const name =
        statement ? zkFunction::getFunctionName(statement->getFnIndex()) : std::wstring();
    if (zkError* error = getError())
        error->set(L"The output statement " + name + L"(...) is not available in this version.");
}
