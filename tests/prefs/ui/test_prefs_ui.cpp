// The check-preferences dialog as a user drives it: every page opened from
// the category bar, a value changed, OK, the dialog opened again shows it;
// a refused value is reported and the field shows the last valid value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "platform/vantor/Dialoghi.h"
#include "prefs/ui/UForm_Calcolo_Ampiezza_massima_fessura.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"
#include "prefs/ui/UFramePrefVer.h"

namespace {

prefs::TContestoModello Contesto()
{
    prefs::TContestoModello c;
    c.Modello.Normativa = vantor::TNormativa::DM2018;
    c.Modello.ClasseUso = 3;
    c.Modello.ClasseDuttilita = 4;
    c.NumPiani = 3;
    c.NumPianiUsati = 3;
    c.NomiPiani = {"Fondazione", "Primo", "Secondo", "Copertura"};
    c.Acciai = {"B450C", "B450A"};
    c.ColonneStrati = {"Colonna 1"};
    c.SoloFondazioniSuperficiali = true;
    return c;
}

} // namespace

class DialogoUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        salvato_ = std::make_unique<prefs::TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche());
        checkdata::ImpostaPreferenzeVerificheDefault(Contesto().Modello, false, checkdata::PreferenzeVerifiche());
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        script_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        vantor::InstallaDialoghi(std::move(vecchi_));
        checkdata::PreferenzeVerifiche() = *salvato_;
    }
    std::unique_ptr<prefs::TPreferenzeVerifiche> salvato_;
    std::unique_ptr<vantor::Dialoghi> vecchi_;
    vantor::TDialoghiScriptati* script_ = nullptr;
};

namespace {

// The first numeric edit of the page that is enabled and visible.
QLineEdit* PrimoEdit(TFramePrefVer& f, std::string& nome)
{
    for (const auto& c : f.Pagina().Controlli())
        if (c.tipo == prefs::TTipoControllo::Numero && c.abilitato && c.visibile && c.min <= 1 && c.max >= 1 &&
            (c.zeroAmmesso || c.min <= 1)) {
            if (auto* e = qobject_cast<QLineEdit*>(f.Controllo(QString::fromStdString(c.nome)))) {
                nome = c.nome;
                return e;
            }
        }
    return nullptr;
}

} // namespace

TEST_F(DialogoUi, OgniPaginaModificaOkERiapri)
{
    bool eseguite = true;
    std::vector<std::pair<std::string, std::string>> modificati; // page, control
    {
        TFormPreferenzeVerifiche d;
        d.Prepara(Contesto(), true, {}, {}, eseguite);
        d.show();
        ASSERT_EQ(d.CategoryButtons->count(), 11);
        for (int i = 0; i < d.CategoryButtons->count(); ++i) {
            d.CategoryButtons->setCurrentRow(i);
            QApplication::processEvents();
            ASSERT_NE(d.FrameLoc(), nullptr) << i;
            std::string nome;
            QLineEdit* e = PrimoEdit(*d.FrameLoc(), nome);
            if (!e)
                continue; // the general-report page has lists only
            e->setText(QStringLiteral("1"));
            emit e->editingFinished();
            EXPECT_EQ(d.FrameLoc()->Pagina().C(nome).valore, 1) << nome;
            modificati.emplace_back(d.CategoryButtons->item(i)->text().toStdString(), nome);
        }
        d.Button1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_GE(modificati.size(), 8u); // pages whose edits the model leaves disabled have none
    TFormPreferenzeVerifiche d;
    d.Prepara(Contesto(), true, {}, {}, eseguite);
    for (const auto& [pagina, nome] : modificati) {
        const auto trovati = d.CategoryButtons->findItems(QString::fromStdString(pagina), Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1);
        d.CategoryButtons->setCurrentItem(trovati[0]);
        QApplication::processEvents();
        auto* e = qobject_cast<QLineEdit*>(d.FrameLoc()->Controllo(QString::fromStdString(nome)));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().toDouble(), 1.0) << pagina << " " << nome;
    }
    d.Button2->click();
}

