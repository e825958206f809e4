#pragma once

#include <QString>
#include <QStringList>

namespace rooftop {

// The project files opened or saved last, newest first, kept between runs in
// the program's settings.
class RecentProjects {
  public:
    static constexpr int kMaxFiles = 8;

    QStringList files() const;
    void add(const QString& path);
    void remove(const QString& path);
};

} // namespace rooftop
