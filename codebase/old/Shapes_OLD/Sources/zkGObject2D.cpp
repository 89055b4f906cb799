#include "zkGObject2D.h"

#include "zkObjectSpecs.h"
#include "zkShadow_OLD.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkSymbol.h"
#include "zkSymbolArray.h"

#include <new>

zkGObject2D::zkGObject2D(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mClassName(kClassName)
{
    zkGObject_OLD::setDefaults();
    deleteSymbols();
}

zkGObject2D::~zkGObject2D() { deleteSymbols(); }

void zkGObject2D::setDefaults()
{
    zkGObject_OLD::setDefaults();
    deleteSymbols();
}

bool zkGObject2D::hasSymbols() const { return mSymbols != nullptr; }

bool zkGObject2D::hasNthSymbol(long n) const { return mSymbols && mSymbols->hasNthSymbol(n); }

long zkGObject2D::getNumOfSymbols() const { return mSymbols ? mSymbols->getNumOfSymbols() : 0; }

zkSymbol* zkGObject2D::getNthSymbol(long n) const
{
    return mSymbols ? mSymbols->getNthSymbol(n) : nullptr;
}

zkSymbolArray* zkGObject2D::getSymbols() const { return mSymbols.get(); }

void zkGObject2D::addSymbol(const zkSymbol* symbol)
{
    if (!mSymbols) {
        createSymbols();
        if (!mSymbols || isError())
            return;
    }
    mSymbols->addSymbol(symbol);
    if (mSymbols->isError())
        setError(mSymbols->getError());
}

void zkGObject2D::setSymbols(const zkSymbolArray* symbols)
{
    deleteSymbols();
    if (!symbols)
        return;
    for (long i = 0; i < symbols->getNumOfSymbols(); ++i) {
        addSymbol(symbols->getNthSymbol(i));
        if (isError())
            break;
    }
}

void zkGObject2D::deleteSymbols() { mSymbols.reset(); }

void zkGObject2D::createSymbols()
{
    mSymbols.reset();
    try {
        mSymbols = std::make_unique<zkSymbolArray>(getUserSettings());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createSymbols/1");
    }
}

void zkGObject2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkGObject2D");
    if (!frame.isActive())
        return;
    if (mSymbols)
        mSymbols->dump(frame.getSubLevel(), frame.getPath());
    zkGObject_OLD::dump(level, frame.getPath());
}

bool zkGObject2D::answerSpecs(zkObjectSpecs* specs)
{
    if (!specs || !specs->contains(getBounds()) ||
        !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void zkGObject2D::getShadowBounds(float* out)
{
    getBounds(out);
    zkShadow_OLD const* shadow = getShadow();
    float const dx = shadow ? shadow->getXOffset() : 0.0f;
    float const dy = shadow ? shadow->getYOffset() : 0.0f;
    out[0] += dx;
    out[2] += dx;
    out[1] += dy;
    out[3] += dy;
}

bool zkGObject2D::copyShape(const zkGObject2D& other)
{
    setError(other.getError());
    if (isError())
        return false;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setSymbols(other.getSymbols());
    return !isError();
}
