// Opening the dialog: a store never set up gets the first-run values first; then every control
// shows its stored value and nothing is written, whatever the form of the stored text; a value
// a control cannot show stands in as the first-run value.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

#include "SetupFixture.h"
#include "model/SettingsTable.h"
#include "scene/SceneSettings.h"
#include "support/HeldLock.h"

using glimmer::testing::SetupFixture;

namespace {

// What a control shows, as text: a check box its state (0 empty, 1 ticked, 2 grey), a bar
// its value, a corner button "checked".
QString Shown(QWidget* control) {
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return QString::number(box->checkState() == Qt::PartiallyChecked ? 2 : box->isChecked() ? 1 : 0);
    if (auto* bar = qobject_cast<QScrollBar*>(control)) return QString::number(bar->value());
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* text = qobject_cast<QLineEdit*>(control)) return text->text();
    if (auto* corner = qobject_cast<QRadioButton*>(control)) return corner->isChecked() ? "checked" : "clear";
    return "?";
}

// Every write of the dialog, as "Section/Key=text".
QStringList Writes(const SetupFixture& fixture) {
    QStringList writes;
    for (const std::string& write : fixture.recorder.writes) writes << QString::fromStdString(write);
    return writes;
}

std::optional<std::string> Optional(const QString& text) {
    return text.isNull() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

}  // namespace

