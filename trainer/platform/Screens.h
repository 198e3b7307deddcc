#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "platform/TrainerScreen.h"

namespace pelbry {

class TrainerApp;

// The screens of the trainer by name (see ScreenNames.h). Each screen's unit
// registers a factory; screens then load, show, hide and unload one another by
// name without owning or even knowing each other's types:
//     app.screens().registerScreen(screen::Exit, [](TrainerApp& a) {
//         return std::make_unique<frmExit3>(a); });
//     app.screens().showModal(screen::Exit);
// Registering a name again replaces the factory (a stand-in gives way to the
// real screen).
class Screens {
public:
    using Factory = std::function<std::unique_ptr<TrainerScreen>(TrainerApp&)>;

    explicit Screens(TrainerApp& app);
    ~Screens();

    void registerScreen(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;

    // The loaded screen, or nullptr.
    TrainerScreen* loaded(const QString& name) const;
    template <typename T>
    T* loadedAs(const QString& name) const {
        return dynamic_cast<T*>(loaded(name));
    }
    // Loads the screen unless it is loaded (creating it and running its
    // load handler); nullptr when no screen of that name is registered.
    TrainerScreen* load(const QString& name);
    // Loads and shows it; nullptr when not registered.
    TrainerScreen* show(const QString& name);
    TrainerScreen* showModal(const QString& name);
    // Hides a loaded screen, keeping it loaded.
    void hide(const QString& name);
    bool isVisible(const QString& name) const;
    // Hides and destroys the screen; the next load builds it anew.
    void unload(const QString& name);
    // Unloads every screen, those named first in the order given.
    void unloadAll(const QStringList& firstInOrder = {});
    QStringList loadedNames() const;

private:
    TrainerApp& app_;
    std::map<QString, Factory> factories_;
    std::map<QString, std::unique_ptr<TrainerScreen, void (*)(TrainerScreen*)>> loaded_;
};

}  // namespace pelbry
