/*
 * Runs the fuzz target on the files named as arguments, in order.
 */
#include "Engine/Storage/Files.h"

#include <cstdint>
#include <cstdio>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (const char* file : std::span(argv, argc).subspan(1)) {
        // Printed first, so the last name shown is the input that crashed.
        std::fprintf(stderr, "Running %s\n", file);
        const std::string text = Engine::ReadFile(file).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    return argc > 1 ? 0 : 1;
}
