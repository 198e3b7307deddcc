/*
 * Ties each screen name to a factory for the class that implements it. Registering builds no
 * screen: the factory does that when the registry calls it.
 */
#include "TrainerScreens.h"

#include <memory>

#include "frmExamReview.h"
#include "frmExit3.h"
#include "frmFind.h"
#include "frmForeword.h"
#include "frmHello2.h"
#include "frmInsItmCh.h"
#include "frmInsSel3.h"
#include "frmInside.h"
#include "frmPrevQu.h"
#include "frmProgress.h"
#include "frmQu.h"
#include "frmResults.h"
#include "frmSel2.h"
#include "frmSettings.h"
#include "frmStudy.h"
#include "frmexam.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"

namespace pelbry {

namespace {

// Screen must be constructible from a TrainerApp alone. The lambda captures nothing and is handed
// the app when it runs, so it holds no reference from this call.
template <typename Screen>
void Register(TrainerApp& app, const char* name) {
    app.screens().registerScreen(QString::fromLatin1(name),
                                 [](TrainerApp& a) { return std::make_unique<Screen>(a); });
}

}  // namespace

void RegisterTrainerScreens(TrainerApp& app) {
    Register<frmHello2>(app, screen::Hello);
    Register<frmExit3>(app, screen::Exit);
    Register<frmSel2>(app, screen::Selection);
    Register<frmSettings>(app, screen::Settings);
    Register<frmForeword>(app, screen::Foreword);
    Register<frmStudy>(app, screen::Study);
    Register<frmQu>(app, screen::Question);
    Register<frmPrevQu>(app, screen::PrevQu);
    Register<frmResults>(app, screen::Results);
    Register<frmInsSel3>(app, screen::InsSel3);
    Register<frmInsItmCh>(app, screen::InsItmCh);
    Register<frmInside>(app, screen::Inside);
    Register<frmexam>(app, screen::Exam);
    Register<frmProgress>(app, screen::Progress);
    // ShowExamReview casts the screen it gets under this name to frmExamReview and gives up if
    // that fails, so the name and the class must stay paired.
    Register<frmExamReview>(app, screen::ExamReview);
    Register<frmFind>(app, screen::Find);
}

}  // namespace pelbry
