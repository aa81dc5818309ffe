/*
 * Turns the bytes of an RTF file into an RtfDocument in one pass. Read hands braces to a stack of
 * group states, backslashes to Control and ControlWord, and other bytes to TextByte. Control words
 * change the state on top of the stack or end a paragraph, cell or row; text goes through
 * Character to AddToCell, which records a format change where needed and then writes the UTF-8.
 * Fonts are looked up as text is written and colours as their control word is read, so both tables
 * have to come before the text that uses them. Unknown control words and surplus closing braces
 * are passed over.
 */
#include "help/RtfReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "help/CodePage.h"
#include "help/Utf8.h"

namespace glimmer {
namespace {

// Deeper groups are skipped whole; word processors nest a few dozen levels at most.
constexpr std::size_t kMaxNesting = 256;
// Longer than every word in Keywords(), so an overlong word cut to this length still matches none
// of them.
constexpr std::size_t kMaxKeywordLength = 32;
constexpr std::size_t kMaxFontNameLength = 128;
// Small enough that ten times the value plus a digit fits a long long, and that the value itself
// fits the int bounds of Clamp.
constexpr long long kMaxParameter = 1'000'000'000;
constexpr int kMaxTwips = 31680;  // 22 inches, wider than any page
constexpr int kMaxUnicodeSkip = 255;
constexpr std::size_t kMaxTabStops = 64;
constexpr char32_t kReplacement = U'\uFFFD';
// Stands for \line on its way through Character, which would drop the control character kLineBreak
// itself.
constexpr char32_t kLineSeparator = U'\u2028';

// Where the text of the current group goes. In Skip no control word is applied, apart from a
// TextDestination word right after \*, but braces and the data of \bin are still followed.
enum class Destination { Text, Skip, FontTable, ColourTable };

// What a group inherits from its parent and gives back when it closes.
struct GroupState {
    Destination destination = Destination::Text;
    CharacterFormat character;
    ParagraphFormat paragraph;
    int rtfFont = -1;  // -1: the document's default font
    bool hidden = false;
    bool inTable = false;
    int unicodeSkip = 1;
};

struct FontEntry {
    int codePage = 0;  // 0: the document's code page
    int index = -1;    // into RtfDocument::fontNames
};

enum class Keyword {
    Bin,
    UnicodeCharacter,
    UnicodeSkip,
    FontTableDestination,
    ColourTableDestination,
    SkippedDestination,
    TextDestination,
    Ansi,
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    Font,
    CharacterSet,
    Red,
    Green,
    Blue,
    Bold,
    Italic,
    Underline,
    NoUnderline,
    StrikeOut,
    Hidden,
    Foreground,
    Background,
    FontSize,
    Plain,
    Superscript,
    Subscript,
    NoSuperSub,
    ParagraphDefaults,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    InTable,
    EndOfParagraph,
    PageOrSection,
    LineBreak,
    Tab,
    EndOfCell,
    EndOfRow,
    SpecialCharacter,
};

struct KeywordMeaning {
    Keyword keyword;
    char32_t symbol = 0;  // the character of Keyword::SpecialCharacter
};

// Maps control words, without the backslash and case-sensitively, to their meanings. An unlisted
// word is ignored, yet the text of its group still goes where the parent's text goes unless \*
// precedes the word. A destination whose text must stay out of the body therefore needs an entry
// here.
const std::unordered_map<std::string_view, KeywordMeaning>& Keywords() {
    using enum Keyword;
    static const std::unordered_map<std::string_view, KeywordMeaning> keywords = {
        {"bin", {Bin}},
        {"u", {UnicodeCharacter}},
        {"uc", {UnicodeSkip}},
        {"fonttbl", {FontTableDestination}},
        {"colortbl", {ColourTableDestination}},
        // Destinations whose text is not part of the document's body.
        {"stylesheet", {SkippedDestination}},
        {"info", {SkippedDestination}},
        {"pict", {SkippedDestination}},
        {"nonshppict", {SkippedDestination}},
        {"object", {SkippedDestination}},
        {"shp", {SkippedDestination}},
        {"fldinst", {SkippedDestination}},
        {"footnote", {SkippedDestination}},
        {"header", {SkippedDestination}},
        {"headerl", {SkippedDestination}},
        {"headerr", {SkippedDestination}},
        {"headerf", {SkippedDestination}},
        {"footer", {SkippedDestination}},
        {"footerl", {SkippedDestination}},
        {"footerr", {SkippedDestination}},
        {"footerf", {SkippedDestination}},
        {"ftnsep", {SkippedDestination}},
        {"ftnsepc", {SkippedDestination}},
        {"ftncn", {SkippedDestination}},
        {"comment", {SkippedDestination}},
        {"author", {SkippedDestination}},
        {"title", {SkippedDestination}},
        {"subject", {SkippedDestination}},
        {"keywords", {SkippedDestination}},
        {"operator", {SkippedDestination}},
        {"doccomm", {SkippedDestination}},
        {"creatim", {SkippedDestination}},
        {"revtim", {SkippedDestination}},
        {"printim", {SkippedDestination}},
        {"buptim", {SkippedDestination}},
        {"private", {SkippedDestination}},
        {"xe", {SkippedDestination}},
        {"tc", {SkippedDestination}},
        {"txe", {SkippedDestination}},
        {"rxe", {SkippedDestination}},
        {"listtable", {SkippedDestination}},
        {"listoverridetable", {SkippedDestination}},
        {"revtbl", {SkippedDestination}},
        {"rsidtbl", {SkippedDestination}},
        // Destinations that are read as ordinary text: a field's result, list numbers.
        {"fldrslt", {TextDestination}},
        {"listtext", {TextDestination}},
        {"pntext", {TextDestination}},
        {"ansi", {Ansi}},
        {"ansicpg", {AnsiCodePage}},
        {"mac", {Mac}},
        {"pc", {Pc}},
        {"pca", {Pca}},
        {"deff", {DefaultFont}},
        {"f", {Font}},
        {"fcharset", {CharacterSet}},
        {"red", {Red}},
        {"green", {Green}},
        {"blue", {Blue}},
        {"b", {Bold}},
        {"i", {Italic}},
        {"ul", {Underline}},
        {"uld", {Underline}},
        {"uldash", {Underline}},
        {"uldashd", {Underline}},
        {"uldashdd", {Underline}},
        {"uldb", {Underline}},
        {"ulhwave", {Underline}},
        {"ulldash", {Underline}},
        {"ulth", {Underline}},
        {"ulthd", {Underline}},
        {"ulthdash", {Underline}},
        {"ulthdashd", {Underline}},
        {"ulthdashdd", {Underline}},
        {"ulthldash", {Underline}},
        {"ululdbwave", {Underline}},
        {"ulw", {Underline}},
        {"ulwave", {Underline}},
        {"ulnone", {NoUnderline}},
        {"strike", {StrikeOut}},
        {"striked", {StrikeOut}},
        {"v", {Hidden}},
        {"cf", {Foreground}},
        {"cb", {Background}},
        {"highlight", {Background}},
        {"chcbpat", {Background}},
        {"fs", {FontSize}},
        {"plain", {Plain}},
        {"super", {Superscript}},
        {"sub", {Subscript}},
        {"nosupersub", {NoSuperSub}},
        {"pard", {ParagraphDefaults}},
        {"ql", {AlignLeft}},
        {"qc", {AlignCentre}},
        {"qr", {AlignRight}},
        {"qj", {AlignJustify}},
        {"qd", {AlignJustify}},
        {"li", {LeftIndent}},
        {"lin", {LeftIndent}},
        {"ri", {RightIndent}},
        {"rin", {RightIndent}},
        {"fi", {FirstLineIndent}},
        {"sb", {SpaceBefore}},
        {"sa", {SpaceAfter}},
        {"tx", {TabStop}},
        {"tb", {TabStop}},
        {"intbl", {InTable}},
        {"par", {EndOfParagraph}},
        {"page", {PageOrSection}},
        {"sect", {PageOrSection}},
        {"line", {LineBreak}},
        {"tab", {Tab}},
        {"cell", {EndOfCell}},
        {"row", {EndOfRow}},
        {"bullet", {SpecialCharacter, U'\u2022'}},
        {"endash", {SpecialCharacter, U'\u2013'}},
        {"emdash", {SpecialCharacter, U'\u2014'}},
        {"lquote", {SpecialCharacter, U'\u2018'}},
        {"rquote", {SpecialCharacter, U'\u2019'}},
        {"ldblquote", {SpecialCharacter, U'\u201C'}},
        {"rdblquote", {SpecialCharacter, U'\u201D'}},
        {"enspace", {SpecialCharacter, U'\u2002'}},
        {"emspace", {SpecialCharacter, U'\u2003'}},
        {"qmspace", {SpecialCharacter, U'\u2005'}},
        {"zwj", {SpecialCharacter, U'\u200D'}},
        {"zwnj", {SpecialCharacter, U'\u200C'}},
        {"ltrmark", {SpecialCharacter, U'\u200E'}},
        {"rtlmark", {SpecialCharacter, U'\u200F'}},
    };
    return keywords;
}

// Each distinct format once, in `formats`, found again by its value.
template <class Format>
class FormatTable {
public:
    // The comparator points at the vector, not at its elements, so the indexes stay good when the
    // vector grows. The vector must outlive the table.
    explicit FormatTable(std::vector<Format>& formats) : formats_(formats), indexes_(ByFormat{&formats}) {}

