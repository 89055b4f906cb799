/*
 * Turns drawing calls into plain records that a test can read back from the public calls list.
 * Each logged override goes through the private log(), which appends a record with the name, the
 * shadow flag and a copy of the bounds, and returns a reference to it. Small static helpers then
 * fill in the arguments that several operations share, and the override adds the rest. That
 * reference points into the vector, so it is good just until the next logged call. names()
 * condenses the list for checks of order alone.
 */
#ifndef ZKRECORDINGDEVICE_OLD_H
#define ZKRECORDINGDEVICE_OLD_H

// A device for tests: it draws nothing and logs every drawing call with its arguments,
// so tests can check what a drawable hands to a device and in which order.
// Include it from other test folders by a relative path.

#include <array>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"

// Paint and shadow variants are logged under the same name; isShadow and the pointer that is
// filled in tell them apart. The overrides do not call the base class, so logging has no effect on
// the state the base device keeps.
class zkRecordingDevice_OLD : public zkDevice_OLD {
public:
    // One flat record serves all operations. A field that an operation does not take keeps its
    // default, so a 0 or a null can mean either "passed as such" or "not an argument of this
    // call". Check the name before reading a field.
    struct Call {
        std::string name;      // the device operation, e.g. "fillPolygon2D"
        bool isShadow = false; // the shadow variant was called
        // The object pointers here are borrowed and not copied. They can be compared at any time,
        // but may be followed just as long as the caller keeps the objects alive.
        zkStroke_OLD* stroke = nullptr;
        zkPaint_OLD* paint = nullptr;     // plain variants; border paint of drawSymbol
        zkPaint_OLD* fillPaint = nullptr; // drawSymbol only
        zkShadow_OLD* shadow = nullptr;
        zkFont_OLD* font = nullptr;
        // Tells a call with null bounds from one whose bounds are four zeros, as the array looks
        // the same in both.
        bool hasBounds = false;
        std::array<float, 4> bounds{};
        std::vector<short> verbs;
        std::vector<float> xs, ys;
        std::wstring text;
        short winding = 0; // fills; clip region
        short mode = 0;    // clip region type
        short hAlignment = 0, vAlignment = 0, type = 0;
        bool closed = false;
        // x and y are shared: the first end of a line, the position of a text or the position of a
        // symbol. x2 and y2 belong to lines, orientation to texts and size to symbols.
        float orientation = 0, size = 0, x = 0, y = 0, x2 = 0, y2 = 0;
    };

    // In call order, with open, close and clip calls among the drawing calls, so indexes in tests
    // must count those too.
    std::vector<Call> calls;

    short getID() const override { return kUnknown; }
    // Counts the target and drops its value. Nothing is added to the log, and getLastTarget stays
    // null however many were added.
    void addTarget(short) override { ++mTargets; }
    long getNumOfTargets() const override { return mTargets; }
    zkWriteExternal* getLastTarget() const override { return nullptr; }
    void open() override { log("open"); }
    void close() override { log("close"); }