class Loading : public QObject {
    Q_OBJECT

private slots:
    void showsTheStoredValue_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // a null text: the key does not exist
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        const QString missing;
        QTest::newRow("sound-off 0 shows Never") << "Settings/SoundOff"
                                                 << "0"
                                                 << "cboSoundOff"
                                                 << "Never";
        QTest::newRow("sound-off 45") << "Settings/SoundOff"
                                      << "45"
                                      << "cboSoundOff"
                                      << "45";
        QTest::newRow("sound-off 7, no list item") << "Settings/SoundOff"
                                                   << "7"
                                                   << "cboSoundOff"
                                                   << "7";
        QTest::newRow("sound-off not a number") << "Settings/SoundOff"
                                                << "soon"
                                                << "cboSoundOff"
                                                << "Never";
        QTest::newRow("check box 2 is grey") << "Settings/Force16"
                                             << "2"
                                             << "chkForce"
                                             << "2";
        QTest::newRow("check box 3") << "Settings/Sound"
                                     << "3"
                                     << "chkSound"
                                     << "1";
        QTest::newRow("check box missing reads 1") << "Settings/ShowMsg" << missing << "chkShowMessage"
                                                   << "1";
        QTest::newRow("tune 07 shows 7") << "Settings/TunePC"
                                         << "07"
                                         << "hsbTunePC"
                                         << "7";
        QTest::newRow("tune 6.5 rounds to even") << "Settings/TunePC"
                                                 << "6.5"
                                                 << "hsbTunePC"
                                                 << "6";
        QTest::newRow("tune beyond the bar") << "Settings/TunePC"
                                             << "41"
                                             << "hsbTunePC"
                                             << "6";
        QTest::newRow("tune not a number") << "Settings/TunePC"
                                           << "fast"
                                           << "hsbTunePC"
                                           << "6";
        QTest::newRow("tune beyond 16 bits") << "Settings/TunePC"
                                             << "70000"
                                             << "hsbTunePC"
                                             << "6";
        QTest::newRow("volume at the bottom") << "Settings/Volume"
                                              << "-2500"
                                              << "vsbVolume"
                                              << "2500";
        QTest::newRow("volume missing") << "Settings/Volume" << missing << "vsbVolume"
                                        << "769";
        QTest::newRow("volume above the top") << "Settings/Volume"
                                              << "5"
                                              << "vsbVolume"
                                              << "769";
        QTest::newRow("mouse missing") << "Settings/MouseSen" << missing << "hsbMouseS"
                                       << "4";
        QTest::newRow("mouse 20") << "Settings/MouseSen"
                                  << "20"
                                  << "hsbMouseS"
                                  << "20";
        QTest::newRow("corner 3") << "Settings/CalPos"
                                  << "3"
                                  << "optCal(3)"
                                  << "checked";
        QTest::newRow("corner 4 stands in as 0") << "Settings/CalPos"
                                                 << "4"
                                                 << "optCal(0)"
                                                 << "checked";
        QTest::newRow("frequency at the minimum") << "Fish/FishFrq3"
                                                  << "25"
                                                  << "txtFreq(2)"
                                                  << "25";
        QTest::newRow("speed 4") << "Fish/FishSpd1"
                                 << "4"
                                 << "txtSpeed(0)"
                                 << "4";
        QTest::newRow("fish key missing") << "Fish/FishSpd5" << missing << "HSBSpeed(4)"
                                          << "1";
        QTest::newRow("fish key empty") << "Fish/FishFrq2"
                                        << ""
                                        << "hsbFreq(1)"
                                        << "25";
        QTest::newRow("font size as typed") << "Settings/FontSize"
                                            << "big"
                                            << "txtFontSizeMsg"
                                            << "big";
        QTest::newRow("message") << "Settings/Message"
                                 << "Hello, fish"
                                 << "txtMessage"
                                 << "Hello, fish";
    }

    void showsTheStoredValue() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        SetupFixture fixture({{key.toStdString(), Optional(stored)}});
        fixture.Open();
        QWidget* widget = fixture.Find<QWidget>(control);
        QVERIFY(widget);
        QCOMPARE(Shown(widget), shown);
        // Nothing is written back, not even a canonical form.
        QCOMPARE(fixture.Stored(key.toStdString()), Optional(stored));
        QCOMPARE(Writes(fixture), QStringList());
    }

    // The value boxes show their bars' values, also where the value is the bar's first one.
    void everyValueBoxShowsItsBar() {
        SetupFixture fixture({{"Settings/TunePC", "0"}, {"Settings/MouseSen", "2"}});
        fixture.Open();
        const std::vector<std::pair<QString, QString>> pairs = [] {
            std::vector<std::pair<QString, QString>> all{{"hsbTunePC", "txtTunePC"}, {"hsbMouseS", "txtMouseS"}};
            for (int i = 0; i < 9; ++i) {
                all.emplace_back(QString("HSBSpeed(%1)").arg(i), QString("txtSpeed(%1)").arg(i));
                all.emplace_back(QString("hsbFreq(%1)").arg(i), QString("txtFreq(%1)").arg(i));
            }
            return all;
        }();
        for (const auto& [bar, box] : pairs) {
            QVERIFY2(fixture.Find<QScrollBar>(bar) && fixture.Find<QLineEdit>(box), qPrintable(bar));
            QCOMPARE(fixture.Find<QLineEdit>(box)->text(), QString::number(fixture.Find<QScrollBar>(bar)->value()));
        }
        QCOMPARE(fixture.Find<QLineEdit>("txtTunePC")->text(), "0");
        QCOMPARE(fixture.Find<QLineEdit>("txtFreq(1)")->text(), "25");
    }

    // Opening and closing the dialog leaves the file byte for byte as it was: values in a form
    // of their own, a message in Latin-1 or longer than a text box holds by default, keys the
    // dialog does not show. The dialog still shows such a message whole and readable.
    void openingAndClosingLeavesTheFileAsItWas() {
        const std::string longMessage(40000, 'm');
        for (const std::string& message : {std::string("Caf\xe9 cr\xe8me"), longMessage}) {
            SetupFixture fixture({{"Settings/TunePC", "07"},
                                  {"Fish/FishSpd2", " 3.0"},
                                  {"Settings/Force16", "True"},
                                  {"Settings/Message", message},
                                  {"Settings/PwrSave", "5"},
                                  {"Artifact/RunMon", "True"},
                                  {"Settings/Unknown", "x"}});
            const std::string before = fixture.FileText();
            fixture.Open();
            const QString shown = fixture.Find<QLineEdit>("txtMessage")->text();
            if (message == longMessage)
                QCOMPARE(shown.size(), qsizetype(message.size()));
            else
                QCOMPARE(shown, QString("Caf\u00e9 cr\u00e8me"));
            fixture.dialog->close();
            fixture.dialog.reset();
            QCOMPARE(fixture.FileText(), before);
            QCOMPARE(Writes(fixture), QStringList());
        }
    }

    // A message the user edits is written whole, in UTF-8, whatever it was stored as.
    void anEditedMessageIsWrittenInUtf8() {
        SetupFixture fixture({{"Settings/Message", "Caf\xe9"}});
        fixture.Open();
        auto* message = fixture.Find<QLineEdit>("txtMessage");
        message->setFocus();
        message->end(false);
        QTest::keyClicks(message, "!");
        QCOMPARE(fixture.Stored("Settings/Message"), "Caf\xc3\xa9!");
    }

    // A store never set up (no file, or SetReg anything but the number 2) gets every first-run
    // value before the controls are filled, as the aquarium's first run would write them: the
    // dialog shows them, and what the user then changes survives the aquarium's next start.
    void aStoreNeverSetUpGetsTheFirstRunValuesFirst_data() {
        QTest::addColumn<QString>("setReg");  // a null text: no settings file at all
        QTest::newRow("no settings file") << QString();
        QTest::newRow("SetReg 1") << "1";
        QTest::newRow("SetReg damaged") << "two";
    }

    void aStoreNeverSetUpGetsTheFirstRunValuesFirst() {
        QFETCH(QString, setReg);
        SetupFixture fixture({{"Settings/SetReg", Optional(setReg)}, {"Settings/Force16", "1"}});
        if (setReg.isNull()) std::filesystem::remove(fixture.store.FileOf(glimmer::kApplication));
        fixture.Open();
        const std::vector<std::pair<QString, QString>> firstRun{
            {"chkForce", "0"},        {"chkShowMessage", "0"},  {"txtMessage", "Message Goes Here"},
            {"txtFontSizeMsg", "20"}, {"chkSound", "1"},        {"cboSoundOff", "Never"},
            {"vsbVolume", "769"},     {"optCal(0)", "checked"}, {"chkCalendar", "0"},
            {"hsbTunePC", "6"},       {"hsbMouseS", "4"},       {"chkBubblesEffect1", "1"},
            {"HSBSpeed(0)", "2"},     {"hsbFreq(6)", "44"}};
        for (const auto& [control, shown] : firstRun) {
            QWidget* widget = fixture.Find<QWidget>(control);
            QVERIFY2(widget, qPrintable(control));
            QCOMPARE(Shown(widget), shown);
        }
        QCOMPARE(fixture.Stored("Settings/SetReg"), "2");
        QCOMPARE(fixture.Stored("Settings/Force16"), "0");

        QTest::mouseClick(fixture.Find<QCheckBox>("chkSound"), Qt::LeftButton, {}, QPoint(8, 8));
        auto* message = fixture.Find<QLineEdit>("txtMessage");
        message->selectAll();
        QTest::keyClicks(message, "Hello");
        fixture.dialog.reset();
        const glimmer::SceneSettings scene = glimmer::LoadSceneSettings(fixture.store);
        QCOMPARE(scene.soundOn, 0);
        QCOMPARE(scene.message, "Hello");
        QCOMPARE(fixture.Stored("Settings/Sound"), "0");
    }

    // Another program holding the settings lock: nothing is written, yet the dialog shows the
    // first-run values, and says why they are not saved. Once the lock is free, the user's next
    // change is saved with the first-run values, so that the aquarium keeps it.
    void aFirstRunThatCannotWriteStillShowsTheFirstRunValues() {
        SetupFixture fixture({{"Settings/SetReg", "1"}, {"Settings/Message", "old"}});
        const std::string before = fixture.FileText();
        glimmer::testing::HeldLock held(fixture.store.FileOf(glimmer::kApplication));
        fixture.Open();
        QCOMPARE(fixture.Find<QLineEdit>("txtMessage")->text(), "Message Goes Here");
        QCOMPARE(fixture.FileText(), before);
        const auto* line = fixture.Find<QLabel>("lblNotSaved");
        QVERIFY(line && line->isVisible());
        QVERIFY2(line->toolTip().contains("another program holds"), qPrintable(line->toolTip()));

        held.Release();
        QTest::mouseClick(fixture.Find<QCheckBox>("chkSound"), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!line->isVisible());
        QCOMPARE(fixture.Stored("Settings/SetReg"), "2");
        QCOMPARE(fixture.Stored("Settings/Message"), "Message Goes Here");
        fixture.dialog.reset();
        QCOMPARE(glimmer::LoadSceneSettings(fixture.store).soundOn, 0);
    }

    void opensOnThePageSettings() {
        SetupFixture fixture;
        fixture.Open();
        const auto* tabs = fixture.Find<QTabWidget>("SSTab1");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), "Settings");
    }
};

QTEST_MAIN(Loading)
#include "LoadingTest.moc"
