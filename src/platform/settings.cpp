/*
 * Turns an INI file into a Settings value. Each key is looked up on its own, with the default
 * already in the struct as its fallback, so an absent file or key changes nothing. A file that
 * exists but cannot be read or parsed, or a switch with an unknown word, ends the read with an
 * IoError that names the file.
 */
#include "settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "errors.h"
#include "qt_bridge.h"

namespace hv {

namespace {

bool ReadSwitch(const QSettings& file, const char* key, bool fallback) {
  // Only an absent key falls back. A key that is present but empty matches none of the words below
  // and throws.
  if (!file.contains(key)) return fallback;
  const QString value = file.value(key).toString().trimmed().toLower();
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  throw IoError(qt::FromQString(file.fileName()) + ": " + key + " must be true or false, not \"" +
                qt::FromQString(value) + "\"");
}

// An unquoted comma makes the file's value a list: the text is all of it.
std::string ReadText(const QSettings& file, const char* key, const std::string& fallback) {
  return file.contains(key) ? qt::FromQString(file.value(key).toStringList().join(',')) : fallback;
}

}  // namespace

std::string SettingsFilePath() {
  return qt::FromQString(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
         "/halvernost/halvernost.ini";
}

Settings ReadSettingsFile(const std::string& path) {
  const QString name = qt::ToQString(path);
  // Tested before QSettings opens the file, so that a missing file passes and an unreadable one
  // gets its own message.
  if (QFileInfo::exists(name) && !QFileInfo(name).isReadable()) throw IoError(path + ": cannot be read");
  const QSettings file(name, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) throw IoError(path + ": not a settings file");
  Settings s;
  s.SwitchDisplayMode = ReadSwitch(file, "SwitchDisplayMode", s.SwitchDisplayMode);
  s.HomePageAddress = ReadText(file, "HomePageAddress", s.HomePageAddress);
  s.ScoreMailAddress = ReadText(file, "ScoreMailAddress", s.ScoreMailAddress);
  return s;
}

Settings ReadSettings() { return ReadSettingsFile(SettingsFilePath()); }

}  // namespace hv
