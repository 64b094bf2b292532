/*
 * Builds the registry of described types and answers queries by name, C++ type, base offset and
 * enumeration text. Registration enlists a type and, except for enumerations, queues the function
 * that describes it. The first registry query freezes the registry, which runs the queued
 * functions and then sorts the tables that lookups search. Types, their names and attributes lie
 * in blocks that are never released, so views and pointers to them stay valid. The mutex covers
 * those blocks but not the lists of types, so registration must be over before the freeze.
 */
#include "core/Reflect.h"

#include "core/Exception.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <ranges>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace VORN {

namespace {

/// Storage that is never given back, in blocks, so that thousands of small pieces cost no allocation each.
template <class T, size_t BlockSize>
class Blocks {
public:
    T* Take(size_t count) {
        // A piece never spans two blocks. With 16380 of 16384 used, a request for 10 starts a new
        // block and leaves the last 4 unused; a request larger than a block gets one of its own
        // size.
        if (_used + count > _room) {
            _room = std::max(count, BlockSize);
            _blocks.push_back(std::make_unique<T[]>(_room));
            _used = 0;
        }
        T* taken = _blocks.back().get() + _used;
        _used += count;
        return taken;
    }

private:
    std::vector<std::unique_ptr<T[]>> _blocks;
    size_t _used = 0;
    size_t _room = 0;
};

struct Registry {
    // Guards the storage, text and attributes: a container type is first mentioned on whichever thread needs it.
    std::mutex mutex;
    Blocks<Type, 64> storage;
    Blocks<char, 16384> text; ///< The types' names.
    Blocks<std::shared_ptr<const Attribute>, 512> attributes;
    std::unordered_map<const Type*, void (*)(Type&)> undescribed;
    // Holds the types in order of registration until the freeze sorts them by full name.
    std::vector<const Type*> sorted;
    std::vector<std::pair<std::type_index, const Type*>> byInfo;  ///< Sorted once frozen.
    std::vector<std::pair<std::string_view, const Type*>> byName; ///< Full and short names, sorted once frozen.
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry; // Never destroyed: descriptions outlive every static.
    return registry;
}

/// A copy of the text that lasts for the whole run.
std::string_view KeepText(std::string_view text) {
    Registry& registry = TheRegistry();
    // The mutex is not recursive, so callers must not hold it; SetFullName and SetModule come here
    // without it.
    const std::scoped_lock lock(registry.mutex);
    char* kept = registry.text.Take(text.size());
    std::ranges::copy(text, kept);
    return {kept, text.size()};
}

/// Calls `visit` with each trimmed piece of a comma-separated list.
template <class F>
void ForEachName(std::string_view list, F visit) {
    for (const auto piece : std::views::split(list, ',')) {
        std::string_view name(piece.begin(), piece.end());
        // A blank piece becomes an empty name: here npos is cut down to the piece's length, and
        // below npos plus one wraps to 0.
        name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
        visit(name.substr(0, name.find_last_not_of(' ') + 1));
    }
}

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string DottedName(const std::type_info& info) {
    std::string name = Demangle(info.name());
    // The anonymous namespace goes first, while its "::" is still there to match: "A::(anonymous
    // namespace)::B" becomes "A::B", then "A.B".
    for (const auto& [from, to] :
         {std::pair<std::string_view, std::string_view>{"(anonymous namespace)::", ""}, {"::", "."}}) {
        for (size_t at = 0; (at = name.find(from, at)) != std::string::npos;)
            name.replace(at, from.size(), to);
    }
    return name;
}

void Enlist(Type& type, const std::type_info& info) {
    // Checked before anything changes, so the message shows the name that the first description
    // set.
    if (type.IsDescribed)
        throw InvalidOperationException(fmt::format("The type {} is described twice.", type.FullName));
    type.IsDescribed = true;
    Detail::SetFullName(type, DottedName(info));
    TheRegistry().sorted.push_back(&type);
    TheRegistry().byInfo.emplace_back(info, &type);
}

template <class Member>
void PrependInherited(const Type& type, std::vector<Member>& members, std::vector<Member> Type::* list) {
    // Collected apart as copies, because each base keeps its own list with its own offsets. A
    // field at 8 in a base that lies at 16 ends up at 24 here.
    std::vector<Member> all;
    for (const Type::Base& base : type.Bases) {
        for (Member member : base.BaseType->*list) {
            member.Offset += base.Offset;
            all.push_back(std::move(member));
        }
    }
    members.insert(members.begin(), all.begin(), all.end());
}

void RunDescription(const Type* described) {
    // Taking the entry out before running it makes a second visit, through a derived type or the
    // freeze's own loop, return at once. Enumerations have no entry and return here too.
    const auto pending = TheRegistry().undescribed.extract(described);
    if (!pending)
        return;
    Type& type = const_cast<Type&>(*described);
    pending.mapped()(type);
    for (Field& field : type.Fields)
        field.Serialized = !field.Find<NotSerialized>();
    // The bases must be complete, with their own inherited members, before their lists are copied
    // below. They are known only now, after the description has run.
    for (const Type::Base& base : type.Bases)
        RunDescription(base.BaseType);
    PrependInherited(type, type.Fields, &Type::Fields);
    PrependInherited(type, type.Methods, &Type::Methods);
    // Described once for the whole run: room left by their growth would stay empty.
    type.Fields.shrink_to_fit();
    type.Methods.shrink_to_fit();
    type.Bases.shrink_to_fit();
}

template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
    // Searches from the back: inherited members stand first, so a type's own member hides an
    // inherited one of the same name.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.Name == name; });
    return found == members.rend() ? nullptr : &*found;
}
} // namespace

