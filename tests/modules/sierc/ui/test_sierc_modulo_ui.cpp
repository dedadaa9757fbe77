// The SI-ERC module window as the engineer meets it, on the hand-written
// data file of the module's tests: the categories and their pages, the
// member items opening their pages, the review marks and the category
// colours they lead to, a value typed on a page and written back on
// leaving (and nothing written without changes), the exports behind the
// page buttons and the print of every page.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "modules/sierc/fixture_sierc.h"
#include "modules/sierc/ui/UFSiercMain.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Dialoghi.h"
#include "support/esegui_comando.h"

namespace fs = std::filesystem;
using namespace sierc;

class ModuloSierc : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(MOVRA_TEST_TMP) / "sierc_modulo_ui" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        vantor::InstallaDialoghi(std::move(vecchi_));
        if (!std::getenv("SIERC_TIENI"))
            fs::remove_all(dir_);
    }
    fs::path File(bool salvato = false)
    {
        const fs::path f = ScriviFixture(dir_, SezioniFixture());
        if (salvato) {
            auto r = LeggiRigheFile(f);
            r.push_back(RigaFineSezioniSierc);
            r.push_back(RigaSalvatoSierc);
            ScriviRigheFile(f, r);
        }
        return f;
    }
    fs::path dir_;
    vantor::TDialoghiScriptati* dialoghi_ = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi_;
};

namespace {

std::string Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

template <class T>
T* Figlio(QWidget* w, const QString& nome)
{
    T* x = w ? w->findChild<T*>(nome) : nullptr;
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

int RigaValore(QTableWidget* t, std::size_t indice)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text().toULongLong() == indice)
            return r;
    return -1;
}

} // namespace

TEST_F(ModuloSierc, CategoriePagineEMembri)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    ASSERT_EQ(f.Categorie()->topLevelItemCount(), NumCategorieSierc);
    EXPECT_EQ(f.Pagine()->count(), NumPagineSierc);
    EXPECT_EQ(f.Categorie()->topLevelItem(11)->childCount(), 1);
    EXPECT_EQ(f.Categorie()->topLevelItem(12)->childCount(), 3);
    EXPECT_EQ(f.Categorie()->topLevelItem(13)->childCount(), 1);
    EXPECT_EQ(f.Categorie()->topLevelItem(12)->child(2)->text(0), QStringLiteral("Piano 2 - Pilastro esterno lungo x"));
    const std::pair<int, int> categorie[] = {{0, 0}, {5, 5}, {10, 10}, {11, 11}, {12, 13}, {13, 16}};
    for (const auto& [c, p] : categorie) {
        f.CategoryButtons1Click(c);
        EXPECT_EQ(f.PaginaCorrente(), p) << c;
    }
    f.pulsanteClicktravi(0);
    EXPECT_EQ(f.PaginaCorrente(), 12);
    EXPECT_EQ(Figlio<QLineEdit>(f.Pagina(12), QStringLiteral("Area del 4° strato della 1° sezione [cm²]:"))->text(),
              QStringLiteral("4.02"));
    f.pulsanteClick(2);
    EXPECT_EQ(f.PaginaCorrente(), 14);
    EXPECT_EQ(Figlio<QLineEdit>(f.Pagina(14), QStringLiteral("posizione del 3° strato di armatura // a x [cm]:"))->text(),
              QStringLiteral("25.33"));
    EXPECT_TRUE(Figlio<QLineEdit>(f.Pagina(14), QStringLiteral("Numero dei ferri:"))->isReadOnly());
    EXPECT_FALSE(
        Figlio<QLineEdit>(f.Pagina(14), QStringLiteral("Lunghezza di sovrapposizione armature longitudinali [m]:"))->isReadOnly());
    f.pulsanteClick(0);
    EXPECT_EQ(f.PaginaCorrente(), 15);
    f.pulsanteClickPareti(0);
    EXPECT_EQ(f.PaginaCorrente(), 17);
    EXPECT_EQ(Figlio<QLineEdit>(f.Pagina(17), QStringLiteral("Tipologia parete"))->text(), QStringLiteral("debolmente armata"));
    // A freshly generated file: the pages with required fields wait for
    // the engineer (the general data only for an empty name, province or
    // municipality, and the fixture has all three); the loads have the top
    // storey's snow.
    for (const int c : {2, 3, 4})
        EXPECT_FALSE(f.CategoriaCompleta(c)) << c;
    for (const int c : {0, 1, 5, 6, 7, 8, 9, 10})
        EXPECT_TRUE(f.CategoriaCompleta(c)) << c;
    EXPECT_FALSE(f.Modulo().DatiModificati);
}

// "Pagina indietro" and "Pagina avanti", from the buttons and the menu:
// nothing to page through or print before the pages are filled; then one
// page at a time over the pages the building has, the column of
// categories showing where the page belongs.
TEST_F(ModuloSierc, SfogliareLePagine)
{
    const auto azione = [](QWidget& f, const char* testo) {
        for (QAction* a : f.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(testo))
                return a;
        ADD_FAILURE() << testo;
        return static_cast<QAction*>(nullptr);
    };
    const struct {
        const char* caso;
        bool pareti;
        int ultima;
    } casi[] = {{"con pareti", true, 17}, {"senza pareti", false, 15}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        auto sez = SezioniFixture();
        if (!k.pareti) {
            sez[SezCAPareti].clear();
            sez[SezCADatiPareti].clear();
        }
        const fs::path dir = dir_ / (k.pareti ? "con" : "senza");
        fs::create_directories(dir);
        TFSiercMain f;
        f.Apri(ScriviFixture(dir, sez));
        auto* avanti = Figlio<QPushButton>(&f, QStringLiteral("Pagina avanti"));
        auto* indietro = Figlio<QPushButton>(&f, QStringLiteral("Pagina indietro"));
        ASSERT_TRUE(avanti && indietro);
        for (const char* a : {"Pagina indietro", "Pagina avanti", "Stampa pagina"})
            EXPECT_FALSE(azione(f, a)->isEnabled()) << a;
        EXPECT_FALSE(avanti->isEnabled());
        avanti->click();
        azione(f, "Pagina avanti")->trigger();
        EXPECT_EQ(f.PaginaCorrente(), 0);
        f.Compila();
        EXPECT_EQ(f.Categorie()->topLevelItem(13)->isHidden(), !k.pareti);
        EXPECT_FALSE(indietro->isEnabled());
        EXPECT_FALSE(azione(f, "Pagina indietro")->isEnabled());
        EXPECT_TRUE(azione(f, "Stampa pagina")->isEnabled());
        // Forward to the last page, button and menu in turn.
        const int categoriaDi[NumPagineSierc] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 12, 12, 13, 13};
        for (int p = 1; p <= k.ultima; ++p) {
            if (p % 2 == 0)
                avanti->click();
            else
                azione(f, "Pagina avanti")->trigger();
            ASSERT_EQ(f.PaginaCorrente(), p);
            EXPECT_EQ(f.Categorie()->currentItem(), f.Categorie()->topLevelItem(categoriaDi[p])) << p;
        }
        EXPECT_FALSE(avanti->isEnabled());
        EXPECT_FALSE(azione(f, "Pagina avanti")->isEnabled());
        EXPECT_TRUE(indietro->isEnabled());
        // A column chosen: paging off its page, either way, chooses the
        // category of the page reached, not the column.
        QTreeWidgetItem* colonna = f.Categorie()->topLevelItem(12)->child(2);
        f.Categorie()->setCurrentItem(colonna);
        f.pulsanteClick(2);
        ASSERT_EQ(f.PaginaCorrente(), 14);
        indietro->click();
        EXPECT_EQ(f.PaginaCorrente(), 13);
        EXPECT_EQ(f.Categorie()->currentItem(), f.Categorie()->topLevelItem(12));
        f.Categorie()->setCurrentItem(colonna);
        f.pulsanteClick(2);
        avanti->click();
        EXPECT_EQ(f.PaginaCorrente(), 15);
        EXPECT_EQ(f.Categorie()->currentItem(), f.Categorie()->topLevelItem(12));
        EXPECT_FALSE(f.Modulo().DatiModificati);
    }
}

// A file the compile cannot read: the engineer is told why, the pages stay
// closed, and leaving writes nothing.
TEST_F(ModuloSierc, FileIllegibileFermaLaCompilazione)
{
    const struct {
        const char* nome;
        int sezione;
        std::size_t valore;  // the value changed, or the count kept
        const char* testo;   // nullptr: the section cut to `valore` values
        const char* messaggio;
        vantor::TTipoMessaggio tipo;
    } casi[] = {
        {"duttilità non numerica", SezIdentificazione, 0, "A", "non è un numero intero: \"A\"",
         vantor::TTipoMessaggio::Errore},
        {"travi senza tipologia", SezCADatiStrutturali, 5, nullptr, "Errore nei dati di input:\nNon sono state selezionate Travi in C.A.",
         vantor::TTipoMessaggio::Errore},
        {"dati generali troncati", SezDatiGenerali, 10, nullptr, "Compilazione interrotta: la sezione",
         vantor::TTipoMessaggio::Errore},
        {"senza dati generali", SezDatiGenerali, 0, nullptr, "Caricare prima i dati e poi lanciare il calcolo",
         vantor::TTipoMessaggio::Avviso},
    };
    for (const auto& c : casi) {
        auto sez = SezioniFixture();
        auto& v = sez[static_cast<std::size_t>(c.sezione)];
        if (c.testo)
            v[c.valore] = c.testo;
        else
            v.resize(c.valore);
        const fs::path file = ScriviFixture(dir_, sez);
        const std::string prima = Byte(file);
        dialoghi_->mostrati.clear();
        TFSiercMain f;
        f.Apri(file);
        f.Compila();
        EXPECT_TRUE(dialoghi_->HaMostrato(c.messaggio)) << c.nome;
        ASSERT_EQ(dialoghi_->mostrati.size(), 1u) << c.nome;
        EXPECT_EQ(dialoghi_->mostrati[0].tipo, c.tipo) << c.nome;
        EXPECT_FALSE(f.Categorie()->isEnabled()) << c.nome;
        EXPECT_EQ(f.Esci(true), RisultatoNessunaModifica) << c.nome;
        EXPECT_EQ(Byte(file), prima) << c.nome;
    }
    // The fixture itself reads through: its lists are the compile's.
    dialoghi_->mostrati.clear();
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    EXPECT_TRUE(dialoghi_->mostrati.empty());
    EXPECT_TRUE(f.Categorie()->isEnabled());
    for (const int c : {11, 12, 13}) {
        const auto& voci = f.PagineCompilate().Categorie[static_cast<std::size_t>(c)].Voci;
        ASSERT_EQ(f.Categorie()->topLevelItem(c)->childCount(), static_cast<int>(voci.size())) << c;
        for (std::size_t i = 0; i < voci.size(); ++i)
            EXPECT_EQ(f.Categorie()->topLevelItem(c)->child(static_cast<int>(i))->text(0).toStdString(), voci[i]);
    }
    // Page 9's grids hold the file's storey displacements and modes.
    const auto riga = [&](const char* griglia, int r) {
        std::vector<std::string> v;
        auto* t = Figlio<QTableWidget>(f.Pagina(9), QString::fromUtf8(griglia));
        for (int c = 0; t && c < t->columnCount(); ++c)
            v.push_back(t->item(r, c) ? t->item(r, c)->text().toStdString() : std::string());
        return v;
    };
    EXPECT_EQ(riga("Spostamenti", 1),
              (std::vector<std::string>{"2", "0.0020", "0.0021", "0.0022", "0.0023", "0.0024", "0.0025"}));
    EXPECT_EQ(riga("Modi", 1), (std::vector<std::string>{"2", "0.40", "0.20", "77.90", "0.30"}));
}

