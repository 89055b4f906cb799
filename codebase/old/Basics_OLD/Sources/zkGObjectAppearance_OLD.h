#ifndef ZKGOBJECTAPPEARANCE_OLD_H
#define ZKGOBJECTAPPEARANCE_OLD_H

#include <memory>
#include <string>

#include "zkError.h"
#include "zkErrorOnFirstUse.h"
#include "zkPaint_OLD.h"
#include "zkSharedPart_OLD.h"
#include "zkStroke_OLD.h"

class zkAssign;
class zkShadow_OLD;
class zkUserSettings;

// How a graphic object looks: border stroke, border paint, fill paint and shadow, each
// optional. The shadow is owned exclusively; the stroke and paints are shared, copy on
// write: setters and copies of an appearance share an equal part (a chart's items hold the
// same few), and the getters that hand a part out writable first make it this
// appearance's own. The getShared... getters are for reading only. No kind derives from it
// and every old drawable holds one, so it has no virtual functions (and no table pointer).
class zkGObjectAppearance_OLD {
public:
    static inline const std::wstring kClassName = L"zkGObjectAppearance_OLD";

    // The settings are the owner's: an appearance keeps none of its own (a chart holds an
    // object per bar or marker, each with its appearance).
    explicit zkGObjectAppearance_OLD(const zkUserSettings* settings);
    explicit zkGObjectAppearance_OLD(const zkGObjectAppearance_OLD* other);
    zkGObjectAppearance_OLD(const zkGObjectAppearance_OLD&) = delete;
    zkGObjectAppearance_OLD& operator=(const zkGObjectAppearance_OLD&) = delete;
    ~zkGObjectAppearance_OLD();

    bool isDimmed() const;
    bool isHilited() const;
    short getStateFlag() const;
    bool hasStroke() const;
    bool hasBorder() const;
    bool hasFill() const;
    bool hasShadow() const;
    zkStroke_OLD* getBorderStroke() const;
    zkPaint_OLD* getBorderPaint() const;
    zkPaint_OLD* getFillPaint() const;
    zkShadow_OLD* getShadow() const;
    zkPaint_OLD* getShadowPaint() const;
    const zkStroke_OLD* getSharedBorderStroke() const { return mBorderStroke.get(); }
    bool isBorderStrokeLent() const { return mBorderStroke && mBorderStroke->isLent(); }
    // The border stroke lent out for one call, given back after it: shared again with an
    // equal one copied lately, or kept where the next equal stroke finds it. Only for a
    // stroke that was not lent out before that call.
    void shareBorderStrokeAgain();
    const zkPaint_OLD* getSharedBorderPaint() const { return mBorderPaint.get(); }
    const zkPaint_OLD* getSharedFillPaint() const { return mFillPaint.get(); }
    void setDefaults();
    void set(const zkGObjectAppearance_OLD* other);
    void setStateFlag(short flag);
    bool setBorderStroke();
    bool setBorderPaint();
    bool setFillPaint();
    bool setShadow();
    bool setBorderStroke(const zkStroke_OLD* stroke);
    bool setBorderPaint(const zkPaint_OLD* paint);
    bool setFillPaint(const zkPaint_OLD* paint);
    bool setShadowPaint(const zkPaint_OLD* paint);
    bool setShadow(const zkShadow_OLD* shadow);
    void assignBorderStroke(zkAssign* statement);
    void assignBorderPaint(zkAssign* statement);
    void assignFillPaint(zkAssign* statement);
    void assignTextPaint(zkAssign* statement);
    void assignShadow(zkAssign* statement);
    zkError* getError() const;
    bool isError() const;
    void setError(const zkError* error);
    void setError(short code);
    void setError(short code, const std::wstring& location);
    void setError(short code, const std::wstring& location, const std::wstring& detail);
    void setError(short code, short subCode);
    void setError(short code, short subCode, const std::wstring& location);
    void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    void resetError();
    void dump(short level, const std::wstring& parentPath) const;

    bool isBorderStrokeError();
    bool isBorderPaintError();
    bool isFillPaintError();
    bool isShadowError();

    // Copies of the same kind; an allocation failure (or a copy that cannot be made)
    // raises std::bad_alloc to the caller, which records it at its own location.
    static std::unique_ptr<zkStroke_OLD> copyStroke(const zkStroke_OLD* stroke);
    static std::unique_ptr<zkPaint_OLD> copyPaint(const zkPaint_OLD* paint);

private:
    void createError();
    void failIfError() const;
    bool copyPartError(const zkError* error, bool present);
    // The colour rule: a basic paint, a gradient or (fill only) a texture from a colour
    // argument.
    std::unique_ptr<zkPaint_OLD> createPaint(zkAssign* statement, bool isFill);
    bool isPictureStatement(zkAssign* statement) const;
    void createBorderPaint(zkAssign* statement);
    void createFillPaint(zkAssign* statement);
    void setTextShadowFilter();
    template <class Part>
    bool replaceShared(zkSharedPart_OLD<Part>& part, const Part* source, const wchar_t* location);

    zkErrorOnFirstUse mError;
    // Mutable: the writable getters are const, and make the part their own first.
    mutable zkSharedPart_OLD<zkStroke_OLD> mBorderStroke;
    mutable zkSharedPart_OLD<zkPaint_OLD> mBorderPaint;
    mutable zkSharedPart_OLD<zkPaint_OLD> mFillPaint;
    std::unique_ptr<zkShadow_OLD> mShadow;
};

#endif
