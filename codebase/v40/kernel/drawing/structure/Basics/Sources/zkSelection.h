#ifndef ZKSELECTION_H
#define ZKSELECTION_H

#include "zkErrorHolder_OLD.h"

#include <string>
#include <vector>

class zkDevice_OLD;
class zkGObject_OLD;

// A selection: a frame, an add mode, the selected objects (not owned) and the positions
// of their selection knobs, eight per object.
class zkSelection : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkSelection";
    static constexpr short kNumOfKnobsPerObject = 8;

    zkSelection();
    explicit zkSelection(const zkSelection* other);
    ~zkSelection() override;

    virtual void drawKnobs(zkDevice_OLD* device);
    virtual void setDefaults();
    virtual void set(const zkSelection* other);
    virtual void setFrame(const float* frame);
    virtual void setDoAdd(bool doAdd);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void deleteKnobs();
    void resetKnobs(long n);
    void resetReferences(long n);
    // The four corners (top-left, top-right, bottom-right, bottom-left), then the
    // middles of the top, right, bottom and left edges.
    void addKnobs(const float* rect);
    void setUpKnobPositions();

    void addReference(zkGObject_OLD* object);
    const std::vector<float>& getKnobXs() const;
    const std::vector<float>& getKnobYs() const;
    bool getDoAdd() const;
    const float* getFrame() const;

private:
    std::vector<zkGObject_OLD*> mReferences;
    std::vector<float> mKnobXs;
    std::vector<float> mKnobYs;
    bool mDoAdd;
    float mFrame[4];
};

#endif