    std::size_t IndexOf(const Format& format) {
        const auto found = indexes_.find(format);
        if (found != indexes_.end()) return *found;
        // The format has to be in the vector before its index goes into the set, because inserting
        // compares through the vector.
        formats_.push_back(format);
        indexes_.insert(formats_.size() - 1);
        return formats_.size() - 1;
    }

private:
    // Orders indexes by the formats they stand for, so that the table keeps no second copy.
    struct ByFormat {
        using is_transparent = void;
        const std::vector<Format>* formats;
        const Format& Of(std::size_t index) const { return (*formats)[index]; }
        // Together with is_transparent, this overload lets `find` compare a format with the stored
        // indexes before the format has an index itself.
        const Format& Of(const Format& format) const { return format; }
        bool operator()(const auto& a, const auto& b) const { return Of(a) < Of(b); }
    };

    std::vector<Format>& formats_;
    std::set<std::size_t, ByFormat> indexes_;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Clamp(long long value, int low, int high) { return static_cast<int>(std::clamp<long long>(value, low, high)); }

// Reads one input once, as Read moves the finished document out. It keeps a view of the input, so
// the bytes must stay alive until Read returns.
class Reader {
public:
    explicit Reader(std::string_view input) : input_(input) {
        // The root state, which CloseGroup never pops, so State() has an element even after
        // surplus closing braces.
        groups_.emplace_back();
        // Text rarely outgrows its file; pages reserved and never written cost no memory.
        document_.text.reserve(input.size());
    }

