// Every control writes its key the moment it changes, as the user changes it.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>

#include "SetupFixture.h"
#include "model/SettingsTable.h"
#include "support/HeldLock.h"

using glimmer::testing::SetupFixture;

namespace {

// Brings the tab page that holds the control to the front. A control that lies on no page, such as
// one in the command strip, leaves the current page as it is. Tests that drag or press keys on a
// bar call this first, because a control on a hidden page is never exposed and does not get the
// focus.
void ShowPageOf(SetupFixture& fixture, QWidget* control) {
    auto* tabs = fixture.Find<QTabWidget>("SSTab1");
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
}

// Returns the thumb's rectangle in the bar's own coordinates by asking the style. The option is
// filled by hand because QScrollBar's initStyleOption is protected. The rectangle holds for the
// position at the time of the call, so it has to be asked for again once the bar has moved.
QRect Thumb(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // Qt's common style places the thumb from sliderPosition and takes its length from the range
    // and the page step, so these fields must match the bar's real state.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// Writes of one key, in order.
QStringList WritesOf(const SetupFixture& fixture, const QString& key) {
    QStringList texts;
    // The recorder holds one "Section/Key=text" per write. The "=" belongs to the prefix, or
    // "Settings/Sound" would also collect the writes of "Settings/SoundOff". Cutting key.size() +
    // 1 characters leaves the text: "Settings/FontSize=12" gives "12".
    for (const std::string& write : fixture.recorder.writes)
        if (QString::fromStdString(write).startsWith(key + "="))
            texts << QString::fromStdString(write).mid(key.size() + 1);
    return texts;
}

}  // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the rows for its namesake,
// which then runs once per row. Each test builds its own SetupFixture, so neither the store nor
// the recorded writes carry over from one row or test to the next.
class Handlers : public QObject {
    Q_OBJECT

private slots:
    // "stored" is the text in the store before the dialog opens; "afterEachClick" lists the text
    // expected after the first click, the second and so on, so its length is also the number of
    // clicks.
    void checkBoxesWriteTheirState_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("afterEachClick");
        QTest::newRow("sound") << "chkSound"
                               << "Settings/Sound"
                               << "1" << QStringList{"0", "1"};
        // Stored 2 shows as grey. The first click ticks the box and later clicks alternate between
        // 0 and 1, so 2 must not come back.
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
            // The click lands near the left edge, on the box itself. A check box reacts only
            // within its indicator and caption, so the centre of a wide control with a short
            // caption could miss.
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
            QCOMPARE(fixture.Stored(key.toStdString()), expected.toStdString());
        }
        // The space bar clicks as well.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
        // The space bar is one more toggle from where the clicks ended: the "sound" row ends at
        // "1", so "0" is expected.
        const std::string toggled = afterEachClick.last() == "1" ? "0" : "1";
        QCOMPARE(fixture.Stored(key.toStdString()), toggled);
    }

    void pickingASoundOffItemWritesIt() {
        SetupFixture fixture({{"Settings/SoundOff", "45"}});
        fixture.Open();
        auto* combo = fixture.Find<QComboBox>("cboSoundOff");

        // Typing writes nothing until an item is picked.
        combo->lineEdit()->selectAll();
        // 12 is not an item of the list, and the store must still hold the 45 it began with.
        QTest::keyClicks(combo->lineEdit(), "12");
        QCOMPARE(combo->currentText(), "12");
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "45");

        // Picks an item as the user does, with the mouse in the open list. The list opens in a
        // window of its own, so the click waits until that is exposed. visualRect gives viewport
        // coordinates, hence the click goes to the viewport and not to the view.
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
        // The first item is shown as "Never" but stored as the number 0.
        pick(0);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "0");

        // The arrow keys in the closed box pick too.
        combo->setFocus();
        // Item 0 is current after the last pick, so Down moves to item 1, stored as "1", and Up
        // returns to "0".
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "1");
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), "0");
    }

    // The minutes box never shows a text that is not stored: no completion of what is typed;
    // the arrow keys step from the text shown and pick; leaving the box brings the stored
    // value back.
    void theMinutesBoxShowsOnlyWhatIsStored_data() {
        // Each row types a text over the stored 45 and then presses one key; key 0 means that no
        // key is pressed. "shown" and "stored" differ where nothing was picked, since the typed
        // text then stands in the box without being saved.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");   // after the key
        QTest::addColumn<QString>("stored");  // after the key
        QTest::newRow("no key: no completion") << "12" << 0 << "12"
                                               << "45";
        // 12 lies between the items 10 and 15, so Down picks the next larger one and Up, in the
        // next row, the next smaller one.
        QTest::newRow("down from a text between items") << "12" << int(Qt::Key_Down) << "15"
                                                        << "15";
        QTest::newRow("up from a text between items") << "12" << int(Qt::Key_Up) << "10"
                                                      << "10";
        QTest::newRow("up from a typed item") << "90" << int(Qt::Key_Up) << "60"
                                              << "60";
        // Page Down moves a single item here, from 2 to 3.
        QTest::newRow("page down from a typed item") << "2" << int(Qt::Key_PageDown) << "3"
                                                     << "3";
        QTest::newRow("up from beyond the list") << "500" << int(Qt::Key_Up) << "480"
                                                 << "480";
        // The last item is 480, so nothing follows 500: the text stays and the store keeps 45. Up,
        // in the row before, does find 480.
        QTest::newRow("down from beyond the list picks nothing") << "500" << int(Qt::Key_Down) << "500"
                                                                 << "45";
        QTest::newRow("up from Never picks nothing") << "Never" << int(Qt::Key_Up) << "Never"
                                                     << "45";
        // "soon" gives no number to step from, so the step starts at the stored 45, whose next
        // item is 60.
        QTest::newRow("a text that is no number steps from the stored value") << "soon" << int(Qt::Key_Down) << "60"
                                                                              << "60";
    }

    void theMinutesBoxShowsOnlyWhatIsStored() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        SetupFixture fixture({{"Settings/SoundOff", "45"}});
        fixture.Open();
        auto* combo = fixture.Find<QComboBox>("cboSoundOff");
        combo->setFocus();
        combo->lineEdit()->selectAll();
        // Keys go to whichever widget has the focus, as real ones would, so the test need not know
        // whether the box or its line edit takes them.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        if (key) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), stored.toStdString());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!combo->hasFocus());
        // After Tab the box must show the stored text again: the row that types 12 and presses no
        // key goes back to "45". A row ending with a stored "0" would not fit this comparison,
        // because the box shows 0 as "Never".
        QCOMPARE(combo->currentText(), stored);
        QCOMPARE(fixture.Stored("Settings/SoundOff"), stored.toStdString());
    }

    // Return in a text box (or anywhere but on a button) leaves the dialog open; Escape and
    // Alt+O close it from anywhere.
    void onlyTheClosingKeysClose_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return in the message") << "txtMessage" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("Enter in the font size") << "txtFontSizeMsg" << int(Qt::Key_Enter) << 0 << false;
        QTest::newRow("Return in the minutes box") << "cboSoundOff" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("Return on a check box") << "chkSound" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("Escape in the message") << "txtMessage" << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Alt+O in the message") << "txtMessage" << int(Qt::Key_O) << int(Qt::AltModifier) << true;
        QTest::newRow("Return on OK") << "cmdOK" << int(Qt::Key_Return) << 0 << true;
    }

    void onlyTheClosingKeysClose() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        SetupFixture fixture;
        glimmer::SettingsDialog& dialog = fixture.Open();
        auto* widget = fixture.Find<QWidget>(control);
        // The controls in these rows lie on the page shown at opening or in the command strip. One
        // on another page would need ShowPageOf before it could take the focus.
        widget->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An access key clicks its button a moment later, as a press shown on the button.
        if (closes) {
            QTRY_VERIFY(!dialog.isVisible());
        } else {
            // That something does not happen can only be checked after a fixed wait; an immediate
            // check would pass even if the dialog closed a moment later. The closing rows poll
            // instead and go on as soon as the dialog is gone.
            QTest::qWait(300);
            QVERIFY(dialog.isVisible());
        }
    }

    // Another program holding the settings lock: the first write waits its turn and gives up,
    // later ones only try, so the dialog stays quick; one line says that and why, and goes
    // once a write is saved again, with the changes that could not be saved before.
    void aHeldLockIsWaitedForOnceAndSaid() {
        SetupFixture fixture;
        fixture.Open();
        const auto* line = fixture.Find<QLabel>("lblNotSaved");
        QVERIFY(line);
        QVERIFY(!line->isVisible());
        auto* bar = fixture.Find<QScrollBar>("hsbMouseS");
        bar->setFocus();
        // The lock is taken after Open, so loading is not disturbed and only the writes that
        // follow meet it.
        glimmer::testing::HeldLock held(fixture.store.FileOf(glimmer::kApplication));

        QElapsedTimer timer;
        timer.start();
        // Eight steps take the bar from 4 to 12 on screen, while the store has to keep 4.
        for (int move = 0; move < 8; ++move) QTest::keyClick(bar, Qt::Key_Right);
        // One wait of a second, not eight.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        // A second key changes under the lock, to show later that more than the bar's own value is
        // caught up.
        QTest::mouseClick(fixture.Find<QCheckBox>("chkCalendar"), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(fixture.Stored("Settings/MouseSen"), "4");
        QCOMPARE(fixture.Stored("Settings/Calendar"), "0");
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().startsWith("Settings not saved: another program holds"), qPrintable(line->text()));
        QVERIFY2(line->toolTip().contains("another program holds"), qPrintable(line->toolTip()));

        held.Release();
        QTest::keyClick(bar, Qt::Key_Right);
        // The bar went on moving while nothing could be saved: 4 plus eight steps plus this one is
        // 13. The same write also brings in the calendar tick from before.
        QCOMPARE(fixture.Stored("Settings/MouseSen"), "13");
        QCOMPARE(fixture.Stored("Settings/Calendar"), "1");
        QVERIFY(!line->isVisible());
    }

    void textBoxesWriteEveryChange() {
        SetupFixture fixture;
        fixture.Open();
        auto* fontSize = fixture.Find<QLineEdit>("txtFontSizeMsg");
        fontSize->clear();
        // Drops what opening the dialog and emptying the box may have recorded, so that the list
        // holds just the two keystrokes: "1", then "12".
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
        // "last" is the text stored once the thumb has been dragged to the far end. A null
        // "valueBox" marks a bar with no box to compare.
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
        // This bar runs from 0 at the top to 2500 at the bottom, and the store holds the negated
        // value, so the lower end writes -2500.
        QTest::newRow("volume") << "vsbVolume"
                                << "Settings/Volume" << QString() << false << "-2500";
    }

    void draggingAThumb() {
        QFETCH(QString, bar);
        QFETCH(QString, key);
        QFETCH(QString, valueBox);
        QFETCH(bool, writesWhileDragged);
        QFETCH(QString, last);
        // Starting at 0 puts the tune thumb at its left end, which leaves the whole way to 40 for
        // the drag.
        SetupFixture fixture({{"Settings/TunePC", "0"}});
        fixture.Open();
        auto* control = fixture.Find<QScrollBar>(bar);
        ShowPageOf(fixture, control);
        QVERIFY(QTest::qWaitForWindowExposed(control));
        fixture.recorder.writes.clear();

        const bool horizontal = control->orientation() == Qt::Horizontal;
        // The press must hit the thumb itself; a press on the groove would not start a drag.
        QPoint at = Thumb(control).center();
        QTest::mousePress(control, Qt::LeftButton, {}, at);
        int writesBeforeRelease = 0;
        const int end = horizontal ? control->width() : control->height();
        // Moves three pixels at a time along the bar's axis until the pointer reaches or passes
        // the far edge, so the thumb ends at its last position.
        while ((horizontal ? at.x() : at.y()) < end) {
            (horizontal ? at.rx() : at.ry()) += 3;
            QTest::mouseMove(control, at);
            const QStringList writes = WritesOf(fixture, key);
            // Overwritten at each move, so after the loop it holds the count just before the
            // release.
            writesBeforeRelease = writes.size();
            // The value box follows the thumb: it shows the value written last.
            if (!valueBox.isNull() && !writes.isEmpty())
                QCOMPARE(fixture.Find<QLineEdit>(valueBox)->text(), writes.last());
        }
        QTest::mouseRelease(control, Qt::LeftButton, {}, at);

        const QStringList writes = WritesOf(fixture, key);
        // last() must not be called on an empty list; without any write the comparison fails with
        // an empty text instead.
        QCOMPARE(writes.isEmpty() ? QString() : writes.last(), last);
        QCOMPARE(fixture.Stored(key.toStdString()), last.toStdString());
        if (writesWhileDragged) {
            QVERIFY2(writesBeforeRelease > 10, qPrintable(writes.join(' ')));
        } else {
            // For the volume bar no write may come during the drag and exactly one at the release.
            QCOMPARE(writesBeforeRelease, 0);
            QCOMPARE(writes.size(), 1);
        }
    }

    void barKeys_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("storeKey");
        QTest::addColumn<QString>("written");
        // Control arrays count from 0 and the store keys from 1, so HSBSpeed(4) writes FishSpd5
        // and, below, hsbFreq(8) writes FishFrq9.
        QTest::newRow("fifth speed to its right end") << "HSBSpeed(4)" << int(Qt::Key_End) << "Fish/FishSpd5"
                                                      << "4";
        QTest::newRow("volume to its bottom") << "vsbVolume" << int(Qt::Key_End) << "Settings/Volume"
                                              << "-2500";
        // The bar stands at 769, one step up is 768, and that is stored negated.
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
        // The ninth frequency starts at 40 so that Home has a way to go to the minimum of 25. A
        // bar already at its end would not change, and so would give no change to write.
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
        // Corner 0 comes last, after 1, so that clicking it changes the selection too.
        for (const int corner : {3, 1, 0}) {
            auto* button = fixture.Find<QRadioButton>(QString("optCal(%1)").arg(corner));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QCOMPARE(fixture.Stored("Settings/CalPos"), std::to_string(corner));
            // Checks the whole group: the clicked button is on and the other three are off.
            for (int other = 0; other < 4; ++other)
                QCOMPARE(fixture.Find<QRadioButton>(QString("optCal(%1)").arg(other))->isChecked(), other == corner);
        }
    }

    // Tab visits every control of the page "Settings" in reading order, then the command strip.
    void tabReachesEveryControlInOrder() {
        SetupFixture fixture;
        fixture.Open();
        // Starting from the tab strip makes the first Tab land on the first control of the page.
        fixture.Find<QTabWidget>("SSTab1")->tabBar()->setFocus();
        QStringList visited;
        // The round has 17 stops; the 18th press shows that it begins again at "chkSound". The
        // corner buttons count as one stop, "optCal(0)".
        for (int press = 0; press < 18; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A focused widget without a name is reported by its nearest named ancestor, which
            // lets an inner part count as the control it belongs to. "none" means that nothing
            // named was found.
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

// The class declares Q_OBJECT in a source file, so moc's output has to be included below, after
// the class it describes.
QTEST_MAIN(Handlers)
#include "HandlersTest.moc"
