/*
 * Checks type lookup, construction, field listing and the storing of types by name, all through
 * the descriptions that VORN_REFLECT registers. A small family of types, Provider, Local and
 * Remote, feeds most of the tests and differs in module, access and abstractness, so that each
 * filter has something to leave out. The descriptions are shared by the whole program, which is
 * why types are compared by address. The last test covers environment variables and stands apart.
 */
#include "foundation/environments/EnvironmentUtility.h"
#include "foundation/reflection/EasyAsset.h"
#include "foundation/reflection/LimitTypeSelectionAttribute.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "foundation/reflection/StringInList.h"
#include "foundation/reflection/TypeDiscovery.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/IntVariable.h"
#include "support/LogCapture.h"
#include "json/JsonApi.h"
#include "json/schema/ValidatedDataContainer.h"

#include <gmock/gmock.h>

namespace VORN::ReflectionTests {

using testing::ElementsAre;

struct Marked : Attribute {};
struct IPlugin {
    virtual ~IPlugin() = default;
};

class Provider {
    // Gives the VORN_REFLECT block below access to the private _secret.
    VORN_REFLECTED;
    int _secret = 0;

public:
    virtual ~Provider() = default;
    int Rank = 0;
    // Stays null throughout, so that the check for null asset fields has something to report.
    static inline Shared<Provider> Fallback;
};
VORN_REFLECT(Provider) {
    // Abstract exists only in the description: C++ could construct a Provider, but reflection
    // offers no constructor for it.
    type.Abstract().Attribute(Marked());
    FIELDS(Rank, _secret, Fallback);
}

struct Local : Provider, IPlugin {
    int Port = 0;
};
VORN_REFLECT(Local, Provider, IPlugin) {
    FIELD(Port);
}

struct Remote : Local {};
VORN_REFLECT(Remote, Local) {
    // Puts Remote in another module than its base, so that searches limited to "VORN" miss it.
    type.Module("Elsewhere");
}

// Keeps the order of the input, so the ElementsAre checks also fix the order in which types and
// fields are listed.
template <class Described>
std::vector<std::string> Names(const std::vector<const Described*>& all) {
    std::vector<std::string> names;
    for (const Described* each : all) {
        names.emplace_back(each->Name);
    }
    return names;
}

TEST(Reflection, FindsTypes) {
    const Type& provider = TypeOf<Provider>();
    EXPECT_THAT(Names(SubTypeReflector::GetSubTypes<Provider>()), ElementsAre("Local", "Remote"));
    // "Else" matches the start of the module name Elsewhere, which leaves out Local. Provider
    // comes along because the flag asks for the type itself, whatever its module.
    EXPECT_THAT(Names(ReflectionUtils::GetAllDerivedTypes(provider, true, "Else")), ElementsAre("Remote", "Provider"));
    // Local fits both bases; Remote does too, but lies outside the VORN module.
    EXPECT_THAT(Names(ReflectionUtils::GetAllInterfaceImplementations("VORN", {&provider, &TypeOf<IPlugin>()})),
                ElementsAre("Local"));
    // Marked is set on Provider alone, and the types derived from it count as marked too.
    EXPECT_THAT(Names(LimitTypeSelectionAttribute(std::type_identity<Marked>()).GetApplicableTypes()),
                ElementsAre("Local", "Provider", "Remote"));
    // The generic base is given by name, without its argument. Other variable types may be
    // registered as well, hence the superset.
    EXPECT_THAT(Names(SubTypeReflector::GetSubTypes("VORN.EventVariable")),
                testing::IsSupersetOf({"IntVariable", "BoolVariable"}));
    EXPECT_THROW(SubTypeReflector::GetSubTypes<int>(), ArgumentException);
    EXPECT_THROW(SubTypeReflector::GetSubTypes<IPlugin>(), ArgumentException) << "an interface is no class";
    // This check follows classes only, whereas DerivesFrom in the next test also accepts
    // interfaces.
    EXPECT_FALSE(ReflectionWrapper::IsDerivedOrEqual(&TypeOf<Local>(), &TypeOf<IPlugin>()));
}

TEST(Reflection, AClassDerivesFromItselfAndAnInterfaceDoesNot) {
    using namespace ReflectionWrapper;
    EXPECT_TRUE(DerivesFrom(TypeOf<Local>(), TypeOf<Local>()));
    EXPECT_TRUE(DerivesFrom(TypeOf<Provider>(), TypeOf<Provider>()));
    EXPECT_TRUE(DerivesFrom(TypeOf<Remote>(), TypeOf<IPlugin>()));
    EXPECT_FALSE(DerivesFrom(TypeOf<IPlugin>(), TypeOf<IPlugin>()));
    EXPECT_THAT(Names(GetDerivedTypes(TypeOf<IPlugin>())), ElementsAre("Local", "Remote"));
}

/// Named as the class that a compiler makes for a closure's captures.
struct ButtonAnonStorey0 {
    int Captured = 0;
};
VORN_REFLECT(ButtonAnonStorey0) {
    FIELD(Captured);
}

TEST(Reflection, OnlyAStoreysNameTellsACompilerGeneratedType) {
    using ReflectionWrapper::IsCompilerGenerated;
    EXPECT_TRUE(IsCompilerGenerated(TypeOf<ButtonAnonStorey0>()));
    EXPECT_FALSE(IsCompilerGenerated(TypeOf<Provider>()));
    EXPECT_FALSE(IsCompilerGenerated(TypeOf<std::vector<int>>())) << "a container has no name of its own";
}

// All members are plain values, so memory filled with zeros is a usable object even though no
// constructor has run. The constructor demands a width, so reflection has no way to call it.
struct Sized {
    explicit Sized(int width) : Width(width), Height(width) {}
    int Width;
    float Height;
    bool Shown;
};
VORN_REFLECT(Sized) {
    FIELDS(Width, Height, Shown);
}

TEST(Reflection, AnObjectWithoutADefaultConstructorComesZeroFilled) {
    using namespace ReflectionWrapper;
    const Type& sized = TypeOf<Sized>();
    EXPECT_EQ(GetConstructor(sized), nullptr);
    const auto made = std::static_pointer_cast<Sized>(GetUninitializedObject(sized));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Width, 0);
    EXPECT_EQ(made->Height, 0);
    EXPECT_FALSE(made->Shown);
    EXPECT_EQ(GetUninitializedObject(TypeOf<BoolVariable>()), nullptr) << "has members to construct";
    EXPECT_EQ(GetUninitializedObject(TypeOf<Local>()), nullptr) << "has a constructor to run";

