#ifndef ZKCHARTBOX_H
#define ZKCHARTBOX_H

#include "zkAssign.h"
#include "zkBackground.h"
#include "zkConstructionFailure_OLD.h"
#include "zkError.h"
#include "zkLabel_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkPath2D_OLD.h"
#include "zkRect.h"

#include <memory>
#include <new>
#include <string>
#include <utility>

// What a chart's title and legend share as boxes: the making of their parts, their
// background statements, their layer with the background behind the parts, the room their
// background adds, and where the box goes among the chart's rectangles by its location
// (1 top left .. 9 bottom right; anything else is user defined). Rectangles are left, top,
// right, bottom; the box's extent is its full width and height, border and shadow included.
// Each placing finds the box's top-left corner and changes the last rectangle in place.
class zkChartBox {
public:
    // Empties part and fills it with what make() answers; an allocation failure records its
    // error at location in the box and leaves the part empty. False then.
    template <class Box, class Part, class Make>
    static bool makePart(Box& box, std::unique_ptr<Part>& part, const std::wstring& location,
                         Make make)
    {
        part.reset();
        try {
            part = make();
        } catch (const std::bad_alloc& failure) {
            part.reset();
            zkError error;
            zkConstructionFailure_OLD::record(failure, error, location);
            box.setError(&error);
            return false;
        }
        return true;
    }

    // Copies the error of a part (or a layer) into the box; true when it has one.
    template <class Box, class Part>
    static bool takeOver(Box& box, const Part* part)
    {
        if (part == nullptr || !part->isError())
            return false;
        box.setError(part->getError());
        return true;
    }

    // The box's layer of the type: the background first, then what addParts(layer) adds,
    // which answers false when the box is then in error. An empty layer is not handed over;
    // an allocation failure records out of memory at location.
    template <class Box, class AddParts>
    static void setUpLayer(Box& box, zkLayerManager* layers, long type,
                           const zkPath2D_OLD* background, const std::wstring& location,
                           AddParts addParts)
    {
        try {
            zkLayer_OLD layer(type, layers->getCurrentClipRect());
            if (background) {
                layer.addPath(*background);
                if (box.isLayerError(layer))
                    return;
            }
            if (!addParts(layer) || layer.isEmpty())
                return;
            layers->addLayer(std::move(layer));
        } catch (...) {
            box.setError(zkError::kOutOfMemory, location);
            return;
        }
        takeOver(box, layers);
    }

    // The bounds of the background, or without one the union of the bounds of the parts that
    // forEachPart(measure) hands to measure(part).
    template <class ForEachPart>
    static void measure(zkPath2D_OLD* background, ForEachPart forEachPart, float* rect)
    {
        rect[0] = rect[1] = zkLimits::kMaxFloatValue;
        rect[2] = rect[3] = -zkLimits::kMaxFloatValue;
        if (background) {
            background->getBounds(rect);
            return;
        }
        forEachPart([rect](auto& part) {
            float b[4];
            part.getBounds(b);
            zkRect::unionRect(rect, b, rect);
        });
    }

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
