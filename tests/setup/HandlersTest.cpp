// Every control writes its key the moment it changes, as the user changes it.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>

#include "SetupFixture.h"

using glimmer::testing::SetupFixture;

namespace {

void ShowPageOf(SetupFixture& fixture, QWidget* control) {
    auto* tabs = fixture.Find<QTabWidget>("SSTab1");
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
}

QRect Thumb(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// Writes of one key, in order.
QStringList WritesOf(const SetupFixture& fixture, const QString& key) {
    QStringList texts;
    for (const std::string& write : fixture.recorder.writes)
        if (QString::fromStdString(write).startsWith(key + "="))
            texts << QString::fromStdString(write).mid(key.size() + 1);
    return texts;
}

}  // namespace

class Handlers : public QObject {
    Q_OBJECT

private slots:
    void checkBoxesWriteTheirState_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("afterEachClick");
        QTest::newRow("sound") << "chkSound"
                               << "Settings/Sound"
                               << "1" << QStringList{"0", "1"};
        QTest::newRow("grey is never clicked back") << "chkForce"
                                                    << "Settings/Force16"
                                                    << "2" << QStringList{"1", "0", "1"};
        QTest::newRow("calendar") << "chkCalendar"
                                  << "Settings/Calendar"
                                  << "0" << QStringList{"1"};
        QTest::newRow("bubbles") << "chkBubblesEffect1"
                                 << "Settings/Bubbles"
                                 << "1" << QStringList{"0"};
        QTest::newRow("message") << "chkShowMessage"
                                 << "Settings/ShowMsg"
                                 << "0" << QStringList{"1"};
    }

