// Changing bytes at random mostly breaks the JSON, and never gets as far as the game's state. So most mutations
// replace a whole number or flag instead.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr unsigned MostChanges = 24;

constexpr std::array Integers{"0", "-1", "308", "-400", "1000000", "2147483646", "2147483647", "-2147483648"};
constexpr std::array LongIntegers{"-1", "134117424000000000", "2650467743999999999", "9223372036854775807",
                                  "-9223372036854775808"};
constexpr std::array Reals{"-0.0", "-1.5", "1e-320", "3.4e38", "-3.4e38", "1.7976931348623157e308", "-1.7e308"};

/// One of the type that the key before it has, since a single value of another type has the whole text refused.
const char* AwkwardNumberFor(std::string_view before, std::mt19937& random) {
    const std::string_view key = before.substr(before.find_last_of(",{") + 1);
    const auto isAmong = [key](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(names, [key](auto name) { return key.find(name) != key.npos; });
    };
    if (isAmong({"Date", "PlayTime"})) {
        return LongIntegers[random() % LongIntegers.size()];
    }
    if (isAmong({"Mantissa", "Value", "LeftTime", "Experience", "Multiplier"})) {
        return Reals[random() % Reals.size()];
    }
    return Integers[random() % Integers.size()];
}

/// Where the values of keys start, other than texts, lists and objects.
std::vector<std::size_t> PlainValues(const std::string& json) {
    std::vector<std::size_t> starts;
    for (std::size_t colon = json.find(':'); colon != std::string::npos; colon = json.find(':', colon + 1)) {
        const std::size_t start = json.find_first_not_of(' ', colon + 1);
        if (start != std::string::npos && json[start] != '"' && json[start] != '[' && json[start] != '{') {
            starts.push_back(start);
        }
    }
    return starts;
}

void ReplaceValue(std::string& json, std::size_t start, std::mt19937& random) {
    std::string value;
    if (json[start] == 't' || json[start] == 'f') {
        value = json[start] == 't' ? "false" : "true";
    } else if (random() % 3 == 0) {
        value = std::to_string(random() % 40);
    } else {
        value = AwkwardNumberFor(std::string_view(json).substr(0, start), random);
    }
    json.replace(start, json.find_first_of(",}", start) - start, value);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::mt19937 random(seed);
    std::string json(data, data + size);
    const std::vector<std::size_t> values = PlainValues(json);
    if (values.empty() || random() % 8 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    // Building the state is slow, so one try changes several values: from the back, which leaves the others in place.
    std::vector<std::size_t> chosen;
    std::ranges::sample(values, std::back_inserter(chosen), 1 + random() % MostChanges, random);
    std::for_each(chosen.rbegin(), chosen.rend(), [&](std::size_t start) { ReplaceValue(json, start, random); });
    json.resize(std::min(json.size(), maxSize));
    std::ranges::copy(json, data);
    return json.size();
}
