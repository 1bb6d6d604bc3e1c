#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Storage/Record.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <glm/detail/qualifier.hpp>

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// The one reader and writer for every record (Record.h). Keys are the fields' names, enumerations are written by
// name, and vectors are arrays of numbers. A record may have a `void Validate() const` that throws Error, and may name
// the keys that content can leave out in `static constexpr std::string_view OptionalKeys[]`, to which those of its
// bases add; a field that is a std::optional can always be left out. It may give its values a sense in
// `static constexpr Engine::Sense Senses[]`, which content must then make (see Meaning). A type with a form of its own
// has a `ReadJson` in its namespace. Whatever is wrong with a text is an Error that names the key; an Error of Validate
// that starts with one of the record's keys and a colon is told as one of that key.

namespace Engine {

/// Saves are read leniently, so that old ones keep loading: a key that names no field is ignored, and a field whose
/// key is missing keeps its default. In content both are mistakes, unless the record names the key as optional.
enum class KeyRules { Lenient, Strict };

/// A place in a parsed text. It must not outlive the value or the document that it was taken from.
class JsonValue {
public:
    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    /// Within plus and minus the limit.
    double Number(double limit = std::numeric_limits<double>::max()) const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    const std::string& Text() const;

    std::size_t ArraySize() const;
    JsonValue At(std::size_t index) const&;
    std::optional<JsonValue> Find(std::string_view key) const&;
    /// In alphabetical order.
    std::vector<std::string_view> Keys() const;
    /// Fails unless this is an object, and for other keys than these if the rules are strict.
    void ExpectKeys(std::span<const std::string_view> known) const;
    bool IsStrict() const { return _keyRules == KeyRules::Strict; }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Blames a key of this object, which it may lack.
    [[noreturn]] void FailAt(std::string_view key, std::string_view problem) const;
    /// Says that this object lacks the key.
    [[noreturn]] void FailMissing(std::string_view key) const;

private:
    friend class JsonDocument;
    JsonValue() = default;
    JsonValue Child(const void* node, std::string_view key, std::size_t index) const;
    std::string Path() const;

    /// Untyped, so that only Json.cpp compiles the parser.
    const void* _node = nullptr;
    const JsonValue* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    KeyRules _keyRules = KeyRules::Lenient;
};

class JsonDocument {
public:
    JsonDocument(std::string_view text, KeyRules keyRules);
    const JsonValue& Root() const& { return _root; }

private:
    std::shared_ptr<const void> _tree;
    JsonValue _root;
};

/// Writes a text without indentation.
class JsonWriter {
public:
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// The shortest digits that read back as the same number. One that is not finite is an Error.
    void Number(double value);
    void Number(float value);
    void Text(std::string_view value);
    void Key(std::string_view key);
    /// Takes a brace or a bracket.
    void Open(char bracket);
    void Close(char bracket);

    std::string Take() { return std::move(_text); }

private:
    void Separate();

    std::string _text;
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
constexpr bool IsVector = false;

template <glm::length_t Length, class T, glm::qualifier Qualifier>
constexpr bool IsVector<glm::vec<Length, T, Qualifier>> = true;

template <class T>
constexpr int VectorLength = 0;

template <glm::length_t Length, class T, glm::qualifier Qualifier>
constexpr int VectorLength<glm::vec<Length, T, Qualifier>> = Length;

template <class T>
constexpr bool IsTextLike = std::convertible_to<T, std::string_view>;

template <class T>
constexpr bool IsOptionalField = false;

template <class T>
constexpr bool IsOptionalField<std::optional<T>> = true;

/// Those that the record names, and those that its bases do.
template <class T>
bool IsOptionalKey(std::string_view key) {
    bool isOptional = false;
    if constexpr (requires { T::OptionalKeys; }) {
        isOptional = std::ranges::find(T::OptionalKeys, key) != std::end(T::OptionalKeys);
    }
    if constexpr (boost::describe::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&](auto base) { isOptional = isOptional || IsOptionalKey<typename decltype(base)::type>(key); });
    }
    return isOptional;
}

/// Those that the record gives, and those that its bases do.
template <class T>
std::optional<Meaning> MeaningOf(std::string_view key) {
    std::optional<Meaning> meaning;
    if constexpr (requires { T::Senses; }) {
        const auto found = std::ranges::find(T::Senses, key, &Sense::Key);
        if (found != std::end(T::Senses)) {
            meaning = found->Meaning;
        }
    }
    if constexpr (boost::describe::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>([&](auto base) {
            if (!meaning) {
                meaning = MeaningOf<typename decltype(base)::type>(key);
            }
        });
    }
    return meaning;
}