std::span<std::shared_ptr<const Attribute>> Detail::KeepAttributes(size_t count) {
    // The lock covers only the taking of the slots, which start as null pointers for the caller to
    // fill.
    const std::scoped_lock lock(TheRegistry().mutex);
    return {TheRegistry().attributes.Take(count), count};
}

Type& Detail::NewType(TypeKind kind, const Type* element, const Type* key) {
    // Callers make the element and key types while evaluating the arguments, before this lock is
    // taken, so nested containers do not lock it twice.
    const std::scoped_lock lock(TheRegistry().mutex);
    Type& type = *TheRegistry().storage.Take(1);
    type.Kind = kind;
    type.Element = element;
    type.Key = key;
    return type;
}

void Detail::QueueDescription(Type& type, const std::type_info& info, void (*describe)(Type&)) {
    Enlist(type, info);
    TheRegistry().undescribed.emplace(&type, describe);
}

void Detail::SetFullName(Type& type, std::string_view fullName) {
    // The names below are views, so they must be cut from the kept copy and not from the caller's
    // text.
    fullName = KeepText(fullName);
    // Dots inside template arguments must not count: "A.Pair<B.C>" has the definition "A.Pair",
    // the module "A" and the name "Pair<B.C>". Without a dot, npos plus one wraps to 0 and the
    // name is the whole text.
    const std::string_view definition = fullName.substr(0, fullName.find('<'));
    const size_t dot = definition.rfind('.');
    type.FullName = fullName;
    type.Name = fullName.substr(dot + 1);
    type.Module = dot == std::string_view::npos ? "" : definition.substr(0, dot);
    if (definition.size() < fullName.size())
        type.GenericDefinition = definition;
}

void Detail::SetModule(Type& type, std::string_view module) {
    type.Module = KeepText(module);
}

Field& Detail::AddField(Type& type, std::string_view name, const Type& valueType, ptrdiff_t offset, void* address) {
    // The returned reference holds only until the next field is added to this type, which may move
    // the vector.
    Field& field = type.Fields.emplace_back();
    field.Name = name;
    field.ValueType = &valueType;
    field.DeclaringType = &type;
    field.Offset = static_cast<int32_t>(offset);
    field.StaticAddress = address;
    return field;
}

bool Detail::RegisterEnum(Type& type, const std::type_info& info, std::string_view names,
                          std::span<const int32_t> values, bool flags) {
    Enlist(type, info);
    type.IsFlags = flags;
    ForEachName(names, [&](std::string_view name) {
        // The count of members so far picks the value, so a blank name after a trailing comma uses
        // none up. Members keep views of `names`, which must therefore outlive the type.
        if (!name.empty())
            type.Members.push_back({name, values[type.Members.size()]});
    });
    return true;
}

std::string Type::DisplayName() const {
    // Indexed by TypeKind, so the order must match that enumeration.
    static constexpr const char* KindNames[] = {"Boolean",  "Char",  "SByte",  "Byte",   "Int16",  "UInt16", "Int32",
                                                "UInt32",   "Int64", "UInt64", "Single", "Double", "String", "Enum",
                                                "Optional", "List",  "Map",    "Shared", "Ref",    "Record"};
    if (!Name.empty())
        return std::string(Name);
    const char* kind = KindNames[static_cast<int>(Kind)];
    if (Key)
        return fmt::format("{}<{}, {}>", kind, Key->DisplayName(), Element->DisplayName());
    return Element ? fmt::format("{}<{}>", kind, Element->DisplayName()) : kind;
}

std::optional<ptrdiff_t> Type::OffsetOf(const Type& base) const {
    if (this == &base)
        return 0;
    for (const Base& direct : Bases) {
        // Tests whether there is an offset, not whether it is nonzero, since a first base often
        // lies at 0. Offsets add up along the path: 16 and then 8 give 24.
        if (const auto offset = direct.BaseType->OffsetOf(base))
            return direct.Offset + *offset;
    }
    return std::nullopt;
}

