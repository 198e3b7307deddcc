// Saves the settings file over and over until it is killed, two settings in
// turn; the kill test stops it at chosen moments.
#include <QString>

#include "shell/window/SettingsFile.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const dovetone::SettingsFile file(QString::fromLocal8Bit(argv[1]));
    dovetone::CalculatorSettings settings[2];
    settings[1].Save = true;
    settings[1].Loc = QStringLiteral("IO91WM");
    for (unsigned i = 0;; ++i)
        if (!file.write(settings[i % 2])) return 1;
}