    RtfDocument Read() {
        while (position_ < input_.size()) {
            const char c = input_[position_++];
            if (skippedDepth_ > 0) {
                SkipDeepGroups(c);
                continue;
            }
            // \* counts only first in its group, and only for the control word right after it.
            const bool groupJustOpened = std::exchange(groupJustOpened_, false);
            const bool afterStar = std::exchange(afterStar_, false);
            switch (c) {
                case '{': OpenGroup(); break;
                case '}': CloseGroup(); break;
                case '\\': Control(groupJustOpened, afterStar); break;
                default: TextByte(static_cast<unsigned char>(c)); break;
            }
        }
        EndDocument();
        return std::move(document_);
    }

private:
    GroupState& State() { return groups_.back(); }

    // Counts braces until the group that passed the limit is closed. A backslash takes the next
    // byte with it, so that \{ and \} are not counted.
    void SkipDeepGroups(char c) {
        if (c == '{')
            ++skippedDepth_;
        else if (c == '}')
            --skippedDepth_;
        else if (c == '\\' && position_ < input_.size())
            ++position_;
    }

    void OpenGroup() {
        pendingSkip_ = 0;
        if (groups_.size() >= kMaxNesting) {
            skippedDepth_ = 1;
            return;
        }
        groups_.push_back(groups_.back());
        groupJustOpened_ = true;
    }

