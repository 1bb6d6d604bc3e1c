/*
 * Turns JSON text into a tree that is walked through JsonValue, and builds JSON text piece by
 * piece in JsonWriter. JsonDocument parses the whole text, shares ownership of the tree and points
 * its root value at it. Child makes each further value with a link to the one it came from, and
 * Fail follows those links back to put a path before the problem. Under strict rules a callback
 * also follows the parser, as no JsonValue exists yet to tell a path. The writer's only state is
 * its text, so calls must come in the order in which the JSON reads.
 */
#include "Engine/Storage/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine {

namespace {

using Tree = nlohmann::json;

// Undoes the untyped pointer of the header. The cast holds because _node is set only from the
// address of a Tree, in Child and in the JsonDocument constructor.
const Tree& Node(const void* node) {
    return *static_cast<const Tree*>(node);
}

template <std::floating_point T>
void AppendNumber(std::string& text, T value) {
    if (!std::isfinite(value)) {
        throw Error("{} cannot be written as JSON", value);
    }
    // The search below starts here, since a point in an earlier number, as in "[1.5,", would
    // otherwise pass for one in this number.
    const std::size_t start = text.size();
    fmt::format_to(std::back_inserter(text), "{}", value);
    // 3.0 is formatted as "3" and becomes "3.0", so that it reads back as a floating number and
    // not as an integer; "0.5" and "1e+20" stay as they are.
    if (text.find_first_of(".e", start) == std::string::npos) {
        text += ".0";
    }
}

/// Where the parser is, as JsonValue::Path tells it: each open object with the key being read, and each open array
/// with the items read so far.
class Whereabouts {
public:
    struct Level {
        bool IsArray = false;
        // Items finished so far, which is also the index of the item being read.
        std::size_t Count = 0;
        std::string Key;
        std::set<std::string, std::less<>> Keys;
    };

    std::vector<Level> Levels;

    std::string Path() const {
        std::string path;
        for (const Level& level : Levels) {
            if (level.IsArray) {
                path += fmt::format("[{}]", level.Count);
            } else if (!level.Key.empty()) {
                // An object whose first key is still to come adds nothing. Inside the second item
                // of "a", at its key "b", the path is "a[1].b".
                path += (path.empty() ? "" : ".") + level.Key;
            }
        }
        return path;
    }
};

/// Refuses a key that is written twice in one object, which the parser would let the last one win, and keeps track of
/// where it is, so that a number that cannot be read is told with its key.
class KeysWrittenOnce {
public:
    explicit KeysWrittenOnce(Whereabouts& where) : _where(&where) {}

    // The parser calls this for each event in the order of the text, so the last level is the
    // innermost one open. Returning true keeps what was parsed; false would drop it from the tree.
    bool operator()(int /*depth*/, Tree::parse_event_t event, Tree& parsed) {
        using Event = Tree::parse_event_t;
        auto& levels = _where->Levels;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            levels.push_back({.IsArray = event == Event::array_start});
            break;
        case Event::key:
            // Set before the check below, so that the path in the Error ends with the repeated
            // key. The set belongs to this level alone, so two objects in a list may both have the
            // key.
            levels.back().Key = parsed.get_ref<const std::string&>();
            if (!levels.back().Keys.insert(levels.back().Key).second) {
                throw Error("{}: the key is written twice", _where->Path());
            }
            break;
        case Event::object_end:
        case Event::array_end:
            // The level goes first, because the object or array that just ended is itself one item
            // of an array around it, and the count to raise is that array's.
            levels.pop_back();
            [[fallthrough]];
        case Event::value:
            if (!levels.empty() && levels.back().IsArray) {
                ++levels.back().Count;
            }
            break;
        }
        return true;
    }

private:
    // A pointer, because the parser keeps its own copy of this callback while the caller needs the
    // state after a failure.
    Whereabouts* _where;
};

} // namespace

bool JsonValue::IsText() const {
    return Node(_node).is_string();
}

bool JsonValue::IsNumber() const {
    return Node(_node).is_number();
}