    void checkBoxesWriteTheirState() {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QStringList, afterEachClick);
        SetupFixture fixture({{key.toStdString(), stored.toStdString()}});
        fixture.Open();
        auto* control = fixture.Find<QCheckBox>(box);
        for (const QString& expected : afterEachClick) {
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
            QCOMPARE(fixture.Stored(key.toStdString()), expected.toStdString());
        }
        // The space bar clicks as well.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
        const std::string toggled = afterEachClick.last() == "1" ? "0" : "1";
        QCOMPARE(fixture.Stored(key.toStdString()), toggled);
    }

    void pickingASoundOffItemWritesIt() {
        SetupFixture fixture({{"Settings/SoundOff", "45"}});
        fixture.Open();
        auto* combo = fixture.Find<QComboBox>("cboSoundOff");

        // Typing writes nothing until an item is picked.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "12");
        QCOMPARE(combo->currentText(), "12");
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "45");

        const auto pick = [combo](int item) {
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(item, 0)).center());
        };
        pick(19);
        QCOMPARE(combo->currentText(), "480");
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "480");
        pick(0);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "0");

        // The arrow keys in the closed box pick too.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "1");
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "0");
    }

    void textBoxesWriteEveryChange() {
        SetupFixture fixture;
        fixture.Open();
        auto* fontSize = fixture.Find<QLineEdit>("txtFontSizeMsg");
        fontSize->clear();
        fixture.recorder.writes.clear();
        QTest::keyClicks(fontSize, "12");
        QCOMPARE(WritesOf(fixture, "Settings/FontSize"), (QStringList{"1", "12"}));

        auto* message = fixture.Find<QLineEdit>("txtMessage");
        message->setFocus();
        QTest::keyClick(message, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(message, Qt::Key_Delete);
        QCOMPARE(fixture.Stored("Settings/Message"), "");
    }

    // A bar writes each position while its thumb is dragged; the volume bar only on release.
    void draggingAThumb_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("valueBox");
        QTest::addColumn<bool>("writesWhileDragged");
        QTest::addColumn<QString>("last");
        QTest::newRow("tune") << "hsbTunePC"
                              << "Settings/TunePC"
                              << "txtTunePC" << true << "40";
        QTest::newRow("frequency") << "hsbFreq(0)"
                                   << "Fish/FishFrq1"
                                   << "txtFreq(0)" << true << "60";
        QTest::newRow("volume") << "vsbVolume"
                                << "Settings/Volume" << QString() << false << "-2500";
    }

    void draggingAThumb() {
        QFETCH(QString, bar);
        QFETCH(QString, key);
        QFETCH(QString, valueBox);
        QFETCH(bool, writesWhileDragged);
        QFETCH(QString, last);
        SetupFixture fixture({{"Settings/TunePC", "0"}});
        fixture.Open();
        auto* control = fixture.Find<QScrollBar>(bar);
        ShowPageOf(fixture, control);
        QVERIFY(QTest::qWaitForWindowExposed(control));
        fixture.recorder.writes.clear();

        const bool horizontal = control->orientation() == Qt::Horizontal;
        QPoint at = Thumb(control).center();
        QTest::mousePress(control, Qt::LeftButton, {}, at);
        int writesBeforeRelease = 0;
        const int end = horizontal ? control->width() : control->height();
        while ((horizontal ? at.x() : at.y()) < end) {
            (horizontal ? at.rx() : at.ry()) += 3;
            QTest::mouseMove(control, at);
            const QStringList writes = WritesOf(fixture, key);
            writesBeforeRelease = writes.size();
            // The value box follows the thumb: it shows the value written last.
            if (!valueBox.isNull() && !writes.isEmpty())
                QCOMPARE(fixture.Find<QLineEdit>(valueBox)->text(), writes.last());
        }
        QTest::mouseRelease(control, Qt::LeftButton, {}, at);

        const QStringList writes = WritesOf(fixture, key);
        QCOMPARE(writes.isEmpty() ? QString() : writes.last(), last);
        QCOMPARE(fixture.Stored(key.toStdString()), last.toStdString());
        if (writesWhileDragged) {
            QVERIFY2(writesBeforeRelease > 10, qPrintable(writes.join(' ')));
        } else {
            QCOMPARE(writesBeforeRelease, 0);
            QCOMPARE(writes.size(), 1);
        }
    }

    void barKeys_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("storeKey");
        QTest::addColumn<QString>("written");
        QTest::newRow("fifth speed to its right end") << "HSBSpeed(4)" << int(Qt::Key_End) << "Fish/FishSpd5"
                                                      << "4";
        QTest::newRow("volume to its bottom") << "vsbVolume" << int(Qt::Key_End) << "Settings/Volume"
                                              << "-2500";
        QTest::newRow("volume one step up") << "vsbVolume" << int(Qt::Key_Up) << "Settings/Volume"
                                            << "-768";
        QTest::newRow("mouse one step right") << "hsbMouseS" << int(Qt::Key_Right) << "Settings/MouseSen"
                                              << "5";
        QTest::newRow("ninth frequency to its left end") << "hsbFreq(8)" << int(Qt::Key_Home) << "Fish/FishFrq9"
                                                         << "25";
    }

    void barKeys() {
        QFETCH(QString, bar);
        QFETCH(int, key);
        QFETCH(QString, storeKey);
        QFETCH(QString, written);
        SetupFixture fixture({{"Fish/FishFrq9", "40"}});
        fixture.Open();
        auto* control = fixture.Find<QScrollBar>(bar);
        ShowPageOf(fixture, control);
        control->setFocus();
        QTest::keyClick(control, Qt::Key(key));
        QCOMPARE(fixture.Stored(storeKey.toStdString()), written.toStdString());
    }

    void theCornerButtonsWriteTheirNumber() {
        SetupFixture fixture;
        fixture.Open();
        for (const int corner : {3, 1, 0}) {
            auto* button = fixture.Find<QRadioButton>(QString("optCal(%1)").arg(corner));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QCOMPARE(fixture.Stored("Settings/CalPos"), std::to_string(corner));
            for (int other = 0; other < 4; ++other)
                QCOMPARE(fixture.Find<QRadioButton>(QString("optCal(%1)").arg(other))->isChecked(), other == corner);
        }
    }

    // Tab visits every control of the page "Settings" in reading order, then the command strip.
    void tabReachesEveryControlInOrder() {
        SetupFixture fixture;
        fixture.Open();
        fixture.Find<QTabWidget>("SSTab1")->tabBar()->setFocus();
        QStringList visited;
        for (int press = 0; press < 18; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
            visited << (focus ? focus->objectName() : "none");
        }
        QCOMPARE(visited,
                 (QStringList{"chkSound", "chkBubblesEffect1", "cboSoundOff", "vsbVolume", "Text1", "chkShowMessage",
                              "txtFontSizeMsg", "txtMessage", "hsbMouseS", "chkCalendar", "optCal(0)", "cmdColor",
                              "chkForce", "Command2", "cmdAbout", "cmdOK", "SSTab1", "chkSound"}));
    }
};

QTEST_MAIN(Handlers)
#include "HandlersTest.moc"