    void resetClipRegion() override { log("resetClipRegion"); }
    // Leaves mode at 0, so the log cannot tell this variant from an explicit mode of 0.
    void setClipRect(const float* rect) override { log("setClipRect", false, rect); }
    void setClipRect(const float* rect, short mode) override
    {
        log("setClipRect", false, rect).mode = mode;
    }
    void setClipRect(float x, float y, float w, float h, short mode) override
    {
        // Width and height become the far corner: 10, 20, 30, 40 is logged as 10, 20, 40, 60. The
        // pointer variants store their four numbers unchanged.
        float const rect[4] = {x, y, x + w, y + h};
        log("setClipRect", false, rect).mode = mode;
    }
    void setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                       const std::vector<float>& ys, short winding, short mode) override
    {
        Call& c = log("setClipRegion");
        // The commas separate full assignments, since = binds tighter than the comma operator.
        c.verbs = verbs, c.xs = xs, c.ys = ys, c.winding = winding, c.mode = mode;
    }

    void drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1, float x2,
                    float y2, const float* bounds) override
    {
        // line() hands back the same record it was given, so the paint lands in the logged entry
        // and not in a copy.
        line(log("drawLine2D", false, bounds), stroke, x1, y1, x2, y2).paint = paint;
    }
    void drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1, float x2,
                    float y2, const float* bounds) override
    {
        line(log("drawLine2D", true, bounds), stroke, x1, y1, x2, y2).shadow = shadow;
    }
    void drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override
    {
        points(log("drawLineArray2D", false, bounds), xs, ys).stroke = stroke;
        // points() adds no entry, so the last one is still the record logged in the statement
        // above.
        calls.back().paint = paint;
    }
    void drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override
    {
        points(log("drawLineArray2D", true, bounds), xs, ys).stroke = stroke;
        calls.back().shadow = shadow;
    }
    void drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override
    {
        // The lengths of xs and ys are not compared; lists of unequal length are logged just as
        // they came.
        Call& c = points(log("drawPolygon2D", false, bounds), xs, ys);
        c.stroke = stroke, c.paint = paint, c.closed = closed;
    }
    void drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override
    {
        Call& c = points(log("drawPolygon2D", true, bounds), xs, ys);
        c.stroke = stroke, c.shadow = shadow, c.closed = closed;
    }
    void fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override
    {
        Call& c = points(log("fillPolygon2D", false, bounds), xs, ys);
        c.paint = paint, c.winding = winding;
    }
    void fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override
    {
        Call& c = points(log("fillPolygon2D", true, bounds), xs, ys);
        c.shadow = shadow, c.winding = winding;
    }
    void drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override
    {
        Call& c = points(log("drawPath2D", false, bounds), xs, ys);
        c.stroke = stroke, c.paint = paint, c.verbs = verbs;
    }
    void drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override
    {
        Call& c = points(log("drawPath2D", true, bounds), xs, ys);
        c.stroke = stroke, c.shadow = shadow, c.verbs = verbs;
    }
    void fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys, const float* bounds,
                    short winding) override
    {
        Call& c = points(log("fillPath2D", false, bounds), xs, ys);
        c.paint = paint, c.verbs = verbs, c.winding = winding;
    }
    void fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys, const float* bounds,
                    short winding) override
    {
        Call& c = points(log("fillPath2D", true, bounds), xs, ys);
        c.shadow = shadow, c.verbs = verbs, c.winding = winding;
    }
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                    const float* bounds, short hAlignment, short vAlignment, float orientation,
                    float x, float y) override
    {
        text2D(log("drawText2D", false, bounds), text, font, hAlignment, vAlignment, orientation, x,
               y)
            .paint = paint;
    }
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkShadow_OLD* shadow,
                    const float* bounds, short hAlignment, short vAlignment, float orientation,
                    float x, float y) override
    {
        text2D(log("drawText2D", true, bounds), text, font, hAlignment, vAlignment, orientation, x,
               y)
            .shadow = shadow;
    }
    void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint, zkPaint_OLD* fillPaint,
                    short type, float size, float x, float y) override
    {
        // Symbols take no bounds, so hasBounds stays false here.
        Call& c = log("drawSymbol");
        c.stroke = stroke, c.paint = borderPaint, c.fillPaint = fillPaint;
        c.type = type, c.size = size, c.x = x, c.y = y;
    }
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size, float x,
                    float y) override
    {
        Call& c = log("drawSymbol", true);
        c.stroke = stroke, c.shadow = shadow, c.type = type, c.size = size, c.x = x, c.y = y;
    }
    // Just the name is logged for images and knobs; the pointer is dropped, so a test cannot tell
    // which object was passed.
    void drawImage(zkImage_OLD*) override { log("drawImage"); }
    void drawSelectionKnobs(zkSelectionKnobs*) override { log("drawSelectionKnobs"); }

    // The names of the logged calls, shadow variants marked with a trailing "*".
    std::vector<std::string> names() const
    {
        // A fill with a paint followed by one with a shadow reads "fillPath2D", "fillPath2D*". The
        // star goes on a new string, and the stored name stays without it.
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.isShadow ? c.name + "*" : c.name);
        return out;
    }

private:
    // Appends one record and returns a reference to it for the caller to complete. A non-null
    // bounds must point to at least four floats; they are copied, so the caller's array may go out
    // of scope afterwards.
    Call& log(const char* name, bool isShadow = false, const float* bounds = nullptr)
    {
        Call c;
        c.name = name;
        c.isShadow = isShadow;
        if (bounds) {
            c.hasBounds = true;
            c.bounds = {bounds[0], bounds[1], bounds[2], bounds[3]};
        }
        calls.push_back(c);
        // The reference must be to the element in the vector, as the local record ends here. The
        // next push_back may move the elements, so no caller may keep it across two log() calls.
        return calls.back();
    }
    static Call& line(Call& c, zkStroke_OLD* stroke, float x1, float y1, float x2, float y2)
    {
        c.stroke = stroke, c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
        return c;
    }
    // Copies both lists, so later changes by the caller do not alter the log.
    static Call& points(Call& c, const std::vector<float>& xs, const std::vector<float>& ys)
    {
        c.xs = xs, c.ys = ys;
        return c;
    }
    // Fills what the paint and shadow variants of a text have in common; the caller then sets the
    // one pointer that differs.
    static Call& text2D(Call& c, const std::wstring& text, zkFont_OLD* font, short h, short v,
                        float orientation, float x, float y)
    {
        c.text = text, c.font = font, c.hAlignment = h, c.vAlignment = v;
        c.orientation = orientation, c.x = x, c.y = y;
        return c;
    }

    long mTargets = 0;
};

#endif
