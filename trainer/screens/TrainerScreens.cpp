#include "TrainerScreens.h"

#include <memory>

#include "StandInScreen.h"
#include "frmExit3.h"
#include "frmHello2.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"

namespace pelbry {

namespace {

template <typename Screen>
void Register(TrainerApp& app, const char* name) {
    app.screens().registerScreen(QString::fromLatin1(name),
                                 [](TrainerApp& a) { return std::make_unique<Screen>(a); });
}

void RegisterStandIn(TrainerApp& app, const char* name, int exitOrigin) {
    app.screens().registerScreen(QString::fromLatin1(name), [name, exitOrigin](TrainerApp& a) {
        return std::make_unique<StandInScreen>(a, QString::fromLatin1(name), exitOrigin);
    });
}

}  // namespace

void RegisterTrainerScreens(TrainerApp& app) {
    Register<frmHello2>(app, screen::Hello);
    Register<frmExit3>(app, screen::Exit);
    // Stand-ins until the real screens are built; each real screen replaces
    // its line with a Register<...> line.
    RegisterStandIn(app, screen::Selection, 5);
}

}  // namespace pelbry
