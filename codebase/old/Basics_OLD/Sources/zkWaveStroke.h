/*
 * Declares a stroke whose property getters and setters all override zkStroke_OLD, so code holding
 * a base pointer gets this kind's fixed answers.
 */
#ifndef ZKWAVESTROKE_H
#define ZKWAVESTROKE_H

#include "zkStroke_OLD.h"

// A stroke kind without drawing parameters of its own; never visible.
class zkWaveStroke : public zkStroke_OLD {
public:
    static inline const std::wstring kClassName = L"zkWaveStroke";

    zkWaveStroke();
    explicit zkWaveStroke(zkAssign* statement);
    explicit zkWaveStroke(const zkWaveStroke* other);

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

    // Although virtual, the call from the copying constructor runs this class's version, because
    // overrides in a subclass are not active during construction.
    virtual void set(const zkWaveStroke* other);

private:
    std::wstring mClassName;
};

#endif
