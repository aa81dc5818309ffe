// Opening the dialog: every control shows its stored value and writes it back in canonical
// form; a value a control cannot show stands in as the first-run value and is not written.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "SetupFixture.h"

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
        QTest::addColumn<QString>("storedAfter");
        const QString missing;
        QTest::newRow("sound-off 0 shows Never") << "Settings/SoundOff"
                                                 << "0"
                                                 << "cboSoundOff"
                                                 << "Never"
                                                 << "0";
        QTest::newRow("sound-off 45") << "Settings/SoundOff"
                                      << "45"
                                      << "cboSoundOff"
                                      << "45"
                                      << "45";
        QTest::newRow("sound-off 7, no list item") << "Settings/SoundOff"
                                                   << "7"
                                                   << "cboSoundOff"
                                                   << "7"
                                                   << "7";
        QTest::newRow("sound-off not a number") << "Settings/SoundOff"
                                                << "soon"
                                                << "cboSoundOff"
                                                << "Never"
                                                << "soon";
        QTest::newRow("check box 2 is grey") << "Settings/Force16"
                                             << "2"
                                             << "chkForce"
                                             << "2"
                                             << "2";
        QTest::newRow("check box 3") << "Settings/Sound"
                                     << "3"
                                     << "chkSound"
                                     << "1"
                                     << "3";
        QTest::newRow("check box missing reads 1") << "Settings/ShowMsg" << missing << "chkShowMessage"
                                                   << "1"
                                                   << "1";
        QTest::newRow("tune 07 becomes 7") << "Settings/TunePC"
                                           << "07"
                                           << "hsbTunePC"
                                           << "7"
                                           << "7";
        QTest::newRow("tune 6.5 rounds to even") << "Settings/TunePC"
                                                 << "6.5"
                                                 << "hsbTunePC"
                                                 << "6"
                                                 << "6";
        QTest::newRow("tune beyond the bar") << "Settings/TunePC"
                                             << "41"
                                             << "hsbTunePC"
                                             << "6"
                                             << "41";
        QTest::newRow("tune not a number") << "Settings/TunePC"
                                           << "fast"
                                           << "hsbTunePC"
                                           << "6"
                                           << "fast";
        QTest::newRow("tune beyond 16 bits") << "Settings/TunePC"
                                             << "70000"
                                             << "hsbTunePC"
                                             << "6"
                                             << "70000";
        QTest::newRow("volume at the bottom") << "Settings/Volume"
                                              << "-2500"
                                              << "vsbVolume"
                                              << "2500"
                                              << "-2500";
        QTest::newRow("volume missing") << "Settings/Volume" << missing << "vsbVolume"
                                        << "769" << missing;
        QTest::newRow("volume above the top") << "Settings/Volume"
                                              << "5"
                                              << "vsbVolume"
                                              << "769"
                                              << "5";
        QTest::newRow("mouse missing") << "Settings/MouseSen" << missing << "hsbMouseS"
                                       << "4" << missing;
        QTest::newRow("mouse 20") << "Settings/MouseSen"
                                  << "20"
                                  << "hsbMouseS"
                                  << "20"
                                  << "20";
        QTest::newRow("corner 3") << "Settings/CalPos"
                                  << "3"
                                  << "optCal(3)"
                                  << "checked"
                                  << "3";
        QTest::newRow("corner 4 stands in as 0") << "Settings/CalPos"
                                                 << "4"
                                                 << "optCal(0)"
                                                 << "checked"
                                                 << "4";
        QTest::newRow("frequency at the minimum") << "Fish/FishFrq3"
                                                  << "25"
                                                  << "txtFreq(2)"
                                                  << "25"
                                                  << "25";
        QTest::newRow("speed 4") << "Fish/FishSpd1"
                                 << "4"
                                 << "txtSpeed(0)"
                                 << "4"
                                 << "4";
        QTest::newRow("fish key missing") << "Fish/FishSpd5" << missing << "HSBSpeed(4)"
                                          << "1" << missing;
        QTest::newRow("fish key empty") << "Fish/FishFrq2"
                                        << ""
                                        << "hsbFreq(1)"
                                        << "25"
                                        << "";
        QTest::newRow("font size as typed") << "Settings/FontSize"
                                            << "big"
                                            << "txtFontSizeMsg"
                                            << "big"
                                            << "big";
        QTest::newRow("message") << "Settings/Message"
                                 << "Hello, fish"
                                 << "txtMessage"
                                 << "Hello, fish"
                                 << "Hello, fish";
    }

    void showsTheStoredValue() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, storedAfter);
        SetupFixture fixture({{key.toStdString(), Optional(stored)}});
        fixture.Open();
        QWidget* widget = fixture.Find<QWidget>(control);
        QVERIFY(widget);
        QCOMPARE(Shown(widget), shown);
        QCOMPARE(fixture.Stored(key.toStdString()), Optional(storedAfter));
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

    // Keys the dialog does not show, and values already in canonical form, stay exactly as
    // they were; only the non-canonical "07" is written back.
    void openingWritesBackOnlyNonCanonicalValues() {
        SetupFixture fixture({{"Settings/TunePC", "07"},
                              {"Settings/PwrSave", "5"},
                              {"Settings/SetReg", "1"},
                              {"Artifact/RunMon", "True"},
                              {"Settings/Unknown", "x"}});
        const std::string before = fixture.FileText();
        fixture.Open();
        std::string expected = before;
        expected.replace(expected.find("TunePC=07"), 9, "TunePC=7");
        QCOMPARE(fixture.FileText(), expected);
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
