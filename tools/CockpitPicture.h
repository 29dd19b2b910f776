#pragma once
// The generated cockpit picture: the whole flight deck as one large bitmap, a flight-deck
// background with every panel rectangle of the cockpit layout outlined and named and every glass
// display area drawn as a black face. The program loads it as its main picture.
#include <QImage>
#include <QString>

inline constexpr int kCockpitPictureWidth = 2730;
inline constexpr int kCockpitPictureHeight = 3960;
inline constexpr char kCockpitPictureName[] = "Cockpit.bmp";

QImage DrawCockpitPicture();

// Writes root/Cockpit.bmp (or lists it with its size when listOnly).
bool WriteCockpitPicture(const QString& root, bool listOnly);
