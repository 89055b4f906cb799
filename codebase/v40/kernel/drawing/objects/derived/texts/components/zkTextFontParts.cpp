/*
 * Stores the font family, size and style that a text element or span sets for itself and works out
 * the effective ones. setUp turns markup attributes into parts through the setters, and an absent
 * part means that the value comes from elsewhere. The three resolve methods share one template,
 * which tries the own part, then the enclosing text element, then the settings. Results are
 * returned by value, so they stay valid when a part is replaced later.
 */
#include "zkTextFontParts.h"

#include <vector>

#include "zkAppearanceParts.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkObjTextElement_ABC.h"
#include "zkObj_ABC.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;

namespace {

// Finds one part for all three getters: ofElement is the matching getter of the text element,
// byDefault the matching default from the settings. The getter's name is passed along because the
// throw is shared, and only that name tells which part was asked for.
template <class Part>
Part resolve(std::unique_ptr<Part> const& own, zkObj_ABC const& owner,
             Part (zkObjTextElement_ABC::*ofElement)() const,
             Part (*byDefault)(zkSettings const&), char const* getter, char const* file)
{
    // Comes before the parent test, so an owner without a parent still gets a part that is set
    // here and throws only for a missing one.
    if (own)
        return *own;
    if (!owner.hasParent())
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, getter, file, zkDictionary());
    zkObjTextElement_ABC const* const element = owner.getParentElement();
    // Having a parent does not mean having a text element above: a null element here is a normal
    // case and leads to the settings.
    return element ? (element->*ofElement)() : byDefault(owner.getSettings());
}

} // namespace

// Defaulted here because the header only declares the part classes, while their smart pointers
// need the full types to delete them.
zkTextFontParts::zkTextFontParts() = default;

zkTextFontParts::zkTextFontParts(zkTextFontParts const& other)
    : mFontFamily(cloneOf(other.mFontFamily)), mFontSize(cloneOf(other.mFontSize)),
      mFontStyle(cloneOf(other.mFontStyle))
{
}

zkTextFontParts& zkTextFontParts::operator=(zkTextFontParts const& other)
{
    if (this != &other) {
        // All three clones exist before the first part is replaced, and the moves cannot throw, so
        // the assignment takes over all parts or none.
        std::unique_ptr<zkFontFamily> family = cloneOf(other.mFontFamily);
        std::unique_ptr<zkFontSize> size = cloneOf(other.mFontSize);
        std::unique_ptr<zkFontStyle> style = cloneOf(other.mFontStyle);
        mFontFamily = std::move(family);
        mFontSize = std::move(size);
        mFontStyle = std::move(style);
    }
    return *this;
}

zkTextFontParts::~zkTextFontParts() = default;

// False leaves the parts untouched, so the caller can try the attribute on something else.
bool zkTextFontParts::setUp(zkSettings const& settings, zkXMLAttributes const& attributes,
                            unsigned long index)
{
    switch (attributes.getID(index)) {
    case zkXMLConstants::kAttrConstFont:
        setFamily(createFamily(settings, attributes.getString(index)));
        return true;
    case zkXMLConstants::kAttrConstSize:
        setSize(zkFontSize(attributes.getLength(index)));
        return true;
    case zkXMLConstants::kAttrConstStyle:
        setStyle(zkFontStyle(attributes.getString(index)));
        return true;
    default:
        return false;
    }
}

// The copy is made before the old part is deleted, so the argument may be the very part held here.
// Pointers obtained earlier from getFamily are invalid afterwards; the setters for size and style
// work the same way.
void zkTextFontParts::setFamily(zkFontFamily const& family)
{
    mFontFamily = std::make_unique<zkFontFamily>(family);
}

void zkTextFontParts::setSize(zkFontSize const& size)
{
    mFontSize = std::make_unique<zkFontSize>(size);
}

void zkTextFontParts::setStyle(zkFontStyle const& style)
{
    mFontStyle = std::make_unique<zkFontStyle>(style);
}

zkFontFamily zkTextFontParts::resolveFamily(zkObj_ABC const& owner, char const* file) const
{
    return resolve(mFontFamily, owner, &zkObjTextElement_ABC::getFontFamily, defaultFamily,
                   "getFontFamily", file);
}

zkFontSize zkTextFontParts::resolveSize(zkObj_ABC const& owner, char const* file) const
{
    return resolve(mFontSize, owner, &zkObjTextElement_ABC::getFontSize, defaultSize,
                   "getFontSize", file);
}

zkFontStyle zkTextFontParts::resolveStyle(zkObj_ABC const& owner, char const* file) const
{
    return resolve(mFontStyle, owner, &zkObjTextElement_ABC::getFontStyle, defaultStyle,
                   "getFontStyle", file);
}

zkFontFamily zkTextFontParts::createFamily(zkSettings const& settings, zkString_v3 const& text)
{
    std::vector<zkString_v3> pieces;
    text.split(pieces, ',');
    std::vector<zkString_v3> names;
    for (zkString_v3 const& piece : pieces) {
        // The test for empty comes after trimming, and pieces with nothing left are dropped:
        // pieces "A", "" and "B" give the two names A and B.
        zkString_v3 const name = piece.trim(zkString_v3::kTrimEnding);
        if (!name.isEmpty())
            names.push_back(name);
    }
    // Starts from the settings' families, which are to remain as the last choices, and only then
    // sets the names from the markup.
    zkFontFamily family = defaultFamily(settings);
    family.setFamilies(names);
    return family;
}

zkFontFamily zkTextFontParts::defaultFamily(zkSettings const& settings)
{
    return zkFontFamily(settings.getTextSettings().getFamilies());
}

zkFontSize zkTextFontParts::defaultSize(zkSettings const& settings)
{
    // The settings hold the size without a unit, so the unit is added here.
    return zkFontSize(zkLength(settings.getTextSettings().getSize(), zkLength::kUnitNumber));
}

zkFontStyle zkTextFontParts::defaultStyle(zkSettings const& settings)
{
    return zkFontStyle(settings.getTextSettings().getStyle());
}

void zkTextFontParts::serialize(zkSerialize const& writer, zkStreamStringOut& out, long target,
                                long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // Passes the plain pointer, which is null for an unset part; resolving it instead would dump
    // an inherited value as if it were set here.
    zkAppearanceParts::addPart(writer, out, "zkFontFamily*", "mFontFamily", mFontFamily.get(),
                               target, what, levels, indent, path);
    zkAppearanceParts::addPart(writer, out, "zkFontSize*", "mFontSize", mFontSize.get(), target,
                               what, levels, indent, path);
    zkAppearanceParts::addPart(writer, out, "zkFontStyle*", "mFontStyle", mFontStyle.get(),
                               target, what, levels, indent, path);
}

} // namespace zkGRAPH