namespace {

const TVoceStampaSierc* VoceFoglio(const std::vector<TFoglioStampaSierc>& fogli, const std::string& titolo,
                                   const std::string& testo)
{
    for (const auto& f : fogli)
        if (f.Titolo == titolo)
            for (const auto& v : f.Voci)
                if (v.Testo == testo)
                    return &v;
    ADD_FAILURE() << titolo << " / " << testo;
    return nullptr;
}

} // namespace

// Field states and the mark of their category.
TEST_F(ModuloSierc, SegniDiRevisioneECategorie)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    // "Dati generali": a name, province or municipality is to complete
    // while empty, on a file fresh from the generator as on a saved one
    // (the compile's rule, which the print keeps): the fixture's three are
    // filled, so the page is complete; one emptied turns it red, typed
    // again complete.
    QWidget* p0 = f.Pagina(0);
    EXPECT_TRUE(f.CategoriaCompleta(0));
    for (const char* n : {"Nome del progetto", "Provincia", "Comune"}) {
        auto* e = Figlio<QLineEdit>(p0, QString::fromUtf8(n));
        const QString prima = e->text();
        e->setText(QString());
        emit e->textEdited(e->text());
        EXPECT_FALSE(f.CategoriaCompleta(0)) << n;
        e->setText(prima + QStringLiteral(" "));
        emit e->textEdited(e->text());
        EXPECT_TRUE(f.CategoriaCompleta(0)) << n;
    }
    EXPECT_EQ(f.Modulo().Valore(SezDatiGenerali, 16), "Rende ");
    {
        // An empty name on a fresh and on a saved file: red in the window,
        // "da completare" in the print; the filled ones not.
        for (const bool salvato : {false, true}) {
            auto sez = SezioniFixture();
            sez[static_cast<std::size_t>(SezDatiGenerali)][0].clear();
            fs::create_directories(dir_ / (salvato ? "salvato" : "fresco"));
            const fs::path vuoto = ScriviFixture(dir_ / (salvato ? "salvato" : "fresco"), sez);
            if (salvato) {
                auto r = LeggiRigheFile(vuoto);
                r.push_back(RigaFineSezioniSierc);
                r.push_back(RigaSalvatoSierc);
                ScriviRigheFile(vuoto, r);
            }
            TFSiercMain g;
            g.Apri(vuoto);
            g.Compila();
            EXPECT_FALSE(g.CategoriaCompleta(0)) << salvato;
            const auto fogli = g.FogliInStampa();
            EXPECT_TRUE(VoceFoglio(fogli, "SIERC - Dati generali", "Nome del progetto:")->DaCompletare) << salvato;
            EXPECT_FALSE(VoceFoglio(fogli, "SIERC - Dati generali", "Provincia:")->DaCompletare) << salvato;
            EXPECT_FALSE(VoceFoglio(fogli, "SIERC - Dati generali", "Comune:")->DaCompletare) << salvato;
        }
    }
    // "Geomorfologia": five marks; one box changed twice counts once.
    EXPECT_EQ(f.erroreGeoMorf.Rossi, 5);
    auto* bedrock = Figlio<QComboBox>(f.Pagina(3), QStringLiteral("Profondità del Bedrock"));
    bedrock->setCurrentIndex(1);
    bedrock->setCurrentIndex(2);
    EXPECT_EQ(f.erroreGeoMorf.Rossi, 4);
    EXPECT_EQ(f.Modulo().Valore(SezGeomorfologia, 1), "2");
    for (const char* n : {"Stratificazione dei depositi", "Ubicazione dell'opera", "Posizione sul pendio"})
        Figlio<QComboBox>(f.Pagina(3), QString::fromUtf8(n))->setCurrentIndex(1);
    EXPECT_FALSE(f.CategoriaCompleta(3));
    auto* falda = Figlio<QLineEdit>(f.Pagina(3), QStringLiteral("Profondità della falda"));
    falda->setText(QStringLiteral("5,5"));
    emit falda->editingFinished();
    EXPECT_EQ(f.Modulo().Valore(SezGeomorfologia, 8), "5.5");
    EXPECT_TRUE(f.CategoriaCompleta(3));
    // A landslide ticked asks for its activity.
    auto* frana = Figlio<QCheckBox>(f.Pagina(3), QStringLiteral("Presenza di frana"));
    frana->setChecked(true);
    EXPECT_FALSE(f.CategoriaCompleta(3));
    EXPECT_EQ(f.Modulo().Valore(SezGeomorfologia, 6), "true");
    EXPECT_EQ(f.erroreGeoMorf.Rossi, 1);
    // Its activity chosen, the page is complete; the landslide withdrawn,
    // it stays complete (the hidden activity holds nothing back); declared
    // again, the activity is asked for again, however chosen before.
    auto* attivitaFrana = Figlio<QComboBox>(f.Pagina(3), QStringLiteral("Attività della frana"));
    attivitaFrana->setCurrentIndex(1);
    EXPECT_EQ(f.Modulo().Valore(SezGeomorfologia, 7), "1");
    EXPECT_TRUE(f.CategoriaCompleta(3));
    frana->setChecked(false);
    EXPECT_EQ(f.erroreGeoMorf.Rossi, 0);
    EXPECT_TRUE(f.CategoriaCompleta(3));
    frana->setChecked(true);
    EXPECT_EQ(f.erroreGeoMorf.Rossi, 1);
    EXPECT_FALSE(f.CategoriaCompleta(3));
    EXPECT_TRUE(VoceFoglio(f.FogliInStampa(), "SIERC - Geomorfologia", "Attività della frana:")->DaCompletare);
    frana->setChecked(false);
    EXPECT_TRUE(f.CategoriaCompleta(3));
    frana->setChecked(true);
    attivitaFrana->setCurrentIndex(2);
    EXPECT_TRUE(f.CategoriaCompleta(3));
    // The stratigraphy: a stratum without its shear-wave speed holds the
    // page back after its marks are gone.
    auto* approccio = Figlio<QComboBox>(f.Pagina(2), QStringLiteral("Approccio"));
    approccio->setCurrentIndex(1);
    auto* quota = Figlio<QLineEdit>(f.Pagina(2), QStringLiteral("Quota del piano campagna"));
    quota->setText(QStringLiteral("120"));
    emit quota->editingFinished();
    EXPECT_FALSE(f.CategoriaCompleta(2));
    auto* strati = Figlio<QTableWidget>(f.Pagina(2), QStringLiteral("Stratigrafia"));
    strati->item(1, 3)->setText(QStringLiteral("310"));
    EXPECT_TRUE(f.CategoriaCompleta(2));
    EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, 17), "310");
    strati->item(0, 3)->setText(QStringLiteral("0"));
    EXPECT_FALSE(f.CategoriaCompleta(2));
    strati->item(0, 3)->setText(QStringLiteral("250"));
    EXPECT_TRUE(f.CategoriaCompleta(2));
    // A speed of zero however typed is no speed; a negative one is refused
    // outright, the speed given kept.
    for (const char* nulla : {"0,000", "-0", "00"}) {
        strati->item(0, 3)->setText(QString::fromUtf8(nulla));
        EXPECT_FALSE(f.CategoriaCompleta(2)) << nulla << " → " << strati->item(0, 3)->text().toStdString();
        strati->item(0, 3)->setText(QStringLiteral("250"));
        EXPECT_TRUE(f.CategoriaCompleta(2)) << nulla;
    }
    strati->item(0, 3)->setText(QStringLiteral("-120"));
    EXPECT_EQ(strati->item(0, 3)->text(), QStringLiteral("250"));
    EXPECT_TRUE(f.CategoriaCompleta(2));
    EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, 11), "250");
    // A stratum added: six values after the last, the count 3, the page
    // incomplete until its speed is given; taken away again, and never
    // below one stratum.
    const std::size_t valori = f.Modulo().Sezione(SezCondStratTop).size();
    Figlio<QPushButton>(f.Pagina(2), QStringLiteral("Aggiungi strato"))->click();
    EXPECT_EQ(strati->rowCount(), 3);
    EXPECT_EQ(f.Modulo().Sezione(SezCondStratTop).size(), valori + 6);
    EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, 7), "3");
    EXPECT_FALSE(f.CategoriaCompleta(2));
    strati->item(2, 0)->setText(QStringLiteral("C"));
    EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, 20), "C");
    for (int k = 0; k < 3; ++k)
        Figlio<QPushButton>(f.Pagina(2), QStringLiteral("Elimina strato"))->click();
    EXPECT_EQ(strati->rowCount(), 1);
    EXPECT_EQ(f.Modulo().Sezione(SezCondStratTop).size(), valori - 6);
    EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, 7), "1");
    EXPECT_TRUE(f.CategoriaCompleta(2));
    // The top storey's snow set to 0 asks for it.
    auto* carichi = Figlio<QTableWidget>(f.Pagina(5), QStringLiteral("Carichi"));
    carichi->item(1, 12)->setText(QStringLiteral("0"));
    EXPECT_FALSE(f.CategoriaCompleta(5));
    carichi->item(1, 12)->setText(QStringLiteral("0.8"));
    EXPECT_TRUE(f.CategoriaCompleta(5));
    for (const char* nulla : {"0,000", "-0.8"}) {
        carichi->item(1, 12)->setText(QString::fromUtf8(nulla));
        EXPECT_FALSE(f.CategoriaCompleta(5)) << nulla;
        carichi->item(1, 12)->setText(QStringLiteral("0.8"));
        EXPECT_TRUE(f.CategoriaCompleta(5)) << nulla;
    }
    EXPECT_EQ(f.Modulo().Valore(SezCarEComb, 28), "0.8");
    // A service combination shown while ticked, its flag in the file.
    auto* frequente = Figlio<QCheckBox>(f.Pagina(5), QStringLiteral("Combinazione frequente (SLE)"));
    auto* coeff = Figlio<QTableWidget>(f.Pagina(5), QStringLiteral("Coefficienti 2"));
    EXPECT_FALSE(frequente->isChecked());
    EXPECT_FALSE(coeff->isVisibleTo(f.Pagina(5)));
    frequente->setChecked(true);
    EXPECT_TRUE(coeff->isVisibleTo(f.Pagina(5)));
    EXPECT_EQ(f.Modulo().Valore(SezCarEComb, 2 + 28 + 18), "true");
    EXPECT_FALSE(Figlio<QCheckBox>(f.Pagina(5), QStringLiteral("Combinazione sismica"))->isEnabled());
}