    void CloseGroup() {
        pendingSkip_ = 0;
        // An entry may end with its group instead of a semicolon. After a semicolon this call
        // finds no open entry and does nothing.
        if (State().destination == Destination::FontTable) EndFontEntry();
        if (groups_.size() > 1) groups_.pop_back();
    }

    // Takes what follows a backslash: a letter starts a control word, anything else is a symbol of
    // one character, apart from \'hh. A backslash as the last byte is dropped.
    void Control(bool groupJustOpened, bool afterStar) {
        if (position_ >= input_.size()) return;
        const char first = input_[position_];
        if (IsLetter(first)) {
            ControlWord(afterStar);
            return;
        }
        ++position_;
        if (first == '\'') {
            const int byte = HexByte();
            if (ConsumedBySkip() || byte < 0) return;
            DecodedByte(static_cast<unsigned char>(byte));
            return;
        }
        if (first == '*' && groupJustOpened) {
            // "Skip this group unless you know its destination."
            State().destination = Destination::Skip;
            afterStar_ = true;
            return;
        }
        if (ConsumedBySkip()) return;
        switch (first) {
            case '\\':
            case '{':
            case '}': Literal(first); break;
            case '~': Character(U'\u00A0'); break;
            case '_': Character(U'\u2011'); break;
            case '\n':
            case '\r': EndParagraph(); break;
            default: break;  // the optional hyphen \- and index marks
        }
    }

    // The two hex digits of \'hh; -1 when there are none.
    int HexByte() {
        // Stays -1 until a digit is found, so one digit is enough: \'9 followed by a blank gives
        // 9.
        int value = -1;
        for (int digit = 0; digit < 2 && position_ < input_.size(); ++digit) {
            const int nibble = HexValue(input_[position_]);
            if (nibble < 0) break;
            value = (value < 0 ? 0 : value * 16) + nibble;
            ++position_;
        }
        return value;
    }

    // Reads a word, an optional signed number and one blank that ends them: \li-720 and the blank
    // after it give `li` with -720. The whole word is consumed even when it is cut for the lookup.
    void ControlWord(bool afterStar) {
        const std::size_t start = position_;
        while (position_ < input_.size() && IsLetter(input_[position_])) ++position_;
        const std::string_view word = input_.substr(start, std::min(position_ - start, kMaxKeywordLength));
        std::optional<long long> parameter;
        // The minus belongs to the word only when a digit follows; otherwise it stays in the input
        // as text. This also ensures that `parameter` has a value when it is negated below.
        const bool negative =
            position_ + 1 < input_.size() && input_[position_] == '-' && IsDigit(input_[position_ + 1]);
        if (negative) ++position_;
        while (position_ < input_.size() && IsDigit(input_[position_])) {
            parameter = std::min(parameter.value_or(0) * 10 + (input_[position_] - '0'), kMaxParameter);
            ++position_;
        }
        if (negative) parameter = -*parameter;
        if (position_ < input_.size() && input_[position_] == ' ') ++position_;

        const auto& keywords = Keywords();
        const auto found = keywords.find(word);
        // The raw bytes are jumped whatever the destination or pending skip, since a brace or
        // backslash among them would be taken as markup. The jump is held to what is left of the
        // input, and word and data together count as one fallback character.
        if (found != keywords.end() && found->second.keyword == Keyword::Bin) {
            const auto length = static_cast<std::size_t>(std::max<long long>(parameter.value_or(0), 0));
            position_ += std::min(length, input_.size() - position_);
            ConsumedBySkip();
            return;
        }
        // ConsumedBySkip is asked first, so that an unknown word also uses up one fallback
        // character.
        if (ConsumedBySkip() || found == keywords.end()) return;
        // After \* the group is already set to Skip; a TextDestination word is the one kind that
        // turns it back to text.
        const bool readable = afterStar && found->second.keyword == Keyword::TextDestination;
        if (State().destination != Destination::Skip || readable) Apply(found->second, parameter);
    }

