// The calendar address a user may sync with, and the words a sync's report
// is shown in.
#include "config/Settings.h"
#include "sync/SyncAccount.h"
#include "sync/SyncReport.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QTest>

using namespace vestrona;
using namespace vestrona::test;

class TestSyncAccount : public QObject {
    Q_OBJECT

private slots:
    void urlProblem_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("problem"); // a part of the words; empty when the address is fine
        QTest::newRow("https") << "https://dav.example.org/alice/reminders/" << QString();
        QTest::newRow("https-port") << "HTTPS://dav.example.org:8443/cal/" << QString();
        QTest::newRow("http-localhost") << "http://localhost:5232/alice/reminders/" << QString();
        QTest::newRow("http-loopback-v4") << "http://127.0.0.1:5232/alice/" << QString();
        QTest::newRow("http-loopback-v6") << "http://[::1]:5232/alice/" << QString();
        QTest::newRow("http-elsewhere") << "http://dav.example.org/alice/" << "only allowed for a server on this computer";
        QTest::newRow("http-lookalike") << "http://localhost.example.org/alice/" << "only allowed for a server on this computer";
        QTest::newRow("other-scheme") << "ftp://dav.example.org/alice/" << "must start with https://";
        QTest::newRow("no-host") << "https:///alice/" << "is not a web address";
        QTest::newRow("words") << "my calendar" << "is not a web address";
        QTest::newRow("empty") << "" << "is not a web address";
    }
    void urlProblem()
    {
        QFETCH(QString, url);
        QFETCH(QString, problem);
        const QString words = syncUrlProblem(QUrl(url, QUrl::StrictMode));
        if (problem.isEmpty())
            QVERIFY2(words.isEmpty(), qPrintable(words));
        else
            QVERIFY2(words.contains(problem), qPrintable(words));
    }

    void credentialsLeaveTheAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("user and password") << "https://alice:s3cret@dav.example.org/alice/cal/"
                                           << "https://dav.example.org/alice/cal/" << "alice" << "s3cret";
        QTest::newRow("user only") << "https://alice@dav.example.org:8443/cal/" << "https://dav.example.org:8443/cal/"
                                   << "alice" << "";
        QTest::newRow("encoded characters") << "https://al%40ce:p%3Aw%2Fd@dav.example.org/cal/"
                                            << "https://dav.example.org/cal/" << "al@ce" << "p:w/d";
        QTest::newRow("none") << "https://dav.example.org/cal/" << "https://dav.example.org/cal/" << "" << "";
    }
    void credentialsLeaveTheAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, url);
        QFETCH(QString, user);
        QFETCH(QString, password);
        const AddressCredentials split = splitCredentials(QUrl(typed, QUrl::StrictMode));
        QCOMPARE(split.url.toString(), url);
        QCOMPARE(split.user, user);
        QCOMPARE(split.password, password);
    }

    // Whatever address reaches the settings, the file never holds a
    // password, and the user name in it serves when none is set.
    void savedSettingsHoldNoPassword()
    {
        TempFolder folder;
        const QString password = QStringLiteral("Tr0ub4dor-secret");
        {
            IniSettingsStore settings(folder.path());
            saveSyncAccount(settings, SyncAccount{QUrl(QStringLiteral("https://bob:%1@dav.example.org/bob/cal/").arg(password)),
                                                  QStringLiteral("bob"), {}});
        }
        IniSettingsStore settings(folder.path());
        QFile file(settings.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        QVERIFY2(contents.contains("dav.example.org/bob/cal/"), contents.constData());
        QVERIFY2(!contents.contains(password.toUtf8()) && !contents.contains("bob:"), contents.constData());

        // A password typed into the stored address by hand is not used, and
        // its user name fills in a missing one.
        settings.SaveSetting(QString::fromLatin1(SyncSettingKey::User), QString());
        settings.SaveSetting(QString::fromLatin1(SyncSettingKey::Url),
                             QStringLiteral("https://carol:%1@dav.example.org/carol/").arg(password));
        const SyncAccount account = readSyncAccount(settings);
        QCOMPARE(account.url.toString(), QStringLiteral("https://dav.example.org/carol/"));
        QCOMPARE(account.user, QStringLiteral("carol"));
    }

    void summary_data()
    {
        QTest::addColumn<SyncReport>("report");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("details");
        SyncReport report;
        QTest::newRow("nothing") << report << "nothing to change" << QStringList();
        report.uploaded = 3;
        report.downloaded = 1;
        report.leftOut = {QStringLiteral("Pay rent: repeats monthly")};
        QTest::newRow("up-down-left-out") << report << "3 up, 1 down, 1 left out"
                                          << QStringList{QStringLiteral("Left out: Pay rent: repeats monthly")};
        report = SyncReport();
        report.deletedHere = 2;
        report.deletedThere = 1;
        report.conflicts = {QStringLiteral("Dentist: the server's version won; yours is in the backup")};
        QTest::newRow("deletions-conflict")
            << report << "2 deleted here, 1 deleted on the server, 1 conflict"
            << QStringList{QStringLiteral("Changed on both sides: Dentist: the server's version won; yours is in the backup")};
        report.conflicts << QStringLiteral("Gym: yours won");
        QTest::newRow("conflicts") << report << "2 deleted here, 1 deleted on the server, 2 conflicts"
                                   << QStringList{
                                          QStringLiteral("Changed on both sides: Dentist: the server's version won; yours is in the backup"),
                                          QStringLiteral("Changed on both sides: Gym: yours won")};
        report = SyncReport();
        report.outcome = SyncReport::Outcome::Failed;
        report.uploaded = 1;
        report.failure = QStringLiteral("The server refused the user name or password.");
        QTest::newRow("failed") << report << "failed: The server refused the user name or password." << QStringList();
    }
    void summary()
    {
        QFETCH(SyncReport, report);
        QFETCH(QString, summary);
        QFETCH(QStringList, details);
        QCOMPARE(summaryText(report), summary);
        QCOMPARE(detailLines(report), details);
    }
};

QTEST_GUILESS_MAIN(TestSyncAccount)
#include "test_sync_account.moc"
