#ifndef ZK_SERIALIZE_H
#define ZK_SERIALIZE_H

#include <string>
#include <vector>

#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPoint2D;
class zkRect2D;

// The writer behind every serialize operation: class frames and one line per constant or
// variable, as an XML-like text (target 1) or declaration-style lines (target 2).
class zkSerialize {
public:
    static constexpr long kTargetXML = 1;
    static constexpr long kTargetDebug = 2;
    static constexpr long kAddTopLevelOnly = 1;
    static constexpr long kAddAllSubLevels = -1;
    static constexpr long kAddVariablesOnly = 1;
    static constexpr long kAddConstantsOnly = 2;
    static constexpr long kAddVariablesAndConstants = 3;
    static constexpr long kSpacesPerIndent = 3;

    static constexpr long kTypeNull = 0;
    static constexpr long kTypeBool = 1;
    static constexpr long kTypeSInt = 2;
    static constexpr long kTypeUInt = 3;
    static constexpr long kTypeReal = 4;
    static constexpr long kTypeChar = 5;
    static constexpr long kTypeCharArray = 6;
    static constexpr long kTypeString = 7;
    static constexpr long kTypePoint2D = 8;
    static constexpr long kTypeRect2D = 11;

    zkSerialize(long target, long what, long indent);

    bool doAddConstants() const;
    bool doAddVariables() const;

    zkString_v3 getNewPath(zkString_v3 const& path, char const* file) const;

    void addOpenClass(zkStreamStringOut& out, zkString_v3 const& path, char const* file) const;
    void addCloseClass(zkStreamStringOut& out) const;
    void addEmptyLine(zkStreamStringOut& out, unsigned long n) const;

    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     unsigned long value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     long value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     double value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     char value) const;
    void addConstant(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     char const* value) const;

    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkString_v3 const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     char const* value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     long value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     unsigned long value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     bool value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     double value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<long> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<double> const& values) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkPoint2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     zkRect2D const& value) const;
    void addVariable(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                     std::vector<zkPoint2D> const& values) const;

private:
    static std::string getFileName(char const* path);
    std::string getItemIndent() const;
    std::string getClassIndent() const;
    void addItem(zkStreamStringOut& out, zkString_v3 const& type, zkString_v3 const& name,
                 std::string const& value, long code, bool isConstant) const;
    void addVectorLabel(zkStreamStringOut& out, zkString_v3 const& type,
                        zkString_v3 const& name, unsigned long count) const;
    void addColumn(zkStreamStringOut& out, std::vector<std::string> const& texts) const;

    long mTarget;
    long mFlags;
    long mIndentLevel;
};

} // namespace zkGRAPH

#endif
