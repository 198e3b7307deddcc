#include "PageCatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dovetone {

namespace {

// Stands in for a page whose controls are not there yet.
QWidget* PlaceholderPage(const QString& objectName) {
    auto* page = new QWidget;
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("This page is not there yet."), page));
    return page;
}

PageEntry Placeholder(const char* objectName, const char* caption) {
    const QString name = QString::fromLatin1(objectName);
    return {name, QString::fromLatin1(caption), [name] { return PlaceholderPage(name); }};
}

}  // namespace

const std::vector<PageEntry>& PageCatalogue() {
    static const std::vector<PageEntry> pages = {
        Placeholder("about", "About"),
        Placeholder("TabSheet5", "Antenna ERP"),
        Placeholder("TabSheet1", "Attenuators"),
        Placeholder("audio", "Audio Filters"),
        Placeholder("coil", "Coil Winding"),
        Placeholder("TabSheet3", "Conversions"),
        Placeholder("TabSheet4", "Decibels"),
        Placeholder("circles", " Great Circles (1) "),
        Placeholder("circles2", " Great Circles (2) "),
        Placeholder("filters", " HF Filters "),
        Placeholder("traps", " HF Traps "),
        Placeholder("Opamps", " Op Amps "),
        Placeholder("qras", "QRA"),
        Placeholder("Horizon", "Radio Horizon"),
        Placeholder("TabSheet2", "Resonance"),
        Placeholder("sats", "Satellites"),
        Placeholder("Tim", "Timers"),
        Placeholder("Zener", "Zener Diodes"),
    };
    return pages;
}

}  // namespace dovetone
