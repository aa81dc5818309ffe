// The RTF reader under the fuzzer: any bytes must be read without a fault, and the document must
// stay within a fixed multiple of the input (no character, paragraph or format change comes from
// nothing).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "help/PlainText.h"
#include "help/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const glimmer::RtfDocument document = glimmer::ReadRtf(input);
    // One input byte gives at most one character of three UTF-8 bytes; the last line adds '\n'.
    if (glimmer::PlainText(document).size() > 3 * size + 1) __builtin_trap();
    if (document.text.size() > 3 * size + 1) __builtin_trap();
    if (document.characterFormatChanges.size() > size || document.paragraphFormatChanges.size() > size + 1)
        __builtin_trap();
    return 0;
}
