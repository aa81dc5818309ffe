// The help window under Qt Test, offscreen: the topic tree, clicks on its nodes, where the
// topic files come from, and the layout.
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextTable>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "help/HelpWindow.h"
#include "help/ProgramFolder.h"
#include "help/RtfReader.h"
#include "help/RtfTextDocument.h"

using glimmer::HelpWindow;

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends and a click
// right after it reads the whole content. An existing file is replaced, not appended to.
void Write(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

std::filesystem::path PathOf(const QTemporaryDir& folder) { return folder.path().toStdString(); }

// Gives null unless exactly one node at any depth has this text, so a duplicate caption shows up
// as a failure instead of a click on whichever node came first.
QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.front() : nullptr;
}

// A click as a person makes it: the node's parent is opened first if need be.
void Click(QTreeWidget* tree, const QString& text) {
    // A failed check returns from this function only: the test is marked as failed, but its caller
    // goes on to the next statement.
    QTreeWidgetItem* node = Node(tree, text);
    QVERIFY2(node, qPrintable(text));
    // A node under a collapsed parent has no visible rectangle, so the click below would have no
    // place to land.
    if (node->parent()) node->parent()->setExpanded(true);
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the tree widget around it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

}  // namespace

// Drives a real window through mouse clicks and compares what the view then shows. Qt Test runs
// init and cleanup around each test slot, so each test has a new window, but the one test object,
// and with it the program folder, lasts for the whole run. A test that leaves files behind must
// therefore not use names that another test needs absent or different.
class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests: init writes Install.rtf and Loftdisc.rtf again each time, while other
    // files stay until a test removes them.
    QTemporaryDir programFolder_;
    std::unique_ptr<HelpWindow> window_;
    // Both pointers are borrowed from window_, found by object name in init. They dangle once
    // cleanup has destroyed the window, until the next init sets them.
    QTreeWidget* tree_ = nullptr;
    QTextEdit* view_ = nullptr;

    QString Shown() const { return view_->toPlainText(); }

