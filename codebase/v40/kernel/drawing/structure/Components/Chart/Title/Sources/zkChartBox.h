#ifndef ZKCHARTBOX_H
#define ZKCHARTBOX_H

#include "zkAssign.h"
#include "zkBackground.h"
#include "zkLabel_OLD.h"
#include "zkPath2D_OLD.h"

// What a chart's title and legend share as boxes: their background statements, the room
// their background adds, and where the box goes among the chart's rectangles by its
// location (1 top left .. 9 bottom right; anything else is user defined). Rectangles are
// left, top, right, bottom; the box's extent is its full width and height, border and
// shadow included. Each placing finds the box's top-left corner and changes the last
// rectangle in place.
class zkChartBox {
public:
    // A background statement: a fresh default background reads fill, border and shadow.
    // False when the box is then in error.
    template <class Box>
    static bool assignBackground(Box& box, zkAssign* statement)
    {
        box.createBackground();
        if (box.isError())
            return false;
        const long o = statement->getArgumentOffset();
        zkBackground::assignAppearance(box.getBackground(), statement);
        statement->setArgumentOffset(o);
        return !box.isBackgroundError();
    }

    // A background options statement: the margins belong to the box and survive a new
    // background, the shape is the background's. False when the box is then in error.
    template <class Box>
    static bool assignBackgroundOptions(Box& box, zkAssign* statement)
    {
        if (!box.getBackground()) {
            box.createBackground();
            if (box.isError())
                return false;
        }
        const long o = statement->getArgumentOffset();
        bool relative = box.getUseRelativeMargins();
        float margins[4];
        box.getMargins(margins);
        zkLabel_OLD::assignMargins(statement, o, &relative, margins);
        box.setUseRelativeMargins(relative);
        box.setMargins(margins);
        if (statement->isEmpty(o + 1))
            return true;
        zkLabel_OLD::assignBackgroundShape(box.getBackground(), statement, o);
        return !box.isBackgroundError();
    }

    // Copies the four margins (left, top, right, bottom); nothing when either side is missing.
    static void copyMargins(const float* from, float* to);

    // Around content of width by height a background adds its margins (in points) and its
    // border and takes the resulting size; without one the size stays.
    static void fitBackground(zkPath2D_OLD* background, const float* margins, float* width,
                              float* height);

    // Inside free, centred on area; free loses the box on the sides it occupies. A user
    // location puts the box at area's corner.
    static void inside(short location, const float* area, float* free, float width,
                       float height, float* corner);
    // At the edges of free; free loses the box plus the gap of each side it occupies. A
    // user location puts the box at reference's corner.
    static void outside1(short location, const float* reference, const float* gaps, float* free,
                         float width, float height, float* corner);
    // Outside frame, centred on centreArea; frame grows by the box. A user location puts the
    // box at reference's corner.
    static void outside2(short location, const float* centreArea, const float* reference,
                         float* frame, float width, float height, float* corner);

    // Half the border lies outside the outline, and a shadow to the left or top pushes the
    // outline away from the corner.
    static void allowForBorderAndShadow(const zkPath2D_OLD* background, float* corner);
    // The background's border width and shadow offsets; 0 without them.
    static float getBorderWidth(const zkPath2D_OLD* background);
    static float getXShadowOffset(const zkPath2D_OLD* background);
    static float getYShadowOffset(const zkPath2D_OLD* background);

    static bool isTopRow(short location);
    static bool isBottomRow(short location);
    static bool isLeftColumn(short location);
    static bool isRightColumn(short location);
};

#endif
