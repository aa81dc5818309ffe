// The dialog's look: the window, the tab strip, a control on each page, the command strip and
// the caption fonts, at the desktop scale the test runs at. CTest runs it at scale 1 and again
// with the scale given as a device pixel ratio (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) and as
// a logical DPI (QT_FONT_DPI with a rounding policy that keeps the ratio whole);
// GLIMMER_TEST_SCALE names the scale each run expects.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "SetupFixture.h"

using glimmer::testing::SetupFixture;

namespace {

double ExpectedScale() {
    const QByteArray scale = qgetenv("GLIMMER_TEST_SCALE");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

// The desktop's scale as the dialog meets it: device pixels for each pixel at 96 dots per inch.
double ScaleOf(const QWidget* widget) { return widget->devicePixelRatioF() * widget->logicalDpiX() / 96.0; }

// A widget's place within its parent (a window's size), in device pixels.
QRectF DevicePlace(const QWidget* widget) {
    const QRect place = widget->isWindow() ? widget->rect() : widget->geometry();
    const double ratio = widget->devicePixelRatioF();
    return {place.x() * ratio, place.y() * ratio, place.width() * ratio, place.height() * ratio};
}

// What the dialog shows, in device pixels.
QImage Shown(QWidget* window) { return window->grab().toImage(); }

int Luminance(QRgb colour) { return qGray(colour); }

}  // namespace

class Layout : public QObject {
    Q_OBJECT

private:
    SetupFixture fixture_;
    glimmer::SettingsDialog* dialog_ = nullptr;

    QTabWidget* Tabs() const { return fixture_.Find<QTabWidget>("SSTab1"); }

private slots:
    void initTestCase() {
        dialog_ = &fixture_.Open();
        QCOMPARE(ScaleOf(dialog_), ExpectedScale());
    }

    void windowAndControlsScaleWithTheDesktop_data() {
        QTest::addColumn<int>("page");  // the tab shown, -1 for none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("atScaleOne");  // place within the parent, at 96 dots per inch
        QTest::newRow("window") << -1 << "setup" << QRect(0, 0, 576, 450);
        QTest::newRow("tab control") << -1 << "SSTab1" << QRect(3, 3, 571, 409);
        QTest::newRow("Settings: frame") << 0 << "Frame10" << QRect(7, 27, 319, 135);
        QTest::newRow("Settings: check box") << 0 << "chkSound" << QRect(8, 16, 71, 17);
        QTest::newRow("Settings: volume bar") << 0 << "vsbVolume" << QRect(255, 48, 25, 55);
        QTest::newRow("Settings: instructions") << 0 << "Text1" << QRect(10, 74, 197, 50);
        QTest::newRow("Tune: bar") << 1 << "hsbTunePC" << QRect(10, 60, 485, 25);
        QTest::newRow("Fish: speed bar 1") << 2 << "HSBSpeed(0)" << QRect(79, 58, 136, 16);
        QTest::newRow("Fish: picture 9") << 2 << "Picture18" << QRect(290, 238, 44, 57);
        QTest::newRow("strip: Help") << -1 << "Command2" << QRect(121, 4, 80, 25);
        QTest::newRow("strip: OK") << -1 << "cmdOK" << QRect(514, 4, 57, 25);
    }

    void windowAndControlsScaleWithTheDesktop() {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QRect, atScaleOne);
        if (page >= 0) Tabs()->setCurrentIndex(page);
        QWidget* control = name == "setup" ? dialog_ : fixture_.Find<QWidget>(name);
        QVERIFY(control);
        if (page >= 0) QVERIFY(control->isVisible());
        // Each edge within a device pixel of the place at scale 1 times the scale.
        const double scale = ExpectedScale();
        const QRectF place = DevicePlace(control);
        const QRectF expected(atScaleOne.x() * scale, atScaleOne.y() * scale, atScaleOne.width() * scale,
                              atScaleOne.height() * scale);
        for (const auto& [shown, wanted] : {std::pair{place.left(), expected.left()},
                                            {place.top(), expected.top()},
                                            {place.right(), expected.right()},
                                            {place.bottom(), expected.bottom()}})
            QVERIFY2(std::abs(shown - wanted) <= 1.0, qPrintable(QString("%1 shown at %2,%3 %4x%5")
                                                                     .arg(name)
                                                                     .arg(place.x())
                                                                     .arg(place.y())
                                                                     .arg(place.width())
                                                                     .arg(place.height())));
        Tabs()->setCurrentIndex(0);
    }

    // A fish picture of 40 x 53 pixels at 96 dots per inch grows with the desktop as the layout does.
    void theFishPicturesScaleWithTheDesktop() {
        const auto* picture = fixture_.Find<QLabel>("Picture18");
        QVERIFY(picture);
        const QSizeF shown = picture->pixmap().deviceIndependentSize() * picture->devicePixelRatioF();
        const double scale = ExpectedScale();
        QVERIFY2(std::abs(shown.width() - 40 * scale) <= 1 && std::abs(shown.height() - 53 * scale) <= 1,
                 qPrintable(QString("%1 x %2").arg(shown.width()).arg(shown.height())));
    }

