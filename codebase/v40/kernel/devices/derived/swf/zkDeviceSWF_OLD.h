/*
 * Implements the full virtual drawing interface with empty inline bodies, so clip, line, polygon,
 * path, text, symbol and image calls return at once without reading their arguments. The state it
 * holds is a settings pointer and a list of output targets that it owns. Drawing never touches
 * that list; targets are handled by a separate set of methods that add, count, write and delete
 * them.
 */
#ifndef ZKDEVICESWF_OLD_H
#define ZKDEVICESWF_OLD_H

// The old drawing interface's SWF device. It accepts the whole drawing protocol and keeps
// nothing of it: close() only lets each file target check and settle its name and opens and
// closes each clipboard target. No SWF bytes are produced and no file is created.

#include <memory>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"

class zkUserSettings;

class zkDeviceSWF_OLD : public zkDevice_OLD {
public:
    // An inline static member, so the header can be included by many source files and they still
    // share one string object.
    static inline const std::wstring kClassName = L"zkDeviceSWF_OLD";

    explicit zkDeviceSWF_OLD(const zkUserSettings* settings);
    ~zkDeviceSWF_OLD() override;

    short getID() const override;
    void addTarget(short targetID) override;
    // Always 1, however many targets were added.
    long getNumOfTargets() const override;
    zkWriteExternal* getLastTarget() const override;
    // Prepares nothing, so the drawing calls behave the same before and after it.
    void open() override {}
    void close() override;

    // No clip state is kept, so the clip calls can come in any order or number and change nothing
    // for later drawing calls.
    void resetClipRegion() override {}
    void setClipRect(const float*) override {}
    void setClipRect(const float*, short) override {}
    void setClipRect(float, float, float, float, short) override {}
    void setClipRegion(const std::vector<short>&, const std::vector<float>&,
                       const std::vector<float>&, short, short) override
    {
    }

    // Stroke, paint and shadow pointers are never dereferenced here, so null is accepted. The
    // paint and shadow overloads differ only in that pointer's type, so a bare nullptr in its
    // place is ambiguous and needs a typed pointer.
    void drawLine2D(zkStroke_OLD*, zkPaint_OLD*, float, float, float, float,
                    const float*) override
    {
    }
    void drawLine2D(zkStroke_OLD*, zkShadow_OLD*, float, float, float, float,
                    const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawPolygon2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void drawPolygon2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void fillPolygon2D(zkPaint_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void fillPolygon2D(zkShadow_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void drawPath2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void drawPath2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void fillPath2D(zkPaint_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void fillPath2D(zkShadow_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkPaint_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkShadow_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkPaint_OLD*, zkPaint_OLD*, short, float, float,
                    float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkShadow_OLD*, short, float, float, float) override {}
    void drawImage(zkImage_OLD*) override {}
    void drawSelectionKnobs(zkSelectionKnobs*) override {}

    void dump(short level, const std::wstring& parentPath) const override;

    void writeToTargets();
    void writeToFile(long n);
    void writeToClipboard(long n);
    void deleteTarget();
    // The targets actually held (getNumOfTargets answers 1 whatever they are).
    long countTargets() const { return long(mTargets.size()); }

private:
    // A plain pointer to const: the class cannot change the settings through it, and the member by
    // itself does not keep them alive.
    const zkUserSettings* mUserSettings;
    // Each entry owns its target, so removing one destroys it, and a raw pointer to a target is
    // good only while its entry stays here. The unique_ptr elements also make the device
    // impossible to copy.
    std::vector<std::unique_ptr<zkWriteExternal>> mTargets;
};

#endif