void* Type::Upcast(void* instance, const Type& base) const {
    const auto offset = OffsetOf(base);
    return instance && offset ? static_cast<char*>(instance) + *offset : nullptr;
}

Instance Type::MostDerived(void* instance) const {
    if (instance && Ops->Identify) {
        const auto [address, info] = Ops->Identify(instance);
        if (const Type* dynamic = TypeRegistry::Find(*info))
            return {dynamic, address};
    }
    // Keeps the address passed in: the one from Identify belongs to the most derived object and
    // need not fit this type.
    return {this, instance};
}

const Field* Type::FindField(std::string_view name) const {
    return FindLast(Fields, name);
}

const Method* Type::FindMethod(std::string_view name) const {
    return FindLast(Methods, name);
}

std::string Type::EnumName(int32_t value) const {
    if (const auto found = std::ranges::find(Members, value, &Member::Value); found != Members.end())
        return std::string(found->Name);

    std::string names;
    int32_t unnamed = value;
    for (const Member& member : Members) {
        // Named bits are taken out as they are found. With A = 1 and C = 4, the value 5 gives "A,
        // C", while 9 leaves 8 unnamed and gives "9". A zero member would match any value, so it
        // is passed over.
        if (IsFlags && member.Value != 0 && (unnamed & member.Value) == member.Value) {
            names.append(names.empty() ? "" : ", ").append(member.Name);
            unnamed &= ~member.Value;
        }
    }
    return names.empty() || unnamed != 0 ? std::to_string(value) : names;
}

std::optional<int32_t> Type::ParseEnum(std::string_view text, bool ignoreCase) const {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number must fill the whole text, and is accepted even when no member has that value.
    if (error == std::errc() && end == text.data() + text.size())
        return value;

    value = 0;
    // Empty text has no pieces to visit, so it has to start as unknown.
    bool known = !text.empty();
    ForEachName(text, [&](std::string_view name) {
        const auto found = std::ranges::find_if(Members, [&](const Member& member) {
            return ignoreCase ? SameLetters(member.Name, name) : member.Name == name;
        });
        if (found == Members.end())
            known = false;
        else
            value |= found->Value;
    });
    return known ? std::optional(value) : std::nullopt;
}

void TypeRegistry::Freeze() {
    static thread_local bool freezing = false; // An attribute's constructor may ask for a type.
    // Entering the static's initialiser again on the same thread would be undefined. Other threads
    // have their own flag and wait at the static until the freeze is done.
    if (freezing)
        return;
    [[maybe_unused]] static const bool frozen = [] {
        freezing = true;
        Registry& registry = TheRegistry();
        for (const Type* type : registry.sorted)
            RunDescription(type);
        std::ranges::sort(registry.sorted, {}, &Type::FullName);
        registry.byName.reserve(registry.sorted.size() * 2);
        for (const Type* type : registry.sorted) {
            registry.byName.emplace_back(type->FullName, type);
            // A type without a module has equal names; a second entry would make it ambiguous with
            // itself.
            if (type->Name != type->FullName)
                registry.byName.emplace_back(type->Name, type);
        }
        // Stable, so types that share a short name stay in order of full name.
        std::ranges::stable_sort(registry.byName, {}, &std::pair<std::string_view, const Type*>::first);
        std::ranges::sort(registry.byInfo, {}, &std::pair<std::type_index, const Type*>::first);
        registry.byInfo.shrink_to_fit();
        registry.sorted.shrink_to_fit();
        freezing = false;
        return true;
    }();
}

std::span<const Type* const> TypeRegistry::All() {
    Freeze();
    return TheRegistry().sorted;
}

const Type* TypeRegistry::Find(std::string_view name) {
    Freeze();
    const auto [first, last] =
        std::ranges::equal_range(TheRegistry().byName, name, {}, &std::pair<std::string_view, const Type*>::first);
    if (first == last)
        return nullptr;
    // With A.Item and B.Item, "Item" has two entries and throws, while "A.Item" still finds its
    // type.
    if (std::next(first) != last) {
        throw ArgumentException(fmt::format("The type name {} is ambiguous: write {} or {}.", name,
                                            first->second->FullName, std::next(first)->second->FullName));
    }
    return first->second;
}

const Type* TypeRegistry::Find(const std::type_info& type) {
    Freeze();
    const auto& byInfo = TheRegistry().byInfo;
    const auto found =
        std::ranges::lower_bound(byInfo, std::type_index(type), {}, &std::pair<std::type_index, const Type*>::first);
    // The search gives the first entry not below the wanted one, so it must still be compared.
    // Types that were never enlisted, such as containers, give null.
    return found != byInfo.end() && found->first == type ? found->second : nullptr;
}

} // namespace VORN
