// The pages run in the C locale and the window's font, so results read with
// a point and the layouts measure as they do in the program.
#include <QApplication>
#include <QFont>
#include <QLocale>

#include "PagesBTests.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    // The window's "MS Sans Serif" 8 point, as the window sets it: 11 pixels.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    int failures = 0;
    for (auto* run :
         {RunOpAmpsPageTest, RunTimersPageTest, RunZenerDiodesPageTest, RunAudioFiltersPageTest,
          RunConversionsPageTest, RunDecibelsPageTest, RunPagesBSharedTest})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
