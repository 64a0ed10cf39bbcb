#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where a word dropped on a dot goes: centred on it, each coordinate rounded to
// the nearest pixel with an exact half going to the even neighbour.
QPoint centredOn(const QRect &dot, QSize word);

// The number of a word ("Label3") or a dot ("Shape3"): its sixth character.
std::optional<int> elementNumber(const QString &name);
