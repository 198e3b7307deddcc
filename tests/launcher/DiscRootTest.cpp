// The launcher against a real disc's files: the folder named by DISC_ROOT
// (the disc image's files, extracted or mounted) stands as the optical
// drive, behind a fixed drive that must be passed over. Run by
// scripts/check-disc.sh; without DISC_ROOT there is nothing to check.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "core/LocalFiles.h"
#include "frmMain.h"

using namespace leafgate;

namespace {

class DiscDrives final : public DriveSource {
public:
    explicit DiscDrives(QString root) : root_(std::move(root)) {}
    std::vector<Drive> drives() const override {
        return {{QDir::rootPath(), DriveType::Other}, {root_, DriveType::CdRom}};
    }

private:
    QString root_;
};

class RecordingBrowser final : public UrlOpener {
public:
    bool open(const QUrl& url) override {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

}  // namespace

class DiscRootTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheDiscStartPage() {
        const QString discRoot = qEnvironmentVariable("DISC_ROOT");
        if (discRoot.isEmpty()) QSKIP("DISC_ROOT names no disc");
        const QString root = QDir(discRoot).absolutePath() + QLatin1Char('/');

        DiscDrives drives(root);
        LocalFiles files;
        RecordingBrowser browser;
        QStringList errors;
        TfrmMain form({drives, files, browser, [] { return std::int64_t{0}; },
                       [](std::chrono::milliseconds) {},
                       [&errors](const LauncherMessage& m) { errors << m.caption; }});

        QVERIFY2(!form.FormCreate(), "the launcher should end once the browser has started");
        QCOMPARE(errors, QStringList());
        QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(root + "index.htm")});

        QFile page(browser.opened.front().toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY2(page.readAll().contains("Pelbry"), "index.htm is not the disc's start page");
    }
};

QTEST_MAIN(DiscRootTest)
#include "DiscRootTest.moc"
