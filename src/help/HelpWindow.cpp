/*
 * Shows the help window: a heading, a tree of topics and a read-only view of the chosen one. A
 * click on a node leads to ShowTopic, which finds the topic by the node's text, reads its file and
 * puts the parsed RTF into the view's document. Positions are reckoned in twips and turned into
 * pixels by the window's DPI, and every resize event places the three widgets anew from the outer
 * window size.
 */
#include "help/HelpWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTreeWidget>

#include <cmath>
#include <map>

#include "help/HelpLayout.h"
#include "help/HelpTopics.h"
#include "help/RtfReader.h"
#include "help/RtfTextDocument.h"
#include "help/TopicFile.h"
#include "widgets/PlainFrame.h"

namespace glimmer {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A topic name too long for the tree's width wraps onto further lines of its node. The tree
// asks its nodes' heights without the width they get, so the node measures itself at the width
// left of its indentation.
class WrappedNodes final : public QStyledItemDelegate {
public:
    explicit WrappedNodes(QTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    // The depth counts one for the root decoration and one for each ancestor. A child of a root
    // node has depth 2, so with an indentation of 20 and a viewport 180 pixels wide it is measured
    // at 140.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        int depth = tree_->rootIsDecorated() ? 1 : 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) ++depth;
        QStyleOptionViewItem node(option);
        initStyleOption(&node, index);
        node.features |= QStyleOptionViewItem::WrapText;
        node.rect = QRect(0, 0, tree_->viewport()->width() - depth * tree_->indentation(), 1);
        return tree_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &node, QSize(), tree_);
    }

private:
    QTreeView* tree_;
};

QTreeWidget* TopicTree(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName("TreeView1");
    tree->setHeaderHidden(true);
    tree->setWordWrap(true);
    // The view does not take ownership of its delegate, so the delegate is made a child of the
    // tree and deleted with it.
    tree->setItemDelegate(new WrappedNodes(tree));
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetPlainFrame(tree, QApplication::palette().color(QPalette::Dark));
    tree->setRootIsDecorated(true);
    tree->setSortingEnabled(false);
    std::map<std::string_view, QTreeWidgetItem*> nodesByKey;
    for (const HelpTopic& topic : HelpTopics()) {
        // at() throws for a parent not yet added, which is why the topics must list parents first.
        // Each item adds itself to the tree or to its parent node.
        auto* node =
            topic.parent.empty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(nodesByKey.at(topic.parent));
        node->setText(0, ToQString(topic.text));
        node->setData(0, Qt::UserRole, ToQString(topic.key));
        nodesByKey[topic.key] = node;
    }
    tree->collapseAll();
    return tree;
}

}  // namespace

HelpWindow::HelpWindow(std::filesystem::path topicFolder, QWidget* parent)
    : QWidget(parent), topicFolder_(std::move(topicFolder)) {
    setObjectName("Form1");
    setWindowTitle("Brinemark3  HELP");

    heading_ = new QLabel("HELP TOPICS", this);
    heading_->setObjectName("Label1");
    heading_->setAlignment(Qt::AlignCenter);
    QFont headingFont("Verdana");
    headingFont.setPointSizeF(14.25);
    headingFont.setBold(true);
    heading_->setFont(headingFont);

    tree_ = TopicTree(this);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { ShowTopic(node->text(0)); });

    view_ = new QTextEdit(this);
    view_->setObjectName("RichTextBox1");
    view_->setReadOnly(true);
    SetPlainFrame(view_, QApplication::palette().color(QPalette::Dark));

    // Comes after the widgets are made, because the resize event leads to LayOut, which uses all
    // three.
    resize(StartSize());
}

// At 96 DPI a pixel is 15 twips, so the start size is 750 by 447 pixels.
QSize HelpWindow::StartSize() const {
    const double twips = TwipsPerPixel();
    return {static_cast<int>(std::lround(kStartWidth / twips)), static_cast<int>(std::lround(kStartHeight / twips))};
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Sizing and centring happen at the first show alone, so hiding and showing the window again
    // keeps the size and place the user gave it.
    if (shownBefore_) return;
    shownBefore_ = true;
    // The start size is the outer size: the frame is known once the window exists.
    resize(StartSize() - (frameGeometry().size() - size()));
    // move() sets the frame's top left corner, as pos() reads it, so the distance between the two
    // centres is added to pos().
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - frameGeometry().center() + pos());
}

void HelpWindow::ShowTopic(const QString& nodeText) {
    const HelpTopic* topic = TopicWithText(nodeText.toStdString());
    // Covers nodes that just group others, such as "Control Box", and text that matches no topic.
    if (!topic || topic->file.empty()) {
        view_->setPlainText(ToQString(kSelectSubMenu));
        return;
    }
    std::string error;
    const std::optional<std::string> bytes = ReadTopicFile(topicFolder_ / topic->file, error);
    // Without bytes from the file the reader gets an empty string.
    ShowRtf(ReadRtf(bytes.value_or(std::string())), *view_->document());
}

// There are 1440 twips to an inch, so 96 DPI gives 15 twips to a pixel.
double HelpWindow::TwipsPerPixel() const { return 1440.0 / logicalDpiX(); }

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void HelpWindow::LayOut() {
    const double twips = TwipsPerPixel();
    // The frame is included because LayoutForWindow reckons from the outer size.
    const QSize outer = frameGeometry().size();
    const HelpLayout layout = LayoutForWindow(static_cast<int>(std::lround(outer.width() * twips)),
                                              static_cast<int>(std::lround(outer.height() * twips)));
    const auto place = [twips](QWidget* widget, const TwipsRect& r) {
        // At 15 twips to a pixel, the view's left edge of 2835 lands on pixel 189.
        const auto pixels = [twips](int value) { return static_cast<int>(std::lround(value / twips)); };
        widget->setGeometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
    };
    place(heading_, layout.heading);
    // Read before the tree is placed, to compare with afterwards; a change in height alone does
    // not alter the wrapping.
    const int treeWidth = tree_->width();
    place(tree_, layout.tree);
    place(view_, layout.view);
    // The nodes wrap at the tree's width: measure them again when it changes.
    if (tree_->width() != treeWidth) tree_->doItemsLayout();
}

}  // namespace glimmer
