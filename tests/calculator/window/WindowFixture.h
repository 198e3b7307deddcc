#pragma once

#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "shell/window/Form1.h"
#include "shell/window/PageControl.h"

// A calculator window over a settings file in a folder of its own, its
// message boxes recorded instead of shown.
struct WindowFixture {
    QTemporaryDir folder;
    QStringList messages;
    std::unique_ptr<dovetone::Form1> window;
    // What the print preview does when it opens; by default nothing.
    std::function<void(QPrintPreviewDialog&)> onPreview = [](QPrintPreviewDialog&) {};
    int previews = 0;
    QString pdfPath;  // what "Save as PDF" is told

    QString settingsPath() const { return folder.filePath(QStringLiteral("dovetone.ini")); }

    void writeSettings(const QByteArray& text) const {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString readSettings() const {
        QFile file(settingsPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

    // Creates and shows the window (which reads the settings).
    void open(std::function<QPrinterInfo()> printer = [] { return QPrinterInfo(); }) {
        QLocale::setDefault(QLocale::c());
        dovetone::Form1Options options;
        options.settings = dovetone::SettingsFile(settingsPath());
        options.showMessage = [this](const QString& text) { messages << text; };
        options.defaultPrinter = std::move(printer);
        options.runPreview = [this](QPrintPreviewDialog& preview) {
            ++previews;
            onPreview(preview);
        };
        options.choosePdfFile = [this] { return pdfPath; };
        window = std::make_unique<dovetone::Form1>(std::move(options));
        // The wire table belongs to the Coil Winding page; until that page is
        // built, a stand-in lets the colour be read and written.
        QWidget* coil = page("coil");
        if (coil && !coil->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
            (new QPlainTextEdit(coil))->setObjectName(QStringLiteral("Memo1"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QWidget* page(const char* name) const {
        dovetone::PageControl* pages = window->pages();
        for (int i = 0; i < pages->count(); ++i)
            if (pages->page(i)->objectName() == QLatin1String(name)) return pages->page(i);
        return nullptr;
    }

    template <typename T>
    T* find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    QColor memoColour() const {
        return find<QPlainTextEdit>("Memo1")->palette().color(QPalette::Text);
    }
};
