/*
 * Holds the fixed list of calculator pages, pairing each tab's names with a function that builds
 * its widget. Making the list creates no page; that happens when a caller runs an entry's make
 * function.
 */
#include "PageCatalogue.h"

#include "AboutPage.h"
#include "AntennaErpPage.h"
#include "AttenuatorsPage.h"
#include "AudioFiltersPage.h"
#include "CoilWindingPage.h"
#include "ConversionsPage.h"
#include "DecibelsPage.h"
#include "GreatCircles1Page.h"
#include "GreatCircles2Page.h"
#include "HfFiltersPage.h"
#include "HfTrapsPage.h"
#include "OpAmpsPage.h"
#include "QraLocatorPage.h"
#include "RadioHorizonPage.h"
#include "ResonancePage.h"
#include "SatellitesPage.h"
#include "TimersPage.h"
#include "ZenerDiodesPage.h"

namespace dovetone {

namespace {

// Page must be a complete type derived from QWidget that can be built without arguments. Each call
// of make returns a new widget with no parent, so the caller has to give it one or delete it.
template <typename Page>
PageEntry Entry(const char* objectName, const char* caption) {
    return {QString::fromLatin1(objectName), QString::fromLatin1(caption), [] { return new Page; }};
}

}  // namespace

const std::vector<PageEntry>& PageCatalogue() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names "filters", "traps", "Opamps" and "qras" are also set in those pages'
    // constructors, so a rename has to be made in both places.
    static const std::vector<PageEntry> pages = {
        Entry<AboutPage>("about", "About"),
        Entry<AntennaErpPage>("TabSheet5", "Antenna ERP"),
        Entry<AttenuatorsPage>("TabSheet1", "Attenuators"),
        Entry<AudioFiltersPage>("audio", "Audio Filters"),
        Entry<CoilWindingPage>("coil", "Coil Winding"),
        Entry<ConversionsPage>("TabSheet3", "Conversions"),
        Entry<DecibelsPage>("TabSheet4", "Decibels"),
        Entry<GreatCircles1Page>("circles", " Great Circles (1) "),
        Entry<GreatCircles2Page>("circles2", " Great Circles (2) "),
        Entry<HfFiltersPage>("filters", " HF Filters "),
        Entry<HfTrapsPage>("traps", " HF Traps "),
        Entry<OpAmpsPage>("Opamps", " Op Amps "),
        Entry<QraLocatorPage>("qras", "QRA"),
        Entry<RadioHorizonPage>("Horizon", "Radio Horizon"),
        Entry<ResonancePage>("TabSheet2", "Resonance"),
        Entry<SatellitesPage>("sats", "Satellites"),
        Entry<TimersPage>("Tim", "Timers"),
        Entry<ZenerDiodesPage>("Zener", "Zener Diodes"),
    };
    return pages;
}

}  // namespace dovetone