    // After \uN the next characters are the reader's fallback for older readers.
    bool ConsumedBySkip() {
        if (pendingSkip_ == 0) return false;
        --pendingSkip_;
        return true;
    }

    void Apply(const KeywordMeaning& meaning, std::optional<long long> parameter) {
        GroupState& state = State();
        CharacterFormat& character = state.character;
        ParagraphFormat& paragraph = state.paragraph;
        // A toggle without a number switches on: \b and \b1 set bold, \b0 clears it.
        const bool on = parameter.value_or(1) != 0;
        const long long value = parameter.value_or(0);
        switch (meaning.keyword) {
            using enum Keyword;
            case Bin: break;
            case UnicodeCharacter:
                Unicode(value);
                pendingSkip_ = state.unicodeSkip;
                break;
            case UnicodeSkip: state.unicodeSkip = Clamp(parameter.value_or(1), 0, kMaxUnicodeSkip); break;
            case FontTableDestination: state.destination = Destination::FontTable; break;
            case ColourTableDestination: state.destination = Destination::ColourTable; break;
            case SkippedDestination: state.destination = Destination::Skip; break;
            case TextDestination: state.destination = Destination::Text; break;
            case Ansi: documentCodePage_ = CodePages::kWestern; break;
            case AnsiCodePage: documentCodePage_ = Clamp(value, 0, 65535); break;
            case Mac: documentCodePage_ = 10000; break;
            case Pc: documentCodePage_ = 437; break;
            case Pca: documentCodePage_ = 850; break;
            case DefaultFont: defaultFont_ = Clamp(value, 0, kMaxParameter); break;
            case Font:
                if (state.destination == Destination::FontTable)
                    BeginFontEntry(Clamp(value, 0, kMaxParameter));
                else
                    state.rtfFont = Clamp(value, 0, kMaxParameter);
                break;
            case CharacterSet:
                if (state.destination == Destination::FontTable) fontCharacterSet_ = Clamp(value, 0, 255);
                break;
            case Red: SetColourComponent(colour_.red, value); break;
            case Green: SetColourComponent(colour_.green, value); break;
            case Blue: SetColourComponent(colour_.blue, value); break;
            case Bold: character.bold = on; break;
            case Italic: character.italic = on; break;
            case Underline: character.underline = on; break;
            case NoUnderline: character.underline = false; break;
            case StrikeOut: character.strikeOut = on; break;
            case Hidden: state.hidden = on; break;
            // The colour is looked up now and stored by value, so the format holds no index into
            // the colour table.
            case Foreground: character.foreground = TableColour(value); break;
            case Background: character.background = TableColour(value); break;
            case FontSize: character.fontSizeHalfPoints = parameter ? Clamp(value, 2, 3276) : 24; break;
            case Plain:
                character = CharacterFormat{};
                state.rtfFont = -1;
                state.hidden = false;
                break;
            case Superscript: character.script = Script::Superscript; break;
            case Subscript: character.script = Script::Subscript; break;
            case NoSuperSub: character.script = Script::Normal; break;
            case ParagraphDefaults:
                paragraph = ParagraphFormat{};
                // \pard also leaves the table, so a cell's paragraph needs \intbl again after it.
                state.inTable = false;
                break;
            case AlignLeft: paragraph.alignment = Alignment::Left; break;
            case AlignCentre: paragraph.alignment = Alignment::Centre; break;
            case AlignRight: paragraph.alignment = Alignment::Right; break;
            case AlignJustify: paragraph.alignment = Alignment::Justify; break;
            case LeftIndent: paragraph.leftIndent = Clamp(value, -kMaxTwips, kMaxTwips); break;
            case RightIndent: paragraph.rightIndent = Clamp(value, -kMaxTwips, kMaxTwips); break;
            case FirstLineIndent: paragraph.firstLineIndent = Clamp(value, -kMaxTwips, kMaxTwips); break;
            case SpaceBefore: paragraph.spaceBefore = Clamp(value, 0, kMaxTwips); break;
            case SpaceAfter: paragraph.spaceAfter = Clamp(value, 0, kMaxTwips); break;
            case TabStop: AddTabStop(paragraph, Clamp(value, 0, kMaxTwips)); break;
            case InTable: state.inTable = true; break;
            case EndOfParagraph: EndParagraph(); break;
            case PageOrSection:
                if (CellHasText()) EndParagraph();
                break;
            case LineBreak: Character(kLineSeparator); break;
            case Tab: Character(U'\t'); break;
            case EndOfCell: EndCell(); break;
            case EndOfRow: EndRow(); break;
            case SpecialCharacter: Character(meaning.symbol); break;
        }
    }

