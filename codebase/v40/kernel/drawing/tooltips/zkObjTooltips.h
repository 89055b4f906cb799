#ifndef ZK_OBJ_TOOLTIPS_H
#define ZK_OBJ_TOOLTIPS_H

namespace zkGRAPH {

// The tooltip of a drawing object: its anchor and the labels that pop up.
class zkObjTooltips {
public:
    zkObjTooltips() = delete;

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
