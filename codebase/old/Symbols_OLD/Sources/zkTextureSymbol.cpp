/*
 * Keeps a marker's common state in zkSymbol and adds nothing visible, since both drawing passes
 * are empty and the reported size is 0. Copying and clone go through set, which hands another
 * symbol to copySymbol; a null source or a statement gives the defaults.
 */
#include "zkTextureSymbol.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"

zkTextureSymbol::zkTextureSymbol(const zkUserSettings* settings)
    : zkSymbol(settings), mClassName(kClassName)
{
    failIfError();
}

// Does not call failIfError, unlike the other constructors.
zkTextureSymbol::zkTextureSymbol(zkAssign* statement)
    : zkSymbol(statement ? statement->getUserSettings() : nullptr), mClassName(kClassName)
{
    setDefaults();
}

zkTextureSymbol::zkTextureSymbol(const zkTextureSymbol* other)
    : zkSymbol(other ? other->getUserSettings() : nullptr), mClassName(kClassName)
{
    set(other);
    failIfError();
}

zkTextureSymbol::zkTextureSymbol(const zkTextureSymbol& other) : zkTextureSymbol(&other) {}

zkTextureSymbol::~zkTextureSymbol() = default;

short zkTextureSymbol::getID() const { return short(kTextureSymbol); }
bool zkTextureSymbol::getSpecs(zkObjectSpecs* specs) { return getSymbolSpecs(specs); }

void zkTextureSymbol::draw(zkDevice_OLD* device)
{
    // Both passes are virtual, so a subclass that overrides one has it run from here too.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkTextureSymbol::drawShadowOnly(zkDevice_OLD*) {}
void zkTextureSymbol::drawWithoutShadow(zkDevice_OLD*) {}

void zkTextureSymbol::setDefaults() { zkSymbol::setDefaults(); }

// No statement builds a texture marker, so a statement only restores the defaults.
void zkTextureSymbol::assign(zkAssign*) { setDefaults(); }

bool zkTextureSymbol::isHollow() const { return false; }
bool zkTextureSymbol::hasSymbol() const { return false; }
float zkTextureSymbol::getMaxSize() const { return 0.0f; }

std::unique_ptr<zkSymbol> zkTextureSymbol::clone() const
{
    return std::make_unique<zkTextureSymbol>(this);
}

void zkTextureSymbol::set(const zkTextureSymbol& other) { set(&other); }

void zkTextureSymbol::set(const zkTextureSymbol* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // A symbol set to itself is left alone.
    if (other != this)
        copySymbol(*other);
}

void zkTextureSymbol::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkTextureSymbol");
    if (!frame.isActive())
        return;
    // The level is passed on unchanged, as there is no member object to dump one level down.
    zkSymbol::dump(level, frame.getPath());
}