    // Stops are appended and never altered, so formats can share the start of a chain. After 720
    // and 1440 the entries are {720, -1} and {1440, 0}; a group that adds 2160 appends {2160, 1},
    // while its parent's chain still ends at index 1. Stops past the limit are ignored.
    void AddTabStop(ParagraphFormat& paragraph, int position) {
        auto& stops = document_.tabStops;
        std::size_t count = 0;
        for (int stop = paragraph.lastTabStop; stop >= 0; stop = stops[static_cast<std::size_t>(stop)].previous)
            ++count;
        if (count >= kMaxTabStops) return;
        stops.push_back({position, paragraph.lastTabStop});
        paragraph.lastTabStop = static_cast<int>(stops.size() - 1);
    }

    // \uN: a signed 16-bit UTF-16 unit; pairs of surrogates make one character.
    void Unicode(long long value) {
        const long long unit = value < 0 ? value + 65536 : value;
        if (value < -32768 || unit > 0xFFFF) {
            Character(kReplacement);
        } else if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (highSurrogate_) Character(kReplacement);
            highSurrogate_ = static_cast<char32_t>(unit);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (!highSurrogate_) {
                Character(kReplacement);
                return;
            }
            const char32_t combined =
                0x10000 + ((highSurrogate_ - 0xD800) << 10) + (static_cast<char32_t>(unit) - 0xDC00);
            // Cleared before the call, because Character writes a replacement character for a half
            // that is still waiting.
            highSurrogate_ = 0;
            Character(combined);
        } else {
            Character(static_cast<char32_t>(unit));
        }
    }

    void TextByte(unsigned char byte) {
        // Line ends in the file are layout, not text. They are dropped before the skip is asked,
        // so that they do not use up fallback characters.
        if (byte == '\r' || byte == '\n') return;
        if (ConsumedBySkip()) return;
        if (byte == '\t') {
            Character(U'\t');
            return;
        }
        // Other control bytes could be mistaken for the marks in the text, such as \a for the end
        // of a cell.
        if (byte < 0x20) return;
        DecodedByte(byte);
    }

    void Literal(char c) {
        if (State().destination == Destination::FontTable)
            AddToFontName(static_cast<unsigned char>(c));
        else
            Character(static_cast<char32_t>(c));
    }

    // A byte of text in the current font's code page.
    void DecodedByte(unsigned char byte) {
        switch (State().destination) {
            case Destination::Text: Character(codePages_.Get(CurrentCodePage())[byte]); break;
            case Destination::FontTable:
                if (byte == ';')
                    EndFontEntry();
                else
                    AddToFontName(byte);
                break;
            case Destination::ColourTable:
                if (byte == ';') EndColour();
                break;
            case Destination::Skip: break;
        }
    }

    // The default is resolved at each use, so a \deff read later still takes effect.
    int EffectiveFont() { return State().rtfFont >= 0 ? State().rtfFont : defaultFont_; }

    // Takes the font's code page, then the document's, then Western; 0 means that a step has none
    // to offer.
    int CurrentCodePage() {
        const auto font = fonts_.find(EffectiveFont());
        if (font != fonts_.end() && font->second.codePage != 0) return font->second.codePage;
        return documentCodePage_ != 0 ? documentCodePage_ : CodePages::kWestern;
    }

