/*
 * Stores a rectangle for shapes that leave no mark on the picture. Setters and getters work on
 * mBounds, converting its values to float, while hit tests fail and transforms do nothing, so the
 * rectangle changes only through the setters, assignRect or setRect. Derived classes fill it from
 * their statement.
 */
#include "zkPlaceholderShape.h"

#include "zkAssign.h"

namespace zkGRAPH {

// False lets a hit test go on to the objects behind this one.
bool zkPlaceholderShape::getSpecs(zkObjectSpecs*) { return false; }

void zkPlaceholderShape::draw(zkDevice_OLD* device)
{
    // Both halves are virtual, so a derived class can override one of them and still be reached
    // through draw.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkPlaceholderShape::drawShadowOnly(zkDevice_OLD*) {}
void zkPlaceholderShape::drawWithoutShadow(zkDevice_OLD*) {}
void zkPlaceholderShape::transform(const zkTransform2D_OLD*) {}
void zkPlaceholderShape::translate(float, float) {}
void zkPlaceholderShape::translate(float, bool) {}
void zkPlaceholderShape::rotate(float, float, float) {}
void zkPlaceholderShape::rotate(float) {}
void zkPlaceholderShape::flip(short, float, float) {}
void zkPlaceholderShape::flip(short) {}

float zkPlaceholderShape::getLeft() { return static_cast<float>(mBounds.getLeft()); }
float zkPlaceholderShape::getTop() { return static_cast<float>(mBounds.getTop()); }
float zkPlaceholderShape::getWidth() { return static_cast<float>(mBounds.getWidth()); }
float zkPlaceholderShape::getHeight() { return static_cast<float>(mBounds.getHeight()); }

// There is no float array to lend, so callers need the overload that fills their own array.
const float* zkPlaceholderShape::getBounds() { return nullptr; }

void zkPlaceholderShape::getBounds(float* out)
{
    // The array must have room for four floats; it is written without a null test.
    out[0] = static_cast<float>(mBounds.getLeft());
    out[1] = static_cast<float>(mBounds.getTop());
    out[2] = static_cast<float>(mBounds.getRight());
    out[3] = static_cast<float>(mBounds.getBottom());
}

void zkPlaceholderShape::getBoundsCenter(float* out)
{
    out[0] = static_cast<float>(mBounds.getMidX());
    out[1] = static_cast<float>(mBounds.getMidY());
}

void zkPlaceholderShape::setLeft(float left) { mBounds.setLeft(left); }
void zkPlaceholderShape::setTop(float top) { mBounds.setTop(top); }
void zkPlaceholderShape::setWidth(float width) { mBounds.setWidth(width); }
void zkPlaceholderShape::setHeight(float height) { mBounds.setHeight(height); }

bool zkPlaceholderShape::contains(float, float) { return false; }
bool zkPlaceholderShape::contains(const float*) { return false; }
bool zkPlaceholderShape::contains(float, float, float, float) { return false; }

void zkPlaceholderShape::assignRect(const zkAssign* statement, long first)
{
    // With first = 2 the arguments 2, 3, 4 and 5 are read in that order.
    setLeft(statement->getFloat(first, 0.0f));
    setTop(statement->getFloat(first + 1, 0.0f));
    setWidth(statement->getFloat(first + 2, 100.0f));
    setHeight(statement->getFloat(first + 3, 100.0f));
}

} // namespace zkGRAPH
