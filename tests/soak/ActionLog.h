#pragma once

#include <QString>
#include <QStringList>

// The last actions of a soak session, shown when an invariant breaks; only the
// tail is kept, so a session of any length runs in the same memory. The first
// line of a step carries its number, the lines after it are indented.
class ActionLog
{
public:
    void startStep(int step) { m_stepPrefix = QStringLiteral("step %1: ").arg(step); }

    void add(const QString &line)
    {
        m_lines << (m_stepPrefix.isEmpty() ? QStringLiteral("    ") + line : m_stepPrefix + line);
        m_stepPrefix.clear();
        if (m_lines.size() > 2 * kept)
            m_lines.remove(0, m_lines.size() - kept);
    }

    QString tail() const { return m_lines.mid(qMax<qsizetype>(0, m_lines.size() - kept)).join(QLatin1Char('\n')); }

private:
    static constexpr qsizetype kept = 40;
    QStringList m_lines;
    QString m_stepPrefix;
};