TEST_F(ModuloSierc, AccelerazioniDellInterventoEOpenExcel)
{
    // An intervention on an existing building (code 1): page 1 asks the
    // peak accelerations before and after it, shown in m/s² (0.150 g and
    // 0.250 g by 9.81: riferimenti/accelerazioni_intervento_sierc.py), kept
    // in g.
    auto sezioni = SezioniFixture();
    sezioni[SezDatiGenerali][4] = "1";
    sezioni[SezInputSismico][24] = "0.150";
    sezioni[SezInputSismico][25] = "0.250";
    TFSiercMain f;
    f.Apri(ScriviFixture(dir_, sezioni));
    f.Compila();
    auto* prima = Figlio<QLineEdit>(f.Pagina(1), QStringLiteral("ag prima dell'intervento"));
    auto* dopo = Figlio<QLineEdit>(f.Pagina(1), QStringLiteral("ag dopo l'intervento"));
    EXPECT_EQ(prima->text(), QStringLiteral("1.4715"));
    EXPECT_EQ(dopo->text(), QStringLiteral("2.4525"));
    EXPECT_FALSE(f.CategoriaCompleta(1));
    // Not a number: the old value stays, the field is marked, the page
    // still asks for it.
    prima->setText(QStringLiteral("alto"));
    emit prima->editingFinished();
    EXPECT_EQ(prima->text(), QStringLiteral("1.4715"));
    EXPECT_EQ(f.Modulo().Valore(SezInputSismico, 24), "0.150");
    EXPECT_FALSE(f.CategoriaCompleta(1));
    // No acceleration a building bears: refused the same way, with why.
    for (const char* nulla : {"0", "-2", "0,000"}) {
        prima->setText(QString::fromUtf8(nulla));
        emit prima->editingFinished();
        EXPECT_EQ(prima->text(), QStringLiteral("1.4715")) << nulla;
        EXPECT_EQ(f.Modulo().Valore(SezInputSismico, 24), "0.150") << nulla;
        EXPECT_EQ(f.AvvisoDati(), QStringLiteral("L'accelerazione di picco ag deve essere maggiore di zero: resta il valore "
                                                 "precedente (1.4715)."))
            << nulla;
        EXPECT_FALSE(f.CategoriaCompleta(1)) << nulla;
    }
    prima->setText(QStringLiteral("2,0"));
    emit prima->editingFinished();
    EXPECT_EQ(f.Modulo().Valore(SezInputSismico, 24), "0.2039");
    EXPECT_TRUE(f.CategoriaCompleta(1));

    // Without an intervention the fields are not there.
    {
        TFSiercMain g;
        g.Apri(File());
        g.Compila();
        EXPECT_EQ(g.Pagina(1)->findChild<QLineEdit*>(QStringLiteral("ag prima dell'intervento")), nullptr);
        EXPECT_TRUE(g.CategoriaCompleta(1));
    }

    // "Open excel" under a combination grid, shown with it, saves the load
    // table: read back by openpyxl.
    auto* frequente = Figlio<QCheckBox>(f.Pagina(5), QStringLiteral("Combinazione frequente (SLE)"));
    auto* excel = Figlio<QPushButton>(f.Pagina(5), QStringLiteral("Open excel 2"));
    EXPECT_FALSE(excel->isVisibleTo(f.Pagina(5)));
    frequente->setChecked(true);
    EXPECT_TRUE(excel->isVisibleTo(f.Pagina(5)));
    EXPECT_TRUE(Figlio<QPushButton>(f.Pagina(5), QStringLiteral("Open excel 0"))->isVisibleTo(f.Pagina(5)));
    const fs::path xls = dir_ / "Carichi.xlsx";
    dialoghi_->file = {xls};
    excel->click();
    ASSERT_TRUE(fs::exists(xls));
    if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") == 0) {
        const std::string celle = EseguiComando(
            "/usr/bin/python3 -c \"import openpyxl,sys; s=openpyxl.load_workbook(sys.argv[1]).active; "
            "print(s['A1'].value, s['M1'].value, s['A3'].value, s['C3'].value, s['M3'].value, s.max_row)\" '" +
            xls.string() + "'");
        EXPECT_EQ(celle, "Numero piano Qk2 neve (kN/m²) 2 180.5 1.2 3\n");
    }
}

TEST_F(ModuloSierc, SistemaCostruttivoESottotipologie)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    QWidget* p = f.Pagina(4);
    auto* sistema = Figlio<QComboBox>(p, QStringLiteral("Sistema costruttivo x"));
    auto* sub = Figlio<QComboBox>(p, QStringLiteral("Sottotipologia x"));
    const int prima = f.erroreTipologia.Rossi;
    // Two systems and their sub-types, the walls, the isolator, the
    // work's importance and use (a new building: no regularity to
    // confirm), as the compile counts them.
    EXPECT_EQ(prima, 8);
    EXPECT_EQ(prima, f.PagineCompilate().erroreTipologia);
    EXPECT_FALSE(Figlio<QPushButton>(p, QStringLiteral("Conferma Edificio è regolare in pianta"))->isVisibleTo(p));
    EXPECT_TRUE(sub->isVisibleTo(p));
    sistema->setCurrentIndex(14); // "Altro": no sub-types
    EXPECT_FALSE(sub->isVisibleTo(p));
    EXPECT_EQ(f.erroreTipologia.Rossi, prima - 2); // its mark and the sub-type's
    EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 0), "14");
    sistema->setCurrentIndex(13); // timber: the list, its first item, a red mark
    EXPECT_TRUE(sub->isVisibleTo(p));
    EXPECT_EQ(sub->count(), 10);
    EXPECT_EQ(sub->currentIndex(), 0);
    EXPECT_EQ(sub->itemText(0).toStdString(), ElencoSottotipologie(13)[0]);
    EXPECT_EQ(f.erroreTipologia.Rossi, prima - 1);
    EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 1), "0");
    sub->setCurrentIndex(3);
    EXPECT_EQ(f.erroreTipologia.Rossi, prima - 2);
    EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 1), "3");
}

TEST_F(ModuloSierc, ValoreScrittoAllUscitaERiletto)
{
    const fs::path file = File();
    const std::string prima = Byte(file);
    {
        // Leaving without changes: nothing written, result 2.
        TFSiercMain f;
        f.Apri(file);
        f.Compila();
        f.CategoryButtons1Click(6);
        EXPECT_EQ(f.Esci(true), RisultatoNessunaModifica);
        EXPECT_EQ(Byte(file), prima);
    }
    const auto originali = LeggiRigheFile(file);
    {
        TFSiercMain f;
        f.Apri(file);
        f.Compila();
        // Page 6: the form's question, kind and tie beams as controls, the
        // rest of the section (the tie beams' data) as its values.
        EXPECT_TRUE(Figlio<QRadioButton>(f.Pagina(6), QStringLiteral("RadioButton1"))->isChecked());
        EXPECT_EQ(Figlio<QComboBox>(f.Pagina(6), QStringLiteral("ComboBox47"))->currentText(), QStringLiteral("plinti"));
        EXPECT_TRUE(Figlio<QCheckBox>(f.Pagina(6), QStringLiteral("CheckBox31"))->isChecked());
        auto* t = Figlio<QTableWidget>(f.Pagina(6), QStringLiteral("ValoriSezione"));
        ASSERT_EQ(t->rowCount(), 3);
        const int r = RigaValore(t, 4);
        ASSERT_GE(r, 0);
        EXPECT_EQ(t->item(r, 2)->text(), QStringLiteral("da inserire"));
        t->item(r, 2)->setText(QStringLiteral("12"));
        // A number that does not parse where a number stands: kept, marked.
        auto* t1 = Figlio<QTableWidget>(f.Pagina(1), QStringLiteral("ValoriSezione"));
        const int r1 = RigaValore(t1, 0);
        ASSERT_GE(r1, 0);
        const QString vita = t1->item(r1, 2)->text();
        t1->item(r1, 2)->setText(QStringLiteral("due"));
        EXPECT_EQ(t1->item(r1, 2)->text(), vita);
        EXPECT_EQ(t1->item(r1, 2)->background().color(), QColor(255, 160, 160));
        EXPECT_EQ(f.Esci(true), RisultatoModificheImportate);
    }
    const auto scritte = LeggiRigheFile(file);
    ASSERT_EQ(scritte.size(), originali.size() + 2);
    std::vector<std::size_t> cambiate;
    for (std::size_t i = 0; i < originali.size(); ++i)
        if (scritte[i] != originali[i])
            cambiate.push_back(i);
    ASSERT_EQ(cambiate.size(), 1u);
    EXPECT_EQ(scritte[cambiate[0]], "12");
    EXPECT_EQ(scritte.back(), "Salvato");
    // Reopened: saved, so its required marks start cleared.
    TFSiercMain f;
    f.Apri(file);
    f.Compila();
    EXPECT_EQ(Figlio<QTableWidget>(f.Pagina(6), QStringLiteral("ValoriSezione"))->item(1, 2)->text(), QStringLiteral("12"));
    for (const int c : {0, 3, 4})
        EXPECT_TRUE(f.CategoriaCompleta(c)) << c;
    EXPECT_FALSE(f.CategoriaCompleta(2)); // the stratum without its speed
}

// Pages 6 and 8 as the form asks them: each answer a control showing the
// file's value and writing the one chosen; the tie-beam box as the data
// says, shown for the kinds whose data tells it.
TEST_F(ModuloSierc, FondazioniERegolaritaComeControlli)
{
    const struct {
        const char* tipo;
        const char* travi;
        bool visibile, spuntata;
    } casi[] = {{"2", "true", true, true}, {"2", "false", true, false}, {"3", "true", true, true},
                {"0", "false", false, false}};
    for (const auto& c : casi) {
        auto sez = SezioniFixture();
        sez[SezFondazioni][1] = c.tipo;
        sez[SezFondazioni][2] = c.travi;
        const fs::path file = ScriviFixture(dir_, sez);
        TFSiercMain f;
        f.Apri(file);
        f.Compila();
        auto* travi = Figlio<QCheckBox>(f.Pagina(6), QStringLiteral("CheckBox31"));
        EXPECT_EQ(travi->isVisibleTo(f.Pagina(6)), c.visibile) << c.tipo << c.travi;
        EXPECT_EQ(travi->isChecked(), c.spuntata) << c.tipo << c.travi;
        EXPECT_EQ(f.PagineCompilate().C("CheckBox31").Spuntato, c.spuntata) << c.tipo << c.travi;
    }
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    QWidget* p6 = f.Pagina(6);
    Figlio<QRadioButton>(p6, QStringLiteral("RadioButton2"))->setChecked(true);
    EXPECT_EQ(f.Modulo().Valore(SezFondazioni, 0), "no");
    auto* tipo = Figlio<QComboBox>(p6, QStringLiteral("ComboBox47"));
    EXPECT_EQ(tipo->count(), 5);
    tipo->setCurrentIndex(0);
    EXPECT_EQ(f.Modulo().Valore(SezFondazioni, 1), "0");
    EXPECT_FALSE(Figlio<QCheckBox>(p6, QStringLiteral("CheckBox31"))->isVisibleTo(p6));
    tipo->setCurrentIndex(2);
    auto* travi = Figlio<QCheckBox>(p6, QStringLiteral("CheckBox31"));
    travi->setChecked(false);
    EXPECT_EQ(f.Modulo().Valore(SezFondazioni, 2), "false");
    // Page 8: thirteen yes/no questions and four boxes, as the file reads.
    QWidget* p8 = f.Pagina(8);
    const auto& reg = f.Modulo().Sezione(SezRegolarita);
    ASSERT_EQ(reg.size(), 17u);
    for (std::size_t k = 0; k < 13; ++k) {
        auto* si = Figlio<QRadioButton>(p8, QStringLiteral("RadioButton%1").arg(3 + 2 * k));
        auto* no = Figlio<QRadioButton>(p8, QStringLiteral("RadioButton%1").arg(4 + 2 * k));
        ASSERT_TRUE(si && no) << k;
        EXPECT_EQ(si->isChecked(), reg[k] == "si") << k;
        EXPECT_EQ(no->isChecked(), reg[k] != "si") << k;
    }
    for (std::size_t k = 13; k < 17; ++k)
        EXPECT_EQ(Figlio<QComboBox>(p8, QStringLiteral("ComboBox%1").arg(3 + k - 13))->currentIndex(),
                  std::stoi(reg[k])) << k;
    EXPECT_EQ(p8->findChild<QTableWidget*>(QStringLiteral("ValoriSezione")), nullptr);
    const bool primo = reg[0] == "si";
    Figlio<QRadioButton>(p8, primo ? QStringLiteral("RadioButton4") : QStringLiteral("RadioButton3"))->setChecked(true);
    EXPECT_EQ(f.Modulo().Valore(SezRegolarita, 0), primo ? "no" : "si");
    Figlio<QComboBox>(p8, QStringLiteral("ComboBox6"))->setCurrentIndex(2);
    EXPECT_EQ(f.Modulo().Valore(SezRegolarita, 16), "2");
    EXPECT_TRUE(f.Modulo().DatiModificati);
    // The print reads the answers given here.
    const auto fogli = f.FogliInStampa();
    const auto* travePrint = VoceFoglio(fogli, "SIERC - Fondazioni", "Sono presenti travi di collegamento:");
    ASSERT_NE(travePrint, nullptr);
    EXPECT_EQ(travePrint->Valore, "No");
}

