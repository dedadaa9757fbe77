#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTranslator>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/DialoghiQt.h"
#include "platform/ui/ProgressoQt.h"

using namespace vantor;

namespace {

// Runs `azione` on the modal window that the code under test opens next.
template <class W, class F>
void AlModale(F azione)
{
    QTimer::singleShot(0, [azione] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        azione(w);
    });
}

QStringList testiPulsanti(QMessageBox* box)
{
    QStringList r;
    for (auto* b : box->buttons())
        r << b->text();
    r.sort();
    return r;
}

QPushButton* pulsante(QMessageBox* box, const QString& testo)
{
    for (auto* b : box->buttons())
        if (b->text() == testo)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

} // namespace

TEST(DialoghiQt, DomandaConPulsantiItaliani)
{
    TDialoghiQt d;
    TDialoghiQt::ImpostaTitolo("Movra - Vers 2026.1.1");
    QStringList visti;
    QString titolo, testo;
    AlModale<QMessageBox>([&](QMessageBox* box) {
        visti = testiPulsanti(box);
        titolo = box->windowTitle();
        testo = box->text();
        pulsante(box, "Annulla")->click();
    });
    EXPECT_EQ(d.Domanda("Salvare le modifiche?", true), TRisposta::Annulla);
    EXPECT_EQ(visti, (QStringList{"Annulla", "No", "Sì"}));
    EXPECT_EQ(titolo, "Movra - Vers 2026.1.1");
    EXPECT_EQ(testo, "Salvare le modifiche?");

    AlModale<QMessageBox>([&](QMessageBox* box) {
        visti = testiPulsanti(box);
        pulsante(box, "Sì")->click();
    });
    EXPECT_EQ(d.Domanda("Continuare?", false), TRisposta::Si);
    EXPECT_EQ(visti, (QStringList{"No", "Sì"}));

    AlModale<QMessageBox>([](QMessageBox* box) { box->reject(); }); // Esc without "Annulla" means No
    EXPECT_EQ(d.Domanda("Continuare?", false), TRisposta::No);
}

TEST(DialoghiQt, MessaggioEInputBox)
{
    TDialoghiQt d;
    QMessageBox::Icon icona{};
    AlModale<QMessageBox>([&](QMessageBox* box) {
        icona = box->icon();
        box->buttons().first()->click();
    });
    d.Messaggio("Attenzione", TTipoMessaggio::Avviso);
    EXPECT_EQ(icona, QMessageBox::Warning);

    AlModale<QInputDialog>([](QInputDialog* in) {
        EXPECT_EQ(in->labelText(), "Numero di piani");
        EXPECT_EQ(in->textValue(), "3");
        in->setTextValue("5");
        in->accept();
    });
    EXPECT_EQ(d.InputBox("Piani", "Numero di piani", "3"), std::optional<std::string>("5"));
    AlModale<QInputDialog>([](QInputDialog* in) { in->reject(); });
    EXPECT_EQ(d.InputBox("Piani", "Numero di piani", "3"), std::nullopt);

    EXPECT_EQ(TDialoghiQt::FiltroQt({{"Archivi Movra", {"*.mvq"}}, {"Tutti i file", {"*", "*.*"}}}),
              "Archivi Movra (*.mvq);;Tutti i file (* *.*)");
}

TEST(ProgressoQt, DialogoNonModaleConTestoEIndicatore)
{
    TJvProgressDlg p;
    EXPECT_EQ(p.GetText(), "Progress");
    EXPECT_FALSE(p.GetShowing());
    p.SetValue(0);
    p.SetMaximum(40);
    p.SetText("Calcolo in corso");
    p.Show();
    EXPECT_TRUE(p.GetShowing());
    EXPECT_FALSE(p.Finestra()->isModal());
    p.SetValue(10);
    EXPECT_EQ(p.GetGauge()->maximum(), 40);
    EXPECT_EQ(p.GetGauge()->value(), 10);
    EXPECT_EQ(p.GetValue(), 10);
    EXPECT_EQ(p.GetText(), "Calcolo in corso");
    auto etichette = p.Finestra()->findChildren<QLabel*>();
    ASSERT_EQ(etichette.size(), 1);
    EXPECT_EQ(etichette[0]->text(), "Calcolo in corso");
    p.Close();
    EXPECT_FALSE(p.GetShowing());
}

// "Interrompi" only for a run that allows it: pressed, the run is told
// (through the forwarding object too); allowed again, the press is gone.
TEST(ProgressoQt, PulsanteInterrompi)
{
    auto dlg = std::make_shared<TJvProgressDlg>();
    TProgressoRinvio r(dlg);
    r.Show();
    auto* b = dlg->Finestra()->findChild<QPushButton*>(QStringLiteral("Interrompi"));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isVisible());
    r.ConsentiInterruzione(true);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->text(), QStringLiteral("Interrompi"));
    EXPECT_FALSE(r.Interrotto());
    b->click();
    EXPECT_TRUE(r.Interrotto());
    EXPECT_FALSE(b->isEnabled());
    r.ConsentiInterruzione(true);
    EXPECT_FALSE(r.Interrotto());
    EXPECT_TRUE(b->isEnabled());
    b->click();
    r.ConsentiInterruzione(false);
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(r.Interrotto());
    r.Close();
}

TEST(ProgressoQt, RinvioEInterfacceInstallate)
{
    auto dlg = std::make_shared<TJvProgressDlg>();
    TProgressoRinvio r(dlg);
    r.SetText("Verifiche");
    EXPECT_EQ(dlg->GetText(), "Verifiche");
    dlg.reset();
    r.Show(); // the dialog is gone: nothing happens
    EXPECT_FALSE(r.GetShowing());

    InstallaInterfacceQt();
    EXPECT_NE(dynamic_cast<TDialoghiQt*>(&dialoghi()), nullptr);
    EXPECT_NE(dynamic_cast<TJvProgressDlg*>(&progresso()), nullptr);
    bool eseguito = false;
    QTimer::singleShot(0, [&] { eseguito = true; });
    ElaboraMessaggi();
    EXPECT_TRUE(eseguito);
    InstallaDialoghi(nullptr);
    InstallaProgresso(nullptr);
    InstallaPompaMessaggi({});
}

// Qt's own texts (standard buttons, file choosers) in Italian.
TEST(DialoghiQt, TestiDiQtInItaliano)
{
    QTranslator* t = InstallaTraduzioniQt();
    if (!t) {
        GTEST_SKIP() << "Qt's Italian translations (qt6-translations-l10n) are not installed";
    }
    QDialogButtonBox b(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(b.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    EXPECT_EQ(b.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Apri"));
    QCoreApplication::removeTranslator(t);
    delete t;
}

// A dialog never ends the program when it closes.
TEST(DialoghiQt, UnDialogoNonChiudeIlProgramma)
{
    QDialog d;
    TDialoghiQt::NonChiudeIlProgramma(&d);
    EXPECT_FALSE(d.testAttribute(Qt::WA_QuitOnClose));
}
