#include <chrono>
#include <cstdlib>
#include <ctime>

#include <QTest>

#include "LocalClockReading.h"

using namespace std::chrono;

// The system clock read as local civil time, under fixed time zones: across
// midnight and the new year, across a change to summer time, before 1970.
class LocalClockTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readings_data();
    void readings();
    void readsNow();
};

namespace {

void useTimeZone(const char *rule)
{
    setenv("TZ", rule, 1);
    tzset();
}

// A rule with its own summer time, so no time-zone database is needed.
constexpr const char *centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

} // namespace

void LocalClockTest::cleanup()
{
    unsetenv("TZ");
    tzset();
}

void LocalClockTest::readings_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("first");  // UTC, ms since 1970
    QTest::addColumn<qint64>("second");
    QTest::addColumn<qint64>("firstLocal"); // the first reading
    QTest::addColumn<qint64>("elapsed");    // second reading less the first

    const auto ms = [](const CivilTime &civil) { return qint64(toLocalTime(civil)); };
    QTest::newRow("midnight of the new year, UTC+1")
        << QByteArray(centralEurope) << ms({2026, 12, 31, 22, 59, 59, 999}) << ms({2026, 12, 31, 23, 0, 0, 0})
        << ms({2026, 12, 31, 23, 59, 59, 999}) << qint64(1);
    QTest::newRow("a game across midnight, UTC+1")
        << QByteArray(centralEurope) << ms({2026, 6, 1, 21, 59, 30, 0}) << ms({2026, 6, 1, 22, 0, 45, 500})
        << ms({2026, 6, 1, 23, 59, 30, 0}) << qint64(75'500);
    // 02:00 becomes 03:00: the clock change shows in the elapsed time, as the game wants.
    QTest::newRow("summer time begins")
        << QByteArray(centralEurope) << ms({2026, 3, 29, 0, 59, 59, 999}) << ms({2026, 3, 29, 1, 0, 0, 0})
        << ms({2026, 3, 29, 1, 59, 59, 999}) << qint64(3'600'001);
    QTest::newRow("before 1970, UTC")
        << QByteArray("UTC0") << qint64(-1) << qint64(0) << ms({1969, 12, 31, 23, 59, 59, 999}) << qint64(1);
}

void LocalClockTest::readings()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(qint64, firstLocal);
    QFETCH(qint64, elapsed);
    useTimeZone(zone.constData());
    const LocalTime firstReading = localTimeAt(system_clock::time_point(milliseconds(first)));
    const LocalTime secondReading = localTimeAt(system_clock::time_point(milliseconds(second)));
    QCOMPARE(firstReading, LocalTime(firstLocal));
    QCOMPARE(secondReading - firstReading, LocalTime(elapsed));
}

void LocalClockTest::readsNow()
{
    useTimeZone(centralEurope);
    const LocalTime before = localTimeAt(system_clock::now());
    const LocalTime reading = readLocalClock();
    const LocalTime after = localTimeAt(system_clock::now());
    QVERIFY(before <= reading && reading <= after);
}

QTEST_APPLESS_MAIN(LocalClockTest)
#include "tst_localclock.moc"
