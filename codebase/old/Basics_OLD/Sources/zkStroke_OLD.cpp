/*
 * Gives strokes one shared class-name text, built on first use.
 */
#include "zkStroke_OLD.h"

namespace {

std::wstring const& strokeClassName()
{
    static std::wstring const text(zkStroke_OLD::kClassName);
    return text;
}

} // namespace

zkStroke_OLD::zkStroke_OLD() : mClassName(strokeClassName()) {}
