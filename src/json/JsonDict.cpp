/*
 * Keeps members in a vector, in the order they are written, and finds them by name. Up to 24
 * members Find compares names one by one; above that it goes through a hash table of positions,
 * which must match the vector again before the next lookup. Insert and Remove see to that, and
 * also track the places of removed members so that new names can fill them. The typed getters all
 * rest on Find.
 */
#include "json/JsonDict.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "json/ContainerOrEmpty.h"
#include "json/JsonList.h"
#include "json/text/JsonParser.h"
#include "json/text/JsonWriter.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>

namespace VORN {
namespace {

/// Up to this many members, comparing names one by one beats hashing.
constexpr std::size_t LinearSearchLimit = 24;

} // namespace

// Index can be rebuilt from the members at any time, but FreedPlaces cannot: it must survive every
// rebuild, and shrinks only as names are added or on Clear.
struct JsonDict::Bookkeeping {
    /// An open-addressed table of member positions plus one (0 is a free bucket); empty while the object is small.
    std::vector<std::uint32_t> Index;
    /// The places of removed members, oldest first, numbered as if every removed member were still there.
    std::vector<std::size_t> FreedPlaces;

    /// The bucket that holds `name`, or the free one where it belongs.
    std::uint32_t& Bucket(std::string_view name, const std::vector<JsonMember>& members) {
        // The table size is a power of two, so 128 buckets give the mask 127. The search steps
        // over other names and wraps at the end; it stops because the table is at most half full.
        // Index must not be empty here.
        const std::size_t mask = Index.size() - 1;
        std::size_t bucket = std::hash<std::string_view>{}(name)&mask;
        while (Index[bucket] != 0 && members[Index[bucket] - 1].Name != name) {
            bucket = (bucket + 1) & mask;
        }
        return Index[bucket];
    }
};

// Defaulted here because the unique_ptr can delete Bookkeeping only where that type is complete.
JsonDict::JsonDict() noexcept = default;
JsonDict::JsonDict(JsonDict&& other) noexcept = default;
JsonDict::~JsonDict() = default;

JsonDict::JsonDict(std::size_t capacity) {
    _members.reserve(capacity);
}

JsonDict::JsonDict(std::initializer_list<JsonMember> members) : JsonDict(members.size()) {
    // A name listed twice keeps its first place and takes the later value.
    for (const auto& [name, value] : members) {
        (*this)[name] = value;
    }
}

// Positions and freed places hold for the copied members too. Without the table, Find on a copy of
// more than 24 members would follow a null pointer.
JsonDict::JsonDict(const JsonDict& other)
    : _members(other._members),
      _bookkeeping(other._bookkeeping ? std::make_unique<Bookkeeping>(*other._bookkeeping) : nullptr) {}

// The argument is copied or moved before the body runs, so a copy that throws leaves this object
// as it was, and self-assignment works.
JsonDict& JsonDict::operator=(JsonDict other) noexcept {
    _members = std::move(other._members);
    _bookkeeping = std::move(other._bookkeeping);
    return *this;
}

// Makes a plain JsonDict, so a derived class has to override this to keep its type.
std::unique_ptr<JsonDict> JsonDict::Clone() const {
    return std::make_unique<JsonDict>(*this);
}

JsonDict JsonDict::Deserialize(std::string_view json) {
    JsonValue value = JsonParser::DeserializeDom(json);
    return value.AsDict() ? std::move(*value.AsDict()) : JsonDict();
}

std::string JsonDict::Serialize() const {
    return JsonWriter::Write(*this);
}

const JsonValue* JsonDict::Find(std::string_view name) const {
    if (_members.size() > LinearSearchLimit) {
        // Positions are stored plus one, so 0 means that the name is absent.
        const std::uint32_t position = _bookkeeping->Bucket(name, _members);
        return position != 0 ? &_members[position - 1].Value : nullptr;
    }
    const auto found = std::ranges::find(_members, name, &JsonMember::Name);
    return found != _members.end() ? &found->Value : nullptr;
}

const JsonValue& JsonDict::At(std::string_view name) const {
    if (const JsonValue* value = Find(name)) {
        return *value;
    }
    throw KeyNotFoundException(fmt::format("The JSON object has no member \"{}\".", name));
}

JsonValue& JsonDict::Add(std::string_view name, JsonValue value) {
    if (Contains(name)) {
        throw ArgumentException(fmt::format("The JSON object already has a member \"{}\".", name));
    }
    return Insert(name) = std::move(value);
}

// The name must be absent, as no duplicate is looked for here; Add checks first.
JsonValue& JsonDict::Insert(std::string_view name) {
    if (_bookkeeping && !_bookkeeping->FreedPlaces.empty()) {
        auto& freed = _bookkeeping->FreedPlaces;
        const std::size_t place = freed.back();
        freed.pop_back();
        // A place counts removed members as present, so the gaps still open before it are
        // subtracted. If b and then c were removed from a, b, c, d, the freed places are 1 and 2:
        // a new x takes place 2, less one gap, and gives a, x, d. The next name takes place 1,
        // before x.
        const auto gapsBefore = std::ranges::count_if(freed, [place](std::size_t other) { return other < place; });
        const auto position = _members.begin() + (static_cast<std::ptrdiff_t>(place) - gapsBefore);
        JsonValue& value = _members.insert(position, {std::string(name), {}})->Value;
        RebuildIndex();
        return value;
    }

    _members.push_back({std::string(name), {}});
    if (_members.size() > LinearSearchLimit) {
        // The 25th member builds a table of 128 buckets, which serves up to 64 members. The 65th
        // needs at least 130, so the table is rebuilt with 512. In between, only the new member's
        // bucket is filled.
        if (!_bookkeeping || _bookkeeping->Index.size() < _members.size() * 2) {
            RebuildIndex();
        } else {
            _bookkeeping->Bucket(_members.back().Name, _members) = static_cast<std::uint32_t>(_members.size());
        }
    }
    return _members.back().Value;
}

bool JsonDict::Remove(std::string_view name) {
    const auto found = std::ranges::find(_members, name, &JsonMember::Name);
    if (found == _members.end()) {
        return false;
    }
    if (!_bookkeeping) {
        _bookkeeping = std::make_unique<Bookkeeping>();
    }

    auto place = static_cast<std::size_t>(found - _members.begin());
    // Sorted as a copy, because FreedPlaces itself must stay in order of removal. Each gap at or
    // before the place moves it up by one, which works only in rising order: with gaps 1 and 2,
    // position 1 becomes 2 and then 3, while the order 2, 1 would stop at 2, a place already
    // freed.
    auto gaps = _bookkeeping->FreedPlaces;
    std::ranges::sort(gaps);
    for (const std::size_t gap : gaps) {
        place += gap <= place ? 1 : 0;
    }
    _bookkeeping->FreedPlaces.push_back(place);
    _members.erase(found);
    RebuildIndex();
    return true;
}

void JsonDict::Clear() {
    _members.clear();
    _bookkeeping.reset();
}

void JsonDict::RebuildIndex() {
    if (!_bookkeeping) {
        _bookkeeping = std::make_unique<Bookkeeping>();
    }
    // Emptied first so that resize fills every bucket with 0; old positions would otherwise
    // survive.
    _bookkeeping->Index.clear();
    if (_members.size() <= LinearSearchLimit) {
        return;
    }
    _bookkeeping->Index.resize(std::bit_ceil(_members.size() * 4));
    std::uint32_t position = 0;
    for (const JsonMember& member : _members) {
        _bookkeeping->Bucket(member.Name, _members) = ++position;
    }
}

const JsonDict& JsonDict::GetDict(std::string_view name) const {
    return DictOrEmpty(Find(name));
}

const JsonList& JsonDict::GetList(std::string_view name) const {
    return ListOrEmpty(Find(name));
}

JsonDict& JsonDict::GetOrCreateDict(std::string_view name) {
    JsonValue* value = Find(name);
    // Add throws ArgumentException when the name is present with another kind, so an existing
    // value is never replaced.
    return *(value && value->AsDict() ? *value : Add(name, JsonDict())).AsDict();
}

JsonList& JsonDict::GetOrCreateList(std::string_view name) {
    JsonValue* value = Find(name);
    return *(value && value->AsList() ? *value : Add(name, JsonList())).AsList();
}

std::int32_t JsonDict::GetInt(std::string_view name, std::int32_t defaultValue) const {
    const JsonValue* value = Find(name);
    return value ? value->ToInt().value_or(defaultValue) : defaultValue;
}

std::int64_t JsonDict::GetInt64(std::string_view name, std::int64_t defaultValue) const {
    const JsonValue* value = Find(name);
    return value ? value->ToInt64().value_or(defaultValue) : defaultValue;
}

float JsonDict::GetFloat(std::string_view name, float defaultValue) const {
    // A float default passes through double and back unchanged.
    return static_cast<float>(GetDouble(name, defaultValue));
}

double JsonDict::GetDouble(std::string_view name, double defaultValue) const {
    const JsonValue* value = Find(name);
    return value ? value->ToDouble().value_or(defaultValue) : defaultValue;
}

bool JsonDict::GetBool(std::string_view name, bool defaultValue) const {
    const JsonValue* value = Find(name);
    return value ? value->AsBool().value_or(defaultValue) : defaultValue;
}

std::string JsonDict::GetString(std::string_view name, std::string_view defaultValue) const {
    const JsonValue* value = Find(name);
    // Numbers, booleans and containers are not turned into text; they give the default.
    return value && (value->AsString() || value->IsNull()) ? value->ToString() : std::string(defaultValue);
}
VORN_REFLECT(JsonDict) {}

} // namespace VORN
