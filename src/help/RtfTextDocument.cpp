/*
 * Turns a parsed RTF document into the content of a QTextDocument, within fixed limits on blocks
 * and bytes. ShowRtf empties the target and passes paragraphs to a TopicBuilder, which writes at a
 * cursor kept at the document's end and counts what it has used. A plain paragraph may be cut
 * short, a table row goes in whole or not at all, and either a cut or a refusal leads to a closing
 * note. Paragraphs and runs refer to their formats by index, so the builder keeps the converted
 * ones.
 */
#include "help/RtfTextDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <optional>
#include <vector>

namespace glimmer {
namespace {

// Document units are pixels at 96 dots per inch: 15 twips each.
constexpr double kTwipsPerPixel = 15.0;

QTextBlockFormat BlockFormat(const ParagraphFormat& format, const RtfDocument& document) {
    QTextBlockFormat block;
    switch (format.alignment) {
        case Alignment::Left: block.setAlignment(Qt::AlignLeft); break;
        case Alignment::Centre: block.setAlignment(Qt::AlignHCenter); break;
        case Alignment::Right: block.setAlignment(Qt::AlignRight); break;
        case Alignment::Justify: block.setAlignment(Qt::AlignJustify); break;
    }
    // Negative side indents count as zero, but firstLineIndent keeps its sign: 720 twips on the
    // left give a margin of 48 pixels, and a first line of -360 then starts 24 pixels to the left
    // of it.
    block.setLeftMargin(std::max(format.leftIndent, 0) / kTwipsPerPixel);
    block.setRightMargin(std::max(format.rightIndent, 0) / kTwipsPerPixel);
    block.setTextIndent(format.firstLineIndent / kTwipsPerPixel);
    block.setTopMargin(format.spaceBefore / kTwipsPerPixel);
    block.setBottomMargin(format.spaceAfter / kTwipsPerPixel);
    // A hanging first line has a stop at the indent, as word processors give it.
    QList<QTextOption::Tab> tabs;
    if (format.firstLineIndent < 0)
        tabs.append(QTextOption::Tab(format.leftIndent / kTwipsPerPixel, QTextOption::LeftTab));
    for (const int stop : TabStopsOf(document, format))
        tabs.append(QTextOption::Tab(stop / kTwipsPerPixel, QTextOption::LeftTab));
    block.setTabPositions(tabs);
    return block;
}

QTextCharFormat CharFormat(const CharacterFormat& format, const RtfDocument& document) {
    QTextCharFormat character;
    character.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    character.setFontItalic(format.italic);
    character.setFontUnderline(format.underline);
    character.setFontStrikeOut(format.strikeOut);
    // Sizes come in half points, so 23 gives 11.5 points.
    character.setFontPointSize(format.fontSizeHalfPoints / 2.0);
    // An index outside the font table, negative ones included, sets no family, and the text keeps
    // the document's default font.
    if (format.font >= 0 && format.font < static_cast<int>(document.fontNames.size()))
        character.setFontFamilies({QString::fromStdString(document.fontNames[static_cast<std::size_t>(format.font)])});
    const auto toQColor = [](const Colour& colour) { return QColor(colour.red, colour.green, colour.blue); };
    // Colours are optional; an unset one leaves the property out, so the view's own colours show.
    if (format.foreground) character.setForeground(toQColor(*format.foreground));
    if (format.background) character.setBackground(toQColor(*format.background));
    if (format.script == Script::Superscript) character.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (format.script == Script::Subscript) character.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return character;
}

// Builds the view's document paragraph by paragraph, as far as the limits allow.
class TopicBuilder {
public:
    TopicBuilder(const RtfDocument& document, QTextDocument& target)
        : document_(document),
          cursor_(&target),
          characterFormats_(document.characterFormats.size()),
          paragraphFormats_(document.paragraphFormats.size()) {}

    // False once the limits are reached: `paragraph` is then shown in part or not at all.
    bool Add(const ParagraphSpan& paragraph) {
        const std::string_view text(document_.text);
        const std::size_t length = paragraph.end - paragraph.begin;
        // ShownLength relies on this test: with bytes_ below the limit, its subtraction cannot
        // wrap.
        if (blocks_ >= kMaxShownBlocks || bytes_ >= kMaxShownBytes) return false;
        if (!paragraph.isTableRow) {
            const std::size_t end = paragraph.begin + ShownLength(paragraph.begin, length);
            // A cleared document still has one empty block, and Qt keeps one after a table.
            // Filling that block instead of inserting another avoids a blank line there.
            if (blockInUse_)
                cursor_.insertBlock(BlockFormatOf(paragraph.format));
            else
                cursor_.setBlockFormat(BlockFormatOf(paragraph.format));
            InsertRuns(cursor_, paragraph.begin, end);
            blockInUse_ = true;
            // A plain paragraph ends the run of rows, so a later row starts a new table even with
            // the same number of cells.
            table_ = nullptr;
            Count(1, end - paragraph.begin);
            // A shortened paragraph is already inserted and counted, yet reports false, so that
            // the note follows it.
            return end == paragraph.end;
        }
        std::size_t columns = 0;
        std::size_t longestCell = 0;
        // Each cell, the last included, must be closed by kCellEnd inside the paragraph's range.
        // Cells "ab" and "c" give two columns and a longest cell of 2 bytes.
        for (std::size_t cellBegin = paragraph.begin; cellBegin < paragraph.end; ++columns) {
            const std::size_t cellEnd = text.find(kCellEnd, cellBegin);
            longestCell = std::max(longestCell, cellEnd - cellBegin);
            cellBegin = cellEnd + 1;
        }
        // Tested before the table is touched, so a refused row leaves no empty cells behind. The
        // length includes the cell end marks.
        if (blocks_ + columns > kMaxShownBlocks || bytes_ + length > kMaxShownBytes ||
            longestCell > kMaxShownParagraphBytes)
            return false;
        // Consecutive rows with as many cells make one table.
        if (table_ && static_cast<std::size_t>(table_->columns()) == columns) {
            table_->appendRows(1);
        } else {
            QTextTableFormat tableFormat;
            tableFormat.setCellPadding(2);
            tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            table_ = cursor_.insertTable(1, static_cast<int>(columns), tableFormat);
        }
        std::size_t cellBegin = paragraph.begin;
        for (int column = 0; column < static_cast<int>(columns); ++column) {
            const std::size_t cellEnd = text.find(kCellEnd, cellBegin);
            // The last row is the one just added, whether the table is new or was extended.
            QTextCursor cell = table_->cellAt(table_->rows() - 1, column).firstCursorPosition();
            cell.setBlockFormat(BlockFormatOf(paragraph.format));
            InsertRuns(cell, cellBegin, cellEnd);
            cellBegin = cellEnd + 1;
        }
        // Leaves the table for the block after it, where the next paragraph or table goes.
        cursor_.movePosition(QTextCursor::End);
        blockInUse_ = false;
        Count(columns, length);
        return true;
    }

