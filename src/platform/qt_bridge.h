#pragma once
// Inside the platform layer only: conversions between the layer's plain types and Qt's.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "font.h"
#include "geometry.h"

class QWidget;

namespace hv::qt {

inline QColor ToQColor(Color c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }
inline Color FromQRgb(unsigned rgb) { return rgb & 0xFFFFFF; }

// Game texts are single-byte; Latin-1 keeps every byte.
inline QString ToQString(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
inline std::string FromQString(const QString& s) { return s.toLatin1().toStdString(); }

QFont ToQFont(const Font& font);

// Something was drawn into the backing image of widget: shown at the next flush or event loop pass.
void MarkDirty(QWidget* widget);

}  // namespace hv::qt
