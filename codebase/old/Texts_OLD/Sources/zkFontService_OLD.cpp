#include "zkFontService_OLD.h"

#include "zkFontServiceText_OLD.h"

namespace {

const zkFontService_OLD* installedService = nullptr;

const zkFontService_OLD& platformService()
{
    static const zkFontServiceText_OLD service;
    return service;
}

} // namespace

zkFontService_OLD::Style::~Style() = default;

zkFontService_OLD::~zkFontService_OLD() = default;

const zkFontService_OLD* zkFontService_OLD::getService()
{
    return installedService ? installedService : &platformService();
}

const zkFontService_OLD* zkFontService_OLD::setService(const zkFontService_OLD* service)
{
    const zkFontService_OLD* previous = getService();
    installedService = service;
    return previous;
}
