#include "TrainerScreens.h"

#include <memory>

#include "StandInScreen.h"
#include "frmExit3.h"
#include "frmForeword.h"
#include "frmHello2.h"
#include "frmSel2.h"
#include "frmSettings.h"
#include "frmStudy.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"

namespace pelbry {

namespace {

template <typename Screen>
void Register(TrainerApp& app, const char* name) {
    app.screens().registerScreen(QString::fromLatin1(name),
                                 [](TrainerApp& a) { return std::make_unique<Screen>(a); });
}

[[maybe_unused]] void RegisterStandIn(TrainerApp& app, const char* name, int exitOrigin) {
    app.screens().registerScreen(QString::fromLatin1(name), [name, exitOrigin](TrainerApp& a) {
        return std::make_unique<StandInScreen>(a, QString::fromLatin1(name), exitOrigin);
    });
}

}  // namespace

void RegisterTrainerScreens(TrainerApp& app) {
    Register<frmHello2>(app, screen::Hello);
    Register<frmExit3>(app, screen::Exit);
    Register<frmSel2>(app, screen::Selection);
    Register<frmSettings>(app, screen::Settings);
    Register<frmForeword>(app, screen::Foreword);
    Register<frmStudy>(app, screen::Study);
    // Stand-ins until the real screens are built; each real screen replaces
    // its line with a Register<...> line.
}

}  // namespace pelbry
