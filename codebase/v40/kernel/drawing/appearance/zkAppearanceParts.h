#ifndef ZK_APPEARANCE_PARTS_H
#define ZK_APPEARANCE_PARTS_H

#include <memory>
#include <optional>
#include <vector>

#include "zkColor.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// How the appearance values hold their optional parts and colours, said once.
namespace zkAppearanceParts {

// A holder's own copy of a polymorphic part, or none.
template <typename T>
std::unique_ptr<T> cloneOf(std::unique_ptr<T> const& part)
{
    return std::unique_ptr<T>(part ? part->clone() : nullptr);
}

template <typename T>
std::vector<std::unique_ptr<T>> clonesOf(std::vector<std::unique_ptr<T>> const& parts)
{
    std::vector<std::unique_ptr<T>> copies;
    copies.reserve(parts.size());
    for (std::unique_ptr<T> const& part : parts)
        copies.push_back(cloneOf(part));
    return copies;
}

template <typename T>
void appendClones(std::vector<std::unique_ptr<T>>& parts,
                  std::vector<std::unique_ptr<T>> const& others)
{
    for (std::unique_ptr<T>& copy : clonesOf(others))
        parts.push_back(std::move(copy));
}

// A part built anew from its element with the holder's settings and counter; the part it
// replaces is gone first, so a build that fails leaves none.
template <typename T, typename Settings, typename Counter, typename Node>
void rebuild(std::unique_ptr<T>& part, Settings const& settings, Counter& counter,
             Node const& node)
{
    part.reset();
    part = std::make_unique<T>(settings, counter, node);
}

// The part a getter answers; kNullPointer, named after the getter, when it is absent.
template <typename T>
T const& partOf(std::unique_ptr<T> const& part, char const* getter, char const* file, long line)
{
    if (!part)
        throw zkException(zkErrorConstants::kNullPointer, line, getter, file, zkDictionary());
    return *part;
}

// A written colour with a written opacity as its alpha (replaced, never multiplied); without
// a colour the default one, opaque unless an opacity is written.
inline zkColor colorWithOpacity(std::optional<zkColor> const& color,
                                std::optional<double> const& opacity, long defaultColor)
{
    zkColor result = color ? *color : zkColor(defaultColor, zkColor::kOpaque);
    if (opacity)
        result.setAlpha(*opacity);
    return result;
}

// A written value in a dump, or the null entry of one never written.
template <typename Writer, typename Out, typename T>
void addOptional(Writer const& writer, Out& out, char const* type, char const* name,
                 std::optional<T> const& value)
{
    if (value)
        writer.addVariable(out, type, name, *value);
    else
        writer.addVariable(out, type, name, "ZK_NULL_PTR");
}

// A part's own dump one level deeper, or the null entry of an absent one.
template <typename Writer, typename Out, typename T>
void addPart(Writer const& writer, Out& out, char const* type, char const* name,
             T const* part, long target, long what, long levels, long indent,
             zkString_v3 const& path)
{
    if (part)
        out << part->serialize(target, what, levels - 1, indent + 1, path);
    else
        writer.addVariable(out, type, name, "ZK_NULL_PTR");
}

} // namespace zkAppearanceParts

} // namespace zkGRAPH

#endif