// "Edificio è regolare in pianta" on page 4: from the checks' finding it is
// shown, not changed; a file written without that finding (its regularity
// section empty) says so on the page and in the print, and the engineer's
// tick is the file's answer.
TEST_F(ModuloSierc, RegolaritaInPiantaSenzaEsitoDelleVerifiche)
{
    const QString nome = QStringLiteral("Edificio è regolare in pianta");
    for (const bool esito : {true, false}) {
        auto sez = SezioniFixture();
        sez[SezTipDestDuso][7] = "false";
        if (!esito)
            sez[SezRegolarita].clear();
        fs::create_directories(dir_ / (esito ? "esito" : "senza"));
        TFSiercMain f;
        f.Apri(ScriviFixture(dir_ / (esito ? "esito" : "senza"), sez));
        f.Compila();
        auto* cb = Figlio<QCheckBox>(f.Pagina(4), nome);
        ASSERT_NE(cb, nullptr);
        EXPECT_EQ(cb->testAttribute(Qt::WA_TransparentForMouseEvents), esito);
        const auto fogli = f.FogliInStampa();
        const auto* stampa = VoceFoglio(fogli, "SIERC - Tipologia/Destinazione d'uso",
                                        "Edificio è regolare in pianta:");
        ASSERT_NE(stampa, nullptr);
        if (esito) {
            EXPECT_EQ(cb->text(), nome);
            EXPECT_EQ(stampa->Valore, "No");
            continue;
        }
        EXPECT_EQ(cb->text(), nome + QStringLiteral(" (") + QString::fromUtf8(TestoRegolaritaPiantaNonNota) +
                                  QStringLiteral(": da indicare)"));
        EXPECT_EQ(stampa->Valore, std::string("No (") + TestoRegolaritaPiantaNonNota + ")");
        cb->setChecked(true);
        EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 7), "true");
        EXPECT_TRUE(f.Modulo().DatiModificati);
        cb->setChecked(false);
        EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 7), "false");
    }
}

TEST_F(ModuloSierc, ShowmodalChiedeDiImportare)
{
    const fs::path file = File();
    for (const auto risposta : {vantor::TRisposta::No, vantor::TRisposta::Si}) {
        dialoghi_->risposte = {risposta};
        dialoghi_->mostrati.clear();
        TFSiercMain f;
        QTimer::singleShot(0, &f, [&f] {
            auto* e = f.Pagina(0)->findChild<QLineEdit*>(QStringLiteral("Comune"));
            e->setText(QStringLiteral("Cosenza"));
            emit e->textEdited(e->text());
            f.accept();
        });
        const int r = f.Showmodal(file);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("SIERC - vers 1.0.0"));
        EXPECT_TRUE(dialoghi_->HaMostrato("Vuoi importare le modifiche?"));
        EXPECT_EQ(r, risposta == vantor::TRisposta::Si ? RisultatoModificheImportate : RisultatoNessunaModifica);
        EXPECT_EQ(LeggiRigheFile(file).back() == "Salvato", risposta == vantor::TRisposta::Si);
    }
}

TEST_F(ModuloSierc, EsportazioniDaiBottoniEStampa)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    // "Salva Excel" of the beams: the file chosen, asked whether to open it.
    const fs::path xls = dir_ / "CATravi.xlsx";
    dialoghi_->file = {xls};
    Figlio<QPushButton>(f.Pagina(11), QStringLiteral("Salva Excel CATravi.xlsx"))->click();
    EXPECT_TRUE(fs::exists(xls));
    EXPECT_TRUE(dialoghi_->HaMostrato("Vuoi visualizzare il file?"));
    // The lap length typed on a column page reaches its workbook.
    f.pulsanteClick(0);
    auto* lap = Figlio<QLineEdit>(f.Pagina(15), QStringLiteral("Lunghezza di sovrapposizione armature longitudinali [m]:"));
    lap->setText(QStringLiteral("0,9"));
    emit lap->editingFinished();
    dialoghi_->file = {dir_ / "circ.xlsx"};
    Figlio<QPushButton>(f.Pagina(13), QStringLiteral("Salva excel CAPilastri Circolari.xlsx"))->click();
    EXPECT_TRUE(fs::exists(dir_ / "circ.xlsx"));
    // Cancelled: nothing written.
    dialoghi_->file = {std::nullopt};
    Figlio<QPushButton>(f.Pagina(9), QStringLiteral("Salva txt Modi.txt"))->click();
    EXPECT_FALSE(fs::exists(dir_ / "Modi.txt"));
    dialoghi_->file = {dir_ / "Modi.txt"};
    Figlio<QPushButton>(f.Pagina(9), QStringLiteral("Salva txt Modi.txt"))->click();
    EXPECT_EQ(LeggiRigheFile(dir_ / "Modi.txt"), (std::vector<std::string>{"0.41\t78.20\t0.10\t1.20", "0.40\t0.20\t77.90\t0.30"}));

    // Every page printed: 14 categories and 5 members, at least 19 sheets.
    const fs::path pdf = dir_ / "SIERC.pdf";
    const int n = f.StampaTutteLePagine(pdf);
    EXPECT_GE(n, 19);
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const std::string info = EseguiComando("pdfinfo '" + pdf.string() + "'");
        const auto p = info.find("Pages:");
        ASSERT_NE(p, std::string::npos) << info;
        EXPECT_EQ(std::atoi(info.c_str() + p + 6), n);
        const std::string testo = EseguiComando("pdftotext '" + pdf.string() + "' -");
        for (const char* t : {"SIERC - Dati generali", "SIERC - CA - Pareti", "SIERC - Parete 3-7 imp. 1",
                              "Solaio tipo - Interna X", "Diametro barre d'angolo"})
            EXPECT_NE(testo.find(t), std::string::npos) << t;
    }
}


// Scrolling a page with the wheel over its boxes: no box takes the turn as
// a choice (nothing written, no mark cleared); the page scrolls instead.
TEST_F(ModuloSierc, RotellaSulleScelteScorreLaPagina)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    f.resize(900, 420);
    f.show();
    const struct {
        int pagina;
        const char* box;
    } scelte[] = {{3, "Profondità del Bedrock"}, {4, "Sistema costruttivo x"}, {4, "Tipologia delle pareti non strutturali"}};
    for (const auto& k : scelte) {
        SCOPED_TRACE(k.box);
        f.VaiAPagina(k.pagina);
        auto* box = Figlio<QComboBox>(f.Pagina(k.pagina), QString::fromUtf8(k.box));
        ASSERT_NE(box, nullptr);
        const int prima = box->currentIndex();
        const auto segniRossi = [&] {
            int n = 0;
            for (QLabel* s : f.Pagina(k.pagina)->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio")))
                n += s->property("sierc_rosso").toBool() ? 1 : 0;
            return n;
        };
        const int rossi = segniRossi();
        auto* area = qobject_cast<QScrollArea*>(f.Pagine()->currentWidget());
        ASSERT_NE(area, nullptr);
        area->verticalScrollBar()->setValue(0);
        for (const int verso : {-120, -120, 120, -120}) {
            QWheelEvent rotella(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, verso), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &rotella);
        }
        EXPECT_EQ(box->currentIndex(), prima);
        EXPECT_EQ(segniRossi(), rossi);
        if (area->verticalScrollBar()->maximum() > 0)
            EXPECT_GT(area->verticalScrollBar()->value(), 0);
    }
    EXPECT_FALSE(f.Modulo().DatiModificati);
    EXPECT_EQ(f.Esci(false), RisultatoNessunaModifica);
}

// The lap length typed on the beam page and on each column page: shown
// again on its own page, printed with its own member, read by its own
// workbook; never another page's (the beam page once printed the circular
// column's).
TEST_F(ModuloSierc, SovrapposizioneDiOgniPaginaDiMembro)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    const struct {
        int categoria, membro, pagina;
        const char* campo;
        const char* digitato;
    } membri[] = {{12, 0, 15, "Lunghezza di sovrapposizione armature longitudinali [m]:", "0.60"},
                  {11, 0, 12, "Lunghezza di sovrapposizione delle armature longitudinali [m]", "2.35"},
                  {12, 2, 14, "Lunghezza di sovrapposizione armature longitudinali [m]:", "0.80"}};
    const auto apri = [&](int categoria, int membro) {
        if (categoria == 11)
            f.pulsanteClicktravi(membro);
        else
            f.pulsanteClick(membro);
    };
    for (std::size_t k = 0; k < std::size(membri); ++k) {
        const auto& m = membri[k];
        apri(m.categoria, m.membro);
        ASSERT_EQ(f.PaginaCorrente(), m.pagina);
        const std::string titolo = f.Categorie()->topLevelItem(m.categoria)->child(m.membro)->text(0).toStdString();
        std::string campo = m.campo;
        if (campo.back() != ':')
            campo += ":";
        // Before its own typing the page prints the file's "0", whatever
        // another page holds.
        EXPECT_EQ(VoceFoglio(f.FogliPagina(m.pagina, titolo), titolo, campo)->Valore, "0") << m.pagina;
        auto* e = Figlio<QLineEdit>(f.Pagina(m.pagina), QString::fromUtf8(m.campo));
        ASSERT_NE(e, nullptr);
        e->setText(QString::fromUtf8(m.digitato));
        emit e->editingFinished();
    }
    for (const auto& m : membri) {
        apri(m.categoria, m.membro);
        const std::string titolo = f.Categorie()->topLevelItem(m.categoria)->child(m.membro)->text(0).toStdString();
        std::string campo = m.campo;
        if (campo.back() != ':')
            campo += ":";
        EXPECT_EQ(Figlio<QLineEdit>(f.Pagina(m.pagina), QString::fromUtf8(m.campo))->text().toStdString(), m.digitato);
        EXPECT_EQ(VoceFoglio(f.FogliPagina(m.pagina, titolo), titolo, campo)->Valore, m.digitato) << m.pagina;
        EXPECT_EQ(VoceFoglio(f.FogliInStampa(), "SIERC - " + titolo, campo)->Valore, m.digitato) << m.pagina;
    }
    // The beams' workbook: the lap length in its column (AD, 29).
    dialoghi_->file = {dir_ / "travi.xlsx"};
    Figlio<QPushButton>(f.Pagina(11), QStringLiteral("Salva Excel CATravi.xlsx"))->click();
    ASSERT_TRUE(fs::exists(dir_ / "travi.xlsx"));
    if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
        const std::string foglio = EseguiComando("unzip -p '" + (dir_ / "travi.xlsx").string() + "' xl/worksheets/sheet1.xml");
        const auto c = foglio.find("<c r=\"AD2\"");
        ASSERT_NE(c, std::string::npos);
        EXPECT_EQ(foglio.substr(c, foglio.find("</c>", c) - c).find("<v>2.35</v>") != std::string::npos, true)
            << foglio.substr(c, 80);
    }
    EXPECT_FALSE(f.Modulo().DatiModificati);
}