    void tabsShareOneRowAtTheStripsHeight() {
        const QTabBar* strip = Tabs()->tabBar();
        QCOMPARE(strip->count(), 3);
        QCOMPARE(strip->tabText(0), QString("Settings"));
        QCOMPARE(strip->tabText(1), QString("Tune the Screensaver"));
        QCOMPARE(strip->tabText(2), QString("Fish"));
        const double scale = ExpectedScale();
        const double ratio = strip->devicePixelRatioF();
        for (int tab = 0; tab < 3; ++tab) {
            const QRect place = strip->tabRect(tab);
            QCOMPARE(place.y(), 0);
            QVERIFY2(std::abs(place.height() * ratio - 35 * scale) <= 1.0, qPrintable(QString::number(place.height())));
            QVERIFY2(std::abs(place.width() * ratio - 189 * scale) <= 1.5, qPrintable(QString::number(place.width())));
        }
    }

    void captionsAreBoldWhereTheLayoutSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");  // invalid: the desktop's text colour
        QTest::newRow("frame caption") << "Frame10" << true << QColor(0, 0, 128);
        QTest::newRow("check box in a frame") << "chkSound" << false << QColor(0, 0, 128);
        QTest::newRow("Help") << "Command2" << true << QColor();
        QTest::newRow("About") << "cmdAbout" << false << QColor();
        QTest::newRow("OK") << "cmdOK" << true << QColor();
    }

    void captionsAreBoldWhereTheLayoutSaysSo() {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        const QWidget* control = fixture_.Find<QWidget>(name);
        QVERIFY(control);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().pointSizeF(), 8.25);
        if (colour.isValid()) QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    }

    void tabCaptionsAreBold() {
        QVERIFY(Tabs()->tabBar()->font().bold());
        QCOMPARE(Tabs()->tabBar()->font().pointSizeF(), 8.25);
    }

    void theCommandStripAndTheMarginShowTheirColours() {
        const QImage shown = Shown(dialog_);
        const double scale = ExpectedScale();
        // The strip below the tab control, left of the Help button; the margin at the top left.
        QCOMPARE(QColor(shown.pixel(int(20 * scale), int(430 * scale))), QColor(255, 192, 255));
        QCOMPARE(QColor(shown.pixel(int(1 * scale), int(1 * scale))), QColor(0, 0, 192));
    }

    // Each side of the instruction box shows its border: a pixel clearly darker than the white
    // inside and the frame around, within a device pixel of where the side lies.
    void theInstructionBoxKeepsEveryBorder() {
        const auto* box = fixture_.Find<QPlainTextEdit>("Text1");
        QVERIFY(box);
        const QImage shown = Shown(dialog_);
        const double ratio = box->devicePixelRatioF();
        const QRectF place(QPointF(box->mapTo(dialog_, QPoint(0, 0))) * ratio, QSizeF(box->size()) * ratio);
        const int middleX = int(place.center().x()), middleY = int(place.center().y());
        const auto darkNear = [&](double edge, bool vertical) {
            for (int at = int(std::floor(edge)) - 1; at <= int(std::ceil(edge)) + 1; ++at)
                if (Luminance(vertical ? shown.pixel(at, middleY) : shown.pixel(middleX, at)) < 200) return true;
            return false;
        };
        QVERIFY2(darkNear(place.left(), true), "left");
        QVERIFY2(darkNear(place.right() - 1, true), "right");
        QVERIFY2(darkNear(place.top(), false), "top");
        QVERIFY2(darkNear(place.bottom() - 1, false), "bottom");
    }

    // The volume bar's thumb is long enough to see and grab, can still travel, and stands out
    // from its groove.
    void theVolumeThumbCanBeSeenAndGrabbed() {
        auto* bar = fixture_.Find<QScrollBar>("vsbVolume");
        QVERIFY(bar);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 2500);
        QCOMPARE(bar->singleStep(), 1);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.sliderPosition = option.sliderValue = bar->value();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        const QRect groove =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QVERIFY2(thumb.height() >= 12, qPrintable(QString::number(thumb.height())));
        QVERIFY2(groove.height() - thumb.height() >= 12, qPrintable(QString::number(groove.height())));

        const QImage shown = bar->grab().toImage();
        const double ratio = bar->devicePixelRatioF();
        const int x = int(bar->width() * ratio / 2);
        const int inThumb = int(thumb.center().y() * ratio);
        // The groove's middle on the side away from the thumb.
        const int inGroove =
            int((thumb.center().y() < groove.center().y() ? groove.bottom() - 3 : groove.top() + 3) * ratio);
        const int contrast = std::abs(Luminance(shown.pixel(x, inThumb)) - Luminance(shown.pixel(x, inGroove)));
        QVERIFY2(contrast >= 60, qPrintable(QString("contrast %1").arg(contrast)));
    }
};

QTEST_MAIN(Layout)
#include "LayoutTest.moc"