private slots:
    // Writes the topics before building the window, then waits until it is on screen, because the
    // clicks and the geometry checks need a window that is shown and laid out.
    void init() {
        QVERIFY(programFolder_.isValid());
        // The bold first word lets a test see that formatting, and not only text, reaches the
        // view.
        Write(programFolder_.filePath("Install.rtf"), R"({\rtf1 {\b Installing} the aquarium\par})");
        Write(programFolder_.filePath("Loftdisc.rtf"), R"({\rtf1 About Loftdisc\par})");
        window_ = std::make_unique<HelpWindow>(PathOf(programFolder_));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        tree_ = window_->findChild<QTreeWidget*>("TreeView1");
        view_ = window_->findChild<QTextEdit*>("RichTextBox1");
        QVERIFY(tree_ && view_);
    }

    void cleanup() { window_.reset(); }

    void showsTheTreeInTheOrderOfTheTopicsAllCollapsed() {
        QCOMPARE(window_->windowTitle(), QString("Brinemark3  HELP"));
        QCOMPARE(window_->findChild<QLabel*>("Label1")->text(), QString("HELP TOPICS"));
        QVERIFY(tree_->rootIsDecorated());
        QVERIFY(!tree_->isSortingEnabled());
        QVERIFY(view_->toPlainText().isEmpty());

        // Each entry is the key kept in the node's user data, a colon and the caption. Children
        // carry their root's key in front, so "ar>child1:Install" also proves which root the node
        // hangs under.
        const QStringList roots{"ar:Add/Remove", "cb:Control Box", "m:Trouble Shooting", "n:Loftdisc"};
        const QStringList children{
            "ar>child1:Install",          "ar>child2:Uninstall",     "cb>child9:Accessing the Control Panel",
            "cb>child11:Fish Tab",        "cb>child13:Settings Tab", "cb>child16:TunePC Tab",
            "cb>child17:Power Manage Tab"};
        const auto describe = [](const QTreeWidgetItem* node) {
            return node->data(0, Qt::UserRole).toString() + ":" + node->text(0);
        };
        QStringList shownRoots, shownChildren;
        // Walks roots and children in tree order into two flat lists, so a node that is missing,
        // extra or out of place makes the comparison fail.
        for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* root = tree_->topLevelItem(i);
            QVERIFY2(!root->isExpanded(), qPrintable(root->text(0)));
            shownRoots << describe(root);
            for (int j = 0; j < root->childCount(); ++j)
                shownChildren << root->data(0, Qt::UserRole).toString() + ">" + describe(root->child(j));
        }
        QCOMPARE(shownRoots, roots);
        QCOMPARE(shownChildren, children);
    }

    // Every topic name shows whole within the tree's width, wrapping where it is too long, also
    // beside the tree's scroll bar in a short window; the tree never scrolls sideways.
    void topicNamesFitTheTree() {
        // Collapsed children have no rectangle to measure, so the whole tree is opened first.
        tree_->expandAll();
        // This is the gap that Qt's item delegate leaves on either side of the text. Leaving it
        // out would count room that the text cannot use.
        const int margin = tree_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 1;
        const QFontMetrics metrics(tree_->font());
        // At its own height the window needs no vertical scroll bar; at 200 pixels it does, and
        // the bar takes width from the names.
        for (const int height : {window_->height(), 200}) {
            window_->resize(window_->width(), height);
            // Lets the pending resize and layout events run, so that the scroll bars and
            // rectangles below belong to the new height.
            QCoreApplication::processEvents();
            QCOMPARE(tree_->verticalScrollBar()->isVisible(), height == 200);
            QCOMPARE(tree_->horizontalScrollBar()->maximum(), 0);
            int wrapped = 0;
            for (QTreeWidgetItemIterator node(tree_); *node; ++node) {
                const QRect place = tree_->visualItemRect(*node).adjusted(margin, 0, -margin, 0);
                const QString text = (*node)->text(0);
                // Wraps the text at the width available and returns the room it takes. The height
                // grows with each extra line, while a single word that is too long shows up as
                // excess width.
                const QRect needed = metrics.boundingRect(place, Qt::AlignLeft | Qt::TextWordWrap, text);
                QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(), qPrintable(text));
                // Taller than one line means wrapped. Counting these keeps the wrapping case in
                // play at both heights: if nothing wrapped, the fit check would prove little.
                if (needed.height() > metrics.height()) ++wrapped;
            }
            QCOMPARE(wrapped, 1);  // "Accessing the Control Panel"
        }
    }

    void showsThePromptForNodesWithoutATopic() {
        // Clicking Install first in each round puts topic text in the view, so the prompt has to
        // replace it and cannot be left over from the round before.
        for (const char* node : {"Add/Remove", "Control Box"}) {
            Click(tree_, "Install");
            QCOMPARE(Shown(), QString("Installing the aquarium"));
            Click(tree_, node);
            QCOMPARE(Shown(), QString("Select a Sub-Menu"));
        }
    }

    void rereadsTheTopicOnEveryClick() {
        Click(tree_, "Install");
        QCOMPARE(Shown(), QString("Installing the aquarium"));
        // The first fragment of the first block is the run "Installing", the part inside the bold
        // group.
        const QTextCharFormat first = view_->document()->begin().begin().fragment().charFormat();
        QCOMPARE(first.fontWeight(), int(QFont::Bold));

        // The second click does not change the selection, so a window that loaded topics only on a
        // selection change, or kept them in memory, would still show the old text.
        Write(programFolder_.filePath("Install.rtf"), R"({\rtf1 Changed on disk\par})");
        Click(tree_, "Install");  // the node is already selected
        QCOMPARE(Shown(), QString("Changed on disk"));
    }

    void readsTopicsFromTheProgramsFolderNotTheWorkingFolder() {
        QTemporaryDir working;
        // A file of the same name but with other text tells the two folders apart: a path taken
        // relative to the working folder would show "Wrong folder".
        Write(working.filePath("Loftdisc.rtf"), R"({\rtf1 Wrong folder\par})");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(working.path());
        Click(tree_, "Loftdisc");
        // The working folder belongs to the whole process and a failed QCOMPARE returns at once,
        // so it is put back before the comparison.
        QDir::setCurrent(previous);
        QCOMPARE(Shown(), QString("About Loftdisc"));
    }

    void programFolderIsTheExecutablesWhateverTheWorkingFolder() {
        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(working.path());
        const std::filesystem::path folder = glimmer::ProgramFolder();
        QDir::setCurrent(previous);
        QCOMPARE(QString::fromStdString(folder.string()), QCoreApplication::applicationDirPath());
    }

    void anEmptyOrMissingTopicFileGivesAnEmptyView() {
        // Fish.rtf exists with no bytes and Settings.rtf is never written, so the loop covers the
        // empty and the missing case. The Install click before each makes the empty view a real
        // change.
        Write(programFolder_.filePath("Fish.rtf"), "");
        for (const char* node : {"Fish Tab", "Settings Tab"}) {
            Click(tree_, "Install");
            QVERIFY(!Shown().isEmpty());
            Click(tree_, node);
            QVERIFY2(Shown().isEmpty(), node);
        }
        QVERIFY(!QFile::exists(programFolder_.filePath("Settings.rtf")));
    }

    // A FIFO without a writer, a folder or a device must not hold the window.
    void aTopicThatIsNoRegularFileGivesAnEmptyView() {
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never
        // reaches an end. Either would hang the test if the window simply opened and read it.
        const QString fifo = programFolder_.filePath("uninstall.rtf");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir(programFolder_.path()).mkdir("Control.rtf"));
        QVERIFY(QFile::link("/dev/zero", programFolder_.filePath("powerm.rtf")));
        for (const char* node : {"Uninstall", "Accessing the Control Panel", "Power Manage Tab"}) {
            Click(tree_, "Install");
            QVERIFY(!Shown().isEmpty());
            Click(tree_, node);
            QVERIFY2(Shown().isEmpty(), node);
        }
        // The folder outlives this test, so the special files are taken away again.
        QFile::remove(fifo);
        QDir(programFolder_.path()).rmdir("Control.rtf");
        QFile::remove(programFolder_.filePath("powerm.rtf"));
    }

    void laysOutTheTreeAndViewByTheWindowSize() {
        // The pixel numbers below hold only at this resolution: 1440 twips an inch over 96 pixels
        // an inch is 15.
        QCOMPARE(window_->logicalDpiX(), 96);  // 15 twips a pixel
        // The rule is on the outer size, frame included.
        const QSize frame = window_->frameGeometry().size() - window_->size();
        // At start: 11250 x 6700 twips, the view 8250 x 6050 and the tree 5750 high.
        QCOMPARE(window_->frameGeometry().size(), QSize(750, 447));
        // 6700 twips round up to 447 pixels, which are 6705 twips. Less 650 that leaves 6055, or
        // 403.7 pixels, shown as 404; the tree gets 5755 twips, or 384 pixels.
        QCOMPARE(view_->geometry(), QRect(189, 6, 550, 404));
        QCOMPARE(tree_->geometry(), QRect(5, 26, 177, 384));

        window_->resize(QSize(1000, 600) - frame);
        // 1000 x 600 pixels are 15000 x 9000 twips: the view gets 12000 x 8350, which is 800 x 557
        // pixels.
        QCOMPARE(view_->geometry(), QRect(189, 6, 800, 557));
        QCOMPARE(tree_->geometry(), QRect(5, 26, 177, 537));

        // Sizes too small for the rule clamp to nothing, and minimising leaves the layout alone.
        window_->resize(20, 20);
        QCOMPARE(view_->size(), QSize(0, 0));
        QCOMPARE(tree_->height(), 0);
        window_->showMinimized();
        window_->showNormal();
        window_->resize(QSize(750, 447) - frame);
        QCOMPARE(view_->geometry(), QRect(189, 6, 550, 404));
    }

    void showsParagraphFormatsAndTables() {
        QTextDocument document;
        // Twips become pixels at 15 each: an indent of 720 gives 48, a first line of -360 gives
        // -24 and a tab at 1440 gives 96.
        glimmer::ShowRtf(glimmer::ReadRtf(R"({\rtf1\pard\qc Title\par\pard\li720\fi-360\tx1440 item\par)"
                                          R"(\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
                                          R"(\trowd\cellx1000\cellx2000\pard\intbl C\cell D\cell\row\pard after\par})"),
                         document);
        const QTextBlock title = document.begin();
        QCOMPARE(title.text(), QString("Title"));
        QCOMPARE(title.blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(title.next().blockFormat().leftMargin(), 48.0);
        QCOMPARE(title.next().blockFormat().textIndent(), -24.0);
        const QList<QTextOption::Tab> tabs = title.next().blockFormat().tabPositions();
        QCOMPARE(tabs.size(), 2);  // the hanging indent's stop, then the one given
        QCOMPARE(tabs.back().position, 96.0);

        // The block after the item is already inside the table. Two rows with the same cell edges
        // must end up in one table of two rows, not in two tables.
        QTextCursor cursor(title.next().next());
        QTextTable* table = cursor.currentTable();
        QVERIFY(table);
        QCOMPARE(table->rows(), 2);
        QCOMPARE(table->columns(), 2);
        QCOMPARE(table->cellAt(1, 1).firstCursorPosition().block().text(), QString("D"));
        QCOMPARE(document.lastBlock().text(), QString("after"));
    }

    // A huge topic is shown up to a limit, which a last line names: a text document of millions
    // of paragraphs would hold the window for minutes.
    void showsAHugeTopicUpToALimitAndSaysSo() {
        // Renders into a bare document without a window, so that the limits are tested on ShowRtf
        // alone.
        const auto show = [](const std::string& body) {
            auto document = std::make_unique<QTextDocument>();
            glimmer::ShowRtf(glimmer::ReadRtf("{\\rtf1 " + body + "}"), *document);
            return document;
        };
        const auto repeated = [](const std::string& unit, std::size_t times) {
            std::string text;
            for (std::size_t i = 0; i < times; ++i) text += unit;
            return text;
        };
        // %1 is the last paragraph shown, even if only in part, and %2 the number in the topic.
        const QString note("This topic is too long to show whole: it is shown up to paragraph %1 of %2.");
        const auto manyParagraphs = show(repeated("x\\par ", glimmer::kMaxShownBlocks + 10));
        // The extra block is the note itself.
        QCOMPARE(std::size_t(manyParagraphs->blockCount()), glimmer::kMaxShownBlocks + 1);
        QCOMPARE(manyParagraphs->lastBlock().text(),
                 note.arg(glimmer::kMaxShownBlocks).arg(glimmer::kMaxShownBlocks + 10));
        QVERIFY(manyParagraphs->lastBlock().begin().fragment().charFormat().fontItalic());

        // A paragraph is cut on a whole character: 'a' and then two bytes each.
        const auto longParagraph = show("a" + repeated("\\u233?", glimmer::kMaxShownParagraphBytes) + "\\par b");
        QCOMPARE(longParagraph->blockCount(), 2);
        // For an even limit, 'a' and the two-byte characters that fit make half as many characters
        // as bytes: 10 bytes would hold 'a' and four more, five in all. A block's length counts
        // its separator, hence the 1 taken off.
        QCOMPARE(std::size_t(longParagraph->begin().length() - 1), glimmer::kMaxShownParagraphBytes / 2);
        QCOMPARE(longParagraph->lastBlock().text(), note.arg(1).arg(2));

        const std::string tenThousandBytes = repeated("fish ", 2000) + "\\par ";
        const std::size_t paragraphs = glimmer::kMaxShownBytes / 10000 + 5;
        const auto manyBytes = show(repeated(tenThousandBytes, paragraphs));
        // The whole paragraphs that fit, one cut short and the note. With a limit of 25000 that
        // would be two, one of 5000 bytes and the note: four blocks.
        QCOMPARE(std::size_t(manyBytes->blockCount()), glimmer::kMaxShownBytes / 10000 + 2);
        QCOMPARE(std::size_t(manyBytes->lastBlock().previous().length() - 1), glimmer::kMaxShownBytes % 10000);
        QCOMPARE(manyBytes->lastBlock().text(), note.arg(glimmer::kMaxShownBytes / 10000 + 1).arg(paragraphs));

        // A table row counts as one paragraph and is not cut: when a cell is over the limit the
        // row is left out whole, and the note names the paragraph before it.
        const auto longCell =
            show("a\\par\\intbl " + repeated("x", glimmer::kMaxShownParagraphBytes + 1) + "\\cell\\row");
        QCOMPARE(longCell->toPlainText(), "a\n" + note.arg(1).arg(2));

        // Each cell needs a block of its own, so this row and the paragraph before it together
        // exceed the block limit although the text is short.
        const auto wideRow = show("a\\par\\intbl " + repeated("x\\cell ", glimmer::kMaxShownBlocks) + "\\row");
        QCOMPARE(wideRow->toPlainText(), "a\n" + note.arg(1).arg(2));

        // Below the limits there is neither a note nor an extra block.
        const auto within = show(repeated("x\\par ", 100));
        QCOMPARE(within->blockCount(), 100);
        QVERIFY(!within->toPlainText().contains("too long"));
    }
};

// Creates the application object and runs the private slots. The class is defined in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