TEST_F(ModuloSierc, StampaDallaCompilazioneDeiDatiCorrenti)
{
    const fs::path file = File();
    const std::string prima = Byte(file);
    TFSiercMain f;
    f.Apri(file);
    f.Compila();
    // What prints is the module's compile of the data as it stands: the
    // sub-type the file holds (item 1), not the list's first; the fields
    // with their marks still red "da completare".
    auto fogli = f.FogliInStampa();
    ASSERT_GE(fogli.size(), 18u);
    EXPECT_EQ(fogli[0].Titolo, "SIERC - Dati generali");
    const auto* sub = VoceFoglio(fogli, "SIERC - Tipologia/Destinazione d'uso", "Sottotipologia in direzione x:");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Valore, "a più campate");
    EXPECT_TRUE(sub->DaCompletare);
    const auto* comune = VoceFoglio(fogli, "SIERC - Dati generali", "Comune:");
    ASSERT_NE(comune, nullptr);
    EXPECT_EQ(comune->Valore, "Rende");
    EXPECT_FALSE(comune->DaCompletare);
    // Typed and chosen in the window: printed as typed, its mark cleared.
    auto* e = Figlio<QLineEdit>(f.Pagina(0), QStringLiteral("Comune"));
    e->setText(QStringLiteral("Cosenza"));
    emit e->textEdited(e->text());
    Figlio<QComboBox>(f.Pagina(4), QStringLiteral("Sottotipologia x"))->setCurrentIndex(0);
    const auto sezioni = f.Modulo().Sezione(SezTipDestDuso);
    fogli = f.FogliInStampa();
    comune = VoceFoglio(fogli, "SIERC - Dati generali", "Comune:");
    ASSERT_NE(comune, nullptr);
    EXPECT_EQ(comune->Valore, "Cosenza");
    EXPECT_FALSE(comune->DaCompletare);
    EXPECT_FALSE(VoceFoglio(fogli, "SIERC - Dati generali", "Provincia:")->DaCompletare);
    sub = VoceFoglio(fogli, "SIERC - Tipologia/Destinazione d'uso", "Sottotipologia in direzione x:");
    EXPECT_EQ(sub->Valore, "a una sola campata");
    EXPECT_FALSE(sub->DaCompletare);
    // A member after its list, with its fields.
    const auto* barre = VoceFoglio(fogli, "SIERC - Parete 3-7 imp. 1", "Nome Parete:");
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->Valore, "Parete 3-7 imp. 1");
    // Printing changes neither the data nor the file.
    const fs::path pdf = dir_ / "SIERC.pdf";
    EXPECT_GE(f.StampaTutteLePagine(pdf), 19);
    EXPECT_EQ(f.Modulo().Sezione(SezTipDestDuso), sezioni);
    EXPECT_EQ(Byte(file), prima);
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string testo = EseguiComando("pdftotext '" + pdf.string() + "' -");
        for (const char* t : {"Comune: Cosenza", "Sottotipologia in direzione x: a una sola campata",
                              "Provincia: CS"})
            EXPECT_NE(testo.find(t), std::string::npos) << t << "\n" << testo.substr(0, 2000);
        EXPECT_EQ(testo.find("Provincia: CS (da completare)"), std::string::npos);
    }
    // Each compile starts from the form's state: a box ticked, compiled,
    // unticked and compiled again shows and prints unticked.
    Figlio<QCheckBox>(f.Pagina(3), QStringLiteral("Presenza di faglia"))->setChecked(true);
    f.Compila();
    EXPECT_TRUE(Figlio<QCheckBox>(f.Pagina(3), QStringLiteral("Presenza di faglia"))->isChecked());
    Figlio<QCheckBox>(f.Pagina(3), QStringLiteral("Presenza di faglia"))->setChecked(false);
    f.Compila();
    EXPECT_FALSE(Figlio<QCheckBox>(f.Pagina(3), QStringLiteral("Presenza di faglia"))->isChecked());
    EXPECT_EQ(VoceFoglio(f.FogliInStampa(), "SIERC - Geomorfologia", "Presenza di faglia:")->Valore, "No");
    EXPECT_EQ(f.Esci(false), RisultatoNessunaModifica);
    EXPECT_EQ(Byte(file), prima);
}

// A non-linear static analysis: the identification page lists the pushover
// analyses stored beside the result file and saves the chosen curve.
TEST_F(ModuloSierc, CurvePushoverDellAnalisiNonLineare)
{
    auto sez = SezioniFixture();
    sez[SezIdentificazione][1] = "2";
    const fs::path file = ScriviFixture(dir_, sez);
    const fs::path calcolo = dir_ / "calcolo";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(calcolo);
    for (const double k : {1.0, 2.0}) {
        corlin::TFeCalcolo_Nl_Dati a;
        a.CurvaCapacita = {{0, 0}, {1.0 * k, 10000 * k}};
        a.SalvaSuFile(calcolo, corlin::DirAnalisiNL(0, k == 1.0, 1, 1));
    }
    TFSiercMain f;
    f.ImpostaCalcolo(calcolo);
    f.Apri(file);
    f.Compila();
    auto* g = Figlio<QTableWidget>(f.Pagina(9), QStringLiteral("Pushover"));
    ASSERT_EQ(g->rowCount(), 2);
    g->selectRow(1);
    dialoghi_->file = {dir_ / "Pushover.txt"};
    Figlio<QPushButton>(f.Pagina(9), QStringLiteral("Salva txt Pushover.txt"))->click();
    EXPECT_EQ(LeggiRigheFile(dir_ / "Pushover.txt"),
              (std::vector<std::string>{"0.0000000000\t0.000000", "0.0200000000\t200.000000"}));
}

// The grids the engineer completes take typing; those that show what the
// model and its calculation gave are read-only, and a changed text in one
// of them never reaches the file.
TEST_F(ModuloSierc, GriglieDaCompletareEGriglieDelModello)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    int trovate = 0;
    for (int p = 0; p < NumPagineSierc; ++p)
        for (auto* t : f.Pagina(p)->findChildren<QTableWidget*>()) {
            if (t->objectName() == QStringLiteral("ValoriSezione"))
                continue;
            const bool modificabile = GrigliaModificabileSierc(t->objectName().toStdString());
            EXPECT_EQ(t->editTriggers() != QAbstractItemView::NoEditTriggers, modificabile) << t->objectName().toStdString();
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (auto* it = t->item(r, c)) {
                        EXPECT_EQ((it->flags() & Qt::ItemIsEditable) != 0, modificabile)
                            << t->objectName().toStdString() << " " << r << "," << c;
                    }
            ++trovate;
        }
    // Response curves, strata, loads, five combinations, storeys, walls,
    // non-structural walls, displacements, modes and the three member lists.
    EXPECT_EQ(trovate, 16);
    const struct {
        int pagina;
        const char* griglia;
        bool modificabile;
    } casi[] = {{2, "Stratigrafia", true}, {5, "Carichi", true},     {5, "Coefficienti 0", false},
                {7, "Piani", false},       {7, "Pareti", false},      {8, "Tamponature", true},
                {9, "Spostamenti", true},  {9, "Modi", false},        {11, "ListaTravi", false}};
    for (const auto& c : casi) {
        auto* t = Figlio<QTableWidget>(f.Pagina(c.pagina), QString::fromUtf8(c.griglia));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(GrigliaModificabileSierc(c.griglia), c.modificabile) << c.griglia;
        ASSERT_GT(t->rowCount(), 0) << c.griglia;
        QTableWidgetItem* it = t->item(0, 1);
        const std::string prima = it->text().toStdString();
        f.Modulo().DatiModificati = false;
        it->setText(QStringLiteral("7.25"));
        EXPECT_EQ(f.Modulo().DatiModificati, c.modificabile) << c.griglia;
        if (!c.modificabile) {
            // Nothing written, the file's value shown again on the next compile.
            f.Compila();
            EXPECT_EQ(Figlio<QTableWidget>(f.Pagina(c.pagina), QString::fromUtf8(c.griglia))->item(0, 1)->text().toStdString(),
                      prima)
                << c.griglia;
        }
    }
    // The grids' headings as the regional form words them.
    const struct {
        int pagina;
        const char* griglia;
        int colonna;
        const char* titolo;
    } intestazioni[] = {{1, "Spettri", 3, "Valore dello smorzamento elastico utilizzato [%]"},
                        {2, "Stratigrafia", 0, "Litologia"},
                        {2, "Stratigrafia", 2, "Profondità dello strato base dal piano campagna [m]"},
                        {2, "Stratigrafia", 5, "CU [kPa]"},
                        {7, "Piani", 5, "Rigidezza lungo (x) (kN/m)"},
                        {7, "Pareti", 0, "Lunghezza [m]"},
                        {9, "Spostamenti", 1, "Sx (SLD) [m]"},
                        {9, "Spostamenti", 6, "Sy (SLC) [m]"},
                        {9, "Modi", 1, "T[s]"}};
    for (const auto& c : intestazioni) {
        auto* t = Figlio<QTableWidget>(f.Pagina(c.pagina), QString::fromUtf8(c.griglia));
        ASSERT_NE(t->horizontalHeaderItem(c.colonna), nullptr) << c.griglia << " " << c.colonna;
        EXPECT_EQ(t->horizontalHeaderItem(c.colonna)->text(), QString::fromUtf8(c.titolo));
    }
    // Each response curve saved from its own row: the life-safety one.
    auto* spettri = Figlio<QTableWidget>(f.Pagina(1), QStringLiteral("Spettri"));
    EXPECT_EQ(spettri->item(1, 0)->text(), QStringLiteral("Spettro SLV"));
    dialoghi_->file = {dir_ / "SLV.txt"};
    Figlio<QPushButton>(f.Pagina(1), QStringLiteral("Salva txt 2"))->click();
    EXPECT_EQ(LeggiRigheFile(dir_ / "SLV.txt"), (std::vector<std::string>{"0.000\t0.250", "0.150\t0.620", "0.300\t0.620"}));
    EXPECT_FALSE(GrigliaModificabileSierc("Coefficienti 4"));
    EXPECT_FALSE(GrigliaModificabileSierc("Coefficienti"));
    EXPECT_FALSE(GrigliaModificabileSierc("Sconosciuta"));
}

