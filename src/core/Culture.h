#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VORN {

/// How a culture writes numbers.
struct NumberFormat {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    int GroupSize = 3;          ///< Digits in the lowest group.
    int SecondaryGroupSize = 3; ///< Digits in each group above it.
};

/// A language, perhaps narrowed by script and region: "pt", "pt-BR", "zh-Hans". A value; two are equal by name.
/// The default one is the invariant culture, whose name is empty.
class Culture {
public:
    Culture() = default;
    /// Takes "-" or "_" and any letter case. Throws for a name that is malformed or of no known language.
    explicit Culture(std::string_view name);

    static std::optional<Culture> TryCreate(std::string_view name);
    static const Culture& Invariant();

    const std::string& Name() const { return _name; }
    bool IsInvariant() const { return _name.empty(); }
    /// Whether it names no region.
    bool IsNeutral() const { return RegionCode().empty(); }
    /// "pt-BR" gives "pt", "zh-TW" gives "zh-Hant", and "pt" the invariant culture.
    Culture Parent() const;

    std::string LanguageCode() const; ///< "pt"; "iv" for the invariant culture.
    std::string RegionCode() const;   ///< "BR", or empty.
    std::string EnglishName() const;  ///< "Portuguese (Brazil)".
    std::string NativeName() const;   ///< "português (Brasil)".
    const NumberFormat& Numbers() const { return _numbers; }

    /// By this language's rules, which may change the length ("ß" to "SS") or the letter (Turkish "i").
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    std::string ToString() const { return _name; }
    bool operator==(const Culture& other) const { return _name == other._name; }

private:
    std::string _name;
    NumberFormat _numbers;
};

} // namespace VORN
