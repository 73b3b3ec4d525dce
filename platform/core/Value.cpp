/*
 * Turns call arguments into readable text, the kind first and then the value, with std::visit
 * picking the Visitor overload for the alternative held.
 */
#include "platform/core/Value.h"

#include "platform/core/SceneObject.h"

namespace platform {

std::string DescribeValue(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "no argument"; }
        std::string operator()(int i) const { return "int " + std::to_string(i); }
        // std::to_string writes six decimals, so 1.5f reads "float 1.500000".
        std::string operator()(float f) const { return "float " + std::to_string(f); }
        std::string operator()(bool b) const { return b ? "bool true" : "bool false"; }
        std::string operator()(const std::string& s) const { return "string \"" + s + "\""; }
        std::string operator()(const Ref<SceneObject>& o) const {
            return o ? "object '" + o->name + "'" : std::string("null object");
        }
    };
    return std::visit(Visitor{}, v);
}

std::string DescribeValues(const Value& first, const Value& second) {
    // An absent second argument is left out, while an absent first one still reads "no argument".
    if (std::holds_alternative<std::monostate>(second)) return DescribeValue(first);
    return DescribeValue(first) + " and " + DescribeValue(second);
}

}  // namespace platform
