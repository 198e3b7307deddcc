// A press of "Calculate" on a page, from reading its boxes to the labels
// written, must feel instant: well under a millisecond. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "pages/PageCatalogue.h"

namespace {

std::unique_ptr<QWidget> MakePage(const char* objectName) {
    for (const auto& entry : dovetone::PageCatalogue())
        if (entry.objectName == QLatin1String(objectName))
            return std::unique_ptr<QWidget>(entry.make());
    return nullptr;
}

// Fills the named boxes, then presses the page's button again and again.
void PressCalculate(benchmark::State& state, const char* page, const char* button,
                    std::initializer_list<std::pair<const char*, const char*>> boxes) {
    const auto shown = MakePage(page);
    if (!shown) {
        state.SkipWithError("no such page");
        return;
    }
    shown->show();
    for (const auto& [name, text] : boxes)
        shown->findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    auto* calculate = shown->findChild<QPushButton*>(QLatin1String(button));
    for (auto _ : state) calculate->click();
}

void BM_AntennaErpPage(benchmark::State& state) {
    PressCalculate(state, "TabSheet5", "Button28",
                   {{"Edit58", "10"}, {"Edit59", "145"}, {"Edit61", "20"}});
}
BENCHMARK(BM_AntennaErpPage);

void BM_AttenuatorsPage(benchmark::State& state) {
    PressCalculate(state, "TabSheet1", "Button16", {});
}
BENCHMARK(BM_AttenuatorsPage);

void BM_CoilWindingPage(benchmark::State& state) {
    PressCalculate(state, "coil", "Button8", {{"Edit20", "10"}, {"Edit21", "20"}, {"Edit22", "1"}});
}
BENCHMARK(BM_CoilWindingPage);

void BM_HfFiltersPage(benchmark::State& state) {
    PressCalculate(state, "filters", "Button5", {});
}
BENCHMARK(BM_HfFiltersPage);

void BM_HfTrapsPage(benchmark::State& state) {
    PressCalculate(state, "traps", "Button6", {});
}
BENCHMARK(BM_HfTrapsPage);

void BM_ResonancePageWithGraph(benchmark::State& state) {
    PressCalculate(state, "TabSheet2", "Button17",
                   {{"Edit39", "1000"}, {"Edit40", "100"}, {"Edit41", "10"}});
}
BENCHMARK(BM_ResonancePageWithGraph);

void BM_RadioHorizonPage(benchmark::State& state) {
    PressCalculate(state, "Horizon", "Button3", {{"Edit9", "100"}});
}
BENCHMARK(BM_RadioHorizonPage);

void BM_SatellitesPage(benchmark::State& state) {
    PressCalculate(state, "sats", "Button7", {});
}
BENCHMARK(BM_SatellitesPage);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
