#include <QtTest>

// Placeholder until the suite is written.
class Placeholder : public QObject
{
    Q_OBJECT
private slots:
    void nothingYet() {}
};

QTEST_APPLESS_MAIN(Placeholder)
#include "tst_scaling.moc"
