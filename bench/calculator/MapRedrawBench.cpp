// The map's redraw at the largest zoom level (4800 x 2400): a scrolled view
// of 492 x 277 drawn from tiles already rendered (the budget: under 16 ms),
// and the same view when its tiles must first be rendered from the picture.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "pages/widgets/MapTiles.h"

namespace {

const QSize kLargest(4800, 2400);
const QRect kView(2160, 1060, 492, 277);  // about the middle, over four tiles

void DrawView(dovetone::MapTiles& tiles, qreal ratio, QImage& screen) {
    QPainter painter(&screen);
    painter.translate(-kView.topLeft());
    tiles.paint(painter, kView, kLargest, ratio);
}

QImage Screen(qreal ratio) {
    QImage screen(kView.size() * ratio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    return screen;
}

void BM_MapRedrawLargestZoom(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    dovetone::MapTiles tiles;
    QImage screen = Screen(ratio);
    DrawView(tiles, ratio, screen);  // renders the tiles once
    for (auto _ : state) {
        DrawView(tiles, ratio, screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_MapRedrawLargestZoom)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_MapFirstDrawLargestZoom(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    QImage screen = Screen(ratio);
    for (auto _ : state) {
        state.PauseTiming();
        dovetone::MapTiles tiles;
        tiles.isLoaded();  // the picture parsed once per run of the program
        state.ResumeTiming();
        DrawView(tiles, ratio, screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_MapFirstDrawLargestZoom)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_MapPictureParse(benchmark::State& state) {
    for (auto _ : state) {
        dovetone::MapTiles tiles;
        benchmark::DoNotOptimize(tiles.isLoaded());
    }
}
BENCHMARK(BM_MapPictureParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
