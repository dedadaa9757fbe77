// The window tests' guard against a modal window that nobody answers: the
// message box an unexpected error path opens is closed, and its title and
// text reported, instead of holding the program until ctest's timeout.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include "support/guardia_modali.h"

TEST(GuardiaModali, MessaggioSenzaRispostaChiusoERiferito)
{
    QStringList riferiti;
    TGuardiaModali g(20, 3, 1000, [&](const QString& d) { riferiti << d; });
    // Blocks until someone closes it: the guard does.
    QMessageBox::warning(nullptr, QStringLiteral("Graficizzazione"), QStringLiteral("File \"x.Campate\" non scritto"));
    ASSERT_EQ(riferiti.size(), 1);
    EXPECT_EQ(riferiti[0].toStdString(), "QMessageBox «Graficizzazione»: File \"x.Campate\" non scritto");
}

TEST(GuardiaModali, FinestraCheLaProvaChiudeNonRiferita)
{
    QStringList riferiti;
    TGuardiaModali g(20, 3, 3, [&](const QString& d) { riferiti << d; });
    // A dialog the test answers itself, and a progress dialog over a
    // computation, stay the test's own.
    QDialog d;
    QTimer::singleShot(10, &d, [&] { d.accept(); });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    QProgressDialog p(QStringLiteral("Calcolo"), QString(), 0, 10);
    p.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(200, &p, [&] { p.done(QDialog::Accepted); });
    p.exec();
    EXPECT_TRUE(riferiti.isEmpty()) << riferiti.join('\n').toStdString();
}

TEST(GuardiaModali, FinestraSenzaRispostaChiusaERiferita)
{
    QStringList riferiti;
    TGuardiaModali g(20, 1000, 3, [&](const QString& d) { riferiti << d; });
    QDialog d;
    d.setWindowTitle(QStringLiteral("Preferenze"));
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    ASSERT_EQ(riferiti.size(), 1);
    EXPECT_EQ(riferiti[0].toStdString(), "QDialog «Preferenze»");
}
