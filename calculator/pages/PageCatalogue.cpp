#include "PageCatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

#include "AntennaErpPage.h"
#include "AttenuatorsPage.h"
#include "CoilWindingPage.h"
#include "HfFiltersPage.h"
#include "HfTrapsPage.h"
#include "RadioHorizonPage.h"
#include "ResonancePage.h"
#include "SatellitesPage.h"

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
        {QStringLiteral("TabSheet5"), QStringLiteral("Antenna ERP"),
         [] { return new AntennaErpPage; }},
        {QStringLiteral("TabSheet1"), QStringLiteral("Attenuators"),
         [] { return new AttenuatorsPage; }},
        Placeholder("audio", "Audio Filters"),
        {QStringLiteral("coil"), QStringLiteral("Coil Winding"),
         [] { return new CoilWindingPage; }},
        Placeholder("TabSheet3", "Conversions"),
        Placeholder("TabSheet4", "Decibels"),
        Placeholder("circles", " Great Circles (1) "),
        Placeholder("circles2", " Great Circles (2) "),
        {QStringLiteral("filters"), QStringLiteral(" HF Filters "),
         [] { return new HfFiltersPage; }},
        {QStringLiteral("traps"), QStringLiteral(" HF Traps "), [] { return new HfTrapsPage; }},
        Placeholder("Opamps", " Op Amps "),
        Placeholder("qras", "QRA"),
        {QStringLiteral("Horizon"), QStringLiteral("Radio Horizon"),
         [] { return new RadioHorizonPage; }},
        {QStringLiteral("TabSheet2"), QStringLiteral("Resonance"),
         [] { return new ResonancePage; }},
        {QStringLiteral("sats"), QStringLiteral("Satellites"), [] { return new SatellitesPage; }},
        Placeholder("Tim", "Timers"),
        Placeholder("Zener", "Zener Diodes"),
    };
    return pages;
}

}  // namespace dovetone
