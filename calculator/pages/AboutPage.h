#pragma once

#include <QWidget>

namespace dovetone {

// "About" (`about`): the title picture in a lowered panel, and the release.
class AboutPage : public QWidget {
    Q_OBJECT
public:
    explicit AboutPage(QWidget* parent = nullptr);

    static QString ReleaseText();
};

}  // namespace dovetone
