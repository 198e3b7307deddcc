#include "PageCatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

#include "AntennaErpPage.h"
#include "AttenuatorsPage.h"
#include "AudioFiltersPage.h"
#include "CoilWindingPage.h"
#include "ConversionsPage.h"
#include "DecibelsPage.h"
#include "HfFiltersPage.h"
#include "HfTrapsPage.h"
#include "OpAmpsPage.h"
#include "RadioHorizonPage.h"
#include "ResonancePage.h"
#include "SatellitesPage.h"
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
        {QStringLiteral("TabSheet5"), QStringLiteral("Antenna ERP"),
         [] { return new AntennaErpPage; }},
        {QStringLiteral("TabSheet1"), QStringLiteral("Attenuators"),
         [] { return new AttenuatorsPage; }},
        {QStringLiteral("audio"), QStringLiteral("Audio Filters"),
         [] { return new AudioFiltersPage; }},
        {QStringLiteral("coil"), QStringLiteral("Coil Winding"),
         [] { return new CoilWindingPage; }},
        {QStringLiteral("TabSheet3"), QStringLiteral("Conversions"),
         [] { return new ConversionsPage; }},
        {QStringLiteral("TabSheet4"), QStringLiteral("Decibels"), [] { return new DecibelsPage; }},
        Placeholder("circles", " Great Circles (1) "),
        Placeholder("circles2", " Great Circles (2) "),
        {QStringLiteral("filters"), QStringLiteral(" HF Filters "),
         [] { return new HfFiltersPage; }},
        {QStringLiteral("traps"), QStringLiteral(" HF Traps "), [] { return new HfTrapsPage; }},
        {QStringLiteral("Opamps"), QStringLiteral(" Op Amps "), [] { return new OpAmpsPage; }},
        Placeholder("qras", "QRA"),
        {QStringLiteral("Horizon"), QStringLiteral("Radio Horizon"),
         [] { return new RadioHorizonPage; }},
        {QStringLiteral("TabSheet2"), QStringLiteral("Resonance"),
         [] { return new ResonancePage; }},
        {QStringLiteral("sats"), QStringLiteral("Satellites"), [] { return new SatellitesPage; }},
        {QStringLiteral("Tim"), QStringLiteral("Timers"), [] { return new TimersPage; }},
        {QStringLiteral("Zener"), QStringLiteral("Zener Diodes"),
         [] { return new ZenerDiodesPage; }},
    };
    return pages;
}

}  // namespace dovetone
