#pragma once

#include <memory>

#include <QObject>
#include <QTest>

#include "BoardDriver.h"

// The fixture of the tests that play on one board: a fresh board, shown and
// active, for every test function, and the offscreen platform's notes kept
// out of the log. QtTest finds these slots in the base class as the test's
// own; a test that needs more in one of them declares its own and calls this
// one from it.
class BoardTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { quietOffscreenNotes(); }

    void init()
    {
        m_board = std::make_unique<TForm1>();
        QVERIFY(showBoard(*m_board));
    }

    void cleanup() { m_board.reset(); }

protected:
    std::unique_ptr<TForm1> m_board;
};
