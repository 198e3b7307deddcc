// Runs the window's test classes one after another in one application.
#include <QApplication>

int RunForm1Test(int argc, char** argv);
int RunGreatCirclesPagesTest(int argc, char** argv);
int RunSingleInstanceTest(int argc, char** argv);
int RunSettingsFileTest(int argc, char** argv);

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto run : {RunForm1Test, RunGreatCirclesPagesTest, RunSingleInstanceTest,
                     RunSettingsFileTest})
        failed += run(argc, argv);
    return failed;
}
