#include "PageCatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

#include "AboutPage.h"
#include "AntennaErpPage.h"
#include "AttenuatorsPage.h"
#include "CoilWindingPage.h"
#include "GreatCircles1Page.h"
#include "GreatCircles2Page.h"
#include "HfFiltersPage.h"
#include "HfTrapsPage.h"
#include "QraLocatorPage.h"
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

template <typename Page>
PageEntry Entry(const char* objectName, const char* caption) {
    return {QString::fromLatin1(objectName), QString::fromLatin1(caption), [] { return new Page; }};
}

}  // namespace

const std::vector<PageEntry>& PageCatalogue() {
    static const std::vector<PageEntry> pages = {
        Entry<AboutPage>("about", "About"),
        Entry<AntennaErpPage>("TabSheet5", "Antenna ERP"),
        Entry<AttenuatorsPage>("TabSheet1", "Attenuators"),
        Placeholder("audio", "Audio Filters"),
        Entry<CoilWindingPage>("coil", "Coil Winding"),
        Placeholder("TabSheet3", "Conversions"),
        Placeholder("TabSheet4", "Decibels"),
        Entry<GreatCircles1Page>("circles", " Great Circles (1) "),
        Entry<GreatCircles2Page>("circles2", " Great Circles (2) "),
        Entry<HfFiltersPage>("filters", " HF Filters "),
        Entry<HfTrapsPage>("traps", " HF Traps "),
        Placeholder("Opamps", " Op Amps "),
        Entry<QraLocatorPage>("qras", "QRA"),
        Entry<RadioHorizonPage>("Horizon", "Radio Horizon"),
        Entry<ResonancePage>("TabSheet2", "Resonance"),
        Entry<SatellitesPage>("sats", "Satellites"),
        Placeholder("Tim", "Timers"),
        Placeholder("Zener", "Zener Diodes"),
    };
    return pages;
}

}  // namespace dovetone
