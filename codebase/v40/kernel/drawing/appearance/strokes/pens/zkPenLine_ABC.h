#ifndef ZK_PEN_LINE_ABC_H
#define ZK_PEN_LINE_ABC_H

#include <cstdint>
#include <memory>

#include "zkLineCap.h"
#include "zkPen_ABC.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;

// What the basic and the wave pen share: how they end and turn their line, with one cap for
// both ends, the join, the miter limit and a custom cap of its own for the start and for the
// end, which makes a device fill the stroke's outline instead of stroking it. A copy owns
// copies of the caps.
class zkPenLine_ABC : public zkPen_ABC {
public:
    ~zkPenLine_ABC() override;

    // The cap it replaces goes first, so a cap that fails to build leaves that end without.
    void setCustomCapStart(zkXMLNode const& node);
    void setCustomCapEnd(zkXMLNode const& node);

    long getLineCaps() const { return mLineCaps; }
    long getLineJoins() const { return mLineJoins; }
    double getMiterLimit() const { return mMiterLimit; }
    bool hasCustomCapStart() const { return mCustomCapStart != nullptr; }
    bool hasCustomCapEnd() const { return mCustomCapEnd != nullptr; }
    // kNullPointer without that cap.
    zkLineCap const& getCustomCapStart() const;
    zkLineCap const& getCustomCapEnd() const;

    // The pen's own size, then each cap's, the start cap first.
    void setRefSize(zkSize2D const& size);

protected:
    // Reads "line_caps", "line_joins", "miter_limit" and the two cap elements.
    zkPenLine_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node,
                  int32_t lineCaps, int32_t lineJoins, double miterLimit);
    zkPenLine_ABC(zkPenLine_ABC const& other);
    zkPenLine_ABC& operator=(zkPenLine_ABC const& other);

    void addLineVariables(zkSerialize const& writer, zkStreamStringOut& out) const;
    void addCaps(zkSerialize const& writer, zkStreamStringOut& out, long target, long what,
                 long levels, long indent, zkString_v3 const& path) const;

private:
    void setUp(zkXMLNode const& node);

    int32_t mLineCaps;
    int32_t mLineJoins;
    double mMiterLimit;
    std::unique_ptr<zkLineCap> mCustomCapStart;
    std::unique_ptr<zkLineCap> mCustomCapEnd;
};

} // namespace zkGRAPH

#endif
