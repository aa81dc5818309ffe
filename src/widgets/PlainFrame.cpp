#include "widgets/PlainFrame.h"

#include <QFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace glimmer {

namespace {

// Each side is a band two pixels wide centred on the widget's edge: the clip cuts off its outer
// half wherever it rounds the edge to, so the outermost device pixels are always covered.
class PlainFrameStyle final : public QProxyStyle {
public:
    explicit PlainFrameStyle(QColor colour) : colour_(colour) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ShapedFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRectF edge(option->rect);
        const qreal width = edge.width() + 2, height = edge.height() + 2;
        painter->fillRect(QRectF(edge.left() - 1, edge.top() - 1, 2, height), colour_);
        painter->fillRect(QRectF(edge.right() - 1, edge.top() - 1, 2, height), colour_);
        painter->fillRect(QRectF(edge.left() - 1, edge.top() - 1, width, 2), colour_);
        painter->fillRect(QRectF(edge.left() - 1, edge.bottom() - 1, width, 2), colour_);
    }

private:
    QColor colour_;
};

}  // namespace

void SetPlainFrame(QFrame* frame, QColor colour) {
    // The frame keeps only a guarded pointer to its style: the style lives as the frame's child.
    auto* style = new PlainFrameStyle(colour);
    style->setParent(frame);
    frame->setStyle(style);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
}

}  // namespace glimmer