// "CA-Dati strutturali": the classes and grades of the model's materials
// (riferimenti/dati_strutturali_sierc.py), read-only; a building without
// concrete members says where they come from and has no walls' category.
TEST_F(ModuloSierc, DatiStrutturaliPerTipoDiStruttura)
{
    auto sez = SezioniFixture();
    sez[SezCADatiStrutturali] = {"158.67", "141.67", "false", "4500.00", "4400.00", "Solaio tipo", "Interna X"};
    {
        TFSiercMain f;
        f.Apri(ScriviFixture(dir_, sez));
        f.Compila();
        QWidget* p = f.Pagina(10);
        const struct {
            const char* etichetta;
            const char* voce;
            const char* valore;
        } casi[] = {{"Classe del calcestruzzo delle travi", "C 28/35", "fcd 158.67 daN/cm²"},
                    {"Classe del calcestruzzo di pilastri e pareti", "C 25/30", "fcd 141.67 daN/cm²"},
                    {"Acciaio delle travi", "B450C", "fyk 4500.00 daN/cm²"},
                    {"Acciaio di pilastri e pareti", "", "fyk 4400.00 daN/cm²"}};
        for (const auto& c : casi) {
            auto* box = Figlio<QComboBox>(p, QString::fromUtf8(c.etichetta));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->currentText(), QString::fromUtf8(c.voce)) << c.etichetta;
            EXPECT_FALSE(box->isEnabled()) << c.etichetta;
            EXPECT_EQ(Figlio<QLabel>(p, QString::fromUtf8(c.etichetta) + QStringLiteral(" valore"))->text(),
                      QString::fromUtf8(c.valore));
        }
        EXPECT_EQ(Figlio<QComboBox>(p, QStringLiteral("Classe del calcestruzzo delle travi"))->count(), 11);
        // Only the flag stays among the section's other values.
        auto* t = Figlio<QTableWidget>(p, QStringLiteral("ValoriSezione"));
        ASSERT_EQ(t->rowCount(), 1);
        EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("NotaSenzaMembriCA")), nullptr);
        EXPECT_TRUE(f.CategoriaCompleta(10));
        EXPECT_FALSE(f.Categorie()->topLevelItem(13)->isHidden());
    }
    // A masonry building: the five strengths of material 1, no member.
    sez[SezCADatiStrutturali].resize(5);
    for (const int k : {SezCADatiTravi, SezArmLongTravi, SezArmTrasvTravi, SezTraviRisult, SezCAPilastri,
                        SezCADatiPilastri, SezArmLongPilastri, SezArmTrasvPilastri, SezPilastriRisult, SezCAPareti,
                        SezCADatiPareti})
        sez[static_cast<std::size_t>(k)].clear();
    TFSiercMain f;
    f.Apri(ScriviFixture(dir_, sez));
    f.Compila();
    EXPECT_NE(f.Pagina(10)->findChild<QLabel*>(QStringLiteral("NotaSenzaMembriCA")), nullptr);
    EXPECT_EQ(Figlio<QComboBox>(f.Pagina(10), QStringLiteral("Classe del calcestruzzo delle travi"))->currentText(),
              QStringLiteral("C 28/35"));
    EXPECT_TRUE(f.Categorie()->topLevelItem(13)->isHidden());
    // Without the regularity check the page has nothing to review: it says
    // so and its category waits.
    EXPECT_EQ(f.Pagina(8)->findChild<QLabel*>(QStringLiteral("NotaSenzaRegolarita")), nullptr);
    EXPECT_TRUE(f.CategoriaCompleta(8));
    for (const int c : {11, 12, 13})
        EXPECT_EQ(f.Categorie()->topLevelItem(c)->childCount(), 0) << c;
    {
        auto senza = sez;
        senza[SezRegolarita].clear();
        TFSiercMain g;
        g.Apri(ScriviFixture(dir_, senza));
        g.Compila();
        EXPECT_NE(g.Pagina(8)->findChild<QLabel*>(QStringLiteral("NotaSenzaRegolarita")), nullptr);
        EXPECT_FALSE(g.CategoriaCompleta(8));
    }
    const fs::path pdf = dir_ / "muratura.pdf";
    EXPECT_GE(f.StampaTutteLePagine(pdf), 13);
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string testo = EseguiComando("pdftotext '" + pdf.string() + "' -");
        EXPECT_EQ(testo.find("SIERC - CA - Pareti"), std::string::npos);
        EXPECT_NE(testo.find("SIERC - CA - Pilastri"), std::string::npos);
    }
}

// A page's other values listed with the field of the regional form each
// fills, and the item a box's number stands for, following an edit.
TEST_F(ModuloSierc, ValoriConIlLoroCampo)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    const struct {
        int pagina;
        std::size_t valore;
        const char* campo;
    } casi[] = {{0, 14, "Classe d'uso dell'opera → I"},
                {1, 1, "Fonte per il calcolo della pericolosità di base → INGV"},
                {4, 9, "Tipo di isolatore utilizzato: → Dispositivi elastomerici"},
                {6, 3, ""}, // the tie beams' data, which no field of the page shows
                {9, 2, "Coefficiente di struttura in direzione x per SLV"},
                {9, 8, "Taglio di calcolo lungo x per SLV [kN]"}};
    for (const auto& c : casi) {
        auto* t = Figlio<QTableWidget>(f.Pagina(c.pagina), QStringLiteral("ValoriSezione"));
        ASSERT_NE(t, nullptr);
        const int r = RigaValore(t, c.valore);
        ASSERT_GE(r, 0) << c.pagina << " " << c.valore;
        EXPECT_EQ(t->item(r, 1)->text(), QString::fromUtf8(c.campo)) << c.pagina << " " << c.valore;
        EXPECT_FALSE(t->item(r, 1)->flags() & Qt::ItemIsEditable);
    }
    auto* t = Figlio<QTableWidget>(f.Pagina(0), QStringLiteral("ValoriSezione"));
    const int r = RigaValore(t, 14);
    // An item typed with a decimal the pages could not read back: refused,
    // so that the print and the next opening still read the file.
    t->item(r, 2)->setText(QStringLiteral("2.0"));
    EXPECT_EQ(f.Modulo().Valore(SezDatiGenerali, 14), "0");
    EXPECT_EQ(t->item(r, 2)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.AvvisoDati(), QStringLiteral("Valore non accettato: il valore 15 della sezione \"//DATI GENERALI\" non è un "
                                             "numero intero: \"2.0\": resta il valore precedente (0)."));
    EXPECT_FALSE(f.FogliInStampa().empty());
    t->item(r, 2)->setText(QStringLiteral("2"));
    EXPECT_TRUE(f.AvvisoDati().isEmpty());
    EXPECT_EQ(f.Modulo().Valore(SezDatiGenerali, 14), "2");
    EXPECT_EQ(t->item(r, 1)->text(), QStringLiteral("Classe d'uso dell'opera → III"));
}

// "Geometria" of a work on an existing building: the distances from the
// neighbours and the old building asked with their marks, each typed value
// written at its place in the section (the old building's storeys and sizes
// only while they read 0); for a new building the distances are shown
// without a mark.
TEST_F(ModuloSierc, GeometriaDellEdificioPreesistente)
{
    {
        TFSiercMain f;
        f.Apri(File());
        f.Compila();
        EXPECT_EQ(Figlio<QLineEdit>(f.Pagina(7), QStringLiteral("Edit48"))->text(), QStringLiteral("0.04"));
        EXPECT_EQ(f.Pagina(7)->findChild<QLineEdit*>(QStringLiteral("Edit58")), nullptr);
        EXPECT_EQ(f.erroreGeom.Rossi, 0);
        EXPECT_TRUE(f.CategoriaCompleta(7));
    }
    auto sez = SezioniFixture();
    sez[SezDatiGenerali][4] = "1";
    sez[SezGeometria][41] = "2"; // the old building's storeys given: no mark
    TFSiercMain f;
    f.Apri(ScriviFixture(dir_, sez));
    f.Compila();
    QWidget* p = f.Pagina(7);
    EXPECT_EQ(f.erroreGeom.Rossi, 5);
    EXPECT_FALSE(f.CategoriaCompleta(7));
    // Not a number: the old value stays, the field is marked, still asked.
    auto* lx = Figlio<QLineEdit>(p, QStringLiteral("Edit60"));
    lx->setText(QStringLiteral("largo"));
    emit lx->editingFinished();
    EXPECT_EQ(lx->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Modulo().Valore(SezGeometria, 42), "0");
    EXPECT_EQ(f.erroreGeom.Rossi, 5);
    // A value the building cannot have is refused the same way: a negative
    // distance, an old building of no height, no size, no or half a storey.
    const struct {
        const char* campo;
        const char* testo;
        std::size_t valore;
    } rifiutati[] = {{"Edit48", "-1,5", 35}, {"Edit49", "-0.2", 36}, {"Edit58", "0", 40}, {"Edit58", "-7.2", 40},
                     {"Edit59", "2,5", 41},  {"Edit59", "0", 41},    {"Edit60", "0,00", 42}, {"Edit61", "-9", 43}};
    const bool modificati = f.Modulo().DatiModificati;
    for (const auto& c : rifiutati) {
        auto* e = Figlio<QLineEdit>(p, QString::fromUtf8(c.campo));
        const std::string prima = f.Modulo().Valore(SezGeometria, c.valore);
        e->setText(QString::fromUtf8(c.testo));
        emit e->editingFinished();
        EXPECT_EQ(f.Modulo().Valore(SezGeometria, c.valore), prima) << c.campo << " " << c.testo;
        EXPECT_EQ(e->text().toStdString(), prima) << c.campo << " " << c.testo;
        EXPECT_FALSE(e->toolTip().isEmpty()) << c.campo << " " << c.testo;
        EXPECT_EQ(f.erroreGeom.Rossi, 5) << c.campo << " " << c.testo;
    }
    EXPECT_EQ(f.Modulo().DatiModificati, modificati);
    const struct {
        const char* campo;
        const char* testo;
        std::size_t valore;
        const char* scritto;
    } casi[] = {{"Edit48", "3,5", 35, "3.5"}, {"Edit49", "4", 36, "4"}, {"Edit58", "7.20", 40, "7.20"},
                {"Edit60", "11", 42, "11"},   {"Edit61", "9,5", 43, "9.5"}};
    int rossi = 5;
    for (const auto& c : casi) {
        auto* e = Figlio<QLineEdit>(p, QString::fromUtf8(c.campo));
        e->setText(QString::fromUtf8(c.testo));
        emit e->editingFinished();
        EXPECT_EQ(f.Modulo().Valore(SezGeometria, c.valore), c.scritto) << c.campo;
        EXPECT_EQ(f.erroreGeom.Rossi, --rossi) << c.campo;
    }
    EXPECT_TRUE(f.CategoriaCompleta(7));
    EXPECT_EQ(RigaValore(Figlio<QTableWidget>(p, QStringLiteral("ValoriSezione")), 40), -1);
}

