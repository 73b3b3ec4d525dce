/*
 * Fixes how a factory built from a table of service types chooses and constructs an entry.
 * GetService follows a selection rule based on the table and the description, while Get looks an
 * entry up by name without regard to case. The test classes write their names to a shared list as
 * they are constructed, so a test can see the instances made along the way as well as the one
 * returned. The remaining tests cover the registry's keys and order, and the errors for absent,
 * unknown, duplicate or mismatched input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/common/ArgumentException.h"
#include "framework/common/ArgumentNullException.h"
#include "framework/common/KeyNotFoundException.h"
#include "framework/common/impl/DefaultFactoryBase.h"

using Tovarix::Common::ArgumentException;
using Tovarix::Common::ArgumentNullException;
using Tovarix::Common::KeyNotFoundException;
using Tovarix::Common::Api::ConstructionArguments;
using Tovarix::Common::Api::ServiceType;
using Tovarix::Common::Impl::DefaultFactoryBase;

namespace {

// Shared by the whole file and filled by each Named constructor, so it must be cleared just before
// the call whose constructions are to be counted.
std::vector<std::string> created;

struct IThing {
    virtual ~IThing() = default;
    virtual std::string Name() const = 0;
};

struct Named : IThing {
    // The parameter hides the member and has been moved from by now, so this-> is needed to record
    // the real text.
    explicit Named(std::string name) : name(std::move(name)) { created.push_back(this->name); }
    std::string Name() const override { return name; }
    std::string name;
};

struct NullThing final : Named {
    NullThing() : Named("NullThing") {}
};
struct FirstThing final : Named {
    FirstThing() : Named("FirstThing") {}
};
struct SecondThing final : Named {
    SecondThing() : Named("SecondThing") {}
};
struct SizedThing final : Named {
    explicit SizedThing(int size) : Named("SizedThing " + std::to_string(size)) {}
};

const auto kNull = ServiceType<IThing>::Of<NullThing>("NullThing");
const auto kFirst = ServiceType<IThing>::Of<FirstThing>("FirstThing");
const auto kSecond = ServiceType<IThing>::Of<SecondThing>("SecondThing");
// The types after the class are the constructor's parameters. An argument list has to match them,
// here exactly one int.
const auto kSized = ServiceType<IThing>::Of<SizedThing, int>("SizedThing");

class ThingFactory final : public DefaultFactoryBase<IThing> {
public:
    // The base is constructed before _null, so a base constructor could not obtain the identifier
    // through the virtual method; it is available once construction is done.
    explicit ThingFactory(std::vector<ServiceType<IThing>> types)
        : DefaultFactoryBase(std::move(types)), _null("nullthing") {}

protected:
    // Given in lower case because the registry keeps its keys in lower case.
    std::string GetNullIdentifier() const override { return _null; }

private:
    std::string _null;
};

TEST(DefaultFactoryBase, SelectionRule) {
    struct Case {
        std::vector<ServiceType<IThing>> table;
        std::optional<std::string> description;
        std::vector<std::string> expectedCreated;  // the last one is the result
    };
    const std::vector<ServiceType<IThing>> nullOnly{kNull};
    const std::vector<ServiceType<IThing>> nullThenTwo{kNull, kFirst, kSecond};
    const std::vector<ServiceType<IThing>> firstThenNull{kFirst, kNull};
    const Case cases[] = {
        // One entry: the description is not looked at.
        {nullOnly, "default", {"NullThing"}},
        {nullOnly, "", {"NullThing"}},
        {nullOnly, "firstthing", {"NullThing"}},
        {nullOnly, std::nullopt, {"NullThing"}},
        // "default" and "" stop at the first non-null entry.
        {nullThenTwo, "default", {"FirstThing"}},
        {nullThenTwo, "", {"FirstThing"}},
        // Any other text creates every non-null entry and keeps the last; it never selects by name.
        {nullThenTwo, "firstthing", {"FirstThing", "SecondThing"}},
        {nullThenTwo, "Default", {"FirstThing", "SecondThing"}},
        {firstThenNull, "nullthing", {"FirstThing"}},
        {firstThenNull, "default", {"FirstThing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description.value_or("(absent)"));
        ThingFactory factory(c.table);
        // Cleared after the factory is built, so the list holds just what GetService constructs.
        created.clear();
        const auto thing = factory.GetService(c.description, {});
        EXPECT_EQ(created, c.expectedCreated);
        // When several entries are created, the last one must be the object returned: FirstThing
        // and SecondThing are made, SecondThing comes back.
        EXPECT_EQ(thing->Name(), c.expectedCreated.back());
    }
}

TEST(DefaultFactoryBase, AbsentDescriptionWithSeveralEntriesIsAnArgumentError) {
    ThingFactory factory({kNull, kFirst});
    // With two entries the description is needed. The same absent value is accepted when the table
    // has a single entry.
    EXPECT_THROW(factory.GetService(std::nullopt, {}), ArgumentNullException);
}

TEST(DefaultFactoryBase, ArgumentsReachTheChosenEntryButNeverTheNullFallback) {
    ThingFactory factory({kNull, kSized});
    // The first non-null entry is SizedThing, and the 3 reaches its int constructor.
    EXPECT_EQ(factory.GetService("default", {3})->Name(), "SizedThing 3");

    ThingFactory nullOnly({kNull});
    // NullThing takes no arguments. Success here shows that the 3 was dropped, since passing it on
    // would be a constructor mismatch.
    EXPECT_EQ(nullOnly.GetService("default", {3})->Name(), "NullThing");
}

TEST(DefaultFactoryBase, MissingNullEntryIsKeyNotFound) {
    // Even a usable single entry does not help: the null identifier is looked up and its absence
    // is reported.
    ThingFactory factory({kFirst});
    try {
        factory.GetService("default", {});
        FAIL() << "expected KeyNotFoundException";
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "id : nullthing");
    }
}

TEST(FactoryBase, RegistryKeepsLowerCaseNamesInTableOrder) {
    ThingFactory factory({kSecond, kNull, kFirst});
    std::vector<std::string> keys;
    for (const auto& entry : factory.Types()) keys.push_back(entry.first);
    // Table order, not alphabetical order, which would put firstthing in front. GetService depends
    // on it, because its rule speaks of the first and the last entry.
    EXPECT_EQ(keys, (std::vector<std::string>{"secondthing", "nullthing", "firstthing"}));
}

TEST(FactoryBase, TwoClassesWithOneLowerCaseNameFailAtConstruction) {
    // A different class, but its name becomes firstthing in lower case and collides with kFirst.
    const auto shouting = ServiceType<IThing>::Of<SecondThing>("FIRSTTHING");
    EXPECT_THROW(ThingFactory({kFirst, shouting}), ArgumentException);
}

TEST(FactoryBase, GetIgnoresCaseAndReportsWhatIsWrong) {
    ThingFactory factory({kNull, kFirst, kSized});
    // Get selects by name, unlike GetService, where the text firstthing creates each non-null
    // entry and keeps the last.
    EXPECT_EQ(factory.Get("FirstThing", {})->Name(), "FirstThing");
    EXPECT_EQ(factory.Get("SIZEDTHING", {7})->Name(), "SizedThing 7");

    try {
        factory.Get(std::nullopt, {});
        FAIL() << "expected ArgumentNullException";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "description");
    }
    try {
        factory.Get("Missing", {});
        FAIL() << "expected KeyNotFoundException";
    } catch (const KeyNotFoundException& e) {
        // The message carries the lower-case key that was searched for, not the text as passed.
        EXPECT_STREQ(e.what(), "id : missing");
    }
}

TEST(FactoryBase, ArgumentsThatMatchNoConstructorFailNamingTheClass) {
    ThingFactory factory({kNull, kSized});
    // No argument, a wrong type, one too many, and a long where an int is declared. The last shows
    // that no numeric conversion is attempted.
    const ConstructionArguments mismatches[] = {{}, {std::string("7")}, {7, 8}, {7L}};
    for (const auto& arguments : mismatches) {
        try {
            factory.Get("sizedthing", arguments);
            // Records the failure without leaving the test, so the remaining argument lists are
            // still tried.
            ADD_FAILURE() << "expected ArgumentException for " << arguments.size() << " argument(s)";
        } catch (const ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("SizedThing"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
