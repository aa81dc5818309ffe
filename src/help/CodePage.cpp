/*
 * Builds and keeps the tables that turn a byte of a code page into a Unicode character. Get looks
 * in the map first, then builds the table from the built-in Windows-1252 data or through iconv.
 * ForCharacterSet supplies page numbers for it; its 0 ends at the Windows-1252 table.
 */
#include "help/CodePage.h"

#include <iconv.h>

#include <string>

namespace glimmer {
namespace {

// Stands for bytes that have no character of their own in the code page.
constexpr char32_t kReplacement = U'\uFFFD';

CodePages::Table WesternTable() {
    // Windows-1252 is Latin-1 except for its printable characters in 0x80..0x9F.
    static constexpr char32_t kHigh[32] = {
        U'\u20AC',    kReplacement, U'\u201A', U'\u0192', U'\u201E', U'\u2026',    U'\u2020', U'\u2021',
        U'\u02C6',    U'\u2030',    U'\u0160', U'\u2039', U'\u0152', kReplacement, U'\u017D', kReplacement,
        kReplacement, U'\u2018',    U'\u2019', U'\u201C', U'\u201D', U'\u2022',    U'\u2013', U'\u2014',
        U'\u02DC',    U'\u2122',    U'\u0161', U'\u203A', U'\u0153', kReplacement, U'\u017E', U'\u0178'};
    CodePages::Table table{};
    // Each byte first gets the code point of the same number, then the 32 from 0x80 are
    // overwritten: 0x80 becomes U+20AC, while 0xE9 stays U+00E9.
    for (char32_t byte = 0; byte < 256; ++byte) table[byte] = byte;
    for (int i = 0; i < 32; ++i) table[0x80 + i] = kHigh[i];
    return table;
}

CodePages::Table SymbolTable() {
    // Only the bullet matters for help texts: word processors write list bullets as \'b7 in
    // the Symbol font.
    CodePages::Table table = WesternTable();
    // Windows-1252 has the middle dot U+00B7 here.
    table[0xB7] = U'\u2022';
    return table;
}

// False when iconv does not know the code page.
bool IconvTable(int codePage, CodePages::Table& table) {
    const std::string name = "CP" + std::to_string(codePage);
    // Naming the byte order keeps iconv from writing a byte order mark, which would fill the four
    // bytes of output.
    iconv_t converter = iconv_open("UTF-32LE", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    for (unsigned byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPointer = &in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        // Resets the conversion state, so that a byte that failed leaves nothing behind for the
        // next one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // All four output bytes must be written, which is one character. A lead byte of a
        // double-byte page such as 932 is incomplete alone and becomes the replacement.
        const bool converted =
            iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<std::size_t>(-1) &&
            outLeft == 0;
        table[byte] =
            converted ? static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24) : kReplacement;
    }
    iconv_close(converter);
    return true;
}

}  // namespace

const CodePages::Table& CodePages::Get(int codePage) {
    if (auto found = tables_.find(codePage); found != tables_.end()) return found->second;
    // Numbers out of range, and new pages once eight tables are held, share the Windows-1252
    // entry. try_emplace leaves an entry that is already there untouched.
    if (codePage == kWestern || tables_.size() >= kMaxTables || codePage <= 0 || codePage > 65535)
        return tables_.try_emplace(kWestern, WesternTable()).first->second;
    if (codePage == kSymbol) return tables_.emplace(kSymbol, SymbolTable()).first->second;
    Table table{};
    if (!IconvTable(codePage, table)) table = WesternTable();
    // A page iconv does not know is stored as Windows-1252 under its own number, so iconv is not
    // asked again. References handed out earlier stay valid, as a map does not move its entries.
    return tables_.emplace(codePage, table).first->second;
}

int CodePages::ForCharacterSet(int characterSet) {
    switch (characterSet) {
        case 2: return kSymbol;
        case 77: return 10000;
        case 128: return 932;
        case 129: return 949;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        case 255: return 437;
        default: return 0;
    }
}

}  // namespace glimmer