    const Type& local = TypeOf<Local>();
    // The one constructor that reflection knows takes no arguments and is the type's Create
    // function. Asking for an int parameter therefore finds nothing.
    EXPECT_EQ(GetConstructor(local, {}), local.Create);
    EXPECT_EQ(GetConstructor(local, std::vector{&TypeOf<int>()}), nullptr);
    EXPECT_EQ(GetConstructors(local, BindingFlags::Public | BindingFlags::Instance).size(), 1u);
    EXPECT_TRUE(GetConstructors(local, BindingFlags::NonPublic | BindingFlags::Instance).empty());
    EXPECT_TRUE(GetConstructors(TypeOf<Provider>(), BindingFlags::Public | BindingFlags::Instance).empty());
}

TEST(Reflection, ListsFieldsAndGenericArguments) {
    using namespace ReflectionWrapper;
    constexpr auto AllInstance = BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::Instance;
    // The walk over the tree starts at the base and includes its private fields. GetFields on
    // Local leaves out _secret, since a private field of a base is not visible there.
    EXPECT_THAT(Names(GetFieldsForTree(TypeOf<Local>(), AllInstance)), ElementsAre("Rank", "_secret", "Port"));
    EXPECT_THAT(Names(GetFields(TypeOf<Local>(), AllInstance)), ElementsAre("Rank", "Port"));
    // IntVariable has no generic arguments of its own; the int belongs to its EventVariable base.
    EXPECT_THAT(GetGenericArguments(*GetInterface(TypeOf<IntVariable>(), "VORN.EventVariable")),
                ElementsAre(&TypeOf<int>()));

    // Must exist before the call, since it collects the lines logged during its lifetime. Rank and
    // _secret are numbers and cannot be null, so a single line is expected.
    LogCapture log;
    AssetVerificationHelper::VerifyAssetFields<Provider>();
    EXPECT_THAT(log.Lines, ElementsAre(testing::HasSubstr("Field Fallback was found to be null")));
}

