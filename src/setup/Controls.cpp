#include "setup/Controls.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <algorithm>

#include "setup/Twips.h"
#include "widgets/PlainFrame.h"

namespace glimmer::controls {

namespace {

// The standard thumb is drawn pale on a pale groove and, on a bar with a long range, shrinks to a
// sliver. The dialog's thumbs are never shorter than the bar is thick (half the groove at most, so
// they can always travel) and stand out from the groove in the desktop's dark shade.
class ThumbStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (metric != PM_ScrollBarSliderMin || !bar) return QProxyStyle::pixelMetric(metric, option, widget);
        const bool vertical = bar->orientation == Qt::Vertical;
        const int length = vertical ? bar->rect.height() : bar->rect.width();
        const int thickness = vertical ? bar->rect.width() : bar->rect.height();
        const int groove = length - 2 * QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
        return std::max(1, std::min(thickness, groove / 2));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->minimum == bar->maximum) return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        const QPalette& palette = option->palette;
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        const QBrush fill = palette.brush(pressed ? QPalette::Shadow : QPalette::Dark);
        // Filled, not stroked, so that the outline stays whole at a fractional device pixel ratio.
        qDrawPlainRect(painter, thumb, palette.color(QPalette::Shadow), 1, &fill);
    }
};

// One for the application's life: widgets keep only a guarded pointer to their style.
QStyle* ScrollBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ThumbStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// The standard scroll bar takes no focus and shows none; the dialog's bars are reached with
// Tab like every other control, so they show where the focus is.
class FocusScrollBar final : public QScrollBar {
public:
    FocusScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
        setStyle(ScrollBarStyle());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
};

// A plain area of one colour; unlike a palette colour, it does not spread to the controls on it.
class ColouredPanel final : public QWidget {
public:
    ColouredPanel(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

void Place(QWidget* control, const QString& name, Twips place) {
    if (!name.isEmpty()) control->setObjectName(name);
    control->setGeometry(Pixels(place, control));
}

void SetLook(QWidget* control, const QFont& font, QColor color) {
    control->setFont(font);
    const QPalette desktop = QApplication::palette();
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, color.isValid() ? color : desktop.color(role));
    control->setPalette(palette);
}

// The caption broken into lines that fit `width` at the control's font.
QString Wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join('\n');
}

}  // namespace

QFont Font(const QString& family, double points, bool bold) {
    // The Windows bitmap sans serifs have no metric-compatible stand-in; the desktop's default
    // sans serif runs too wide for their captions, while the one for Arial fits.
    const bool bitmapSansSerif = family == "MS Sans Serif" || family == "Small Fonts";
    QFont font(bitmapSansSerif ? "Arial" : family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Whole-pixel glyph advances, as the layout's captions were measured with.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, Twips place, QFont font) {
    auto* frame = new QGroupBox(caption, parent);
    Place(frame, name, place);
    SetLook(frame, font, kNavy);
    return frame;
}

QLabel* Label(QWidget* parent, const QString& text, Twips place, QFont font, QColor color) {
    auto* label = new QLabel(text, parent);
    Place(label, nullptr, place);
    SetLook(label, font, color);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Captions of one line stay on one line, and every caption stays whole, where a font runs a
    // little wider (hinted at another size than the one the layout was measured at).
    label->setWordWrap(label->height() >= 2 * label->fontMetrics().height());
    if (label->wordWrap())
        label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
    else
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption, Twips place, QColor color) {
    auto* box = new QCheckBox(parent);
    Place(box, name, place);
    SetLook(box, Arial(), color);
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                          box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    box->setText(Wrapped(caption, box->font(), box->width() - indicator));
    QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
        if (state != Qt::PartiallyChecked) box->setTristate(false);
    });
    return box;
}

QScrollBar* ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, Twips place) {
    auto* bar = new FocusScrollBar(orientation, parent);
    Place(bar, name, place);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The arrow keys move the thumb the way they point.
    bar->setInvertedControls(orientation == Qt::Vertical);
    return bar;
}

QLineEdit* ValueBox(QWidget* parent, const QString& name, Twips place, QFont font) {
    auto* box = new QLineEdit(parent);
    Place(box, name, place);
    SetLook(box, font, {});
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QLineEdit* TextBox(QWidget* parent, const QString& name, Twips place) {
    auto* box = new QLineEdit(parent);
    Place(box, name, place);
    SetLook(box, Arial(), kBlue);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

QPlainTextEdit* MultiLineTextBox(QWidget* parent, const QString& name, const QString& text, Twips place) {
    auto* box = new QPlainTextEdit(text, parent);
    Place(box, name, place);
    SetLook(box, Arial(), {});
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    SetPlainFrame(box, QApplication::palette().color(QPalette::Dark));
    box->document()->setDocumentMargin(1);
    return box;
}

QComboBox* ComboBox(QWidget* parent, const QString& name, Twips place) {
    auto* box = new QComboBox(parent);
    Place(box, name, place);
    SetLook(box, Arial(), {});
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, Twips place, QFont font) {
    auto* button = new QPushButton(caption, parent);
    Place(button, name, place);
    SetLook(button, font, {});
    return button;
}

QFrame* Line(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(parent);
    line->setGeometry(
        QRect(QPoint(Pixels(x1, parent), Pixels(y1, parent)), QPoint(Pixels(x2, parent), Pixels(y2, parent))));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    return line;
}

QWidget* Panel(QWidget* parent, Twips place, QColor colour) {
    auto* panel = new ColouredPanel(colour, parent);
    panel->setGeometry(Pixels(place, panel));
    return panel;
}

QFrame* Box(QWidget* parent, Twips place, QColor border, QColor fill) {
    auto* box = new QFrame(parent);
    box->setGeometry(Pixels(place, box));
    SetPlainFrame(box, border);
    if (fill.isValid()) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, fill);
        box->setPalette(palette);
        box->setAutoFillBackground(true);
    }
    return box;
}

}  // namespace glimmer::controls