bool JsonValue::IsArray() const {
    return Node(_node).is_array();
}

bool JsonValue::IsObject() const {
    return Node(_node).is_object();
}

bool JsonValue::Bool() const {
    if (!Node(_node).is_boolean()) {
        Fail("expected true or false");
    }
    return Node(_node).get<bool>();
}

double JsonValue::Number(double limit) const {
    if (!IsNumber()) {
        Fail("expected a number");
    }
    const auto value = Node(_node).get<double>();
    if (std::abs(value) > limit) {
        Fail(fmt::format("the number is too large; it must be from {} to {}", -limit, limit));
    }
    return value;
}

// Takes only numbers written without a fraction or an exponent: 3 passes, 3.0 does not.
std::int64_t JsonValue::Integer(std::int64_t min, std::int64_t max) const {
    const Tree& node = Node(_node);
    if (!node.is_number_integer()) {
        Fail("expected a whole number");
    }
    const auto value = node.get<std::int64_t>();
    // The parser keeps numbers from 0 up as unsigned, and one above the signed range turns
    // negative when converted: 9223372036854775808 would pass as the least std::int64_t without
    // the first test.
    if ((node.is_number_unsigned() && value < 0) || value < min || value > max) {
        Fail(fmt::format("the number is too large; it must be from {} to {}", min, max));
    }
    return value;
}

const std::string& JsonValue::Text() const {
    if (!IsText()) {
        Fail("expected a text");
    }
    return Node(_node).get_ref<const std::string&>();
}

std::size_t JsonValue::ArraySize() const {
    if (!IsArray()) {
        Fail("expected a list");
    }
    return Node(_node).size();
}

JsonValue JsonValue::At(std::size_t index) const& {
    if (index >= ArraySize()) {
        Fail(fmt::format("expected at least {} items", index + 1));
    }
    return Child(&Node(_node)[index], {}, index);
}

// Gives nothing for a missing key, and also when this is not an object. The child's key is a view
// of the tree's own string, not of the argument, which may be gone sooner.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const& {
    const auto found = Node(_node).find(key);
    if (found == Node(_node).end()) {
        return std::nullopt;
    }
    return Child(&*found, found.key(), 0);
}

std::vector<std::string_view> JsonValue::Keys() const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    std::vector<std::string_view> keys;
    for (const auto& entry : Node(_node).get_ref<const Tree::object_t&>()) {
        keys.emplace_back(entry.first);
    }
    return keys;
}

void JsonValue::ExpectKeys(std::span<const std::string_view> known) const {
    // Lenient rules accept unknown keys, but a value that is not an object goes on to Keys, which
    // refuses it.
    if (!IsStrict() && IsObject()) {
        return;
    }
    for (const std::string_view key : Keys()) {
        if (std::ranges::find(known, key) == known.end()) {
            Find(key)->Fail(fmt::format("unknown key; the keys here are {}", fmt::join(known, ", ")));
        }
    }
}

void JsonValue::Fail(std::string_view problem) const {
    if (_parent == nullptr) {
        throw Error("{}", problem);
    }
    throw Error("{}: {}", Path(), problem);
}

// A key that is present is blamed through its own value, whose path already ends with it. For a
// missing one there is no value, so the path is put together here.
void JsonValue::FailAt(std::string_view key, std::string_view problem) const {
    if (const auto value = Find(key)) {
        value->Fail(problem);
    }
    const std::string path = Path();
    throw Error("{}{}{}: {}", path, path.empty() ? "" : ".", key, problem);
}

void JsonValue::FailMissing(std::string_view key) const {
    FailAt(key, "the key is missing");
}

// Copying this value passes the key rules on. The child points at this very object, so it has to
// stay in place for as long as the child may be asked for its path.
JsonValue JsonValue::Child(const void* node, std::string_view key, std::size_t index) const {
    JsonValue child = *this;
    child._node = node;
    child._parent = this;
    child._key = key;
    child._index = index;
    return child;
}