TEST(Reflection, AListOfTextsComesFromAFunctionFoundByName) {
    // The source is filed under exactly this type and name. A lookup that misses gives an empty
    // list and a log line instead of an exception.
    StringInList::AddSource(TypeOf<Local>(), "Ports", [] { return std::vector<std::string>{"80", "443"}; });
    EXPECT_THAT(StringInList(TypeOf<Local>(), "Ports").List, ElementsAre("80", "443"));

    LogCapture log;
    EXPECT_THAT(StringInList(TypeOf<Remote>(), "Ports").List, testing::IsEmpty()) << "not inherited";
    EXPECT_THAT(StringInList(TypeOf<Local>(), "Hosts").List, testing::IsEmpty());
    EXPECT_THAT(log.Lines, ElementsAre("NO SUCH METHOD Ports FOR VORN.ReflectionTests.Remote",
                                       "NO SUCH METHOD Hosts FOR VORN.ReflectionTests.Local"));
}

TEST(Reflection, AStoredTypeComesBackByName) {
    SerializableSystemType stored(&TypeOf<Remote>());
    EXPECT_EQ(JsonApi::Serialize(stored),
              R"({"_typeName":"Remote","_typeFullName":"VORN.ReflectionTests.Remote","_assemblyHint":"Elsewhere"})");
    // The type is found again from the stored names, so the result is the very same description,
    // not a copy.
    EXPECT_EQ(JsonApi::Deserialize<SerializableSystemType>(JsonApi::Serialize(stored))->SystemType, &TypeOf<Remote>());
    const auto container = New<ValidatedDataContainer>();
    container->DataSources.push_back({.DataType = SerializableSystemType(&TypeOf<Local>())});
    EXPECT_EQ(Clone(*container)->DataSources.at(0).DataType.SystemType, &TypeOf<Local>()) << "stored, then read back";

    const SerializableSystemType gone("Gone", "VORN.Gone", "VORN");
    // Equality looks at the type that was found, not at the names. Nothing was found here, so the
    // value equals an empty one, yet it keeps its full name for printing.
    EXPECT_TRUE(gone == SerializableSystemType());
    EXPECT_EQ(gone.ToString(), "VORN.Gone");

    const SerializableSystemType wrongHint("Remote", "VORN.ReflectionTests.Remote", "VORN");
    EXPECT_EQ(wrongHint.SystemType, &TypeOf<Remote>()) << "found in its own module all the same";
    // The differing module hint has no influence on the hash, so both can serve as the same key.
    EXPECT_EQ(wrongHint.GetHashCode(), stored.GetHashCode());
    EXPECT_EQ(AssemblyHelper::GetTypeOrNull("VORN.ReflectionTests.Remote"), &TypeOf<Remote>()) << "from the cache";
    EXPECT_EQ(AssemblyHelper::GetTypeOrNull("VORN.Gone", "Elsewhere"), nullptr);
}

TEST(EnvironmentUtility, AnEmptyVariableCountsAsAbsent) {
    using namespace EnvironmentUtility;
    SetEnvironmentVariable(EnvironmentVariables::BUILD_NUMBER, "");
    EXPECT_FALSE(HasEnvironmentVariable(EnvironmentVariables::BUILD_NUMBER));
    // An empty variable is absent for HasEnvironmentVariable, but BuildNumber still returns its
    // text. Only after it is removed with nullopt does BuildNumber return no value.
    EXPECT_EQ(BuildNumber(), "");
    SetEnvironmentVariable(EnvironmentVariables::BUILD_NUMBER, std::nullopt);
    EXPECT_FALSE(BuildNumber());
    // The equals sign separates name and value in the environment, so a name may not contain one.
    EXPECT_THROW(SetEnvironmentVariable("A=B", "c"), EnvironmentException);
}

} // namespace VORN::ReflectionTests
