#pragma once

#include <array>
#include <map>

namespace glimmer {

// Single-byte Windows code pages as tables of 256 characters. Windows-1252 is built in; the
// others come from iconv the first time they are asked for. A code page that cannot be had
// reads as Windows-1252.
class CodePages {
public:
    using Table = std::array<char32_t, 256>;

    static constexpr int kWestern = 1252;
    static constexpr int kSymbol = 42;  // the Symbol font's own encoding

    const Table& Get(int codePage);

    // The code page of an RTF font character set (\fcharsetN); 0 when it follows the document.
    static int ForCharacterSet(int characterSet);

private:
    static constexpr std::size_t kMaxTables = 8;
    std::map<int, Table> tables_;
};

}  // namespace glimmer
