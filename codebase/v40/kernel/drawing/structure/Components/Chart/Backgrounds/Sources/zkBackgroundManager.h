#ifndef ZKBACKGROUNDMANAGER_H
#define ZKBACKGROUNDMANAGER_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkBackground;
class zkBaseChart;
class zkLayerManager;
class zkUserSettings;

// The six plane backgrounds of one chart: XY, XZ, YZ and their opposites. Statements reach
// the first three; a chart that draws an opposite plane hands it the statements of its
// counterpart at set-up.
class zkBackgroundManager : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkBackgroundManager";

    explicit zkBackgroundManager(const zkUserSettings* settings);
    // Takes over the settings only: the copy holds no backgrounds.
    explicit zkBackgroundManager(const zkBackgroundManager* other);
    ~zkBackgroundManager() override;

    virtual void setUp(const zkBaseChart* chart, short planeIndex);
    virtual void setUpLayer(zkLayerManager* layerManager, short planeIndex);
    virtual void reorderLayers(zkLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const zkBackgroundManager* other);
    virtual void assign(zkAssign* statement);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createBackgrounds();
    void deleteBackgrounds();
    bool isBackgroundError(long k);
    zkBackground* getXYBackground() const { return at(0); }
    zkBackground* getXZBackground() const { return at(1); }
    zkBackground* getYZBackground() const { return at(2); }
    zkBackground* getOppositeXYBackground() const { return at(3); }
    zkBackground* getOppositeXZBackground() const { return at(4); }
    zkBackground* getOppositeYZBackground() const { return at(5); }

private:
    zkBackground* at(long k) const;
    // The backgrounds a plane index names: every one for all planes.
    template <class Action>
    void forPlane(short planeIndex, Action action);

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::vector<std::unique_ptr<zkBackground>> mBackgrounds;
};

#endif
