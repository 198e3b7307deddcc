// The pages run in the C locale and the window's font, so results read with
// a point and the layouts measure as they do in the program.
#include <QApplication>
#include <QFont>
#include <QLocale>

#include "PagesATests.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    int failures = 0;
    for (auto* run : {RunAntennaErpPageTest, RunAttenuatorsPageTest, RunCoilWindingPageTest,
                      RunHfFiltersPageTest, RunHfTrapsPageTest, RunResonancePageTest,
                      RunRadioHorizonPageTest, RunSatellitesPageTest, RunPagesASharedTest})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
