#ifndef ZKCOMBINEDSTROKE_H
#define ZKCOMBINEDSTROKE_H

#include <memory>
#include <vector>

#include "zkStroke_OLD.h"

// A stroke kind made of member strokes. Nothing adds members, so it answers with the
// stroke defaults and is invisible; devices draw it with the defaults.
class zkCombinedStroke : public zkStroke_OLD {
public:
    static inline const std::wstring kClassName = L"zkCombinedStroke";

    zkCombinedStroke();
    explicit zkCombinedStroke(zkAssign* statement);
    explicit zkCombinedStroke(const zkCombinedStroke* other);
    ~zkCombinedStroke() override;

    short getID() const override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    bool isVisible() const override;
    float getLineWidth() const override;
    short getLineCap() const override;
    short getLineJoin() const override;
    float getMiterLimit() const override;
    void setLineWidth(float width) override;
    void setLineCap(short cap) override;
    void setLineJoin(short join) override;
    void setMiterLimit(float limit) override;
    bool assign(zkAssign* statement) override;

    virtual void set(const zkCombinedStroke* other);

    void deleteStrokes();

private:
    std::wstring mClassName;
    std::vector<std::unique_ptr<zkStroke_OLD>> mStrokes;
};

#endif
