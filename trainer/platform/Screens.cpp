#include "platform/Screens.h"

namespace pelbry {

namespace {

// A screen may unload itself from its own button's handler, so it is hidden
// at once and destroyed when control is back in the event loop.
void DisposeLater(TrainerScreen* screen) {
    screen->hide();
    screen->deleteLater();
}

}  // namespace

Screens::Screens(TrainerApp& app) : app_(app) {}

Screens::~Screens() {
    // At the very end nothing will run the event loop again.
    for (auto& [name, screen] : loaded_) delete screen.release();
}

void Screens::registerScreen(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool Screens::isRegistered(const QString& name) const {
    return factories_.contains(name);
}

TrainerScreen* Screens::loaded(const QString& name) const {
    const auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

TrainerScreen* Screens::load(const QString& name) {
    if (TrainerScreen* screen = loaded(name)) return screen;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) return nullptr;
    std::unique_ptr<TrainerScreen> made = factory->second(app_);
    if (!made) return nullptr;
    made->setObjectName(name);
    TrainerScreen* screen = made.get();
    loaded_.emplace(name, std::unique_ptr<TrainerScreen, void (*)(TrainerScreen*)>(made.release(),
                                                                                   &DisposeLater));
    screen->load();
    return loaded(name);  // the load handler may have unloaded it again
}

TrainerScreen* Screens::show(const QString& name) {
    TrainerScreen* screen = load(name);
    if (screen != nullptr) screen->showScreen();
    return screen;
}

TrainerScreen* Screens::showModal(const QString& name) {
    TrainerScreen* screen = load(name);
    if (screen != nullptr) screen->showModal();
    return screen;
}

void Screens::hide(const QString& name) {
    if (TrainerScreen* screen = loaded(name)) screen->hide();
}

bool Screens::isVisible(const QString& name) const {
    const TrainerScreen* screen = loaded(name);
    return screen != nullptr && screen->isVisible();
}

void Screens::unload(const QString& name) {
    loaded_.erase(name);
}

void Screens::unloadAll(const QStringList& firstInOrder) {
    for (const QString& name : firstInOrder) unload(name);
    loaded_.clear();
}

QStringList Screens::loadedNames() const {
    QStringList names;
    for (const auto& [name, screen] : loaded_) names << name;
    return names;
}

}  // namespace pelbry
