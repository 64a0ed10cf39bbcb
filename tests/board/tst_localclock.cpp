#include <chrono>
#include <ctime>

#include <QTest>

#include "LocalClockReading.h"

using namespace std::chrono;

// The system clock read as local civil time, under fixed time zones: across
// midnight and the new year, across a change to summer time, before 1970
// (which Windows refuses to convert).
class LocalClockTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void readings_data();
    void readings();
    void readsNow();
};

namespace {

// The C library reads TZ again.
void readTimeZone()
{
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
}

void useTimeZone(const char *rule)
{
    qputenv("TZ", rule);
    readTimeZone();
}

// A zone with its own summer time, so no time-zone database is needed. POSIX
// C libraries take the rule written here, Central Europe's. Windows' reads
// no rule: it takes the zone's names and offset, and changes to summer time
// on the second Sunday of March, as the United States do.
#ifdef _WIN32
constexpr const char *centralEurope = "CET-1CEST";
constexpr int summerTimeDay = 8; // of March 2026
#else
constexpr const char *centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr int summerTimeDay = 29; // of March 2026
#endif

} // namespace

// Each case sets its zone; the one the program had comes back at the end. Not
// after each case: Wine's C library, once it has read the system's zone, forgets
// the summer time of the next TZ it is given.
void LocalClockTest::cleanupTestCase()
{
    qunsetenv("TZ");
    readTimeZone();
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
        << QByteArray(centralEurope) << ms({2026, 3, summerTimeDay, 0, 59, 59, 999})
        << ms({2026, 3, summerTimeDay, 1, 0, 0, 0}) << ms({2026, 3, summerTimeDay, 1, 59, 59, 999})
        << qint64(3'600'001);
    // Where the C library cannot convert a moment, it is read in universal
    // time, here the zone's own: still the right date, never a day of 1899.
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