// Each page asks what the building in the file needs, as the print lays
// it: the intervention's kinds, ag before and after, the building as it
// was and the assessment only for an existing building (the kinds by the
// intervention: all for "adeguamento", the last four for
// "miglioramento", "manutenzione straordinaria" for a local repair); the
// behaviour factors unless pushover, the modes only for a modal analysis,
// the pushover curves only for pushover; the isolator with isolation, the
// retaining works where the building has them;
// the walls' table and category with concrete walls. One file of each
// kind.
TEST_F(ModuloSierc, PagineSecondoIlTipoDiEdificio)
{
    struct Caso {
        const char* intervento;
        const char* analisi;
        bool isolatori, pareti;
        std::vector<std::size_t> caselle; // values of page 0 asked among 5..13
    };
    const std::vector<std::size_t> tutte = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    const Caso casi[] = {
        {"0", "1", true, true, {}},          {"1", "0", false, false, tutte},
        {"2", "2", true, true, {10, 11, 12, 13}}, {"3", "1", false, true, {13}},
        {"0", "2", false, false, {}},
    };
    for (const auto& c : casi) {
        const std::string nome = std::string("intervento ") + c.intervento + " analisi " + c.analisi +
                                 (c.isolatori ? " isolato" : "") + (c.pareti ? " con pareti" : "");
        auto sez = SezioniFixture();
        sez[SezDatiGenerali][4] = c.intervento;
        sez[SezIdentificazione][1] = c.analisi;
        sez[SezTipDestDuso][6] = c.isolatori ? "true" : "false";
        // Retaining works asked (their count, value 12) on the other files.
        const bool sostegno = !c.isolatori;
        sez[SezTipDestDuso][5] = sostegno ? "true" : "false";
        if (!c.pareti) {
            // No wall in the geometry's count (value 37) nor in the walls'
            // sections.
            auto& g = sez[SezGeometria];
            g[37] = "0";
            g.erase(g.begin() + 38, g.begin() + 40);
            sez[SezCAPareti].clear();
            sez[SezCADatiPareti].clear();
        }
        fs::create_directories(dir_ / nome);
        TFSiercMain f;
        f.Apri(ScriviFixture(dir_ / nome, sez));
        f.Compila();
        ASSERT_TRUE(f.Categorie()->isEnabled()) << nome;
        const auto righe = [&](int pagina, std::size_t da, std::size_t a) {
            std::vector<std::size_t> r;
            auto* t = f.Pagina(pagina)->findChild<QTableWidget*>(QStringLiteral("ValoriSezione"));
            for (std::size_t i = da; t && i <= a; ++i)
                if (RigaValore(t, i) >= 0)
                    r.push_back(i);
            return r;
        };
        const auto c_ = [&](int pagina, const char* nome) {
            return f.Pagina(pagina)->findChild<QWidget*>(QString::fromUtf8(nome)) != nullptr;
        };
        const bool esistente = std::string(c.intervento) != "0";
        const bool adeguamento = std::string(c.intervento) == "1" || std::string(c.intervento) == "2";
        const std::string a = c.analisi;
        EXPECT_EQ(righe(0, 5, 13), c.caselle) << nome;
        if (!c.caselle.empty()) {
            auto* t = f.Pagina(0)->findChild<QTableWidget*>(QStringLiteral("ValoriSezione"));
            const std::size_t prima = c.caselle.front();
            EXPECT_EQ(t->item(RigaValore(t, prima), 1)->text(),
                      QString::fromUtf8(prima == 5    ? "sopraelevazione"
                                        : prima == 10 ? "restauro"
                                                      : "manutenzione straordinaria"))
                << nome;
        }
        EXPECT_EQ(c_(1, "ag prima dell'intervento"), adeguamento) << nome;
        EXPECT_EQ(c_(1, "ag dopo l'intervento"), adeguamento) << nome;
        EXPECT_EQ(righe(4, 9, 9).size(), c.isolatori ? 1u : 0u) << nome;
        EXPECT_EQ(righe(4, 12, 12).size(), sostegno ? 1u : 0u) << nome;
        EXPECT_EQ(righe(4, 5, 5).size(), 1u) << nome;
        EXPECT_EQ(c_(7, "Edit58"), esistente) << nome;
        EXPECT_EQ(c_(7, "Edit61"), esistente) << nome;
        EXPECT_EQ(c_(7, "Pareti"), c.pareti) << nome;
        EXPECT_EQ(c_(7, "Salva excel Geometria - Pareti.xlsx"), c.pareti) << nome;
        EXPECT_EQ(righe(9, 2, 4).size(), a != "2" ? 3u : 0u) << nome;
        EXPECT_EQ(c_(9, "Modi"), a == "1") << nome;
        EXPECT_EQ(c_(9, "Salva txt Modi.txt"), a == "1") << nome;
        EXPECT_EQ(c_(9, "Pushover"), a == "2") << nome;
        // The assessment's last four values (Smax, Smin, knowledge level,
        // confidence factor) of an "adeguamento" or "miglioramento".
        const std::size_t n = f.Modulo().Sezione(SezIdentificazione).size();
        EXPECT_EQ(righe(9, n - 4, n - 1).size(), adeguamento ? 4u : 0u) << nome;
        EXPECT_EQ(f.Categorie()->topLevelItem(13)->isHidden(), !c.pareti) << nome;
        EXPECT_EQ(f.Categorie()->topLevelItem(13)->childCount(), c.pareti ? 1 : 0) << nome;
        // Paging never lands on the walls' pages of a building without.
        f.VaiAPagina(15);
        f.Sfoglia(1);
        EXPECT_EQ(f.PaginaCorrente(), c.pareti ? 16 : 15) << nome;
        EXPECT_FALSE(f.Modulo().DatiModificati) << nome;
    }
}

// The site's measures that no site has: refused with the reason on the
// field and in the status line, the old value kept and nothing changed;
// a measure that stands is written and clears the reason. The strata's
// bases go down the column; one out of order keeps the page incomplete.
TEST_F(ModuloSierc, MisureDelSitoImpossibiliRifiutate)
{
    TFSiercMain f;
    f.Apri(File());
    f.Compila();
    struct Caso {
        int pagina;
        const char* campo;
        int sezione;
        std::size_t valore;
        const char* testo;
        const char* scritto; // nullptr: refused
    };
    const Caso casi[] = {
        {2, "Quota del piano campagna", SezCondStratTop, 3, "25000", nullptr},
        {2, "Quota del piano campagna", SezCondStratTop, 3, "-50", nullptr},
        {2, "Quota del piano campagna", SezCondStratTop, 3, "quota", nullptr},
        {2, "Quota del piano campagna", SezCondStratTop, 3, "245,5", "245.5"},
        {3, "Profondità della falda", SezGeomorfologia, 8, "-2", nullptr},
        {3, "Profondità della falda", SezGeomorfologia, 8, "-0,5", nullptr},
        {3, "Profondità della falda", SezGeomorfologia, 8, "6,5", "6.5"},
        {3, "Profondità della falda", SezGeomorfologia, 8, "0", "0"},
    };
    for (const auto& c : casi) {
        auto* e = Figlio<QLineEdit>(f.Pagina(c.pagina), QString::fromUtf8(c.campo));
        const std::string prima = f.Modulo().Valore(c.sezione, c.valore);
        const bool modificati = f.Modulo().DatiModificati;
        e->setText(QString::fromUtf8(c.testo));
        emit e->editingFinished();
        if (c.scritto) {
            EXPECT_EQ(f.Modulo().Valore(c.sezione, c.valore), c.scritto) << c.campo << " " << c.testo;
            EXPECT_TRUE(e->toolTip().isEmpty()) << c.testo;
            EXPECT_TRUE(f.AvvisoDati().isEmpty()) << c.testo;
            EXPECT_TRUE(f.Modulo().DatiModificati);
            continue;
        }
        EXPECT_EQ(f.Modulo().Valore(c.sezione, c.valore), prima) << c.campo << " " << c.testo;
        EXPECT_EQ(e->text().toStdString(), prima) << c.testo;
        EXPECT_EQ(f.Modulo().DatiModificati, modificati) << c.testo;
        EXPECT_FALSE(e->toolTip().isEmpty()) << c.testo;
        EXPECT_TRUE(f.AvvisoDati().endsWith(QStringLiteral(": resta il valore precedente (") + QString::fromStdString(prima) +
                                            QStringLiteral(").")))
            << f.AvvisoDati().toStdString();
    }
    f.Pagina(2)->findChild<QLineEdit*>(QStringLiteral("Quota del piano campagna"))->setText(QStringLiteral("25000"));
    emit f.Pagina(2)->findChild<QLineEdit*>(QStringLiteral("Quota del piano campagna"))->editingFinished();
    EXPECT_EQ(f.AvvisoDati(), QStringLiteral("La quota del piano campagna deve essere compresa tra -10 e 4810 m s.l.m.: "
                                             "resta il valore precedente (245.5)."));
    // The strata: bases at 3 and 12 m (values 10 and 16), speeds 250 and 0.
    auto* strati = Figlio<QTableWidget>(f.Pagina(2), QStringLiteral("Stratigrafia"));
    Figlio<QComboBox>(f.Pagina(2), QStringLiteral("Approccio"))->setCurrentIndex(1);
    strati->item(1, 3)->setText(QStringLiteral("310"));
    ASSERT_TRUE(f.CategoriaCompleta(2));
    const struct {
        int riga, colonna;
        const char* testo;
        std::size_t valore;
        const char* scritto; // nullptr: refused
    } celle[] = {{1, 2, "2.50", 16, nullptr}, {1, 2, "3", 16, nullptr},   {0, 2, "12", 10, nullptr},
                 {0, 2, "0", 10, nullptr},    {0, 2, "-1", 10, nullptr},  {1, 3, "-310", 17, nullptr},
                 {0, 4, "-20", 12, nullptr},  {1, 2, "15,5", 16, "15.5"}, {0, 2, "2", 10, "2"}};
    for (const auto& c : celle) {
        const std::string prima = f.Modulo().Valore(SezCondStratTop, c.valore);
        strati->item(c.riga, c.colonna)->setText(QString::fromUtf8(c.testo));
        const std::string dopo = c.scritto ? c.scritto : prima;
        EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, c.valore), dopo) << c.riga << "," << c.colonna << " " << c.testo;
        EXPECT_EQ(strati->item(c.riga, c.colonna)->text().toStdString(), dopo) << c.testo;
        EXPECT_EQ(f.AvvisoDati().isEmpty(), c.scritto != nullptr) << c.testo << " " << f.AvvisoDati().toStdString();
        EXPECT_TRUE(f.CategoriaCompleta(2)) << c.testo;
    }
    EXPECT_TRUE(f.AvvisoDati().isEmpty());
    // A stratum added below: its base to give, the page waits for it (and
    // for its speed); a base above the one over it is refused there too.
    Figlio<QPushButton>(f.Pagina(2), QStringLiteral("Aggiungi strato"))->click();
    ASSERT_EQ(strati->rowCount(), 3);
    EXPECT_FALSE(f.CategoriaCompleta(2));
    strati->item(2, 3)->setText(QStringLiteral("400"));
    EXPECT_FALSE(f.CategoriaCompleta(2));
    EXPECT_EQ(strati->item(2, 2)->background().color(), QColor(255, 160, 160));
    EXPECT_EQ(Figlio<QLabel>(f.Pagina(2), QStringLiteral("NotaStrati"))->text(),
              QStringLiteral("La base dello strato 3 deve essere sotto il piano campagna (profondità maggiore di zero)."));
    strati->item(2, 2)->setText(QStringLiteral("9"));
    EXPECT_EQ(f.AvvisoDati(), QStringLiteral("La base dello strato 3 deve essere più profonda di quella dello strato sopra "
                                             "(15.50 m): resta il valore precedente (0)."));
    EXPECT_FALSE(f.CategoriaCompleta(2));
    strati->item(2, 2)->setText(QStringLiteral("30"));
    EXPECT_EQ(f.Modulo().Valore(SezCondStratTop, 22), "30");
    EXPECT_TRUE(f.CategoriaCompleta(2));
    EXPECT_EQ(strati->item(2, 2)->background(), QBrush());
}

// A file whose strata come out of order (a stratum of no thickness in the
// model, a file mended by hand) opens with the page incomplete and the
// first base out of order shown.
TEST_F(ModuloSierc, StratiFuoriOrdineNelFile)
{
    auto sez = SezioniFixture();
    sez[SezCondStratTop][17] = "310";
    sez[SezCondStratTop][16] = "3.00"; // the second stratum's base at the first's
    auto r = LeggiRigheFile(ScriviFixture(dir_, sez));
    r.push_back(RigaFineSezioniSierc);
    r.push_back(RigaSalvatoSierc);
    ScriviRigheFile(dir_ / "Archivio.mvq.SIERC", r);
    TFSiercMain f;
    f.Apri(dir_ / "Archivio.mvq.SIERC");
    f.Compila();
    auto* strati = Figlio<QTableWidget>(f.Pagina(2), QStringLiteral("Stratigrafia"));
    EXPECT_FALSE(f.CategoriaCompleta(2));
    EXPECT_EQ(strati->item(1, 2)->background().color(), QColor(255, 160, 160));
    EXPECT_EQ(strati->item(0, 2)->background(), QBrush());
    auto* nota = Figlio<QLabel>(f.Pagina(2), QStringLiteral("NotaStrati"));
    EXPECT_TRUE(nota->isVisibleTo(f.Pagina(2)));
    EXPECT_EQ(nota->text(), QStringLiteral("La base dello strato 2 deve essere più profonda di quella dello strato sopra "
                                           "(3.00 m)."));
    strati->item(1, 2)->setText(QStringLiteral("12"));
    EXPECT_TRUE(f.CategoriaCompleta(2));
    EXPECT_FALSE(nota->isVisibleTo(f.Pagina(2)));
    EXPECT_EQ(strati->item(1, 2)->background(), QBrush());
}

