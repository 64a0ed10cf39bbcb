#include "TColor.h"

#include <QGuiApplication>

QColor TColor::resolve() const
{
    if (m_isSystem)
        return QGuiApplication::palette().color(QPalette::Active, m_role);
    return QColor::fromRgb(m_fixed);
}