    // Says at the end that the view stops short of the topic's end, and where.
    void AddCutNote(std::size_t paragraphs) {
        // After a table the note takes the empty block that is waiting there.
        if (blockInUse_) cursor_.insertBlock(QTextBlockFormat());
        QTextCharFormat note;
        note.setFontItalic(true);
        cursor_.insertText(QString("This topic is too long to show whole: it is shown up to paragraph %1 of %2.")
                               .arg(shownParagraphs_)
                               .arg(paragraphs),
                           note);
    }

private:
    // How much of `length` bytes from `begin` the limits leave, ending on a whole character.
    std::size_t ShownLength(std::size_t begin, std::size_t length) const {
        // If the byte at the cut is a UTF-8 continuation byte (10xxxxxx), the cut steps back to
        // the character's first byte: between C3 and A9 it moves back by one and drops both. An
        // uncut paragraph skips the loop, so the byte past its end is not looked at.
        std::size_t shown = std::min({length, kMaxShownBytes - bytes_, kMaxShownParagraphBytes});
        while (shown < length && shown > 0 &&
               (static_cast<unsigned char>(document_.text[begin + shown]) & 0xC0) == 0x80)
            --shown;
        return shown;
    }

    // A row adds one block for each cell but counts as a single paragraph in the note.
    void Count(std::size_t blocks, std::size_t bytes) {
        blocks_ += blocks;
        bytes_ += bytes;
        ++shownParagraphs_;
    }

    void InsertRuns(QTextCursor& cursor, std::size_t begin, std::size_t end) {
        ForEachRun(document_, begin, end, [&](std::string_view text, std::size_t format) {
            QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            // A line separator breaks the line inside the block, so the paragraph keeps one block
            // and its spacing applies once.
            shown.replace(QChar(kLineBreak), QChar::LineSeparator);
            cursor.insertText(shown, CharFormatOf(format));
        });
    }

    // The returned reference stays valid because the vector gets its full size in the constructor
    // and is not resized afterwards.
    const QTextCharFormat& CharFormatOf(std::size_t index) {
        auto& format = characterFormats_[index];
        if (!format) format = CharFormat(document_.characterFormats[index], document_);
        return *format;
    }

    const QTextBlockFormat& BlockFormatOf(std::size_t index) {
        auto& format = paragraphFormats_[index];
        if (!format) format = BlockFormat(document_.paragraphFormats[index], document_);
        return *format;
    }

    // Held by reference, so the document must outlive the builder.
    const RtfDocument& document_;
    QTextCursor cursor_;
    // Each distinct format converted once, when first shown.
    std::vector<std::optional<QTextCharFormat>> characterFormats_;
    std::vector<std::optional<QTextBlockFormat>> paragraphFormats_;
    QTextTable* table_ = nullptr;  // the table that rows are added to
    bool blockInUse_ = false;      // the cursor's block already holds a paragraph
    std::size_t blocks_ = 0;
    std::size_t bytes_ = 0;
    std::size_t shownParagraphs_ = 0;  // in whole or in part
};

}  // namespace

void ShowRtf(const RtfDocument& document, QTextDocument& target) {
    // A topic is shown, never edited: no undo steps, and one layout at the end.
    target.setUndoRedoEnabled(false);
    target.clear();
    QTextCursor edit(&target);
    edit.beginEditBlock();
    TopicBuilder builder(document, target);
    bool whole = true;
    // `whole` keeps the last answer from Add; a document without paragraphs leaves it true and
    // gets no note.
    ForEachParagraph(document, [&](const ParagraphSpan& paragraph) { return whole = builder.Add(paragraph); });
    // The total is counted from the text itself, because the builder counts only what it showed.
    if (!whole) builder.AddCutNote(static_cast<std::size_t>(std::ranges::count(document.text, kParagraphEnd)));
    edit.endEditBlock();
}

}  // namespace glimmer
