// Changing bytes at random mostly breaks the JSON, and never gets as far as the game's state. So most mutations
// replace a whole number or flag instead.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// clang-format off
constexpr const char* AwkwardNumbers[] = {
    "0", "1", "-1", "1000", "1000000", "2147483646", "2147483647", "-2147483648", "9223372036854775807",
    "-9223372036854775808", "2650467743999999999", "134117424000000000", "0.5", "-0.0", "1e-320", "3.4e38", "-3.4e38",
    "1.7976931348623157e308", "-1.7976931348623157e308", "293", "308", "-400"};
// clang-format on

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

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::mt19937 random(seed);
    std::string json(data, data + size);
    const std::vector<std::size_t> values = PlainValues(json);
    if (values.empty() || random() % 8 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::size_t start = values[random() % values.size()];
    std::string value;
    if (json[start] == 't' || json[start] == 'f') {
        value = json[start] == 't' ? "false" : "true";
    } else if (random() % 3 == 0) {
        value = std::to_string(random() % 40);
    } else {
        value = AwkwardNumbers[random() % std::size(AwkwardNumbers)];
    }
    json.replace(start, json.find_first_of(",}", start) - start, value);
    json.resize(std::min(json.size(), maxSize));
    std::ranges::copy(json, data);
    return json.size();
}