TEST_F(DialogoUi, ValoreRifiutatoMessaggioEUltimoValido)
{
    bool eseguite = false;
    TFormPreferenzeVerifiche d;
    d.Prepara(Contesto(), true, {}, {}, eseguite);
    d.FrameLoc()->Fogli()->setCurrentIndex(3); // "C.A. - Varie"
    auto* e = qobject_cast<QLineEdit*>(d.FrameLoc()->Controllo(QStringLiteral("EditEx14")));
    ASSERT_NE(e, nullptr);
    const QString prima = e->text();
    e->setText(QStringLiteral("cento"));
    emit e->editingFinished();
    EXPECT_TRUE(script_->HaMostrato("«Cot(θ) min» richiede un numero (da 0 a 30)"));
    EXPECT_EQ(e->text(), prima);
    // A grid list cell refuses a diameter outside its list.
    auto* t = d.FrameLoc()->Griglia(QStringLiteral("SG_Tra_CA_Long"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->verticalHeaderItem(1)->text(), QStringLiteral("Primo"));
    d.FrameLoc()->ConfermaCella(QStringLiteral("SG_Tra_CA_Long"), 1, 2, QStringLiteral("999"));
    EXPECT_TRUE(script_->HaMostrato("da 0 a 255"));
    EXPECT_EQ(t->item(1, 2)->text(), QStringLiteral("35"));
    d.Button2->click();
}

TEST_F(DialogoUi, AnnullaLasciaIlRecord)
{
    bool eseguite = true;
    const auto prima = std::make_unique<prefs::TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche());
    TFormPreferenzeVerifiche d;
    d.Prepara(Contesto(), false, {}, {}, eseguite);
    auto* cb = qobject_cast<QCheckBox*>(d.FrameLoc()->Controllo(QStringLiteral("CheckBox11")));
    ASSERT_NE(cb, nullptr);
    cb->setChecked(!cb->isChecked());
    d.Button3->click(); // defaults
    d.Button2->click();
    EXPECT_EQ(std::memcmp(prima.get(), &checkdata::PreferenzeVerifiche(), sizeof(prefs::TPreferenzeVerifiche)), 0);
}

TEST_F(DialogoUi, PulsanteFessuraRiempieIlCampo)
{
    bool eseguite = true;
    TFormPreferenzeVerifiche d;
    d.Prepara(Contesto(), false, {}, {}, eseguite);
    d.show();
    d.FrameLoc()->Fogli()->setCurrentIndex(2); // "C.A. - SLE"
    auto* b = qobject_cast<QToolButton*>(d.FrameLoc()->Controllo(QStringLiteral("SpeedButton1")));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm_Calcolo_Ampiezza_massima_fessura*>(w); f && f->isVisible()) {
                f->RadioGroup1->button(1)->setChecked(true); // aggressive
                f->RadioGroup2->button(1)->setChecked(true); // little sensitive
                f->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            }
    });
    b->click();
    auto* e = qobject_cast<QLineEdit*>(d.FrameLoc()->Controllo(QStringLiteral("EditEx9")));
    EXPECT_EQ(e->text(), QStringLiteral("0.30"));
    d.Button2->click();
}

// Shows the dialog for a screenshot: run with
// --gtest_also_run_disabled_tests --gtest_filter=*Mostra*
TEST_F(DialogoUi, DISABLED_MostraDialogo)
{
    bool eseguite = true;
    TFormPreferenzeVerifiche d;
    d.Prepara(Contesto(), true, {}, {}, eseguite);
    const QByteArray pagina = qgetenv("MOVRA_PAGINA"), foglio = qgetenv("MOVRA_FOGLIO");
    d.CategoryButtons->setCurrentRow(pagina.isEmpty() ? 1 : pagina.toInt());
    d.FrameLoc()->Fogli()->setCurrentIndex(foglio.isEmpty() ? 2 : foglio.toInt());
    d.show();
    QTimer::singleShot(8000, &d, &QDialog::reject);
    d.exec();
}

// The general-report page: its one sheet, "Validazione", holds the choices of
// the hand-calculation validation (generate, automatic choice, the beam and
// the column with their storeys), shown on the sheet and not an empty tab.
TEST_F(DialogoUi, PaginaRelazioneGeneraleValidazione)
{
    bool eseguite = true;
    prefs::TContestoModello c = Contesto();
    c.TraviValidabili[1] = {{"Trave 1-2", 1, 2}};
    c.PilastriValidabili[1] = {{"Pilastro 3", 3, 0}};
    TFormPreferenzeVerifiche d;
    d.Prepara(c, true, {}, {}, eseguite);
    d.resize(900, 640);
    d.show();
    // The general-report page comes last.
    d.CategoryButtons->setCurrentRow(d.CategoryButtons->count() - 1);
    QApplication::processEvents();
    QTabWidget* fogli = d.FrameLoc()->Fogli();
    ASSERT_EQ(fogli->count(), 1);
    EXPECT_EQ(fogli->tabText(0), QStringLiteral("Validazione"));
    QWidget* foglio = fogli->widget(0);
    int visibili = 0;
    for (const char* nome : {"CB_GeneraDati", "CB_SelezAuto", "CB_Piano_Trave", "CB_Elem_Trave", "CB_Piano_Pilastro",
                             "CB_Elem_Pilastro"}) {
        QWidget* x = d.FrameLoc()->Controllo(QString::fromLatin1(nome));
        ASSERT_NE(x, nullptr) << nome;
        EXPECT_TRUE(foglio->isAncestorOf(x)) << nome;
        EXPECT_TRUE(x->isVisible()) << nome;
        visibili += x->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(visibili, 6);
    if (const QByteArray png = qgetenv("MOVRA_PNG_VALIDAZIONE"); !png.isEmpty())
        d.grab().save(QString::fromLocal8Bit(png));
    d.Button2->click();
}
