// The command buttons: OK and the close box close the dialog, About shows the product line,
// Help and "Set Color Here" start programs without a shell and say nothing when they cannot.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "SetupFixture.h"

using glimmer::testing::SetupFixture;
using glimmer::testing::TemporaryFolder;

namespace {

// A stand-in program that appends its arguments as one line to `log`.
void WriteStandIn(const std::filesystem::path& program, const std::filesystem::path& log) {
    std::ofstream(program) << "#!/bin/sh\necho \"${0##*/} $*\" >> '" << log.string() << "'\n";
    // The owner needs the execute right, or the program could not be started.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

// No log yet means that nothing has been started, so an empty list is returned and callers can
// keep polling.
QStringList Lines(const std::filesystem::path& log) {
    QFile file(QString::fromStdString(log.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Top-level windows other than the dialog that are showing.
int OtherWindows(const QWidget& dialog) {
    int count = 0;
    // Qt also lists top-level windows that are hidden, hence the test for visibility.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible()) ++count;
    return count;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the one it is named after. Each test opens a dialog of its own through a SetupFixture,
// presses something and checks what started and what still shows.
class Commands : public QObject {
    Q_OBJECT

private slots:
    void aboutShowsTheProductLineAndWaits() {
        SetupFixture fixture;
        glimmer::SettingsDialog& dialog = fixture.Open();
        QString text;
        bool onlyOk = false;
        bool noIcon = false;
        // The click below does not return while the modal box is open, so the box is examined and
        // closed from a timer that fires in its event loop. The findings go into local variables
        // because a QVERIFY in here would leave the lambda and not the test.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no box is active the text stays empty, and the first check after the click fails.
            if (!box) return;
            text = box->text();
            onlyOk = box->buttons().size() == 1 && box->standardButtons() == QMessageBox::Ok;
            noIcon = box->icon() == QMessageBox::NoIcon;
            box->accept();
        });
        QTest::mouseClick(fixture.Find<QPushButton>("cmdAbout"), Qt::LeftButton);
        QVERIFY(text.startsWith("Glimmerdeep v 1.20\r\n\r\n"));
        QCOMPARE(text.count("\r\n"), 13);
        QVERIFY(text.endsWith("\r\n"));
        QVERIFY(onlyOk);
        QVERIFY(noIcon);
        QVERIFY(dialog.isVisible());
    }

    void helpStartsTheInstalledHelpOncePerPress() {
        TemporaryFolder install;
        const auto log = install.path() / "started.log";
        WriteStandIn(install.path() / "Help", log);
        SetupFixture fixture;
        glimmer::SettingsDialog& dialog = fixture.Open(install.path().string() + "/");
        auto* help = fixture.Find<QPushButton>("Command2");
        // One start comes from the click and one from Alt+H, so two lines are expected in the log.
        QTest::mouseClick(help, Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
        // The programs run on their own after the press, so the log is polled until both lines are
        // there.
        QTRY_COMPARE(Lines(log), (QStringList{"Help ", "Help "}));
        QVERIFY(dialog.isVisible());
    }

    void helpMissingLeavesTheDialogAsItWas() {
        TemporaryFolder install;
        SetupFixture fixture;
        glimmer::SettingsDialog& dialog = fixture.Open(install.path().string() + "/");
        const std::string before = fixture.FileText();
        QTest::mouseClick(fixture.Find<QPushButton>("Command2"), Qt::LeftButton);
        // There is no event to wait for when nothing should happen, so a wrongly shown message
        // gets 200 milliseconds to appear.
        QTest::qWait(200);
        QVERIFY(dialog.isVisible());
        QCOMPARE(OtherWindows(dialog), 0);
        QCOMPARE(fixture.FileText(), before);
    }

    // The first installed of the known display-settings tools, with its arguments.
    void setColorStartsTheDesktopsDisplaySettings_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("started");
        // arandr is installed here as well and in the next row, so these rows also check that the
        // desktop's own tool is preferred to it.
        QTest::newRow("GNOME") << QStringList{"arandr", "gnome-control-center"}
                               << QStringList{"gnome-control-center display"};
        QTest::newRow("Xfce") << QStringList{"arandr", "xfce4-display-settings"}
                              << QStringList{"xfce4-display-settings "};
        QTest::newRow("Plasma") << QStringList{"systemsettings"} << QStringList{"systemsettings kcm_kscreen"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }

    void setColorStartsTheDesktopsDisplaySettings() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, started);
        TemporaryFolder tools;
        const auto log = tools.path() / "started.log";
        for (const QString& tool : installed) WriteStandIn(tools.path() / tool.toStdString(), log);
        const QByteArray path = qgetenv("PATH");
        // With just the temporary folder on the path, tools really installed on the machine cannot
        // be found or started.
        qputenv("PATH", QByteArray::fromStdString(tools.path().string()));
        SetupFixture fixture;
        glimmer::SettingsDialog& dialog = fixture.Open();
        QTest::mouseClick(fixture.Find<QPushButton>("cmdColor"), Qt::LeftButton);
        // The old path is put back before any check, because a failing check returns from the test
        // at once.
        qputenv("PATH", path);
        // With nothing expected, the comparison below would pass at once on the missing log, so a
        // wrong start is given time to show first.
        if (started.isEmpty()) QTest::qWait(200);
        QTRY_COMPARE(Lines(log), started);
        QVERIFY(dialog.isVisible());
        QCOMPARE(OtherWindows(dialog), 0);
    }

    // OK (by click or Alt+O), Escape and the close box all close the window.
    void theWindowCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "click";
        QTest::newRow("Alt+O") << "alt+o";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void theWindowCloses() {
        QFETCH(QString, how);
        SetupFixture fixture;
        glimmer::SettingsDialog& dialog = fixture.Open();
        // The focus is put on a check box, so the keys are tried from an ordinary control and not
        // from the OK button.
        fixture.Find<QWidget>("chkSound")->setFocus();
        if (how == "click") QTest::mouseClick(fixture.Find<QPushButton>("cmdOK"), Qt::LeftButton);
        if (how == "alt+o") QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
        // Escape goes to the control with the focus, as a real key press would, and has to take
        // effect from there.
        if (how == "escape") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (how == "close") dialog.close();
        // Polling allows for a close that takes effect after the input call has returned.
        QTRY_VERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(Commands)
#include "CommandsTest.moc"
