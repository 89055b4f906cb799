/*
 * Draws a marker as a text, handing drawing, measuring and string queries to a zkText_OLD that the
 * symbol owns. The constructors call createText first; set, setText or setDefaults then fill that
 * text. createText leaves the pointer null when allocation fails, as deleteText does, so methods
 * that use the text test it first. setText is where the symbol's size and offsets are derived from
 * the text.
 */
#include "zkTextSymbol.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkText_OLD.h"

#include <new>

zkTextSymbol::zkTextSymbol(const zkUserSettings* settings)
    : zkSymbol(settings), mClassName(kClassName)
{
    createText();
    failIfError();
}

// Does not call failIfError, unlike the other constructors, so a failed allocation stays in the
// object's error state.
zkTextSymbol::zkTextSymbol(zkAssign* statement)
    : zkSymbol(statement ? statement->getUserSettings() : nullptr), mClassName(kClassName)
{
    createText();
    if (!isError())
        setDefaults();
}

zkTextSymbol::zkTextSymbol(const zkTextSymbol* other)
    : zkSymbol(other ? other->getUserSettings() : nullptr), mClassName(kClassName)
{
    createText();
    if (!isError())
        set(other);
    failIfError();
}

zkTextSymbol::zkTextSymbol(const zkTextSymbol& other) : zkTextSymbol(&other) {}

zkTextSymbol::~zkTextSymbol() = default;

short zkTextSymbol::getID() const { return short(kTextSymbol); }
bool zkTextSymbol::getSpecs(zkObjectSpecs* specs) { return getSymbolSpecs(specs); }

void zkTextSymbol::createText()
{
    // The old text goes first, so a failed allocation leaves null and not a stale text.
    mText.reset();
    try {
        mText = std::make_unique<zkText_OLD>(getUserSettings());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createText/1");
    }
}

void zkTextSymbol::deleteText() { mText.reset(); }

void zkTextSymbol::draw(zkDevice_OLD* device)
{
    // The shadow comes first so that the text lies on top of it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkTextSymbol::drawShadowOnly(zkDevice_OLD* device)
{
    if (getIsVisible() && hasShadow() && mText)
        mText->drawShadowOnly(device);
}

void zkTextSymbol::drawWithoutShadow(zkDevice_OLD* device)
{
    if (getIsVisible() && mText)
        mText->drawWithoutShadow(device);
}

void zkTextSymbol::setDefaults()
{
    zkSymbol::setDefaults();
    if (mText)
        mText->setDefaults();
}

// No statement builds a text marker, so a statement only restores the defaults.
void zkTextSymbol::assign(zkAssign*) { setDefaults(); }

bool zkTextSymbol::isHollow() const { return false; }
bool zkTextSymbol::hasSymbol() const { return true; }
float zkTextSymbol::getMaxSize() const { return mText ? mText->getMaxDimension() : 0.0f; }

std::unique_ptr<zkSymbol> zkTextSymbol::clone() const
{
    return std::make_unique<zkTextSymbol>(this);
}

std::wstring zkTextSymbol::getString() const
{
    return mText ? mText->getOutputString() : std::wstring();
}

zkText_OLD* zkTextSymbol::getText() const { return mText.get(); }
zkFont_OLD* zkTextSymbol::getFont() const { return mText ? mText->getFont() : nullptr; }

bool zkTextSymbol::copyText(const zkText_OLD* text)
{
    if (!mText)
        return false;
    mText->set(text);
    // The text has its own error state; its error is copied up so that callers of set and setText
    // find it on the symbol.
    if (mText->isError()) {
        setError(mText->getError());
        return false;
    }
    return true;
}

void zkTextSymbol::set(const zkTextSymbol& other) { set(&other); }

void zkTextSymbol::set(const zkTextSymbol* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Setting a symbol to itself changes nothing. When copySymbol fails, the own text stays as it
    // was.
    if (other == this || !copySymbol(*other))
        return;
    copyText(other->mText.get());
}

void zkTextSymbol::setText(const zkText_OLD* text)
{
    if (!copyText(text))
        return;
    zkFont_OLD* const font = getFont();
    float const ascent = font ? font->getAscent() : 0.0f;
    float size[2];
    mText->getDimension(size);
    setDimension(size[0], size[1]);
    // Half the size centres the text and the ascent leads from its top to the baseline: width 40,
    // height 12 and ascent 9 give -20 and -6 + 9 = 3.
    setOffsets(-0.5f * size[0], -0.5f * size[1] + ascent);
}

void zkTextSymbol::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkTextSymbol");
    if (!frame.isActive())
        return;
    // The text is dumped one level lower than the base part: level 3 gives 2 for the text and 3
    // for zkSymbol.
    if (mText)
        mText->dump(short(level - 1), frame.getPath());
    zkSymbol::dump(level, frame.getPath());
}
