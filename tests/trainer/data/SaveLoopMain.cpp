// Saves the progress file over and over until it is killed, the two states
// of SaveLoopStates.h in turn; the kill tests stop it at chosen moments.
#include <QString>

#include "SaveLoopStates.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const pelbry::TrainerState states[] = {pelbry::test::SaveLoopState(false),
                                           pelbry::test::SaveLoopState(true)};
    for (unsigned i = 0;; ++i) {
        pelbry::TrainerState s = states[i % 2];
        if (pelbry::SaveProgress(path, s)) return 1;
    }
}