std::string JsonValue::Path() const {
    if (_parent == nullptr) {
        return {};
    }
    const std::string above = _parent->Path();
    // The parent's kind decides which of _index and _key counts: the third item's "Price" in
    // "Items" gives "Items[2].Price".
    if (_parent->IsArray()) {
        return fmt::format("{}[{}]", above, _index);
    }
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _key);
}

JsonDocument::JsonDocument(std::string_view text, KeyRules keyRules) {
    // Outside the try block, so that the handler can still read how far the parser came. Lenient
    // rules use no callback, which leaves this path empty.
    Whereabouts where;
    try {
        _tree = std::make_shared<const Tree>(keyRules == KeyRules::Strict ? Tree::parse(text, KeysWrittenOnce(where))
                                                                          : Tree::parse(text));
    } catch (const Tree::exception& error) {
        // The parser's message starts with an identifier in brackets that tells a player nothing, and then the place
        // that the line given here tells better.
        std::string_view message = error.what();
        // Without a space, find gives npos, and adding 1 wraps it to 0, so nothing is cut.
        message.remove_prefix(message.find(' ') + 1);
        if (const std::size_t colon = message.find(": ");
            message.starts_with("parse error at") && colon != message.npos) {
            message.remove_prefix(colon + 2);
        }
        const std::string path = where.Path();
        // A number too large for the parser says which it is but not where: the first of its kind is where.
        std::size_t at = text.size();
        if (const auto* parsing = dynamic_cast<const Tree::parse_error*>(&error)) {
            at = std::min(parsing->byte, text.size());
        } else if (const std::size_t quote = message.find("parsing '"); quote != message.npos) {
            // The 9 is the length of "parsing '". From "number overflow parsing '1e999'" this
            // takes 1e999, which is then looked up in the text.
            const std::string_view number = message.substr(quote + 9, message.find('\'', quote + 9) - quote - 9);
            at = std::min(text.find(number), text.size());
        }
        // Counts the line breaks before the place. A place at the end of the text, which also
        // stands for one not found, gives 0, and then no line is told.
        const auto line = at == text.size() ? 0 : 1 + std::count(text.begin(), text.begin() + at, '\n');
        throw Error("{}{}not valid JSON{}: {}", path, path.empty() ? "" : ": ",
                    line == 0 ? "" : fmt::format(" at line {}", line), message);
    }
    _root._node = _tree.get();
    _root._keyRules = keyRules;
}

void JsonWriter::Bool(bool value) {
    Separate();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    _text += fmt::format_int(value).c_str();
}

void JsonWriter::Number(double value) {
    Separate();
    AppendNumber(_text, value);
}

// Formats as a float, so 0.1f is written as 0.1 and not with the longer digits of its double.
void JsonWriter::Number(float value) {
    // The shortest digits of the largest float round upwards, to a number that the reader refuses as too large.
    if (std::abs(value) == std::numeric_limits<float>::max()) {
        Number(static_cast<double>(value));
        return;
    }
    Separate();
    AppendNumber(_text, value);
}

void JsonWriter::Text(std::string_view value) {
    Separate();
    // Bytes from 0x80 up fail this test whether char is signed or not, so text beyond ASCII takes
    // the slower way below.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain)) {
        _text.append(1, '"').append(value).append(1, '"');
    } else {
        // Keeps UTF-8 as it is and escapes what JSON demands. Broken UTF-8 is replaced, where the
        // default handler would throw.
        _text += Tree(value).dump(-1, ' ', false, Tree::error_handler_t::replace);
    }
}

void JsonWriter::Key(std::string_view key) {
    Text(key);
    _text += ':';
}

void JsonWriter::Open(char bracket) {
    Separate();
    _text += bracket;
}

void JsonWriter::Close(char bracket) {
    _text += bracket;
}

// Decides from the last character alone: after an opening bracket or a colon, or at the very
// start, no comma is due. A brace inside a text cannot mislead it, as a written text ends with its
// quote.
void JsonWriter::Separate() {
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':') {
        _text += ',';
    }
}

} // namespace Engine