// "Tipologia/Destinazione d'uso": the isolator, the work's importance and
// its use wait for the engineer as the compile and the print count them;
// each confirmed as it stands or changed in the values (its item's name
// following), until the page is complete. An intervention on an existing
// building also asks the two regularities to be confirmed.
TEST_F(ModuloSierc, IsolatoreImportanzaEUsoDaConfermare)
{
    for (const char* intervento : {"0", "1"}) {
        auto sez = SezioniFixture();
        sez[SezDatiGenerali][4] = intervento;
        fs::create_directories(dir_ / intervento);
        TFSiercMain f;
        f.Apri(ScriviFixture(dir_ / intervento, sez));
        f.Compila();
        QWidget* p = f.Pagina(4);
        const bool esistente = std::string(intervento) == "1";
        EXPECT_EQ(f.erroreTipologia.Rossi, esistente ? 10 : 8) << intervento;
        EXPECT_EQ(f.erroreTipologia.Rossi, f.PagineCompilate().erroreTipologia) << intervento;
        const auto daCompletare = [&](const char* testo) {
            const auto fogli = f.FogliInStampa();
            const auto* v = VoceFoglio(fogli, "SIERC - Tipologia/Destinazione d'uso", testo);
            EXPECT_NE(v, nullptr) << testo;
            return v && v->DaCompletare;
        };
        EXPECT_TRUE(daCompletare("Tipo di isolatore utilizzato:"));
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce ComboBox44"))->text(), QStringLiteral("Dispositivi elastomerici"));
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce ComboBox46"))->text(),
                  QStringLiteral("voce n. 4")); // the fixture's use, an item the pages do not name
        // Confirmed as it stands: the mark white, one less to review, the
        // print no longer asks it; the file unchanged but the window's
        // review recorded.
        const int prima = f.erroreTipologia.Rossi;
        Figlio<QPushButton>(p, QStringLiteral("Conferma ComboBox44"))->click();
        EXPECT_EQ(f.erroreTipologia.Rossi, prima - 1);
        EXPECT_FALSE(daCompletare("Tipo di isolatore utilizzato:"));
        EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 9), "0");
        // Changed in the values: the new item named, its mark white.
        auto* t = Figlio<QTableWidget>(p, QStringLiteral("ValoriSezione"));
        t->item(RigaValore(t, 10), 2)->setText(QStringLiteral("0"));
        EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 10), "0");
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce ComboBox45"))->text(),
                  QStringLiteral("Opere provvisorie, opere provvisionali, strutture in fase costruttiva"));
        EXPECT_EQ(f.erroreTipologia.Rossi, prima - 2);
        // A refused entry confirms nothing: no number, or no item of the
        // list (fourteen uses, 0 to 13).
        for (const char* testo : {"residenziale", "14", "-1", "2.5"}) {
            t->item(RigaValore(t, 11), 2)->setText(QString::fromUtf8(testo));
            EXPECT_EQ(f.Modulo().Valore(SezTipDestDuso, 11), "3") << testo;
            EXPECT_EQ(t->item(RigaValore(t, 11), 2)->text(), QStringLiteral("3")) << testo;
            EXPECT_EQ(f.erroreTipologia.Rossi, prima - 2) << testo;
        }
        EXPECT_EQ(f.AvvisoDati(), QStringLiteral("Voce inesistente: l'elenco ha 14 voci, numerate da 0 a 13: resta il valore "
                                                 "precedente (3)."));
        Figlio<QPushButton>(p, QStringLiteral("Conferma ComboBox46"))->click();
        EXPECT_EQ(f.erroreTipologia.Rossi, prima - 3);
        // The rest of the page: systems, sub-types, walls, regularities.
        for (const char* nome : {"Sistema costruttivo x", "Sistema costruttivo y"})
            Figlio<QComboBox>(p, QString::fromUtf8(nome))->setCurrentIndex(14);
        Figlio<QComboBox>(p, QStringLiteral("Tipologia delle pareti non strutturali"))->setCurrentIndex(1);
        EXPECT_EQ(f.CategoriaCompleta(4), !esistente) << intervento;
        EXPECT_EQ(Figlio<QPushButton>(p, QStringLiteral("Conferma Edificio è regolare in pianta"))->isVisibleTo(p),
                  esistente);
        if (esistente) {
            Figlio<QPushButton>(p, QStringLiteral("Conferma Edificio è regolare in pianta"))->click();
            Figlio<QPushButton>(p, QStringLiteral("Conferma Edificio è regolare in altezza"))->click();
        }
        EXPECT_EQ(f.erroreTipologia.Rossi, 0) << intervento;
        EXPECT_TRUE(f.CategoriaCompleta(4)) << intervento;
    }
    // Without isolation nothing of the isolator is asked.
    auto sez = SezioniFixture();
    sez[SezTipDestDuso][6] = "false";
    fs::create_directories(dir_ / "senza");
    TFSiercMain f;
    f.Apri(ScriviFixture(dir_ / "senza", sez));
    f.Compila();
    EXPECT_EQ(f.Pagina(4)->findChild<QPushButton*>(QStringLiteral("Conferma ComboBox44")), nullptr);
    EXPECT_EQ(f.erroreTipologia.Rossi, 7);
    EXPECT_EQ(f.erroreTipologia.Rossi, f.PagineCompilate().erroreTipologia);
}

// An intervention's knowledge level and confidence factor (page 9): each
// shown by name with its mark and "Conferma", the print asking them until
// confirmed as they stand or changed in the values; a saved file asks
// neither; a new building has neither.
TEST_F(ModuloSierc, LivelloDiConoscenzaEFattoreDiConfidenzaDaConfermare)
{
    const std::string titolo = "SIERC - Identificazione strutturale";
    const std::string livello = "Qual'è il livello di conoscenza raggiunto:",
                      fattore = "Qual'è il fattore di confidenza utilizzato:";
    for (const char* intervento : {"1", "2"}) {
        auto sez = SezioniFixture();
        sez[SezDatiGenerali][4] = intervento;
        fs::create_directories(dir_ / intervento);
        TFSiercMain f;
        f.Apri(ScriviFixture(dir_ / intervento, sez));
        f.Compila();
        QWidget* p = f.Pagina(9);
        const std::size_t n = f.Modulo().Sezione(SezIdentificazione).size();
        EXPECT_EQ(f.erroreIdentificazione.Rossi, 2) << intervento;
        EXPECT_FALSE(f.CategoriaCompleta(9)) << intervento;
        EXPECT_TRUE(f.PagineCompilate().Categorie[9].Rossa) << intervento;
        const auto daCompletare = [&](const std::string& testo) {
            // The sheets held while their item is read.
            const auto fogli = f.FogliInStampa();
            const auto* v = VoceFoglio(fogli, titolo, testo);
            return v && v->DaCompletare;
        };
        EXPECT_TRUE(daCompletare(livello));
        EXPECT_TRUE(daCompletare(fattore));
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce ComboBox48"))->text(), QStringLiteral("LC1"));
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce Edit4"))->text(), QStringLiteral("0"));
        // Confirmed as it stands: its mark white, the print no longer asks
        // it, the other still; the file unchanged.
        Figlio<QPushButton>(p, QStringLiteral("Conferma ComboBox48"))->click();
        EXPECT_EQ(f.erroreIdentificazione.Rossi, 1);
        EXPECT_FALSE(daCompletare(livello));
        EXPECT_TRUE(daCompletare(fattore));
        EXPECT_EQ(f.Modulo().Valore(SezIdentificazione, n - 2), "0");
        EXPECT_FALSE(f.CategoriaCompleta(9));
        // Changed in the values: shown, confirmed, the page complete.
        auto* t = Figlio<QTableWidget>(p, QStringLiteral("ValoriSezione"));
        t->item(RigaValore(t, n - 1), 2)->setText(QStringLiteral("1.20"));
        EXPECT_EQ(f.Modulo().Valore(SezIdentificazione, n - 1), "1.20");
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce Edit4"))->text(), QStringLiteral("1.20"));
        EXPECT_EQ(f.erroreIdentificazione.Rossi, 0);
        EXPECT_TRUE(f.CategoriaCompleta(9));
        EXPECT_FALSE(daCompletare(fattore));
        // The level changed in the values is named by its item.
        t->item(RigaValore(t, n - 2), 2)->setText(QStringLiteral("2"));
        EXPECT_EQ(Figlio<QLineEdit>(p, QStringLiteral("Voce ComboBox48"))->text(), QStringLiteral("LC3"));
    }
    // Saved: nothing left to confirm, in the window nor in the print.
    {
        auto sez = SezioniFixture();
        sez[SezDatiGenerali][4] = "1";
        fs::create_directories(dir_ / "salvato");
        const fs::path file = ScriviFixture(dir_ / "salvato", sez);
        auto r = LeggiRigheFile(file);
        r.push_back(RigaFineSezioniSierc);
        r.push_back(RigaSalvatoSierc);
        ScriviRigheFile(file, r);
        TFSiercMain f;
        f.Apri(file);
        f.Compila();
        EXPECT_EQ(f.erroreIdentificazione.Rossi, 0);
        EXPECT_TRUE(f.CategoriaCompleta(9));
        const auto fogli = f.FogliInStampa();
        for (const std::string& testo : {livello, fattore}) {
            const auto* v = VoceFoglio(fogli, titolo, testo);
            EXPECT_TRUE(v && !v->DaCompletare) << testo;
        }
    }
    // A new building: neither asked.
    TFSiercMain f;
    f.Apri(ScriviFixture(dir_, SezioniFixture()));
    f.Compila();
    EXPECT_EQ(f.Pagina(9)->findChild<QPushButton*>(QStringLiteral("Conferma ComboBox48")), nullptr);
    EXPECT_EQ(f.erroreIdentificazione.Rossi, 0);
    EXPECT_TRUE(f.CategoriaCompleta(9));
}

// A column of a section the regional form has no page for opens none: the
// page before stays, and the status line says why.
TEST_F(ModuloSierc, PilastroSenzaPaginaDellaSuaSezione)
{
    auto sez = SezioniFixture();
    sez[SezCAPilastri][2] = "Ellittica";
    TFSiercMain f;
    f.Apri(ScriviFixture(dir_, sez));
    f.Compila();
    f.pulsanteClick(2);
    EXPECT_EQ(f.PaginaCorrente(), 14);
    EXPECT_TRUE(f.AvvisoDati().isEmpty());
    f.pulsanteClick(0);
    EXPECT_EQ(f.PaginaCorrente(), 14);
    EXPECT_EQ(f.AvvisoDati(), QStringLiteral("Pilastro 1: la sezione \"Ellittica\" non è né rettangolare né circolare, "
                                             "nessuna pagina del pilastro."));
    f.pulsanteClick(1);
    EXPECT_EQ(f.PaginaCorrente(), 15);
    EXPECT_TRUE(f.AvvisoDati().isEmpty());
}
