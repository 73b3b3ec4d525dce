/*
 * Checks the lookup of known keys in a JSON node and the report of keys that are not allowed
 * there. NodeKeys is built from a node, after which Find returns a pointer to a key's value, or
 * null, and Check passes each key outside an allowed set to a reader. The reader used here
 * collects the problems as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/scene/NodeKeys.h"
#include "support/RecordingReader.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ProblemReader = support::RecordingReader;

TEST(NodeKeysTest, FindsEveryKeyByItsExactNameAndNothingForNamesNearIt) {
    const std::pair<const char*, NodeKeys::Key> known[] = {
        {"name", NodeKeys::kName},           {"tag", NodeKeys::kTag},
        {"active", NodeKeys::kActive},       {"transform", NodeKeys::kTransform},
        {"rect", NodeKeys::kRect},           {"components", NodeKeys::kComponents},
        {"children", NodeKeys::kChildren},   {"prefab", NodeKeys::kPrefab},
        {"overrides", NodeKeys::kOverrides}, {"path", NodeKeys::kPath},
        {"component", NodeKeys::kComponent}, {"enabled", NodeKeys::kEnabled},
        {"fields", NodeKeys::kFields},       {"type", NodeKeys::kType},
        {"objects", NodeKeys::kObjects}};
    nlohmann::json node = nlohmann::json::object();
    int value = 0;
    // Every key gets a different number, so a lookup that confused two keys would return the wrong
    // value and not merely a non-null pointer. The second loop counts up in the same order.
    for (const auto& [name, key] : known) node[name] = value++;
    const NodeKeys keys(node);
    value = 0;
    for (const auto& [name, key] : known) {
        ASSERT_NE(keys.Find(key), nullptr) << name;
        EXPECT_EQ(*keys.Find(key), value++) << name;
    }

    // Same length and first letter, other case, one letter more or less: none of them is a key.
    const nlohmann::json near = {{"nave", 1}, {"Name", 2}, {"names", 3}, {"tab", 4}, {"", 5},
                                 {"prefix", 6}, {"children_", 7}, {"componentz", 8}, {"enable", 9}};
    // Each known key has to be absent here, which shows that no near name is taken for one.
    const NodeKeys none(near);
    for (const auto& [name, key] : known) EXPECT_EQ(none.Find(key), nullptr) << name;
}

TEST(NodeKeysTest, ReportsTheKeysOutsideTheAllowedSetInTheNodesOrder) {
    // The JSON object keeps its keys sorted, so the reports come as colour, components, overrides,
    // whatever order they are written in here.
    const nlohmann::json node = {{"name", "Egg"}, {"components", nlohmann::json::array()},
                                 {"overrides", nlohmann::json::array()}, {"colour", 1}};
    ProblemReader r;
    // kChildren is allowed but the node has none: the set says what may appear, not what must.
    NodeKeys(node).Check(
        NodeKeys::Of(NodeKeys::kName, NodeKeys::kComponents, NodeKeys::kOverrides, NodeKeys::kChildren), r);
    EXPECT_THAT(r.problems, ElementsAre("/colour: unknown key 'colour'"));

    // The reader adds to its list, so it is emptied before each new check. With only the name
    // allowed, known keys such as "components" are reported in the same words as a made-up one.
    r.problems.clear();
    NodeKeys(node).Check(NodeKeys::Of(NodeKeys::kName), r);
    EXPECT_THAT(r.problems, ElementsAre("/colour: unknown key 'colour'", "/components: unknown key 'components'",
                                        "/overrides: unknown key 'overrides'"));

    r.problems.clear();
    NodeKeys(nlohmann::json{{"name", "Egg"}}).Check(NodeKeys::Of(NodeKeys::kName), r);
    EXPECT_THAT(r.problems, IsEmpty());
}

}  // namespace
}  // namespace platform