    void Character(char32_t c) {
        const GroupState& state = State();
        // The control test comes before the line separator is turned into kLineBreak, which is
        // itself below 0x20 and would be dropped.
        if (state.destination != Destination::Text || state.hidden || (c < 0x20 && c != U'\t')) return;
        if (c == kLineSeparator) c = static_cast<char32_t>(kLineBreak);  // \line, or U+2028 given by \u
        // A first surrogate half that no second half followed becomes a replacement character
        // ahead of this one.
        if (highSurrogate_) {
            highSurrogate_ = 0;
            AddToCell(kReplacement);
        }
        AddToCell(c);
    }

    void AddToCell(char32_t c) {
        // The flag is cleared before the recursive call, which would otherwise never end. In a
        // table, A\par B\cell becomes A, kLineBreak, B, kCellEnd, while A\par\cell gives no break.
        if (std::exchange(cellParagraphEnded_, false)) AddToCell(static_cast<char32_t>(kLineBreak));
        CharacterFormat format = State().character;
        const auto font = fonts_.find(EffectiveFont());
        format.font = font != fonts_.end() ? font->second.index : -1;
        // The change is recorded before the character is appended, so it points at the first byte
        // in the new format. For a plain a, a bold b and a plain c the changes are {0, 0}, {1, 1}
        // and {2, 0}: going back to an earlier format reuses its index.
        auto& changes = document_.characterFormatChanges;
        if (changes.empty() || !(document_.characterFormats[changes.back().format] == format))
            changes.push_back({document_.text.size(), characterFormats_.IndexOf(format)});
        AppendUtf8(document_.text, c);
    }

    bool CellHasText() const { return document_.text.size() > cellStart_; }

    void EndParagraph() {
        if (State().inTable) {
            // Only between paragraphs of a cell: the mark before \cell ends the cell's last one.
            cellParagraphEnded_ = true;
            return;
        }
        // A row still open has to get its end mark before this paragraph gets its own, or the two
        // would run together.
        FlushRow();
        document_.text += kParagraphEnd;
        ParagraphEnded();
        cellStart_ = document_.text.size();
    }

    // Empty cells count too: two \cell words on end give two marks. rowEnd_ moves on with each
    // cell, so FlushRow closes the row after the last one.
    void EndCell() {
        cellParagraphEnded_ = false;
        document_.text += kCellEnd;
        cellStart_ = document_.text.size();
        rowEnd_ = cellStart_;
    }

    void EndRow() {
        if (CellHasText()) EndCell();
        // A \row without cells adds nothing, since rowEnd_ is then empty.
        FlushRow();
    }

    // A row whose \row never came ends where the table's paragraphs end: after its last cell,
    // before the text that followed that cell.
    void FlushRow() {
        if (!rowEnd_) return;
        const std::size_t end = *rowEnd_;
        rowEnd_.reset();
        // With the cells A and B followed by `tail`, `end` is 4, just after the second cell mark;
        // the new mark goes in there and `tail` then begins at 5.
        document_.text.insert(end, 1, kParagraphEnd);
        // The inserted byte moves all text from `end` on, so the changes there move along. They
        // are sorted, so the walk from the back can stop at the first one before `end`.
        for (auto change = document_.characterFormatChanges.rbegin();
             change != document_.characterFormatChanges.rend() && change->from >= end; ++change)
            ++change->from;
        ParagraphEnded();
        // EndCell set cellStart_ and rowEnd_ to the same place, so cellStart_ has to move past the
        // new mark with the text.
        ++cellStart_;
    }

    // Gives the paragraph that has just ended the current paragraph format.
    void ParagraphEnded() {
        // paragraphs_ is this paragraph's number counted from 0, so it goes up after the change is
        // recorded. The format is the one in force at the end mark, whatever held at the
        // paragraph's start.
        auto& changes = document_.paragraphFormatChanges;
        if (changes.empty() || !(document_.paragraphFormats[changes.back().format] == State().paragraph))
            changes.push_back({paragraphs_, paragraphFormats_.IndexOf(State().paragraph)});
        ++paragraphs_;
    }

