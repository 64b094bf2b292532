/*
 * Converts the account library's values to JSON text and back. The Serialize functions hand a
 * JsonDict to Write, which copies it into ordered nlohmann JSON. The Deserialize functions run a
 * reader inside Parse, which turns malformed JSON and format errors into ParseException. Service
 * replies and the stored identity have separate readers, since they name a link's provider
 * differently and differ in where null is accepted.
 */
#include "services/accounts/auth/AuthJson.h"

#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/AuthUser.h"
#include "services/accounts/auth/AuthUserLink.h"
#include "services/accounts/auth/ParseException.h"
#include "services/accounts/auth/RefreshRequest.h"
#include "services/accounts/auth/StateResponse.h"
#include "json/JsonList.h"

#include <nlohmann/json.hpp>

namespace VORN::Auth::AuthJson {

namespace {

using Json = nlohmann::json;

/// The writer of the account documents: compact, keys in their order, and text outside ASCII as UTF-8 rather than
/// escaped, as the account service reads it. Bytes that are not UTF-8 become U+FFFD.
nlohmann::ordered_json ToJson(const JsonValue& value) {
    using enum JsonValue::Kind;
    switch (value.GetKind()) {
    case Null: return nullptr;
    case Bool: return *value.AsBool();
    case Int32:
    case Int64: return *value.AsInteger();
    case Double: return *value.AsDouble();
    case String: return *value.AsString();
    case Dict: {
        // Ordered JSON keeps insertion order, where the plain Json type would sort the keys.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [name, member] : *value.AsDict())
            object[name] = ToJson(member);
        return object;
    }
    case List: {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const JsonValue& item : *value.AsList())
            array.push_back(ToJson(item));
        return array;
    }
    }
    // Reached only by a kind that the switch does not list.
    return nullptr;
}

// An indent of -1 puts everything on one line. The replace handler matters for text that is not
// valid UTF-8, on which the default handler would throw.
std::string Write(const JsonDict& document) {
    return ToJson(JsonValue(document)).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Text() reads null back as an empty string, so an empty value survives the round trip.
JsonValue TextOrNull(const std::string& text) {
    return text.empty() ? JsonValue() : JsonValue(text);
}

// Local time is converted to UTC; a time of unspecified kind is written as it stands, without the
// Z. Half a second past noon UTC ends in 12:00:00.5000000Z, and noon itself in 12:00:00Z.
std::string DateText(DateTime time) {
    if (time.Kind() == DateTimeKind::Local)
        time = time.ToUniversalTime();
    const bool hasFraction = time.Ticks() % TimeSpan::TicksPerSecond != 0;
    return time.ToString(hasFraction ? "yyyy-MM-dd'T'HH:mm:ss.fffffff" : "yyyy-MM-dd'T'HH:mm:ss") +
           (time.Kind() == DateTimeKind::Utc ? "Z" : "");
}

/// Null when absent.
const Json& Member(const Json& record, const char* key) {
    // Static, so that the returned reference outlives the call.
    static const Json absent;
    if (!record.is_object())
        throw FormatException(std::string("Expected an object, found ") + record.type_name());
    const auto member = record.find(key);
    return member != record.end() ? *member : absent;
}

/// A stored record may be absent, but never null.
const Json& NotNull(const Json& record) {
    if (record.is_null())
        throw InvalidOperationException("typecode is null, struct not supported");
    return record;
}

/// An absent record is an empty one, but a null one cannot be read.
const Json& Record(const Json& record, const char* key) {
    static const Json empty = Json::object();
    // Member comes first because it rejects a record that is not an object, for which contains
    // would merely answer false.
    const Json& member = Member(record, key);
    return record.contains(key) ? NotNull(member) : empty;
}

// Absent and null both give nullopt. A value that is not a string makes get throw, which Parse
// wraps.
std::optional<std::string> OptionalText(const Json& record, const char* key) {
    const Json& member = Member(record, key);
    return member.is_null() ? std::nullopt : std::optional(member.get<std::string>());
}

std::string Text(const Json& record, const char* key) {
    return OptionalText(record, key).value_or("");
}

int Integer(const Json& record, const char* key) {
    if (!record.contains(key))
        return 0;
    const Json& member = Member(record, key);
    // The comparison catches numbers that get<int> would cut: 4294967297 becomes 1, which differs,
    // so it is refused, while 3600 passes. A null and a fraction such as 1.5 are refused as well.
    if (!member.is_number_integer() || member != member.get<int>())
        throw FormatException(std::string("Expected a 32-bit integer for ") + key);
    return member.get<int>();
}

// An absent key gives the default DateTime, but a present one whose text does not parse throws.
DateTime Date(const Json& record, const char* key) {
    if (!record.contains(key))
        return {};
    if (const auto time = DateTime::TryParse(Text(record, key)))
        return *time;
    throw FormatException(std::string("Expected a date for ") + key);
}

// A null link is refused here too, by Member, which accepts objects only.
AuthUserLink ReadReplyLink(const Json& link) {
    return {AuthProvider::FromId(OptionalText(link, "type")), Text(link, "id")};
}

// A link without the provider key gets the default AuthProvider, while a null provider goes to
// FromId as nullopt.
AuthUserLink ReadStoredLink(const Json& link) {
    NotNull(link);
    return {link.contains("provider") ? AuthProvider::FromId(OptionalText(link, "provider")) : AuthProvider(),
            Text(link, "id")};
}

AuthUser ReadUser(const Json& record, AuthUserLink (*readLink)(const Json&)) {
    AuthUser user{Text(record, "id"), Text(record, "name"), OptionalText(record, "picture"), {}};
    // Absent or null links mean none. get_ref insists on an array; iterating the Json directly
    // would also accept an object and walk its values.
    if (const Json& links = Member(record, "links"); !links.is_null()) {
        for (const Json& link : links.get_ref<const Json::array_t&>())
            user.Links.push_back(readLink(link));
    }
    return user;
}

// The parsed JSON dies on return, so `read` must return a value that owns its data. parse_error
// has to be caught before its base, Json::exception, or the replacement message would never be
// used.
template <class Reader>
auto Parse(std::string_view text, Reader read) {
    try {
        return read(Json::parse(text));
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes what it last read, which may be a token.
        throw ParseException(
            std::make_exception_ptr(FormatException("Broken JSON at byte " + std::to_string(error.byte))));
    } catch (const Json::exception&) {
        throw ParseException(std::current_exception());
    } catch (const FormatException&) {
        throw ParseException(std::current_exception());
    }
}
} // namespace

// Both keys are always present; an empty token is written as null.
std::string Serialize(const RefreshRequest& request) {
    return Write(JsonDict{{"refreshToken", TextOrNull(request.RefreshToken)},
                          {"fbAccessToken", TextOrNull(request.FBAccessToken)}});
}

std::string Serialize(const AuthProviderCredentials& credentials) {
    return Write(credentials.Parameters);
}

// The keys must match those that DeserializeIdentity and ReadStoredLink look up. A link's provider
// is stored under "provider", where a service reply has "type".
std::string Serialize(const AuthStoredIdentity& identity) {
    const auto& [user, refresh, token] = identity;
    JsonList links;
    for (const AuthUserLink& link : user.Links)
        links.emplace_back(JsonDict{{"provider", TextOrNull(link.Provider.ID)}, {"id", TextOrNull(link.ID)}});

    JsonDict document;
    document["user"] = JsonDict{{"id", TextOrNull(user.ID)},
                                {"name", TextOrNull(user.Name)},
                                {"picture", user.ProfilePictureUrl},
                                {"links", std::move(links)}};
    document["refreshToken"] = JsonDict{{"token", TextOrNull(refresh.Token)}};
    document["identityToken"] = JsonDict{{"token", TextOrNull(token.Token)}, {"expiresAt", DateText(token.ExpiresAt)}};
    return Write(document);
}

// A null reply gives a default StateResponse. Otherwise missing texts are empty, a missing
// lifetime is 0, and an absent or null user leaves the default one.
StateResponse DeserializeState(std::string_view text) {
    return Parse(text, [](const Json& reply) {
        if (reply.is_null())
            return StateResponse();
        StateResponse state{Text(reply, "idToken"), Integer(reply, "idTokenTtl"), Text(reply, "refreshToken"), {}};
        if (const Json& user = Member(reply, "user"); !user.is_null())
            state.User = ReadUser(user, ReadReplyLink);
        return state;
    });
}

// Reads back what Serialize writes for an identity. The document `{}` gives empty texts, no links
// and the default expiry, so its token is invalid; null for the document or for one of its three
// records throws.
AuthStoredIdentity DeserializeIdentity(std::string_view text) {
    return Parse(text, [](const Json& document) {
        NotNull(document);
        const Json& token = Record(document, "identityToken");
        return AuthStoredIdentity{ReadUser(Record(document, "user"), ReadStoredLink),
                                  {Text(Record(document, "refreshToken"), "token")},
                                  {Text(token, "token"), Date(token, "expiresAt")}};
    });
}

} // namespace VORN::Auth::AuthJson
