#include "sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace hv {

void PlaySoundFile(const std::filesystem::path& wavFile) {
  static std::unique_ptr<QSoundEffect> effect;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(wavFile, ec)) return;
  if (!effect) effect = std::make_unique<QSoundEffect>();
  effect->stop();
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(wavFile.string()));
  if (effect->source() != url) effect->setSource(url);  // a new source loads in the background
  effect->play();  // starts once loaded; an effect without a device stays silent
}

}  // namespace hv