/// Fails unless the value makes the sense.
template <class T>
void RequireMeaning(const JsonValue& json, const T& value, Meaning meaning) {
    constexpr bool isNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool>;
    constexpr bool isVector = IsVector<T>;
    constexpr bool isSpan = IsVector<T> && VectorLength<T> == 2;
    constexpr bool isFilled = requires { value.empty(); };
    if constexpr (isNumber) {
        if (meaning == Meaning::Positive && !(value > 0)) {
            json.Fail("expected a number above 0");
        }
        if (meaning == Meaning::NotNegative && !(value >= 0)) {
            json.Fail("expected a number of 0 or more");
        }
    } else if constexpr (isVector) {
        for (int i = 0; i < VectorLength<T>; ++i) {
            if (meaning == Meaning::Positive && !(value[i] > 0)) {
                json.Fail("expected numbers above 0");
            }
        }
    }
    if constexpr (isSpan) {
        if (meaning == Meaning::Span && !(value[0] > 0 && value[0] <= value[1])) {
            json.Fail("expected the least and the most, both above 0 and the least first");
        }
    }
    if constexpr (isFilled) {
        if (meaning == Meaning::Filled && value.empty()) {
            json.Fail(IsTextLike<T> ? "the text is empty" : "the list is empty");
        }
    }
    const bool fits = (meaning == Meaning::Positive && (isNumber || isVector)) ||
                      (meaning == Meaning::NotNegative && isNumber) || (meaning == Meaning::Span && isSpan) ||
                      (meaning == Meaning::Filled && isFilled);
    if (!fits) {
        json.Fail("the record gives this key a sense that its type cannot have");
    }
}

template <Record T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

inline void ReadJson(const JsonValue& json, bool& value) {
    value = json.Bool();
}

inline void ReadJson(const JsonValue& json, std::string& value) {
    value = json.Text();
}

template <std::signed_integral T>
void ReadJson(const JsonValue& json, T& value) {
    value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <std::floating_point T>
void ReadJson(const JsonValue& json, T& value) {
    value = static_cast<T>(json.Number(std::numeric_limits<T>::max()));
}

template <NamedEnum T>
void ReadJson(const JsonValue& json, T& value) {
    if (!boost::describe::enum_from_string(json.Text().c_str(), value)) {
        std::vector<std::string_view> names;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
            [&](auto named) { names.emplace_back(named.name); });
        json.Fail(
            fmt::format("\"{}\" is not one of the known names, which are {}", json.Text(), fmt::join(names, ", ")));
    }
}

template <glm::length_t Length, class T, glm::qualifier Qualifier>
void ReadJson(const JsonValue& json, glm::vec<Length, T, Qualifier>& value) {
    if (json.ArraySize() != Length) {
        json.Fail(fmt::format("expected {} numbers", Length));
    }
    for (glm::length_t i = 0; i < Length; ++i) {
        ReadJson(json.At(i), value[i]);
    }
}

template <class T>
void ReadJson(const JsonValue& json, std::optional<T>& value) {
    ReadJson(json, value.emplace());
}

template <class T>
void ReadJson(const JsonValue& json, std::vector<T>& values) {
    values.clear();
    for (std::size_t i = 0, count = json.ArraySize(); i < count; ++i) {
        ReadJson(json.At(i), values.emplace_back());
    }
}

template <class T, class Less>
void ReadJson(const JsonValue& json, std::map<std::string, T, Less>& values) {
    values.clear();
    for (const std::string_view key : json.Keys()) {
        ReadJson(*json.Find(key), values[std::string(key)]);
    }
}

template <Record T>
void ReadJson(const JsonValue& json, T& record) {
    static const auto keys = [] {
        std::vector<std::string_view> names;
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) { names.emplace_back(field.name); });
        return names;
    }();
    json.ExpectKeys(keys);
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
        using Field = std::remove_cvref_t<decltype(record.*field.pointer)>;
        if (const auto value = json.Find(field.name)) {
            ReadJson(*value, record.*field.pointer);
            // A record without senses has none in its bases either, since it would see theirs as its own.
            if constexpr (requires { T::Senses; }) {
                if (json.IsStrict()) {
                    if (const std::optional<Meaning> meaning = MeaningOf<T>(field.name)) {
                        RequireMeaning(*value, record.*field.pointer, *meaning);
                    }
                }
            }
        } else if (json.IsStrict() && !IsOptionalField<Field> && !IsOptionalKey<T>(field.name)) {
            json.FailMissing(field.name);
        }
    });
    if constexpr (requires { record.Validate(); }) {
        try {
            record.Validate();
        } catch (const Error& error) {
            const std::string_view problem = error.what();
            boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
                const std::string_view key = field.name;
                if (problem.starts_with(key) && problem.substr(key.size()).starts_with(": ")) {
                    json.FailAt(key, problem.substr(key.size() + 2));
                }
            });
            json.Fail(problem);
        }
    }
}

template <class T>
void WriteJson(JsonWriter& json, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        json.Bool(value);
    } else if constexpr (std::integral<T>) {
        json.Integer(value);
    } else if constexpr (std::floating_point<T>) {
        json.Number(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        json.Text(value);
    } else if constexpr (NamedEnum<T>) {
        json.Text(boost::describe::enum_to_string(value, ""));
    } else if constexpr (Record<T>) {
        json.Open('{');
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            json.Key(field.name);
            WriteJson(json, value.*field.pointer);
        });
        json.Close('}');
    } else if constexpr (requires { typename T::mapped_type; }) {
        json.Open('{');
        for (const auto& [key, item] : value) {
            json.Key(key);
            WriteJson(json, item);
        }
        json.Close('}');
    } else {
        json.Open('[');
        for (const auto& item : value) {
            WriteJson(json, item);
        }
        json.Close(']');
    }
}

template <class T>
T FromJson(const JsonValue& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJson(std::string_view text, KeyRules keyRules = KeyRules::Lenient) {
    const JsonDocument document(text, keyRules);
    return FromJson<T>(document.Root());
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter json;
    WriteJson(json, value);
    return json.Take();
}

} // namespace Engine
