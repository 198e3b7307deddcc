#include "PageCatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

#include "AudioFiltersPage.h"
#include "ConversionsPage.h"
#include "DecibelsPage.h"
#include "OpAmpsPage.h"
#include "TimersPage.h"
#include "ZenerDiodesPage.h"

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
        {QStringLiteral("audio"), QStringLiteral("Audio Filters"),
         [] { return new AudioFiltersPage; }},
        Placeholder("coil", "Coil Winding"),
        {QStringLiteral("TabSheet3"), QStringLiteral("Conversions"),
         [] { return new ConversionsPage; }},
        {QStringLiteral("TabSheet4"), QStringLiteral("Decibels"), [] { return new DecibelsPage; }},
        Placeholder("circles", " Great Circles (1) "),
        Placeholder("circles2", " Great Circles (2) "),
        Placeholder("filters", " HF Filters "),
        Placeholder("traps", " HF Traps "),
        {QStringLiteral("Opamps"), QStringLiteral(" Op Amps "), [] { return new OpAmpsPage; }},
        Placeholder("qras", "QRA"),
        Placeholder("Horizon", "Radio Horizon"),
        Placeholder("TabSheet2", "Resonance"),
        Placeholder("sats", "Satellites"),
        {QStringLiteral("Tim"), QStringLiteral("Timers"), [] { return new TimersPage; }},
        {QStringLiteral("Zener"), QStringLiteral("Zener Diodes"),
         [] { return new ZenerDiodesPage; }},
    };
    return pages;
}

}  // namespace dovetone
