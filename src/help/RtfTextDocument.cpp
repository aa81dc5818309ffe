#include "help/RtfTextDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace glimmer {
namespace {

// Document units are pixels at 96 dots per inch: 15 twips each.
constexpr double kTwipsPerPixel = 15.0;

QTextBlockFormat BlockFormat(const ParagraphFormat& format) {
    QTextBlockFormat block;
    switch (format.alignment) {
        case Alignment::Left: block.setAlignment(Qt::AlignLeft); break;
        case Alignment::Centre: block.setAlignment(Qt::AlignHCenter); break;
        case Alignment::Right: block.setAlignment(Qt::AlignRight); break;
        case Alignment::Justify: block.setAlignment(Qt::AlignJustify); break;
    }
    block.setLeftMargin(std::max(format.leftIndent, 0) / kTwipsPerPixel);
    block.setRightMargin(std::max(format.rightIndent, 0) / kTwipsPerPixel);
    block.setTextIndent(format.firstLineIndent / kTwipsPerPixel);
    block.setTopMargin(format.spaceBefore / kTwipsPerPixel);
    block.setBottomMargin(format.spaceAfter / kTwipsPerPixel);
    // A hanging first line has a stop at the indent, as word processors give it.
    QList<QTextOption::Tab> tabs;
    if (format.firstLineIndent < 0)
        tabs.append(QTextOption::Tab(format.leftIndent / kTwipsPerPixel, QTextOption::LeftTab));
    for (const int stop : format.tabStops) tabs.append(QTextOption::Tab(stop / kTwipsPerPixel, QTextOption::LeftTab));
    block.setTabPositions(tabs);
    return block;
}

QTextCharFormat CharFormat(const CharacterFormat& format, const RtfDocument& document) {
    QTextCharFormat character;
    character.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    character.setFontItalic(format.italic);
    character.setFontUnderline(format.underline);
    character.setFontStrikeOut(format.strikeOut);
    character.setFontPointSize(format.fontSizeHalfPoints / 2.0);
    if (format.font >= 0 && format.font < static_cast<int>(document.fontNames.size()))
        character.setFontFamilies({QString::fromStdString(document.fontNames[static_cast<std::size_t>(format.font)])});
    const auto toQColor = [](const Colour& colour) { return QColor(colour.red, colour.green, colour.blue); };
    if (format.foreground) character.setForeground(toQColor(*format.foreground));
    if (format.background) character.setBackground(toQColor(*format.background));
    if (format.script == Script::Superscript) character.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (format.script == Script::Subscript) character.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return character;
}

void InsertRuns(QTextCursor& cursor, const TextRuns& runs, const RtfDocument& document) {
    for (const TextRun& run : runs)
        cursor.insertText(QString::fromUcs4(run.text.data(), static_cast<qsizetype>(run.text.size())),
                          CharFormat(run.format, document));
}

}  // namespace

void ShowRtf(const RtfDocument& document, QTextDocument& target) {
    // A topic is shown, never edited: no undo steps, and one layout at the end.
    target.setUndoRedoEnabled(false);
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    bool blockInUse = false;  // the cursor's block already holds a paragraph
    const auto& paragraphs = document.paragraphs;
    for (std::size_t index = 0; index < paragraphs.size();) {
        if (!paragraphs[index].isTableRow) {
            const QTextBlockFormat format = BlockFormat(paragraphs[index].format);
            if (blockInUse)
                cursor.insertBlock(format);
            else
                cursor.setBlockFormat(format);
            InsertRuns(cursor, paragraphs[index].cells.front(), document);
            blockInUse = true;
            ++index;
            continue;
        }
        // Consecutive rows with as many cells make one table, so that the cells of the tables
        // never outnumber the cells of the document.
        const std::size_t columns = paragraphs[index].cells.size();
        std::size_t end = index;
        while (end < paragraphs.size() && paragraphs[end].isTableRow && paragraphs[end].cells.size() == columns) ++end;
        QTextTableFormat tableFormat;
        tableFormat.setCellPadding(2);
        tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        QTextTable* table = cursor.insertTable(static_cast<int>(end - index), static_cast<int>(columns), tableFormat);
        for (std::size_t row = index; row < end; ++row)
            for (std::size_t column = 0; column < columns; ++column) {
                QTextCursor cell =
                    table->cellAt(static_cast<int>(row - index), static_cast<int>(column)).firstCursorPosition();
                cell.setBlockFormat(BlockFormat(paragraphs[row].format));
                InsertRuns(cell, paragraphs[row].cells[column], document);
            }
        cursor.movePosition(QTextCursor::End);
        blockInUse = false;
        index = end;
    }
    cursor.endEditBlock();
}

}  // namespace glimmer