    // Closes a row and then a last paragraph that were left open, so that their text gets its end
    // marks too. Input that ends right after \par gains no empty paragraph.
    void EndDocument() {
        FlushRow();
        if (!CellHasText()) return;
        document_.text += kParagraphEnd;
        ParagraphEnded();
    }

    void BeginFontEntry(int number) {
        EndFontEntry();
        fontNumber_ = number;
    }

    void AddToFontName(unsigned char byte) {
        if (fontNumber_ >= 0 && fontName_.size() < kMaxFontNameLength) fontName_ += static_cast<char>(byte);
    }

    // Runs at a semicolon, a closing brace or the next \f, so it must do nothing when no entry is
    // open. A font number given twice keeps the later entry.
    void EndFontEntry() {
        if (fontNumber_ < 0) return;
        const auto& table = codePages_.Get(CodePages::kWestern);
        std::u32string name;
        for (const unsigned char byte : fontName_) name += table[byte];
        while (!name.empty() && name.back() == U' ') name.pop_back();
        while (!name.empty() && name.front() == U' ') name.erase(0, 1);
        FontEntry entry{CodePages::ForCharacterSet(fontCharacterSet_), -1};
        if (!name.empty()) {
            entry.index = static_cast<int>(document_.fontNames.size());
            document_.fontNames.push_back(ToUtf8(name));
        }
        fonts_[fontNumber_] = entry;
        fontNumber_ = -1;
        fontCharacterSet_ = 0;
        fontName_.clear();
    }

    // Outside the colour table \red, \green and \blue change nothing. One component is enough to
    // make the entry a colour; the others stay 0.
    void SetColourComponent(std::uint8_t& component, long long value) {
        if (State().destination != Destination::ColourTable) return;
        component = static_cast<std::uint8_t>(Clamp(value, 0, 255));
        colourGiven_ = true;
    }

    void EndColour() {
        // For \colortbl;\red255; the first entry is empty and becomes nullopt, so the red has
        // index 1.
        colours_.push_back(colourGiven_ ? std::optional<glimmer::Colour>(colour_) : std::nullopt);
        colour_ = {};
        colourGiven_ = false;
    }

    // Index 0, an index past the table and an entry without components mean "automatic".
    std::optional<glimmer::Colour> TableColour(long long index) const {
        if (index < 0 || index >= static_cast<long long>(colours_.size())) return std::nullopt;
        return colours_[static_cast<std::size_t>(index)];
    }

    std::string_view input_;
    std::size_t position_ = 0;
    std::vector<GroupState> groups_;
    std::size_t skippedDepth_ = 0;  // groups opened beyond the nesting limit
    bool groupJustOpened_ = false;
    bool afterStar_ = false;
    int pendingSkip_ = 0;
    // The first half of a surrogate pair, waiting for its second; 0: none.
    char32_t highSurrogate_ = 0;

    CodePages codePages_;
    int documentCodePage_ = 0;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontNumber_ = -1;  // the font table entry being read
    int fontCharacterSet_ = 0;
    std::string fontName_;
    std::vector<std::optional<glimmer::Colour>> colours_;
    glimmer::Colour colour_;
    bool colourGiven_ = false;

    RtfDocument document_;
    // The two tables must be declared after document_, whose vectors they refer to.
    FormatTable<CharacterFormat> characterFormats_{document_.characterFormats};
    FormatTable<ParagraphFormat> paragraphFormats_{document_.paragraphFormats};
    std::size_t paragraphs_ = 0;         // paragraphs and rows ended so far
    std::size_t cellStart_ = 0;          // where the text of the cell or paragraph being read begins
    std::optional<std::size_t> rowEnd_;  // after the last cell of a row not ended yet
    // A \par was read inside a cell; its line break is written when more text comes.
    bool cellParagraphEnded_ = false;
};

}  // namespace

RtfDocument ReadRtf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace glimmer
