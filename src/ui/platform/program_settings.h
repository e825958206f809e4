#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace rooftop {

// The program's own settings, kept between runs in a small JSON file of the
// user's configuration folder and written as every file of the program is
// (replacing_file.h): whole or not at all, never through another user's link.
// A change is written at once, under the file's lock, over what another run
// wrote meanwhile, so that the keys this one did not change keep that run's
// values. Values are texts and lists of texts.
class ProgramSettings {
  public:
    explicit ProgramSettings(QString fileName);

    // A text or a list of texts; null when not set.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // Every key gone.
    void clear();

    const QString& fileName() const { return fileName_; }

  private:
    QString fileName_;
};

// The settings of this program (a test program gets a file of its own name).
std::unique_ptr<ProgramSettings> programSettings();

} // namespace rooftop
