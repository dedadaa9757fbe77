// The timber joint designer's window as the engineer drives it, on the
// example building made of GL24h 12 x 24: every beam end on a column is
// listed; the first is designed with an inserted plate, then with angles,
// checked as typed with one row less, drawn and reported; on closing the
// joints are kept in the designer's folder and a second opening finds
// them there without the joint model (figures of
// ../riferimenti/unioni_legno_tipi.py).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <tuple>

#include "checks/esempio_calcolato.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "modules/udf/UDF_SimboliUnioni.h"
#include "modules/udf/ui/UDF_FinestraUnioniLegno.h"
#include "modules/udf/ui/UDF_MainForm.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Zip.h"
#include "support/ControlloDxf.h"

namespace fs = std::filesystem;
using namespace udf;
namespace prg = udf::progettisti;

namespace {

void EdificioInLegno(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    auto& gl = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    gl.Nome = "GL24h";
    gl.fk = 240;
    gl.E = 115000;
    gl.PesoSpecifico = 420;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Legno 12x24";
    s.TipoMateriale = 3;
    s.NumMateriale = 1;
    s.D[1] = 12;
    s.D[2] = 24;
    const int tipo = m.AggiungiTipologia(s);
    for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            m.GestioneAste.setTipSezione(p, n, tipo);
}

class FinestraUnioniLegno : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        script_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
        dir_ = fs::path(MOVRA_TEST_TMP) / "udf_ui" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        EdificioInLegno(m_);
        d_ = std::make_unique<TUdf_Dati>(fs::path{}, "prova", &m_, nullptr, nullptr);
        d_->ImportaSezioni();
        d_->LeggeArchivio(true);
    }
    void TearDown() override { vantor::InstallaDialoghi(std::move(vecchi_)); }
    std::unique_ptr<vantor::Dialoghi> vecchi_;
    vantor::TDialoghiScriptati* script_ = nullptr;
    fs::path dir_;
    nubrel::TInputMovra m_;
    std::unique_ptr<TUdf_Dati> d_;
};

TEST_F(FinestraUnioniLegno, ProgettaDisegnaEConserva)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0 + 1, static_cast<int>(pos.size()));
    auto& a = d_->Asta(pos[k0].Asta);
    (a.Noi == pos[k0].Nodo ? a.NiSoll : a.NfSoll).p.T13 = 2000;

    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    EXPECT_FALSE(f.DaDatiConservati());
    ASSERT_EQ(f.Righe().size(), pos.size());
    ASSERT_EQ(f.Tabella()->rowCount(), static_cast<int>(pos.size()));
    EXPECT_EQ(f.Tabella()->item(k0, 0)->text().toStdString(), pos[k0].Identificativo);
    EXPECT_EQ(f.Tabella()->item(k0, 5)->text().toStdString(), "da progettare");

    // Inserted plate: the beam's group carries the moment of its lever to
    // the column's axis, 70 mm beyond the beam's end (the column 120 deep
    // along the beam): two rows of six dowels
    // (riferimenti/eccentricita_unioni_legno.py).
    f.Seleziona(k0);
    EXPECT_DOUBLE_EQ(f.Forza()->value(), 20);
    EXPECT_DOUBLE_EQ(f.Kmod()->value(), 0.8);
    // The plate, the angles, the socket, the shoe and the bearing on a
    // timber column.
    ASSERT_EQ(f.Tipo()->count(), 5);
    EXPECT_EQ(f.Tipo()->itemData(0).toInt(), UNI_UdfLE_01);
    f.Progetta();
    const auto& r = f.Righe()[k0];
    ASSERT_TRUE(r.Calcolata);
    ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
    EXPECT_EQ(r.Dati.Righe, 2);
    EXPECT_EQ(r.Dati.PerRiga, 6);
    EXPECT_EQ(f.NumRighe()->value(), 2);
    EXPECT_NEAR(r.Esito.FRd, 85192.00, 0.01);
    // The table's resistance the lesser of the two sides': the support's.
    EXPECT_EQ(f.Tabella()->item(k0, 4)->text().toStdString(), "23.55");
    // The plate's support side, designed too (the beam along x meets the
    // column's 240 mm face, 120 deep): two dowels, 23.55 kN; the joint is
    // verified, the beam's side governing.
    ASSERT_TRUE(r.ConSupporto && r.SupportoCalcolato) << r.SupportoMancante;
    ASSERT_TRUE(r.EsitoSupporto.Verificato()) << r.EsitoSupporto.Messaggio;
    EXPECT_EQ(r.Supporto.Righe * r.Supporto.PerRiga, 2);
    EXPECT_NEAR(r.EsitoSupporto.FRd, 23545.25, 0.01);
    EXPECT_TRUE(r.Verificata());
    EXPECT_EQ(f.Tabella()->item(k0, 2)->text().toStdString(), "12 Spinotti Ø12 + 2 nel supporto");
    // Both sides and the moment between the two groups hold: the joint is
    // verified, its worst dowel governing.
    EXPECT_EQ(f.Tabella()->item(k0, 5)->text().toStdString(), "verificata (0.959)");
    EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
    const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
    for (const char* t : {"LATO DEL SUPPORTO (connettori, piastra e forza del lato della trave): 2 Spinotti Ø12, 2 file di 1 "
                          "lungo la fibratura, a2 = 48 mm, a3,c = 36 mm dalla testa della colonna, a4,t = 36 mm, "
                          "a4,c = 36 mm; legno 115 mm per parte, profondità 120 mm",
                          "Forza di progetto 20.00 kN a 0.0° dalla fibratura",
                          "Taglio dei connettori: 20.00 kN / 23.55 kN = 0.849  verificata",
                          "Eccentricità e = 244 mm, M = 4.880 kNm",
                          "Connettore più sollecitato (forza e momento): 6.27 kN / 6.54 kN = 0.959  verificata",
                          "Fendimento del legno: 25.21 kN / 30.29 kN"})
        EXPECT_NE(dettaglio.find(t), std::string::npos) << t << "\n" << dettaglio;
    EXPECT_EQ(dettaglio.find(prg::TestoEccentricitaNonConsiderata), std::string::npos);

    // Angles: four rows of one bolt, their lever to the face 10 mm beyond
    // the beam's end.
    f.Tipo()->setCurrentIndex(1);
    EXPECT_EQ(f.Righe()[k0].Dati.TipoUnione, UNI_UdfLE_02);
    EXPECT_FALSE(f.Righe()[k0].Calcolata);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[k0].Esito.Verificato());
    EXPECT_EQ(f.Righe()[k0].Dati.Righe, 4);
    EXPECT_NEAR(f.Righe()[k0].Esito.FRd, 45346.86, 0.01);
    // The angles' legs on the column's 240 mm face beside the 120 mm beam:
    // 60 mm each, no room for a bolt at 3 d from both sides. The beam's
    // side holds, the joint does not.
    EXPECT_TRUE(f.Righe()[k0].ConSupporto);
    EXPECT_FALSE(f.Righe()[k0].EsitoSupporto.Progettato);
    EXPECT_FALSE(f.Righe()[k0].Verificata());
    EXPECT_EQ(f.Tabella()->item(k0, 5)->text().toStdString(),
              "lato del supporto: posto per ciascuna ala delle squadrette accanto alla trave 60 mm: Distanza dal "
              "bordo scarico (a4,c) minore del minimo di EN 1995-1-1");
    EXPECT_EQ(f.Esito()->text().toStdString(),
              "UNIONE NON VERIFICATA: lato del supporto non progettato (posto per ciascuna ala delle squadrette "
              "accanto alla trave 60 mm: Distanza dal bordo scarico (a4,c) minore del minimo di EN 1995-1-1)");

    // One row as typed: 11.34 kN, not enough.
    f.NumRighe()->setValue(1);
    f.Verifica();
    EXPECT_FALSE(f.Righe()[k0].Esito.Verificato());
    EXPECT_NEAR(f.Righe()[k0].Esito.FRd, 11336.71, 0.01);
    EXPECT_NE(f.Tabella()->item(k0, 5)->text().toStdString().find("non verificata"), std::string::npos);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[k0].Esito.Verificato());
    // kmod 0.6 typed: four rows of two bolts.
    f.Kmod()->setValue(0.6);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[k0].Esito.Verificato());
    EXPECT_EQ(f.Righe()[k0].Dati.Righe, 4);
    EXPECT_EQ(f.Righe()[k0].Dati.PerRiga, 2);
    EXPECT_NEAR(f.Righe()[k0].Esito.FRd, 68020.29, 0.01);
    EXPECT_NEAR(f.Righe()[k0].Esito.F90Rd, 24782.14, 0.01);

    const auto dxf = f.ScriviDisegno();
    ASSERT_FALSE(dxf.empty());
    EXPECT_TRUE(fs::exists(dxf));
    EXPECT_EQ(dxf.parent_path(), prg::CartellaProgettistaLegno(dir_));
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    const auto rtf = f.ScriviRelazione();
    ASSERT_FALSE(rtf.empty());
    {
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Fendimento: h = 240 mm, he = 204 mm"), std::string::npos);
        EXPECT_NE(t.find("F90,Rd = 24,78 kN"), std::string::npos);
    }

    {
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("LATO DEL SUPPORTO NON VERIFICATO: posto per ciascuna ala delle squadrette accanto alla "
                         "trave 60 mm"),
                  std::string::npos);
        EXPECT_NE(t.find("UNIONE NON VERIFICATA"), std::string::npos);
    }

    // A beam on a timber main beam: the angles first (the plate of two
    // beams spliced is no kind for a beam running on), both sides designed.
    int kt = 0;
    while (kt < static_cast<int>(pos.size()) && pos[kt].SuColonna)
        ++kt;
    ASSERT_LT(kt, static_cast<int>(pos.size()));
    f.Seleziona(kt);
    EXPECT_EQ(f.Righe()[kt].Dati.TipoUnione, UNI_UdfLE_03);
    f.Forza()->setValue(20);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[kt].Esito.Verificato());
    EXPECT_TRUE(f.Righe()[kt].ConSupporto && f.Righe()[kt].SupportoCalcolato);
    EXPECT_EQ(f.Tabella()->item(kt, 5)->text().toStdString().rfind("verificata (", 0), 0u)
        << f.Tabella()->item(kt, 5)->text().toStdString();
    EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");

    // The last beam end along x on a column (the column 120 deep along
    // it) with the inserted plate, 20 kN typed: both sides designed,
    // reported and kept.
    const auto lungoX = [&](int k) {
        const auto& b = d_->Asta(pos[k].Asta);
        return std::abs(d_->Nodo(b.Noi).Y - d_->Nodo(b.Nof).Y) < 1e-3;
    };
    int k1 = static_cast<int>(pos.size()) - 1;
    while (k1 > k0 + 1 && !(pos[k1].SuColonna && lungoX(k1)))
        --k1;
    ASSERT_GT(k1, k0 + 1);
    f.Seleziona(k1);
    f.Forza()->setValue(20);
    f.Progetta();
    const auto& r1 = f.Righe()[k1];
    ASSERT_TRUE(r1.Verificata()) << r1.EsitoSupporto.Messaggio;
    const double frdSupporto = r1.EsitoSupporto.FRd;
    const auto rtf1 = f.ScriviRelazione();
    ASSERT_FALSE(rtf1.empty());
    {
        std::ifstream in(rtf1, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Lato del supporto (connettori nell'elemento portante)"), std::string::npos);
        EXPECT_NE(t.find("LATO DEL SUPPORTO VERIFICATO"), std::string::npos);
        EXPECT_NE(t.find("forza ripresa a 70 mm oltre l"), std::string::npos);
        EXPECT_NE(t.find("UNIONE VERIFICATA"), std::string::npos);
        EXPECT_EQ(t.find("non considerato"), std::string::npos);
        EXPECT_EQ(t.find("VERIFICATA IN PARTE"), std::string::npos);
        EXPECT_EQ(t.find("NON VERIFICAT"), std::string::npos);
    }

    // Its two sheets, the beam's and the support's, each passing the check.
    const auto dxf1 = f.ScriviDisegno();
    ASSERT_FALSE(dxf1.empty());
    // NAME_01.dxf and NAME_supporto_01.dxf.
    const auto radice = dxf1.stem().string();
    ASSERT_EQ(radice.substr(radice.size() - 3), "_01");
    const auto dxfSupporto = dxf1.parent_path() / (radice.substr(0, radice.size() - 3) + "_supporto_01.dxf");
    ASSERT_TRUE(fs::exists(dxfSupporto));
    EXPECT_TRUE(script_->HaMostrato("; lato del supporto: " + dxfSupporto.string()));
    for (const auto& foglio : {dxf1, dxfSupporto}) {
        const auto esito = controllo_dxf::Controlla(foglio);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << foglio << " " << esito.log;
        }
    }

    // Angles on the main beam at the next such place: both sides hold,
    // the legs' sheet beside the beam's, each passing the check.
    int ks = kt + 1;
    while (ks < static_cast<int>(pos.size()) && pos[ks].SuColonna)
        ++ks;
    ASSERT_LT(ks, static_cast<int>(pos.size()));
    f.Seleziona(ks);
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_03)));
    ASSERT_EQ(f.Righe()[ks].Dati.TipoUnione, UNI_UdfLE_03);
    f.Forza()->setValue(20);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[ks].Verificata()) << f.Righe()[ks].EsitoSupporto.Messaggio;
    EXPECT_EQ(f.Righe()[ks].Supporto.Gruppi, 2);
    EXPECT_EQ(f.Tabella()->item(ks, 2)->text().toStdString(), "4 Bulloni Ø12 + 2 x 2 nel supporto");
    EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
    const auto dxf3 = f.ScriviDisegno();
    ASSERT_FALSE(dxf3.empty());
    const auto radice3 = dxf3.stem().string();
    const auto dxf3s = dxf3.parent_path() / (radice3.substr(0, radice3.size() - 3) + "_supporto_01.dxf");
    ASSERT_TRUE(fs::exists(dxf3s));
    for (const auto& foglio : {dxf3, dxf3s}) {
        const auto esito = controllo_dxf::Controlla(foglio);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << foglio << " " << esito.log;
        }
    }

    // Angles on a column's 120 mm face, as wide as the beam: no room for
    // the legs, the joint fails and says why.
    int kq = k0 + 2;
    const auto lungoY = [&](int k) {
        const auto& b = d_->Asta(pos[k].Asta);
        return std::abs(d_->Nodo(b.Noi).x - d_->Nodo(b.Nof).x) < 1e-3;
    };
    while (kq < k1 && !(pos[kq].SuColonna && lungoY(kq)))
        ++kq;
    ASSERT_LT(kq, k1);
    f.Seleziona(kq);
    // The inserted plate first: the column 240 deep along the beam puts
    // the lever past what the beam's 240 mm can carry, said.
    ASSERT_EQ(f.Righe()[kq].Dati.TipoUnione, UNI_UdfLE_01);
    f.Forza()->setValue(20);
    f.Progetta();
    EXPECT_FALSE(f.Righe()[kq].Esito.Verificato());
    EXPECT_EQ(f.Esito()->text().toStdString(),
              "UNIONE NON VERIFICATA: nessuna disposizione dei connettori verifica l'unione (provate fino a 5 file "
              "di 6)");
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_02)));
    f.Forza()->setValue(20);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[kq].Esito.Verificato());
    EXPECT_TRUE(f.Righe()[kq].SupportoImpossibile);
    EXPECT_FALSE(f.Righe()[kq].Verificata());
    EXPECT_EQ(f.Esito()->text().toStdString(),
              "UNIONE NON VERIFICATA: lato del supporto non realizzabile (la faccia della colonna " +
                  std::to_string(pos[kq].Supporto) +
                  " (120 mm) non lascia posto alle ali delle squadrette accanto alla trave)");

    // A joint not designed draws nothing and says so.
    f.Seleziona(k0 + 1);
    EXPECT_TRUE(f.ScriviDisegno().empty());
    EXPECT_TRUE(script_->HaMostrato("Progettare l'unione prima di disegnarla"));

    EXPECT_TRUE(f.Modificato());
    f.accept();
    ASSERT_TRUE(fs::exists(prg::FileDatiProgettistaLegno(dir_)));

    // The second opening: the kept joints, with or without the model.
    for (const TUdf_Dati* modello : {static_cast<const TUdf_Dati*>(nullptr), static_cast<const TUdf_Dati*>(d_.get())}) {
        TFinestraUnioniLegno g(dir_, modello, 0.8, prg::GammaMUnioniNtc);
        EXPECT_TRUE(g.DaDatiConservati());
        ASSERT_EQ(g.Righe().size(), pos.size());
        const auto& k = g.Righe()[k0];
        EXPECT_EQ(k.Dati.TipoUnione, UNI_UdfLE_02);
        EXPECT_EQ(k.Dati.Identificativo, pos[k0].Identificativo);
        ASSERT_TRUE(k.Esito.Verificato());
        EXPECT_NEAR(k.Esito.FRd, 68020.29, 0.01);
        const auto& k1g = g.Righe()[k1];
        ASSERT_TRUE(k1g.ConSupporto && k1g.SupportoCalcolato);
        EXPECT_TRUE(k1g.Supporto.LatoSupporto);
        EXPECT_EQ(k1g.EsitoSupporto.FRd, frdSupporto);
        EXPECT_TRUE(k1g.Verificata());
        const auto esito1 = g.Tabella()->item(k1, 5)->text().toStdString();
        EXPECT_EQ(esito1.rfind("verificata (", 0), 0u) << esito1;
        EXPECT_EQ(esito1.find("eccentricità"), std::string::npos) << esito1;
        g.Seleziona(k0);
        EXPECT_FALSE(g.Tipo()->isEnabled());
        EXPECT_EQ(g.NumRighe()->value(), 4);
        EXPECT_FALSE(g.Modificato());
        g.reject();
    }
}

// The timber building calculated: the joint model takes every beam end's
// shear from the envelopes of the results, the window designs every joint
// at once; each either holds with every check within its resistance or
// names the check that fails.
// A column in service class 3 of a model in class 1: the joints on it
// open at class 3's kmod of permanent actions, 0.50, the others at the
// window's 0.60 (riferimenti/classe_servizio_unioni.py); the report says it.
TEST_F(FinestraUnioniLegno, ClasseDiServizioDelleAste)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0, static_cast<int>(pos.size()));
    const auto& c = d_->Asta(pos[k0].Supporto);
    m_.GestioneAste.MutElem(c.Piano, c.NumAst).Asta.ClasseServizio = 3;
    auto& a = d_->Asta(pos[k0].Asta);
    (a.Noi == pos[k0].Nodo ? a.NiSoll : a.NfSoll).p.T13 = 2000;
    TFinestraUnioniLegno f(dir_, d_.get(), 0.6, prg::GammaMUnioniNtc);
    int sulla = 0, altre = 0;
    for (int i = 0; i < static_cast<int>(pos.size()); ++i) {
        const bool su = pos[i].Supporto == pos[k0].Supporto || pos[i].Asta == pos[k0].Supporto;
        EXPECT_DOUBLE_EQ(f.Righe()[i].Dati.kmod, su ? 0.5 : 0.6) << pos[i].Identificativo;
        ++(su ? sulla : altre);
    }
    EXPECT_GT(sulla, 1);
    EXPECT_GT(altre, 0);
    f.Seleziona(k0);
    EXPECT_DOUBLE_EQ(f.Kmod()->value(), 0.5);
    f.Progetta();
    const auto rtf = f.ScriviRelazione();
    ASSERT_FALSE(rtf.empty());
    std::ifstream in(rtf, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(testo.find("kmod = 0,50 (classe di servizio 3)"), std::string::npos);
    // The column's side under the beam's axial force of either sign.
    EXPECT_NE(testo.find("Forza considerata nei due versi: entrambi i bordi sollecitati"), std::string::npos);
}

// A joint kept before its force's reversal was read (both edges loaded):
// the model's beam shear turning its sense marks it again when the window
// finds its place, and the kept lower edge at 3 d = 36, below the loaded
// edge's 48 (Table 8.5), no longer passes.
TEST_F(FinestraUnioniLegno, TaglioCheCambiaVersoNeiDatiConservati)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(p, pos.end());
    auto& a = d_->Asta(p->Asta);
    auto& s = a.Noi == p->Nodo ? a.NiSoll : a.NfSoll;
    s.p.T13 = 1000;
    prg::TDatiUnioneLegno u;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(*d_, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_FALSE(u.BordiCaricati);
    ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
    ASSERT_DOUBLE_EQ(u.Distanze.a4c, 36);
    ASSERT_EQ(prg::SalvaUnioniLegno(dir_, {u}), "");
    s.n.T13 = -300;
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(f.DaDatiConservati()) << f.Errore();
    ASSERT_FALSE(f.Righe().empty());
    const auto& r = f.Righe()[0];
    EXPECT_TRUE(r.Dati.BordiCaricati);
    EXPECT_EQ(r.Esito.Errore, prg::ERR_A4cDueVersi);
    EXPECT_FALSE(r.Verificata());
    // Designed again, the lower edge at 48.
    f.Seleziona(0);
    f.Progetta();
    EXPECT_TRUE(f.Righe()[0].Esito.Verificato()) << f.Righe()[0].Esito.Messaggio;
    EXPECT_GE(f.Righe()[0].Dati.Distanze.a4c, 48);
    // Its sheet, the lower edge's chain at that distance.
    const auto dxf = f.ScriviDisegno();
    ASSERT_FALSE(dxf.empty());
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

TEST_F(FinestraUnioniLegno, EdificioCalcolato)
{
    const auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "udf_ui_calcolato", EdificioInLegno);
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo definizioni;
    e->Modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inviluppi;
    inviluppi.inizializza(definizioni, &e->Calcolo);
    TUdf_Dati d(fs::path{}, e->Base, &e->Modello, &e->Calcolo, &inviluppi);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    TFinestraUnioniLegno f(dir_, &d, 0.6, prg::GammaMUnioniNtc);
    ASSERT_EQ(f.Righe().size(), PosizioniUnioniLegno(d).size());
    ASSERT_GT(f.Righe().size(), 0u);
    // The columns' feet on the foundation beams: the model fixes them
    // there, which no joint at a column's foot gives; each refused with
    // its reason, none designed.
    const auto incastrata = [](const TFinestraUnioniLegno::TRiga& r) {
        return r.Posizione.Base && r.Dati.TipoUnione == 0 &&
               r.Esito.Messaggio.find("è incastrata al piede nel modello") != std::string::npos;
    };
    int piedi = 0;
    for (const auto& r : f.Righe()) {
        if (incastrata(r)) {
            ++piedi;
            continue;
        }
        EXPECT_GT(r.Dati.F, 0) << r.Dati.Identificativo << " " << r.Esito.Messaggio;
    }
    EXPECT_EQ(piedi, 5);
    f.ProgettaTutte();
    int verificate = 0;
    for (const auto& r : f.Righe()) {
        if (incastrata(r)) {
            EXPECT_FALSE(r.Calcolata);
            continue;
        }
        ASSERT_TRUE(r.Calcolata);
        ASSERT_TRUE(r.Esito.Progettato) << r.Dati.Identificativo << " " << r.Esito.Messaggio;
        bool tutte = true;
        for (const auto& v : r.Esito.Verifiche)
            tutte = tutte && v.Soddisfatta();
        EXPECT_EQ(r.Esito.Verificato(), tutte) << r.Dati.Identificativo;
        // The inserted plate's support side, on the timber columns, too;
        // the angles' on a main beam.
        ASSERT_EQ(r.ConSupporto && r.SupportoCalcolato,
                  r.Posizione.SuColonna || r.Dati.TipoUnione == UNI_UdfLE_03)
            << r.Dati.Identificativo;
        bool supporto = r.ConSupporto && r.EsitoSupporto.Progettato;
        for (const auto& v : r.EsitoSupporto.Verifiche)
            supporto = supporto && v.Soddisfatta();
        if (r.ConSupporto)
            EXPECT_EQ(r.EsitoSupporto.Verificato(), supporto) << r.Dati.Identificativo;
        EXPECT_EQ(r.Verificata(), tutte && supporto) << r.Dati.Identificativo;
        const auto testo = f.Tabella()->item(&r - f.Righe().data(), 5)->text().toStdString();
        if (r.Esito.Verificato() && !supporto)
            EXPECT_NE(testo.find(r.ConSupporto ? "lato del supporto" : "verificata in parte (lato della trave)"),
                      std::string::npos)
                << testo;
        if (r.Esito.Verificato())
            ++verificate;
        else
            EXPECT_NE(f.Tabella()->item(&r - f.Righe().data(), 5)->text().toStdString().find("non verificata"),
                      std::string::npos);
    }
    EXPECT_GT(verificate, 0);
    f.reject();
}

// A joint kept by an older layout has no support's side: opened on the
// model it finds that side again, to be designed; the file does not say
// whether the joint was designed, so the row reads "da verificare" (its
// kept layout checked underneath) until it is designed.
TEST_F(FinestraUnioniLegno, DatiConservatiSenzaSupporto)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(p, pos.end());
    prg::TDatiUnioneLegno u;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(*d_, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    u.F = 20000;
    ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
    ASSERT_EQ(prg::SalvaUnioniLegno(dir_, {u}), "");
    // The same joint as the second layout wrote it: its line without the
    // third layout's fields and the later ones.
    std::string t;
    {
        std::ifstream in(prg::FileDatiProgettistaLegno(dir_), std::ios::binary);
        t.assign(std::istreambuf_iterator<char>(in), {});
    }
    t.replace(0, t.find('\n'), "MOVRA UNIONI LEGNO 2");
    const auto a = t.find('\n', t.find('\n') + 1) + 1, b = t.find('\n', a);
    auto riga = t.substr(a, b - a);
    for (int k = 0; k < 19; ++k)
        riga.erase(riga.rfind(' '));
    t.replace(a, b - a, riga);
    std::ofstream(prg::FileDatiProgettistaLegno(dir_), std::ios::binary) << t;

    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(f.DaDatiConservati()) << f.Errore();
    ASSERT_EQ(f.Righe().size(), 1u);
    const auto& r = f.Righe()[0];
    ASSERT_TRUE(r.Esito.Verificato());
    EXPECT_TRUE(r.ConSupporto);
    EXPECT_FALSE(r.SupportoCalcolato);
    EXPECT_FALSE(r.Verificata());
    EXPECT_TRUE(r.DaVerificare);
    EXPECT_EQ(f.Tabella()->item(0, 5)->text().toStdString(), "da verificare");
    f.Seleziona(0);
    EXPECT_EQ(f.Esito()->text().toStdString(), TestoUnioneDaVerificare);
    f.Progetta();
    EXPECT_TRUE(f.Righe()[0].Verificata()) << f.Righe()[0].EsitoSupporto.Messaggio;
    // The lever from the model (the older file holds none): the kept
    // layout checked with its moment, the joint verified whole.
    EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
    f.reject();
    // Kept on leaving with its support's side, which the next opening
    // finds without the model.
    {
        TFinestraUnioniLegno h(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
        ASSERT_EQ(h.Righe().size(), 1u);
        EXPECT_TRUE(h.Righe()[0].Verificata());
        h.reject();
    }
    // The older file without the model: the support's side is left to
    // the engineer, and the plate's shear across it is not known: that
    // check named as not made, the joint not verified.
    std::ofstream(prg::FileDatiProgettistaLegno(dir_), std::ios::binary) << t;
    TFinestraUnioniLegno g(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_EQ(g.Righe().size(), 1u);
    EXPECT_FALSE(g.Righe()[0].ConSupporto);
    EXPECT_FALSE(g.Righe()[0].Verificata());
    EXPECT_FALSE(g.Righe()[0].Esito.Verificato());
    const auto& vg = g.Righe()[0].Esito.Verifiche;
    EXPECT_TRUE(std::any_of(vg.begin(), vg.end(), [](const auto& v) {
        return v.Nome == "Flessione della piastra fuori dal suo piano" && !v.Soddisfatta();
    }));
    EXPECT_EQ(g.Tabella()->item(0, 5)->text().toStdString(), "da verificare");
    g.reject();
}

// A kept joint whose place no longer offers its kind (the column made of
// steel since: the plate welded to it offered, not the timber column's
// slotted plate) shows its own kind, not the first one offered there; its
// checks as the designer makes them, the plate's bending as a ratio.
TEST_F(FinestraUnioniLegno, TipoConservatoNonPiuOfferto)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(p, pos.end());
    prg::TDatiUnioneLegno u;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(*d_, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    u.F = 20000;
    ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
    ASSERT_EQ(prg::SalvaUnioniLegno(dir_, {u}), "");
    TUdf_Dati_DimenTipo t = d_->Tipo(d_->Asta(p->Supporto).Tip);
    t.Mater = 2;
    t.Prof.Forma = 2;
    d_->Tipi.push_back(t);
    d_->Asta(p->Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(f.DaDatiConservati()) << f.Errore();
    ASSERT_EQ(f.Righe().size(), 1u);
    EXPECT_EQ(f.Righe()[0].Posizione.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_25}));
    f.Seleziona(0);
    EXPECT_EQ(f.Tipo()->currentText().toStdString(), "LE 1 - Trave Colonna Inserto");
    EXPECT_EQ(f.Tipo()->currentData().toInt(), static_cast<int>(UNI_UdfLE_01));
    EXPECT_EQ(f.Tipo()->count(), 2);
    EXPECT_EQ(f.Tabella()->item(0, 1)->text().toStdString(), "LE 1 - Trave Colonna Inserto");
    // The plate's bending between the groups shown as its ratio, not as
    // a moment in N·m labelled kN.
    const auto testo = f.Dettaglio()->toPlainText().toStdString();
    const std::string voce = "Flessione della piastra tra i gruppi (con taglio e sforzo normale): ";
    const auto a = testo.find(voce);
    ASSERT_NE(a, std::string::npos) << testo;
    const auto riga = testo.substr(a + voce.size(), testo.find('\n', a) - a - voce.size());
    EXPECT_NE(riga.find(" / 1.00 = "), std::string::npos) << riga;
    EXPECT_EQ(riga.find("kN"), std::string::npos) << riga;
    f.reject();
}

// A shoe picked on a timber column: its seat 110 mm (the column 120 deep
// along the beam, less 10), designed, said verified only in part, its
// fixing left to the engineer, reported, and kept for the next opening;
// a shoe on a column with no room for its seat refused with the reason,
// the row keeping its kind (figures of ../riferimenti/scarpe_appoggi_legno.py:
// V 15 kN, Fc,90,Rd 40.55 kN, the seat's bending 0.48812).
TEST_F(FinestraUnioniLegno, ScarpaSullaColonna)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    int k2 = k0 + 1;
    while (k2 < static_cast<int>(pos.size()) && !(pos[k2].SuColonna && pos[k2].Supporto != pos[k0].Supporto))
        ++k2;
    ASSERT_LT(k2, static_cast<int>(pos.size()));
    auto& a = d_->Asta(pos[k0].Asta);
    auto& s = a.Noi == pos[k0].Nodo ? a.NiSoll : a.NfSoll;
    s.p.T12 = s.n.T12 = 0;
    s.p.T13 = 1500, s.n.T13 = 800;
    s.p.N = 300, s.n.N = -200;

    const std::string inParte = "UNIONE VERIFICATA IN PARTE: fissaggio della scarpa al supporto (piastra d'attacco, "
                                "connettori o ancoraggi) da verificare a parte";
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(k0);
        // The concrete column's shoe is not offered on a timber one.
        EXPECT_EQ(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_09)), -1);
        f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_04)));
        const auto& r = f.Righe()[k0];
        ASSERT_TRUE(r.Appoggio);
        EXPECT_EQ(r.Dati.TipoUnione, UNI_UdfLE_04);
        EXPECT_EQ(r.DatiAppoggio.l, 110);
        EXPECT_EQ(f.Esito()->text().toStdString(), "Unione da progettare");
        EXPECT_FALSE(f.PerRiga()->isEnabled());
        EXPECT_DOUBLE_EQ(f.Forza()->value(), 15);
        f.Progetta();
        ASSERT_TRUE(r.Calcolata);
        ASSERT_TRUE(r.EsitoAppoggio.Verificato()) << r.EsitoAppoggio.Messaggio;
        EXPECT_NEAR(r.EsitoAppoggio.Fc90Rd, 40551.72, 0.01);
        ASSERT_FALSE(r.EsitoAppoggio.Verifiche.empty());
        EXPECT_NEAR(r.EsitoAppoggio.Verifiche[0].Rapporto(), 0.36990, 5e-6);
        EXPECT_NEAR(r.EsitoAppoggio.Governante()->Rapporto(), 0.48812, 5e-6);
        EXPECT_FALSE(r.Verificata());
        EXPECT_EQ(f.Esito()->text().toStdString(), inParte);
        EXPECT_EQ(f.Tabella()->item(k0, 3)->text().toStdString(), "15.00");
        EXPECT_EQ(f.Tabella()->item(k0, 4)->text().toStdString(), "40.55");
        EXPECT_EQ(f.Tabella()->item(k0, 5)->text().toStdString(),
                  "verificata in parte (0.488): fissaggio da verificare");
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        for (const char* t : {"Compressione ortogonale alla fibratura dell'elemento appoggiato: 15.00 kN / 40.55 kN = "
                              "0.370  verificata",
                              "Flessione del fondo della scarpa: 0.488 / 1.00 = 0.488  verificata",
                              "\nFissaggio della scarpa al supporto (piastra d'attacco, connettori o ancoraggi) da "
                              "verificare a parte\n"})
            EXPECT_NE(dettaglio.find(t), std::string::npos) << t << "\n" << dettaglio;
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        {
            std::ifstream in(rtf, std::ios::binary);
            const std::string t{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(t.find("UNIONE VERIFICATA IN PARTE"), std::string::npos);
            EXPECT_EQ(t.find("NON VERIFICAT"), std::string::npos);
        }
        // The shoe's sheet: its seat, flaps and sizes, the DXF check passed.
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        EXPECT_TRUE(script_->HaMostrato("Disegno scritto: " + dxf.string()));
        {
            std::ifstream in(dxf, std::ios::binary);
            const std::string t{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(t.find("Scarpa: piastre sp. 8 mm"), std::string::npos);
        }
        const auto esitoDxf = controllo_dxf::Controlla(dxf);
        if (!esitoDxf.saltato) {
            EXPECT_TRUE(esitoDxf.ok) << esitoDxf.log;
        }

        // A column of 1 x 1 cm leaves no room for the seat.
        TUdf_Dati_DimenTipo t = d_->Tipo(d_->Asta(pos[k2].Supporto).Tip);
        t.B = t.H = 1;
        d_->Tipi.push_back(t);
        d_->Asta(pos[k2].Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
        // The flaps' bolts (for the axial force) shown, greyed.
        EXPECT_FALSE(f.PerRiga()->isHidden());
        f.Seleziona(k2);
        // A joint's fasteners the engineer's again.
        EXPECT_TRUE(f.PerRiga()->isEnabled());
        f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_04)));
        EXPECT_TRUE(script_->HaMostrato("Unione \"Trave Colonna Scarpa\" non applicabile: la colonna " +
                                        std::to_string(pos[k2].Supporto) + " non lascia posto alla scarpa"));
        EXPECT_FALSE(f.Righe()[k2].Appoggio);
        EXPECT_EQ(f.Righe()[k2].Dati.TipoUnione, UNI_UdfLE_01);
        EXPECT_EQ(f.Tipo()->currentData().toInt(), UNI_UdfLE_01);
        f.accept();
    }
    // Kept on leaving: the next opening finds the shoe without the model.
    TFinestraUnioniLegno h(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(h.DaDatiConservati()) << h.Errore();
    EXPECT_EQ(h.Righe().size(), pos.size());
    const auto q = std::find_if(h.Righe().begin(), h.Righe().end(),
                                [&](const auto& r) { return r.Dati.Identificativo == pos[k0].Identificativo; });
    ASSERT_NE(q, h.Righe().end());
    ASSERT_TRUE(q->Appoggio);
    EXPECT_EQ(q->Dati.TipoUnione, UNI_UdfLE_04);
    EXPECT_NEAR(q->EsitoAppoggio.Fc90Rd, 40551.72, 0.01);
    h.Seleziona(static_cast<int>(q - h.Righe().begin()));
    EXPECT_EQ(h.Esito()->text().toStdString(), inParte);
    h.reject();
}

// A shoe on a concrete column (both columns at the node 30 x 30 C25/30):
// its back plate anchored to the column's face designed with it, the
// joint verified whole, the anchors in the row, the plate in the detail,
// the report and a sheet of its own through the DXF check; reopened on
// the model the plate is designed again, without it the kept one.
TEST_F(FinestraUnioniLegno, ScarpaSullaColonnaInCalcestruzzo)
{
    m_.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(it, pos.end());
    auto t = d_->Tipo(d_->Asta(it->Supporto).Tip);
    t.Mater = 0, t.NumMat = 1, t.B = t.H = 30;
    d_->Tipi.push_back(t);
    for (int32_t i = 1; i <= d_->NumAste; ++i) {
        auto& c = d_->Asta(i);
        if (!c.ElemTrave && (c.Noi == it->Nodo || c.Nof == it->Nodo))
            c.Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    }
    auto& a = d_->Asta(it->Asta);
    auto& s = a.Noi == it->Nodo ? a.NiSoll : a.NfSoll;
    s.p.T12 = s.n.T12 = 0;
    s.p.T13 = 1200, s.n.T13 = 800;
    s.p.N = 300, s.n.N = -200;
    const auto dopo = PosizioniUnioniLegno(*d_);
    const auto q = std::find_if(dopo.begin(), dopo.end(),
                                [&](const auto& x) { return x.Nodo == it->Nodo && x.Asta == it->Asta; });
    ASSERT_NE(q, dopo.end());
    const int k = static_cast<int>(q - dopo.begin());
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(k);
        const int i09 = f.Tipo()->findData(static_cast<int>(UNI_UdfLE_09));
        ASSERT_GE(i09, 0);
        f.Tipo()->setCurrentIndex(i09);
        f.Progetta();
        const auto& r = f.Righe()[static_cast<std::size_t>(k)];
        ASSERT_TRUE(r.Appoggio);
        ASSERT_TRUE(r.EsitoAppoggio.Verificato()) << r.EsitoAppoggio.Messaggio;
        EXPECT_FALSE(r.EsitoAppoggio.VerificatoInParte());
        ASSERT_TRUE(r.EsitoAppoggio.PiastraCls.Verificato());
        EXPECT_TRUE(r.Verificata());
        EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
        const std::string conn = f.Tabella()->item(k, 2)->text().toStdString();
        EXPECT_NE(conn.find("nelle ali + 4 tirafondi M" + std::to_string(r.EsitoAppoggio.PiastraCls.Diametro)),
                  std::string::npos)
            << conn;
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        for (const std::string& x :
             std::vector<std::string>{"Piastra d'attacco 216 x 248 x ",
                                      "nella colonna in calcestruzzo " + std::to_string(q->Supporto),
                                      "momento sulla faccia", "Piastra d'attacco: Calcestruzzo: rottura del bordo a taglio"})
            EXPECT_NE(dettaglio.find(x), std::string::npos) << x << "\n" << dettaglio;
        EXPECT_EQ(dettaglio.find("da verificare a parte"), std::string::npos);
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        {
            std::ifstream in(rtf, std::ios::binary);
            const std::string x{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(x.find("piastra d'attacco alta quanto la scarpa"), std::string::npos);
            EXPECT_EQ(x.find("IN PARTE"), std::string::npos);
        }
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        fs::path attacco;
        for (const auto& e : fs::directory_iterator(dxf.parent_path()))
            if (e.path().filename().string().find("_piastra_attacco") != std::string::npos &&
                e.path().extension() == ".dxf")
                attacco = e.path();
        ASSERT_FALSE(attacco.empty());
        EXPECT_TRUE(script_->HaMostrato("Disegno scritto: " + dxf.string() + "; piastra d'attacco: " + attacco.string()));
        const auto esito = controllo_dxf::Controlla(attacco);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        f.accept();
    }
    // Reopened on the model: the plate from the model again, verified.
    TFinestraUnioniLegno h(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(h.DaDatiConservati()) << h.Errore();
    const auto r = std::find_if(h.Righe().begin(), h.Righe().end(),
                                [&](const auto& x) { return x.Dati.Identificativo == q->Identificativo; });
    ASSERT_NE(r, h.Righe().end());
    EXPECT_TRUE(r->EsitoAppoggio.PiastraCls.Verificato());
    EXPECT_TRUE(r->EsitoAppoggio.Verificato());
    EXPECT_FALSE(r->EsitoAppoggio.VerificatoInParte());
    const int diametro = r->EsitoAppoggio.PiastraCls.Diametro;
    h.reject();
    // Without the model: the kept plate, the same anchors.
    TFinestraUnioniLegno g(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
    const auto w = std::find_if(g.Righe().begin(), g.Righe().end(),
                                [&](const auto& x) { return x.Dati.Identificativo == q->Identificativo; });
    ASSERT_NE(w, g.Righe().end());
    EXPECT_TRUE(w->EsitoAppoggio.Verificato()) << w->EsitoAppoggio.Messaggio;
    EXPECT_FALSE(w->EsitoAppoggio.VerificatoInParte());
    EXPECT_EQ(w->EsitoAppoggio.PiastraCls.Diametro, diametro);
    g.Seleziona(static_cast<int>(w - g.Righe().begin()));
    EXPECT_EQ(g.Esito()->text().toStdString(), "UNIONE VERIFICATA");
    g.reject();
}

// A beam whose end nothing of the frame carries, at a concrete wall 30 cm
// thick C25/30 running on the node's line either side across it and over
// it on storey 2: offered the plate on the wall's face, the socket and the
// shoe. The shoe's and the socket's back plates anchored to the wall,
// designed with the joint and verified whole, the wall's own concrete
// under them among the checks, the anchors in the row, the report and the
// plates' sheets through the DXF check.
TEST_F(FinestraUnioniLegno, ScarpaEBicchiereSulMuro)
{
    m_.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    int32_t nodo = 0;
    for (int32_t n = 1; n <= d_->NumNodi && !nodo; ++n) {
        int travi = 0;
        for (int32_t i = 1; i <= d_->NumAste; ++i)
            travi += d_->Asta(i).ElemTrave && (d_->Asta(i).Noi == n || d_->Asta(i).Nof == n);
        if (travi == 4 && d_->Nodo(n).Piano == 1)
            nodo = n;
    }
    ASSERT_GT(nodo, 0);
    int32_t trave = 0;
    for (int32_t i = 1; i <= d_->NumAste; ++i) {
        auto& c = d_->Asta(i);
        if (c.Noi != nodo && c.Nof != nodo)
            continue;
        if (c.ElemTrave && !trave)
            trave = i;
        else if (c.ElemTrave || d_->Nodo(c.Noi == nodo ? c.Nof : c.Noi).z < d_->Nodo(nodo).z)
            c.AstaSost = true;
    }
    ASSERT_GT(trave, 0);
    const auto& n = d_->Nodo(nodo);
    const auto& o = d_->Nodo(d_->Asta(trave).Noi == nodo ? d_->Asta(trave).Nof : d_->Asta(trave).Noi);
    const auto fn = m_.FiliFissi.getFilo(n.Num_Filo);
    int muro = 0, lati = 0;
    for (int k = 1; k <= m_.FiliFissi.numFili(); ++k) {
        const auto g = m_.FiliFissi.getFilo(k);
        const double wx = g.X - fn.X, wy = g.Y - fn.Y, l = std::hypot(wx, wy);
        if (k != n.Num_Filo && l < 600 && std::abs(wx * (o.x - n.x) + wy * (o.Y - n.Y)) < 1e-3 * l) {
            const int w = m_.InserisciMuro(n.Num_Filo, k, 1, 30, 0, 1);
            m_.InserisciMuro(n.Num_Filo, k, 2, 30, 0, 1);
            muro = muro ? muro : w;
            ++lati;
        }
    }
    ASSERT_EQ(lati, 2);
    auto& a = d_->Asta(trave);
    auto& st = a.Noi == nodo ? a.NiSoll : a.NfSoll;
    st = {};
    st.p.T13 = 1200, st.n.T13 = 800;
    st.p.N = 300, st.n.N = -200;
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [&](const auto& x) { return x.Nodo == nodo && x.Asta == trave; });
    ASSERT_NE(it, pos.end());
    EXPECT_EQ(it->Muro, muro);
    ASSERT_EQ(it->Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_16, UNI_UdfLE_19, UNI_UdfLE_09}));
    const int k = static_cast<int>(it - pos.begin());
    const std::string muroLocale = "Muro: pressione localizzata sotto la piastra (EN 1992-1-1 6.7)";
    const std::string nomeMuro = "muro in calcestruzzo " + std::to_string(muro);
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(k);
    ASSERT_EQ(f.Tipo()->count(), 3);
    // The shoe.
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_09)));
    f.Progetta();
    {
        const auto& r = f.Righe()[static_cast<std::size_t>(k)];
        ASSERT_TRUE(r.Appoggio);
        ASSERT_TRUE(r.EsitoAppoggio.Verificato()) << r.EsitoAppoggio.Messaggio;
        EXPECT_FALSE(r.EsitoAppoggio.VerificatoInParte()) << r.EsitoAppoggio.Mancante;
        ASSERT_TRUE(r.EsitoAppoggio.PiastraCls.Verificato());
        EXPECT_TRUE(r.Verificata());
        EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
        EXPECT_NE(f.Tabella()->item(k, 2)->text().toStdString().find(
                      "nelle ali + 4 tirafondi M" + std::to_string(r.EsitoAppoggio.PiastraCls.Diametro)),
                  std::string::npos);
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        for (const std::string& x : {"nel " + nomeMuro, "Piastra d'attacco: " + muroLocale + ": "})
            EXPECT_NE(dettaglio.find(x), std::string::npos) << x << "\n" << dettaglio;
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Piastra d'attacco: Muro: pressione localizzata sotto la piastra"), std::string::npos);
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        int fogli = 0;
        for (const auto& e : fs::directory_iterator(dxf.parent_path()))
            if (e.path().extension() == ".dxf") {
                ++fogli;
                const auto c = controllo_dxf::Controlla(e.path());
                if (!c.saltato) {
                    EXPECT_TRUE(c.ok) << e.path() << "\n" << c.log;
                }
            }
        EXPECT_GE(fogli, 2);
    }
    // The socket.
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_19)));
    f.Progetta();
    {
        const auto& r = f.Righe()[static_cast<std::size_t>(k)];
        ASSERT_FALSE(r.Appoggio);
        ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
        ASSERT_TRUE(r.ConPiastraBase);
        EXPECT_TRUE(r.PiastraBase.Muro && r.PiastraBase.Bicchiere);
        EXPECT_EQ(r.PiastraBase.Portante, muro);
        ASSERT_TRUE(r.EsitoPiastraBase.Verificato()) << r.EsitoPiastraBase.Messaggio;
        EXPECT_TRUE(r.Verificata());
        EXPECT_NE(f.Tabella()->item(k, 2)->text().toStdString().find(
                      "+ 4 tirafondi M" + std::to_string(r.EsitoPiastraBase.Diametro)),
                  std::string::npos);
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        for (const std::string& x : {"LATO DEL SUPPORTO: piastra d'attacco sul " + nomeMuro, muroLocale + ": "})
            EXPECT_NE(dettaglio.find(x), std::string::npos) << x << "\n" << dettaglio;
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        for (const auto& e : fs::directory_iterator(dxf.parent_path()))
            if (e.path().extension() == ".dxf") {
                const auto c = controllo_dxf::Controlla(e.path());
                if (!c.saltato) {
                    EXPECT_TRUE(c.ok) << e.path() << "\n" << c.log;
                }
            }
    }
    // Back to the shoe, kept on leaving: opened without the model, its
    // plate on the wall as designed.
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_09)));
    f.Progetta();
    ASSERT_TRUE(f.Righe()[static_cast<std::size_t>(k)].Verificata());
    const int diametro = f.Righe()[static_cast<std::size_t>(k)].EsitoAppoggio.PiastraCls.Diametro;
    f.accept();
    TFinestraUnioniLegno g(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
    const auto w = std::find_if(g.Righe().begin(), g.Righe().end(),
                                [&](const auto& x) { return x.Dati.Identificativo == it->Identificativo; });
    ASSERT_NE(w, g.Righe().end());
    ASSERT_TRUE(w->Appoggio);
    EXPECT_TRUE(w->EsitoAppoggio.Verificato()) << w->EsitoAppoggio.Messaggio;
    EXPECT_FALSE(w->EsitoAppoggio.VerificatoInParte());
    EXPECT_TRUE(w->DatiAppoggio.PiastraCls.Muro);
    EXPECT_EQ(w->DatiAppoggio.PiastraCls.Portante, muro);
    EXPECT_EQ(w->EsitoAppoggio.PiastraCls.Diametro, diametro);
    g.Seleziona(static_cast<int>(w - g.Righe().begin()));
    EXPECT_NE(g.Dettaglio()->toPlainText().toStdString().find("Piastra d'attacco: " + muroLocale + ": "),
              std::string::npos);
    g.reject();
}

// The middle node of storey 1 with its column below and the other beams
// taken away, a concrete wall 30 cm thick (C25/30) on the node's line on
// both sides across the beam left there, on storey 1 and, with `sopra`,
// on storey 2 over it; the beam's end 12 kN of shear (its shear changing
// sense), 3 kN of pull and 2 kN of thrust.
struct TMuroDiProva {
    int32_t nodo = 0, trave = 0;
    int muro = 0;
    TPosizioneUnioneLegno posizione;
    int riga = -1;
};
TMuroDiProva MuroDiProva(TUdf_Dati& d, nubrel::TInputMovra& m, bool sopra, double taglio = 1200, double pos = 800)
{
    TMuroDiProva w;
    m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    for (int32_t n = 1; n <= d.NumNodi && !w.nodo; ++n) {
        int travi = 0;
        for (int32_t i = 1; i <= d.NumAste; ++i)
            travi += d.Asta(i).ElemTrave && (d.Asta(i).Noi == n || d.Asta(i).Nof == n);
        if (travi == 4 && d.Nodo(n).Piano == 1)
            w.nodo = n;
    }
    for (int32_t i = 1; i <= d.NumAste && w.nodo; ++i) {
        auto& c = d.Asta(i);
        if (c.Noi != w.nodo && c.Nof != w.nodo)
            continue;
        if (c.ElemTrave && !w.trave)
            w.trave = i;
        else if (c.ElemTrave || d.Nodo(c.Noi == w.nodo ? c.Nof : c.Noi).z < d.Nodo(w.nodo).z)
            c.AstaSost = true;
    }
    if (!w.trave)
        return w;
    const auto& n = d.Nodo(w.nodo);
    const auto& o = d.Nodo(d.Asta(w.trave).Noi == w.nodo ? d.Asta(w.trave).Nof : d.Asta(w.trave).Noi);
    const auto fn = m.FiliFissi.getFilo(n.Num_Filo);
    for (int k = 1; k <= m.FiliFissi.numFili(); ++k) {
        const auto g = m.FiliFissi.getFilo(k);
        const double wx = g.X - fn.X, wy = g.Y - fn.Y, l = std::hypot(wx, wy);
        if (k != n.Num_Filo && l < 600 && std::abs(wx * (o.x - n.x) + wy * (o.Y - n.Y)) < 1e-3 * l) {
            const int id = m.InserisciMuro(n.Num_Filo, k, 1, 30, 0, 1);
            if (sopra)
                m.InserisciMuro(n.Num_Filo, k, 2, 30, 0, 1);
            w.muro = w.muro ? w.muro : id;
        }
    }
    auto& a = d.Asta(w.trave);
    auto& st = a.Noi == w.nodo ? a.NiSoll : a.NfSoll;
    st = {};
    st.p.T13 = static_cast<float>(taglio), st.n.T13 = static_cast<float>(pos);
    st.p.N = 300, st.n.N = -200;
    const auto v = PosizioniUnioniLegno(d);
    const auto it = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nodo == w.nodo && x.Asta == w.trave; });
    if (it != v.end()) {
        w.posizione = *it;
        w.riga = static_cast<int>(it - v.begin());
    }
    return w;
}

// A purlin bearing on a concrete wall's top (no wall of storey 2 over it):
// offered after the wall's face kinds, its seat in the wall's 300 mm, the
// seat plate anchored to the top under the pull, the wall's own concrete
// under it; verified whole with the one outcome's words, detailed,
// reported and drawn naming the wall (figures of
// ../riferimenti/appoggio_testa_muro.py); kept on leaving, opened without
// the model the same.
TEST_F(FinestraUnioniLegno, AppoggioSullaTestaDelMuro)
{
    const auto w = MuroDiProva(*d_, m_, false, 1500, 800);
    ASSERT_GE(w.riga, 0);
    ASSERT_EQ(w.posizione.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_16, UNI_UdfLE_19, UNI_UdfLE_09, UNI_UdfLE_11}));
    const std::string nomeMuro = "muro in calcestruzzo " + std::to_string(w.muro);
    const std::string muroLocale = "Muro: pressione localizzata sotto la piastra (EN 1992-1-1 6.7)";
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(w.riga);
    ASSERT_EQ(f.Tipo()->count(), 4);
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_11)));
    f.Progetta();
    const auto& r = f.Righe()[static_cast<std::size_t>(w.riga)];
    ASSERT_TRUE(r.Appoggio);
    ASSERT_TRUE(r.EsitoAppoggio.Progettato) << r.EsitoAppoggio.Messaggio;
    const auto& e = r.EsitoAppoggio;
    EXPECT_DOUBLE_EQ(r.DatiAppoggio.l, 140);
    EXPECT_DOUBLE_EQ(r.DatiAppoggio.bContatto, 120);
    EXPECT_NEAR(e.FSupportoRd, 238000.0, 0.01);
    ASSERT_TRUE(e.PiastraCls.Progettato) << e.PiastraCls.Messaggio;
    EXPECT_EQ(e.PiastraCls.Diametro, 12);
    EXPECT_DOUBLE_EQ(e.PiastraCls.B, 216);
    EXPECT_DOUBLE_EQ(e.PiastraCls.L, 140);
    EXPECT_TRUE(e.DatiPiastraCls.Muro && e.DatiPiastraCls.Appoggio);
    EXPECT_EQ(e.DatiPiastraCls.Portante, w.muro);
    EXPECT_DOUBLE_EQ(e.DatiPiastraCls.Ls, 300);
    EXPECT_DOUBLE_EQ(e.DatiPiastraCls.hSupporto, 700);
    const auto riga = [&](const std::string& nome) -> const prg::TVerifica* {
        const auto v = std::find_if(e.Verifiche.begin(), e.Verifiche.end(), [&](const auto& x) { return x.Nome == nome; });
        return v == e.Verifiche.end() ? nullptr : &*v;
    };
    const auto* locale = riga("Piastra d'appoggio: " + muroLocale);
    ASSERT_NE(locale, nullptr);
    EXPECT_DOUBLE_EQ(locale->Sollecitazione, 15000);
    EXPECT_NEAR(locale->Resistenza, 918000.0, 0.01);
    const auto* contatto = riga("Piastra d'appoggio: Calcestruzzo a contatto con la piastra (compressione)");
    ASSERT_NE(contatto, nullptr);
    EXPECT_NEAR(e.PiastraCls.Alfa, 2.142857143, 1e-9);
    EXPECT_NEAR(e.PiastraCls.c, 16.615608, 1e-6);
    EXPECT_NEAR(contatto->Resistenza, 479488.45, 0.01);
    // The anchors in the wall's concrete.
    EXPECT_NE(riga("Piastra d'appoggio: Calcestruzzo: profondità di ancoraggio nel muro"), nullptr);
    ASSERT_TRUE(e.Verificato()) << e.Messaggio;
    EXPECT_TRUE(e.Mancante.empty()) << e.Mancante;
    EXPECT_TRUE(r.Verificata());
    EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
    EXPECT_NE(f.Tabella()->item(w.riga, 2)->text().toStdString().find("nelle ali + 4 tirafondi M12"), std::string::npos);
    const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
    for (const std::string& x : {std::string("Piastra d'appoggio 216 x 140 x "), "4 tirafondi M12 classe 8.8 nel " + nomeMuro,
                                 "Piastra d'appoggio: " + muroLocale + ": 15.00 kN / 918.00 kN",
                                 std::string("Pressione di contatto sul calcestruzzo: 15.00 kN / 238.00 kN")})
        EXPECT_NE(dettaglio.find(x), std::string::npos) << x << "\n" << dettaglio;
    const auto rtf = f.ScriviRelazione();
    ASSERT_FALSE(rtf.empty());
    {
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& x : {"Fissaggio al " + nomeMuro, std::string("testa del muro "),
                                     "Piastra d'appoggio: " + muroLocale, std::string("UNIONE VERIFICATA")})
            EXPECT_NE(t.find(x), std::string::npos) << x;
    }
    const auto dxf = f.ScriviDisegno();
    ASSERT_FALSE(dxf.empty());
    int fogli = 0;
    for (const auto& x : fs::directory_iterator(dxf.parent_path()))
        if (x.path().extension() == ".dxf") {
            ++fogli;
            const auto c = controllo_dxf::Controlla(x.path());
            if (!c.saltato) {
                EXPECT_TRUE(c.ok) << x.path() << "\n" << c.log;
            }
        }
    EXPECT_EQ(fogli, 2);
    f.accept();
    TFinestraUnioniLegno g(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
    const auto k = std::find_if(g.Righe().begin(), g.Righe().end(),
                                [&](const auto& x) { return x.Dati.Identificativo == w.posizione.Identificativo; });
    ASSERT_NE(k, g.Righe().end());
    ASSERT_TRUE(k->Appoggio);
    EXPECT_TRUE(k->Verificata());
    EXPECT_TRUE(k->DatiAppoggio.PiastraCls.Muro && k->DatiAppoggio.PiastraCls.Appoggio);
    EXPECT_EQ(k->EsitoAppoggio.PiastraCls.Diametro, 12);
    g.reject();
}

// A socket's back plate and a beam's plate anchored to a wall's face (as
// every joint's own plate on concrete) kept with the joint: the force the
// engineer typed is the plate's after reopening, on the model and without
// it, the plate and its design as they were left; a file of the layout
// before keeps none, the plate then from the model with its forces scaled
// by the joint's kept force; a damaged plate is said naming its joint, the
// model listed instead.
TEST_F(FinestraUnioniLegno, PiastraDellUnioneConservata)
{
    const auto w = MuroDiProva(*d_, m_, true);
    ASSERT_GE(w.riga, 0);
    const std::string id = w.posizione.Identificativo;
    for (const auto tipo : {UNI_UdfLE_19, UNI_UdfLE_16}) {
        SCOPED_TRACE(TUdf_Dati::DescrizioneUnione(tipo));
        fs::remove_all(prg::CartellaProgettistaLegno(dir_));
        prg::TDatiPiastraBaseLegno daModello;
        prg::TDatiPiastraBaseLegno lasciata;
        prg::TPiastraBaseLegno progetto;
        bool verificata = false;
        {
            TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
            f.Seleziona(w.riga);
            f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(tipo)));
            f.Progetta();
            const auto& r = f.Righe()[static_cast<std::size_t>(w.riga)];
            ASSERT_TRUE(r.ConPiastraBase && r.PiastraBaseCalcolata);
            ASSERT_TRUE(r.Verificata()) << r.EsitoPiastraBase.Messaggio;
            // The headline in the words of every other kind's (a shoe's).
            EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
            daModello = r.PiastraBase;
            // The engineer's force, 20 kN for the model's 12.37 kN: the
            // plate's forces with it.
            ASSERT_LT(f.Forza()->value(), 15);
            f.Forza()->setValue(20);
            f.Progetta();
            ASSERT_TRUE(r.PiastraBaseCalcolata && r.EsitoPiastraBase.Progettato) << r.EsitoPiastraBase.Messaggio;
            const double k = 20000 / daModello.FColonna;
            EXPECT_DOUBLE_EQ(r.PiastraBase.FColonna, 20000);
            EXPECT_NEAR(r.PiastraBase.V, k * daModello.V, 1e-6);
            EXPECT_NEAR(r.PiastraBase.Nt, k * daModello.Nt, 1e-6);
            EXPECT_NEAR(r.PiastraBase.Nc, k * daModello.Nc, 1e-6);
            lasciata = r.PiastraBase;
            progetto = r.EsitoPiastraBase;
            verificata = r.Verificata();
            f.accept();
        }
        const auto uguale = [&](const TFinestraUnioniLegno& g, const char* come) {
            const auto k = std::find_if(g.Righe().begin(), g.Righe().end(),
                                        [&](const auto& x) { return x.Dati.Identificativo == id; });
            ASSERT_NE(k, g.Righe().end()) << come;
            ASSERT_TRUE(k->ConPiastraBase && k->PiastraBaseCalcolata) << come;
            const auto& p = k->PiastraBase;
            EXPECT_EQ(p.FColonna, lasciata.FColonna) << come;
            EXPECT_EQ(p.Nc, lasciata.Nc) << come;
            EXPECT_EQ(p.Nt, lasciata.Nt) << come;
            EXPECT_EQ(p.V, lasciata.V) << come;
            EXPECT_EQ(p.Bs, lasciata.Bs) << come;
            EXPECT_EQ(p.Ls, lasciata.Ls) << come;
            EXPECT_EQ(p.hSupporto, lasciata.hSupporto) << come;
            EXPECT_EQ(p.fck, lasciata.fck) << come;
            EXPECT_TRUE(p.Muro && p.Faccia) << come;
            EXPECT_EQ(p.Bicchiere, tipo == UNI_UdfLE_19) << come;
            EXPECT_EQ(p.Portante, w.muro) << come;
            const auto& b = k->EsitoPiastraBase;
            EXPECT_EQ(b.Diametro, progetto.Diametro) << come;
            EXPECT_EQ(b.Spessore, progetto.Spessore) << come;
            EXPECT_EQ(b.B, progetto.B) << come;
            EXPECT_EQ(b.L, progetto.L) << come;
            ASSERT_NE(b.Governante(), nullptr) << come;
            EXPECT_EQ(b.Governante()->Rapporto(), progetto.Governante()->Rapporto()) << come;
            EXPECT_EQ(k->Verificata(), verificata) << come;
        };
        {
            // The wall's concrete changed in the model since: the kept plate
            // stands as the joint does.
            m_.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(32, 40);
            TFinestraUnioniLegno g(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
            ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
            uguale(g, "sul modello");
            g.reject();
            m_.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        }
        {
            TFinestraUnioniLegno g(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
            ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
            uguale(g, "senza il modello");
            g.reject();
        }
        std::string buono;
        {
            std::ifstream in(prg::FileDatiProgettistaLegno(dir_), std::ios::binary);
            buono.assign(std::istreambuf_iterator<char>(in), {});
        }
        const auto scrivi = [&](const std::string& t) {
            std::ofstream(prg::FileDatiProgettistaLegno(dir_), std::ios::binary) << t;
        };
        // The plates' section closes the file: its count and the one plate.
        const auto linea = buono.rfind('\n', buono.size() - 2) + 1;
        const auto conta = buono.rfind('\n', linea - 2) + 1;
        ASSERT_EQ(buono.substr(conta, linea - conta), "1\n");
        // The layout before: no plates, the socket's plate from the model, its
        // forces scaled by the joint's kept force as before leaving.
        {
            // (Nor the thirteenth layout's two flags and service class at
            // the end of a joint's first line, the only lines of more than
            // forty numbers, nor its class at the end of a shoe's.)
            std::string v11;
            std::istringstream righe(buono.substr(0, conta));
            for (std::string r; std::getline(righe, r);) {
                if (std::count(r.begin(), r.end(), ' ') > 40)
                    for (int k = 0; k < 4; ++k)
                        r.erase(r.rfind(' '));
                else if (std::count(r.begin(), r.end(), ' ') > 20)
                    for (int k = 0; k < 2; ++k)
                        r.erase(r.rfind(' '));
                v11 += r + "\n";
            }
            v11.replace(0, v11.find('\n'), "MOVRA UNIONI LEGNO 11");
            scrivi(v11);
            TFinestraUnioniLegno g(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
            ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
            const auto k = std::find_if(g.Righe().begin(), g.Righe().end(),
                                        [&](const auto& x) { return x.Dati.Identificativo == id; });
            ASSERT_NE(k, g.Righe().end());
            ASSERT_TRUE(k->ConPiastraBase && k->PiastraBaseCalcolata);
            EXPECT_NEAR(k->PiastraBase.Nc, lasciata.Nc, 1e-6);
            EXPECT_NEAR(k->PiastraBase.Nt, lasciata.Nt, 1e-6);
            EXPECT_NEAR(k->PiastraBase.V, lasciata.V, 1e-6);
            EXPECT_EQ(k->PiastraBase.FColonna, 20000);
            EXPECT_EQ(k->EsitoPiastraBase.Diametro, progetto.Diametro);
            g.reject();
        }
        // A flag of the plate that is neither 0 nor 1.
        {
            std::string guasto = buono;
            auto q = linea;
            for (int i = 0; i < 5; ++i)
                q = guasto.find(' ', q) + 1;
            ASSERT_EQ(guasto.substr(q, 2), "1 ");
            guasto.replace(q, 1, "2");
            scrivi(guasto);
            TFinestraUnioniLegno g(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
            EXPECT_FALSE(g.DaDatiConservati());
            EXPECT_EQ(g.Errore(), "Dati delle unioni in legno danneggiati: la piastra sul calcestruzzo dell'unione \"" +
                                      id + "\" non è leggibile: " + prg::FileDatiProgettistaLegno(dir_).string());
            EXPECT_TRUE(script_->HaMostrato("la piastra sul calcestruzzo dell'unione \"" + id + "\" non è leggibile"));
            EXPECT_EQ(g.Righe().size(), PosizioniUnioniLegno(*d_).size());
            g.reject();
            // The damaged file stays until the engineer saves.
            std::ifstream in(prg::FileDatiProgettistaLegno(dir_), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), guasto);
        }
    }
}

// A damaged kept file is said and the joint model is listed instead; the
// file stays until the engineer saves.
TEST_F(FinestraUnioniLegno, DatiConservatiDanneggiati)
{
    fs::create_directories(prg::CartellaProgettistaLegno(dir_));
    std::ofstream(prg::FileDatiProgettistaLegno(dir_)) << "MOVRA UNIONI LEGNO 2\n1\n0 1\n";
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    EXPECT_FALSE(f.DaDatiConservati());
    EXPECT_TRUE(script_->HaMostrato("Dati delle unioni in legno danneggiati"));
    EXPECT_EQ(f.Righe().size(), PosizioniUnioniLegno(*d_).size());
    f.reject();
    EXPECT_TRUE(fs::exists(prg::FileDatiProgettistaLegno(dir_)));
}

// A column's foot on the foundation beam running on under it, listed after
// the beams' ends: designed with its first kind (the plate slotted into
// the column), the column's side said and reported as the column's, the
// fixing into the beam left to the engineer; its sheet titled so, through
// the DXF check.
// A beam's inserted plate with the beam's shear along its width: the
// plate's checks across its plane are the window's rows too, its bending
// as a ratio; the window's picture kept beside the test's files.
TEST_F(FinestraUnioniLegno, PiastraFuoriDalPiano)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(it, pos.end());
    const int k = static_cast<int>(it - pos.begin());
    auto& a = d_->Asta(it->Asta);
    auto& s = a.Noi == it->Nodo ? a.NiSoll : a.NfSoll;
    s.p.T13 = 2000, s.p.T12 = 300;
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(k);
    ASSERT_EQ(f.Righe()[k].Dati.TipoUnione, UNI_UdfLE_01);
    EXPECT_DOUBLE_EQ(f.Righe()[k].Dati.FTrasversalePiastra, 3000);
    f.Progetta();
    const auto t = f.Dettaglio()->toPlainText().toStdString();
    for (const char* riga :
         {"Compressione del legno contro la piastra (forza trasversale alla piastra): 3.00 kN",
          "Taglio della piastra alla faccia del supporto (nel piano e fuori dal piano): ",
          "Flessione della piastra fuori dal suo piano (con flessione nel piano e sforzo normale): "})
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    f.show();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((dir_ / "finestra.png").string())));
    f.reject();
}

// A shoe on a timber main beam deep enough for its back plate: its fixing
// through the main beam designed, the shoe verified whole, kept.
TEST_F(FinestraUnioniLegno, ScarpaSullaTravePortante)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return !x.SuColonna && !x.Base; });
    ASSERT_NE(it, pos.end());
    const int k = static_cast<int>(it - pos.begin());
    // The main beam 16 x 36 (fissaggio_scarpa_trave.py).
    TUdf_Dati_DimenTipo t = d_->Tipo(d_->Asta(it->Supporto).Tip);
    t.B = 16, t.H = 36;
    d_->Tipi.push_back(t);
    d_->Asta(it->Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    auto& a = d_->Asta(it->Asta);
    auto& s = a.Noi == it->Nodo ? a.NiSoll : a.NfSoll;
    s = {};
    s.p.T13 = 1500, s.n.T13 = 800;
    s.p.N = 300, s.n.N = -200;
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(k);
        f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_05)));
        const auto& r = f.Righe()[k];
        ASSERT_TRUE(r.Appoggio);
        ASSERT_TRUE(r.DatiAppoggio.ConFissaggio);
        f.Progetta();
        ASSERT_TRUE(r.Calcolata);
        ASSERT_TRUE(r.EsitoAppoggio.Verificato()) << r.EsitoAppoggio.Messaggio;
        EXPECT_TRUE(r.Verificata());
        EXPECT_EQ(r.DatiAppoggio.Fissaggio.Righe, 4);
        EXPECT_NEAR(r.EsitoAppoggio.FassialeFissaggio, 8817.73, 0.01);
        EXPECT_EQ(f.Esito()->text().toStdString().find("IN PARTE"), std::string::npos) << f.Esito()->text().toStdString();
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        EXPECT_NE(dettaglio.find("Fissaggio al supporto: Taglio e trazione dei bulloni: 0.951"), std::string::npos)
            << dettaglio;
        f.show();
        EXPECT_TRUE(f.grab().save(QString::fromStdString((dir_ / "finestra.png").string())));
        f.accept();
    }
    TFinestraUnioniLegno h(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(h.DaDatiConservati()) << h.Errore();
    const auto q = std::find_if(h.Righe().begin(), h.Righe().end(),
                                [&](const auto& r) { return r.Dati.Identificativo == it->Identificativo; });
    ASSERT_NE(q, h.Righe().end());
    ASSERT_TRUE(q->Appoggio);
    EXPECT_EQ(q->Dati.TipoUnione, UNI_UdfLE_05);
    ASSERT_TRUE(q->DatiAppoggio.ConFissaggio);
    EXPECT_EQ(q->DatiAppoggio.Fissaggio.Righe, 4);
    EXPECT_DOUBLE_EQ(q->DatiAppoggio.Fissaggio.Distanze.a2, 64);
    EXPECT_DOUBLE_EQ(q->DatiAppoggio.Fissaggio.Alfa1, 90);
    EXPECT_NEAR(q->EsitoAppoggio.FassialeFissaggio, 8817.73, 0.01);
    EXPECT_TRUE(q->Verificata());
    h.reject();
}

// A socket on a timber column: its wings' bolts designed on the column,
// the joint verified whole, reported, drawn and kept.
TEST_F(FinestraUnioniLegno, BicchiereSullaColonnaInLegno)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(it, pos.end());
    const int k = static_cast<int>(it - pos.begin());
    // The column 36 x 36 (bicchiere_supporto_legno.py): 112 mm for each wing.
    TUdf_Dati_DimenTipo t = d_->Tipo(d_->Asta(it->Supporto).Tip);
    t.B = t.H = 36;
    d_->Tipi.push_back(t);
    d_->Asta(it->Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    auto& a = d_->Asta(it->Asta);
    auto& s = a.Noi == it->Nodo ? a.NiSoll : a.NfSoll;
    s = {};
    s.p.T12 = 1200, s.p.T13 = 1600;
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(k);
        f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(UNI_UdfLE_22)));
        const auto& r = f.Righe()[k];
        ASSERT_EQ(r.Dati.TipoUnione, UNI_UdfLE_22);
        ASSERT_TRUE(r.ConSupporto) << r.SupportoMancante;
        f.Progetta();
        ASSERT_TRUE(r.SupportoCalcolato);
        ASSERT_TRUE(r.EsitoSupporto.Verificato()) << r.EsitoSupporto.Messaggio;
        EXPECT_DOUBLE_EQ(r.Supporto.h1, 112);
        EXPECT_EQ(r.Supporto.Righe, 1);
        EXPECT_EQ(r.Supporto.PerRiga, 2);
        EXPECT_NEAR(r.EsitoSupporto.FRd, 10377.08, 0.01);
        EXPECT_TRUE(r.Verificata());
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        EXPECT_NE(dettaglio.find("LATO DEL SUPPORTO, per ciascuna delle due ali del bicchiere: 2 Bulloni Ø12, 1 fila "
                                 "di 2 lungo la fibratura, a1 = 60 mm"),
                  std::string::npos)
            << dettaglio;
        EXPECT_NE(dettaglio.find("posto per l'ala 112 mm"), std::string::npos) << dettaglio;
        EXPECT_EQ(dettaglio.find("non progettato"), std::string::npos) << dettaglio;
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        {
            std::ifstream in(rtf, std::ios::binary);
            const std::string x{std::istreambuf_iterator<char>(in), {}};
            for (const char* y : {"per ciascuna delle 2 ali del bicchiere", "LATO DEL SUPPORTO VERIFICATO",
                                  "UNIONE VERIFICATA"})
                EXPECT_NE(x.find(y), std::string::npos) << y;
            EXPECT_EQ(x.find("IN PARTE"), std::string::npos);
            EXPECT_EQ(x.find("NON VERIFICAT"), std::string::npos);
        }
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        for (const auto& e : fs::directory_iterator(dxf.parent_path()))
            if (e.path().extension() == ".dxf") {
                const auto esito = controllo_dxf::Controlla(e.path());
                if (!esito.saltato) {
                    EXPECT_TRUE(esito.ok) << e.path() << esito.log;
                }
            }
        EXPECT_TRUE(fs::exists(fs::path(dxf.string().substr(0, dxf.string().size() - 7) + "_supporto_01.dxf")))
            << dxf;
        f.show();
        EXPECT_TRUE(f.grab().save(QString::fromStdString((dir_ / "finestra.png").string())));
        f.accept();
    }
    // Kept: the next opening finds the socket with its support's bolts.
    TFinestraUnioniLegno h(dir_, nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(h.DaDatiConservati()) << h.Errore();
    const auto q = std::find_if(h.Righe().begin(), h.Righe().end(),
                                [&](const auto& r) { return r.Dati.Identificativo == it->Identificativo; });
    ASSERT_NE(q, h.Righe().end());
    EXPECT_EQ(q->Dati.TipoUnione, UNI_UdfLE_22);
    ASSERT_TRUE(q->SupportoCalcolato);
    EXPECT_EQ(q->Supporto.Gruppi, 2);
    EXPECT_DOUBLE_EQ(q->Supporto.h1, 112);
    EXPECT_EQ(q->Supporto.PerRiga * q->Supporto.Righe, 2);
    EXPECT_NEAR(q->EsitoSupporto.FRd, 10377.08, 0.01);
    EXPECT_TRUE(q->Verificata());
    h.reject();
}

TEST_F(FinestraUnioniLegno, PiedeDellaColonna)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.Base; });
    ASSERT_NE(it, pos.end());
    const int k = static_cast<int>(it - pos.begin());
    auto& a = d_->Asta(it->Asta);
    (a.Noi == it->Nodo ? a.NiSoll : a.NfSoll).p.T13 = 2000;
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(k);
    ASSERT_EQ(f.Tipo()->count(), 3);
    EXPECT_EQ(f.Tipo()->itemData(0).toInt(), UNI_UdfLE_17);
    f.Progetta();
    const auto& r = f.Righe()[static_cast<size_t>(k)];
    ASSERT_TRUE(r.Calcolata);
    ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
    EXPECT_EQ(r.Dati.PerRiga * r.Dati.Righe, 10);
    EXPECT_EQ(f.Esito()->text().toStdString(),
              "UNIONE VERIFICATA IN PARTE: lato della colonna verificato, lato del supporto da progettare a parte");
    EXPECT_EQ(f.Tabella()->item(k, 5)->text().toStdString().rfind("verificata in parte (lato della colonna)", 0), 0u);
    const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
    EXPECT_EQ(dettaglio.rfind("LATO DELLA COLONNA\n", 0), 0u) << dettaglio;
    EXPECT_NE(dettaglio.find("il fissaggio della piastra alla trave in legno " + std::to_string(it->Supporto)),
              std::string::npos);
    const auto rtf = f.ScriviRelazione();
    ASSERT_FALSE(rtf.empty());
    {
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("LATO DELLA COLONNA VERIFICATO"), std::string::npos);
        EXPECT_NE(t.find("UNIONE VERIFICATA IN PARTE: LATO DEL SUPPORTO DA PROGETTARE A PARTE"), std::string::npos);
    }
    const auto dxf = f.ScriviDisegno();
    ASSERT_FALSE(dxf.empty());
    {
        std::ifstream in(dxf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Unione in legno: colonna su trave"), std::string::npos);
    }
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// A timber column's foot on a concrete plinth: the base plate, its anchors
// and the concrete designed with the column's side, the joint verified
// whole (the report says so, the table names the anchors); found again
// designed when the window is opened anew on its kept data.
TEST_F(FinestraUnioniLegno, PiastraDiBaseSulPlinto)
{
    vantor2::TTipologiaPlinti tp;
    tp.Nome = "Plinto 150x150";
    tp.NumMatCls = 1;
    tp.NumMatAcc = 1;
    tp.B = 150, tp.L = 150, tp.H = 60;
    nubrel::TPlinto pl;
    pl.Tipo = m_.EditorTipologiePlinti.Aggiungi(tp);
    m_.ImpostaPlinto(1, 0, pl);
    d_ = std::make_unique<TUdf_Dati>(fs::path{}, "prova", &m_, nullptr, nullptr);
    d_->ImportaSezioni();
    d_->LeggeArchivio(true);
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.Base && x.Plinto > 0; });
    ASSERT_NE(it, pos.end());
    ASSERT_EQ(it->Tipi.front(), UNI_UdfLE_08);
    const int k = static_cast<int>(it - pos.begin());
    auto& a = d_->Asta(it->Asta);
    auto& s = a.Noi == it->Nodo ? a.NiSoll : a.NfSoll;
    s = {};
    s.p.T13 = 2000, s.n.T13 = -2000;
    s.p.N = 1000, s.n.N = -5000;
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(k);
        const auto& r = f.Righe()[static_cast<size_t>(k)];
        ASSERT_TRUE(r.ConPiastraBase);
        EXPECT_EQ(f.Dettaglio()->toPlainText().toStdString().find("da progettare a parte"), std::string::npos);
        f.Progetta();
        ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
        ASSERT_TRUE(r.PiastraBaseCalcolata);
        ASSERT_TRUE(r.EsitoPiastraBase.Verificato()) << r.EsitoPiastraBase.Messaggio;
        EXPECT_TRUE(r.Verificata());
        EXPECT_DOUBLE_EQ(r.PiastraBase.Nt, 10000);
        EXPECT_DOUBLE_EQ(r.PiastraBase.Nc, 50000);
        EXPECT_EQ(f.Esito()->text().toStdString(), "UNIONE VERIFICATA");
        const auto riga = f.Tabella()->item(k, 5)->text().toStdString();
        EXPECT_EQ(riga.rfind("verificata (", 0), 0u) << riga;
        EXPECT_NE(f.Tabella()->item(k, 2)->text().toStdString().find(
                      "+ 4 tirafondi M" + std::to_string(r.EsitoPiastraBase.Diametro)),
                  std::string::npos);
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        EXPECT_NE(dettaglio.find("LATO DEL SUPPORTO: piastra di base sul plinto (1500 x 1500 mm, profondo 600 mm"),
                  std::string::npos)
            << dettaglio;
        EXPECT_NE(dettaglio.find("Tirafondo a trazione e taglio: "), std::string::npos);
        EXPECT_NE(dettaglio.find("Saldature della piastra inserita sulla piastra di base (per mm): "),
                  std::string::npos);
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Lato del supporto: piastra di base e tirafondi nel plinto"), std::string::npos);
        EXPECT_NE(t.find("LATO DEL SUPPORTO VERIFICATO"), std::string::npos);
        EXPECT_EQ(t.find("DA PROGETTARE A PARTE"), std::string::npos);
        // The base plate's plan beside the column's sheet.
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        fs::path pianta;
        for (const auto& x : fs::directory_iterator(dxf.parent_path()))
            if (x.path().extension() == ".dxf" && x.path().filename().string().find("_piastra_base") != std::string::npos)
                pianta = x.path();
        ASSERT_FALSE(pianta.empty());
        for (const auto& foglio : {dxf, pianta}) {
            const auto esito = controllo_dxf::Controlla(foglio);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
        ASSERT_TRUE(f.Salva());
    }
    TFinestraUnioniLegno g(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(g.DaDatiConservati());
    const auto r = std::find_if(g.Righe().begin(), g.Righe().end(),
                                [&](const auto& x) { return x.Posizione.Identificativo == it->Identificativo; });
    ASSERT_NE(r, g.Righe().end());
    EXPECT_TRUE(r->PiastraBaseCalcolata);
    EXPECT_TRUE(r->Verificata());
}

// A beam on a concrete main beam as deep as itself: the plate anchored to
// the face finds no room, the joint refused on its node's row with the
// reason, in the window and in the report.
TEST_F(FinestraUnioniLegno, PiastraSullaFacciaNonRealizzabile)
{
    const auto prima = PosizioniUnioniLegno(*d_);
    const auto p = *std::find_if(prima.begin(), prima.end(), [](const auto& x) { return !x.SuColonna && !x.Base; });
    auto t = d_->Tipo(d_->Asta(p.Supporto).Tip);
    t.Mater = 0;
    d_->Tipi.push_back(t);
    d_->Asta(p.Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it =
        std::find_if(pos.begin(), pos.end(), [&](const auto& x) { return x.Nodo == p.Nodo && x.Asta == p.Asta; });
    ASSERT_NE(it, pos.end());
    ASSERT_EQ(it->Tipi.front(), UNI_UdfLE_24);
    const int k = static_cast<int>(it - pos.begin());
    auto& a = d_->Asta(it->Asta);
    (a.Noi == it->Nodo ? a.NiSoll : a.NfSoll).p.T13 = 1000;
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(k);
    f.Progetta();
    const auto& r = f.Righe()[static_cast<size_t>(k)];
    ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
    ASSERT_TRUE(r.ConPiastraBase);
    ASSERT_TRUE(r.PiastraBaseCalcolata);
    EXPECT_FALSE(r.EsitoPiastraBase.Progettato);
    EXPECT_FALSE(r.Verificata());
    const std::string motivo = "la piastra d'attacco 200 x 320 mm con i tirafondi M12 classe 8.8 non sta sulla trave "
                               "in calcestruzzo " + std::to_string(it->Supporto);
    EXPECT_EQ(f.Esito()->text().toStdString().rfind("UNIONE NON VERIFICATA: piastra d'attacco non realizzabile (" +
                                                        motivo, 0),
              0u)
        << f.Esito()->text().toStdString();
    EXPECT_EQ(f.Tabella()->item(k, 0)->text().toStdString(), it->Identificativo);
    // The row says the plate is not made, with the reason, and shows no
    // anchors of the layout last tried as if designed.
    EXPECT_EQ(f.Tabella()->item(k, 5)->text().toStdString().rfind("piastra d'attacco non realizzabile: " + motivo, 0),
              0u)
        << f.Tabella()->item(k, 5)->text().toStdString();
    EXPECT_GT(r.EsitoPiastraBase.Diametro, 0);
    EXPECT_EQ(f.Tabella()->item(k, 2)->text().toStdString().find("tirafondi"), std::string::npos)
        << f.Tabella()->item(k, 2)->text().toStdString();
    EXPECT_NE(f.Dettaglio()->toPlainText().toStdString().find("Ultima disposizione provata: Piastra 200 x 320 x 8 mm"),
              std::string::npos)
        << f.Dettaglio()->toPlainText().toStdString();
    const auto rtf = f.ScriviRelazione();
    ASSERT_FALSE(rtf.empty());
    std::ifstream in(rtf, std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(testo.find("e tirafondi nella trave in calcestruzzo " + std::to_string(it->Supporto)),
              std::string::npos);
    EXPECT_NE(testo.find("Fissaggio non realizzabile; ultima disposizione provata: Piastra 200 x 320 x 8 mm"),
              std::string::npos);
    EXPECT_NE(testo.find("UNIONE NON VERIFICATA"), std::string::npos);
}

// The plate through a column is the two beams': picked on one beam's row,
// the beam on the other side takes it too; the plain slotted plate picked
// again, both go back to it.
TEST_F(FinestraUnioniLegno, PiastraPassanteSuEntrambeLeTravi)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna && x.Opposta; });
    ASSERT_NE(it, pos.end());
    const auto altra = std::find_if(pos.begin(), pos.end(),
                                    [&](const auto& x) { return x.Nodo == it->Nodo && x.Asta == it->Opposta; });
    ASSERT_NE(altra, pos.end());
    const int k = static_cast<int>(it - pos.begin()), j = static_cast<int>(altra - pos.begin());
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(k);
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(UNI_UdfLE_14));
    EXPECT_EQ(f.Righe()[static_cast<size_t>(k)].Dati.TipoUnione, UNI_UdfLE_14);
    EXPECT_EQ(f.Righe()[static_cast<size_t>(j)].Dati.TipoUnione, UNI_UdfLE_14);
    EXPECT_EQ(f.Tabella()->item(j, 1)->text().toStdString(), "LE 14 - Travi Colonna Inserto");
    EXPECT_TRUE(f.Righe()[static_cast<size_t>(j)].ConSupporto);
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(UNI_UdfLE_01));
    EXPECT_EQ(f.Righe()[static_cast<size_t>(k)].Dati.TipoUnione, UNI_UdfLE_01);
    EXPECT_EQ(f.Righe()[static_cast<size_t>(j)].Dati.TipoUnione, UNI_UdfLE_01);
    // The angles on one beam leave the other's plain plate alone.
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(UNI_UdfLE_02));
    EXPECT_EQ(f.Righe()[static_cast<size_t>(j)].Dati.TipoUnione, UNI_UdfLE_01);
}

// The plate through a column into both beams with a brace on one side:
// the node's sheet waits for the other beam's side, then shows both and
// passes the DXF check.
TEST_F(FinestraUnioniLegno, NodoDellaPiastraPassanteConControvento)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto it = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna && x.Opposta; });
    ASSERT_NE(it, pos.end());
    const auto altra = std::find_if(pos.begin(), pos.end(),
                                    [&](const auto& x) { return x.Nodo == it->Nodo && x.Asta == it->Opposta; });
    ASSERT_NE(altra, pos.end());
    const int k = static_cast<int>(it - pos.begin()), j = static_cast<int>(altra - pos.begin());
    int32_t c = 0;
    for (int32_t i = 1; i <= d_->NumAste && !c; ++i) {
        const auto& a = d_->Asta(i);
        if (a.ElemTrave && (a.Noi == it->Nodo || a.Nof == it->Nodo) && i != it->Asta && i != it->Supporto &&
            i != it->Opposta)
            c = i;
    }
    ASSERT_GT(c, 0);
    auto& b = d_->Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == it->Nodo ? b.NiSoll : b.NfSoll;
    s = {};
    s.p.N = 1500;
    s.n.N = -800;
    {
        auto& n = d_->Nodo(b.Noi == it->Nodo ? b.Nof : b.Noi);
        const auto& o = d_->Nodo(it->Nodo);
        const auto& tr = d_->Asta(altra->Asta);
        const auto& lontano = d_->Nodo(tr.Noi == it->Nodo ? tr.Nof : tr.Noi);
        const double ux = lontano.x - o.x, uy = lontano.Y - o.Y, l = std::hypot(ux, uy);
        n.x = o.x + ux / l * 300, n.Y = o.Y + uy / l * 300, n.z = o.z + 300;
    }
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    f.Seleziona(j);
    f.Tipo()->setCurrentIndex(f.Tipo()->findData(UNI_UdfLE_14));
    ASSERT_EQ(f.Righe()[static_cast<size_t>(j)].Controventi.size(), 1u);
    f.Progetta();
    ASSERT_TRUE(f.Righe()[static_cast<size_t>(j)].Esito.Progettato);
    const auto dxf = f.ScriviDisegno();
    ASSERT_FALSE(dxf.empty());
    EXPECT_TRUE(script_->HaMostrato("; nodo in prospetto non disegnato: progettare prima la trave " +
                                    std::to_string(it->Asta) + ", in cui prosegue la piastra"));
    auto base = dxf.stem().string();
    base = base.substr(0, base.rfind('_'));
    const auto nodo = dxf.parent_path() / (base + "_nodo_01.dxf");
    EXPECT_FALSE(fs::exists(nodo));
    f.Seleziona(k);
    f.Progetta();
    f.Seleziona(j);
    ASSERT_FALSE(f.ScriviDisegno().empty());
    ASSERT_TRUE(fs::exists(nodo)) << nodo;
    std::ifstream in(nodo, std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(in), {}};
    for (const auto x : {it->Asta, altra->Asta})
        EXPECT_NE(t.find("Trave " + std::to_string(x) + ": "), std::string::npos) << x;
    EXPECT_NE(t.find("Controvento " + std::to_string(c) + ": 2 spinotti"), std::string::npos);
    const auto esito = controllo_dxf::Controlla(nodo);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// Two timber beams alone at a node at an angle, spliced by one plate
// slotted into both: both beams' rows open on it; the plate typed and
// designed on one row is the other's too (its side members 54 mm about a
// 10 mm plate in the 120 mm beam, (120 - 10 - 2) / 2), its layout checked
// again with it, and both kept so, each beam's end trimmed by half the
// joint's 10 mm gap; a moment at one beam's end refuses the two rows alike,
// naming that beam.
TEST_F(FinestraUnioniLegno, GiuntoTraDueTraviUnaPiastra)
{
    auto& d = *d_;
    int32_t nodo = 0, b1 = 0, b2 = 0;
    for (int32_t n = 1; n <= d.NumNodi && !nodo; ++n) {
        if (d.Nodo(n).Piano != 1)
            continue;
        std::vector<int32_t> travi;
        for (int32_t i = 1; i <= d.NumAste; ++i)
            if (d.Asta(i).ElemTrave && (d.Asta(i).Noi == n || d.Asta(i).Nof == n))
                travi.push_back(i);
        for (int32_t x : travi)
            for (int32_t y : travi) {
                const auto dir = [&](int32_t m) {
                    const auto& i = d.Nodo(d.Asta(m).Noi);
                    const auto& f = d.Nodo(d.Asta(m).Nof);
                    return std::array<double, 3>{f.x - i.x, f.Y - i.Y, f.z - i.z};
                };
                const auto u = dir(x), v = dir(y);
                if (x < y && !nodo && std::abs(u[0] * v[1] - u[1] * v[0]) > 1e-6)
                    nodo = n, b1 = x, b2 = y;
            }
    }
    ASSERT_GT(nodo, 0);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        if (i != b1 && i != b2 && (d.Asta(i).Noi == nodo || d.Asta(i).Nof == nodo))
            d.Asta(i).AstaSost = true;
    const auto riga = [&](const TFinestraUnioniLegno& f, int32_t b) {
        const auto& r = f.Righe();
        const auto it = std::find_if(r.begin(), r.end(),
                                     [&](const auto& x) { return x.Posizione.Nodo == nodo && x.Posizione.Asta == b; });
        return it == r.end() ? -1 : static_cast<int>(it - r.begin());
    };
    std::vector<std::string> ids;
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        const int k = riga(f, b1), j = riga(f, b2);
        ASSERT_GE(k, 0);
        ASSERT_GE(j, 0);
        for (int i : {k, j})
            ids.push_back(f.Righe()[static_cast<size_t>(i)].Dati.Identificativo);
        for (int i : {k, j}) {
            EXPECT_EQ(f.Righe()[static_cast<size_t>(i)].Dati.TipoUnione, UNI_UdfLE_13);
            EXPECT_EQ(f.Tabella()->item(i, 1)->text().toStdString(), "LE 13 - Trave Trave Inserto");
        }
        f.Seleziona(j);
        f.Progetta();
        ASSERT_TRUE(f.Righe()[static_cast<size_t>(j)].Calcolata);
        EXPECT_DOUBLE_EQ(f.Righe()[static_cast<size_t>(j)].Dati.t1, 55);
        const double prima = f.Righe()[static_cast<size_t>(j)].Esito.FRd;
        f.Seleziona(k);
        f.Piastra()->setValue(10);
        f.Progetta();
        const auto& o = f.Righe()[static_cast<size_t>(j)];
        EXPECT_DOUBLE_EQ(f.Righe()[static_cast<size_t>(k)].Dati.SpessorePiastra, 10);
        EXPECT_DOUBLE_EQ(o.Dati.SpessorePiastra, 10);
        EXPECT_DOUBLE_EQ(o.Dati.t1, 54);
        EXPECT_TRUE(o.Calcolata);
        EXPECT_DOUBLE_EQ(o.Esito.FRd, prg::VerificaUnioneLegno(o.Dati).FRd);
        EXPECT_NE(o.Esito.FRd, prima);
        // Shown again, the other row holds the plate typed.
        f.Seleziona(j);
        EXPECT_DOUBLE_EQ(f.Piastra()->value(), 10);
        // The splice's gap shared by the two ends (5 mm each), square to
        // the axes of the two level beams, written from either row.
        f.AggiornaModello(d_.get(), dir_ / "giunto.UnioniDiForza");
        f.accept();
    }
    for (int32_t b : {b1, b2}) {
        const auto& x = d.Asta(b);
        EXPECT_FLOAT_EQ(x.Noi == nodo ? x.ConIn : x.ConFi, 0.5f) << b;
        EXPECT_FLOAT_EQ(x.Noi == nodo ? x.TagliaInV : x.TagliaFiV, 0.0f) << b;
    }
    EXPECT_TRUE(fs::exists(dir_ / "giunto.UnioniDiForza"));
    std::vector<prg::TDatiUnioneLegno> kept;
    std::string err;
    ASSERT_TRUE(prg::LeggiUnioniLegno(dir_, kept, err)) << err;
    int piastre = 0;
    for (const auto& u : kept)
        if (std::find(ids.begin(), ids.end(), u.Identificativo) != ids.end() && !u.LatoSupporto) {
            EXPECT_EQ(u.TipoUnione, UNI_UdfLE_13);
            EXPECT_DOUBLE_EQ(u.SpessorePiastra, 10) << u.Identificativo;
            ++piastre;
        }
    EXPECT_EQ(piastre, 2);
    // The second beam fixed at the node in the model: both rows refused.
    fs::remove_all(prg::CartellaProgettistaLegno(dir_));
    auto& a = d.Asta(b2);
    (a.Noi == nodo ? a.NiSoll : a.NfSoll).p.M13 = 50000;
    TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    for (int32_t b : {b1, b2}) {
        const int i = riga(f, b);
        ASSERT_GE(i, 0);
        EXPECT_EQ(f.Righe()[static_cast<size_t>(i)].Esito.Messaggio,
                  "Unione \"Trave Trave Inserto\" non applicabile: la trave " + std::to_string(b2) +
                      " è continua nel nodo nel modello (momento 5.00 kNm); il giunto con piastra inserita è una "
                      "cerniera: svincolare le travi nel nodo e ricalcolare");
    }
    f.reject();
}

} // namespace

namespace udf_ui_controvento {

using namespace udf;

// A timber brace rising at 45 degrees from a beam's end on a timber
// column, in the beam's plane: the window's row of the plate through the
// column carries the brace's own group, designed with the beam's, the
// column's dowels under both forces, shown, drawn, reported and kept
// (figures of tests/modules/udf/riferimenti/controvento_su_piastra.py).
TEST_F(FinestraUnioniLegno, ControventoSullaPiastraDellaTrave)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_01) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    {
        auto& tr = d_->Asta(p->Asta);
        auto& st = tr.Noi == p->Nodo ? tr.NiSoll : tr.NfSoll;
        st.p = {};
        st.n = {};
        st.p.T13 = 2000;
    }
    int32_t c = 0;
    for (int32_t i = 1; i <= d_->NumAste && !c; ++i) {
        const auto& a = d_->Asta(i);
        if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
            i != p->Opposta)
            c = i;
    }
    ASSERT_GT(c, 0);
    auto& b = d_->Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s.p = {};
    s.n = {};
    s.p.N = 1500;
    s.n.N = -800;
    {
        auto& n = d_->Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
        const auto& o = d_->Nodo(p->Nodo);
        const auto& tr = d_->Asta(p->Asta);
        const auto& altro = d_->Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
        const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
        n.x = o.x + ux / l * 300, n.Y = o.Y + uy / l * 300, n.z = o.z + 300;
    }
    const std::string nome = "controvento " + std::to_string(c);
    const auto riga = [&](const TFinestraUnioniLegno& f) {
        for (int i = 0; i < static_cast<int>(f.Righe().size()); ++i)
            if (f.Righe()[i].Posizione.Identificativo == p->Identificativo)
                return i;
        return -1;
    };
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        const int k = riga(f);
        ASSERT_GE(k, 0);
        ASSERT_EQ(f.Righe()[k].Controventi.size(), 1u);
        EXPECT_EQ(f.Righe()[k].Controventi[0].Dati.Controvento, c);
        f.Seleziona(k);
        EXPECT_EQ(f.Tabella()->item(k, 5)->text().toStdString(), "da progettare");
        f.Progetta();
        const auto& r = f.Righe()[k];
        ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
        const auto& g = r.Controventi[0];
        ASSERT_TRUE(g.Calcolato);
        ASSERT_TRUE(g.Esito.Verificato()) << g.Esito.Messaggio;
        EXPECT_EQ(g.Dati.Righe, 2);
        EXPECT_EQ(g.Dati.PerRiga, 1);
        EXPECT_NEAR(g.Esito.FRd, 19869.86, 0.01);
        EXPECT_NEAR(g.Esito.NbRdPiastra, 170003.13, 0.01);
        // The column's dowels under the beam's 20 kN and the brace's 15.
        ASSERT_TRUE(r.ConSupporto && r.SupportoCalcolato) << r.SupportoMancante;
        EXPECT_NEAR(r.Supporto.QuotaF, 1.75, 1e-12);
        EXPECT_NEAR(r.Supporto.F, 35000, 1e-6);
        EXPECT_TRUE(r.Verificata());
        const auto conn = f.Tabella()->item(k, 2)->text().toStdString();
        EXPECT_NE(conn.find("+ 2 nel " + nome), std::string::npos) << conn;
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        for (const std::string t :
             {"CONTROVENTO " + std::to_string(c) +
                  " (gruppo proprio sulla piastra, estremità tagliata a 299.71 mm dal nodo, piastra libera 130 mm, "
                  "spinta 8.00 kN): 2 Spinotti Ø12, 2 file di 1 lungo la fibratura, a2 = 168 mm, a3,t = 84 mm",
              std::string("Instabilità della piastra compressa nel tratto libero: 8.00 kN / 170.00 kN")})
            EXPECT_NE(dettaglio.find(t), std::string::npos) << t << "\n" << dettaglio;
        // The kind of the angles carries no brace: refused, the row keeps
        // the plate.
        f.Tipo()->setCurrentIndex(1);
        EXPECT_EQ(f.Righe()[k].Dati.TipoUnione, UNI_UdfLE_01);
        EXPECT_TRUE(script_->HaMostrato("il controvento " + std::to_string(c) + " arriva nel nodo"));
        // The brace's group on a sheet of its own, passing the DXF check.
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        // The sheets' names end with their number.
        auto base = dxf.stem().string();
        base = base.substr(0, base.rfind('_'));
        const auto foglio = dxf.parent_path() / (base + "_controvento_" + std::to_string(c) + "_01.dxf");
        ASSERT_TRUE(fs::exists(foglio)) << foglio;
        EXPECT_TRUE(script_->HaMostrato("; " + nome + ": " + foglio.string()));
        // And the node in the plate's plane through the column.
        const auto nodo = dxf.parent_path() / (base + "_nodo_01.dxf");
        ASSERT_TRUE(fs::exists(nodo)) << nodo;
        for (const auto& x : {dxf, foglio, nodo}) {
            const auto esito = controllo_dxf::Controlla(x);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << x << "\n" << esito.log;
            }
        }
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        for (const std::string x : {"Controvento " + std::to_string(c) + " (gruppo proprio sulla piastra della trave)",
                                    std::string("tagliata in squadro a 299,71 mm dal nodo"),
                                    std::string("Nb,Rd = chi A fy / gamma,M1 = 170,00 kN"),
                                    "CONTROVENTO " + std::to_string(c) + " VERIFICATO", std::string("UNIONE VERIFICATA")})
            EXPECT_NE(t.find(x), std::string::npos) << x;
        // The brace's end trimmed at its cut, 299.71 mm from the node
        // (estremi_tipi_legno.py), written with the joints.
        const bool inizio = b.Noi == p->Nodo;
        const float lontano = inizio ? b.ConFi : b.ConIn;
        f.AggiornaModello(d_.get(), dir_ / "prova.UnioniDiForza");
        EXPECT_TRUE(f.Salva());
        EXPECT_NEAR(inizio ? b.ConIn : b.ConFi, 29.971, 1e-3);
        EXPECT_FLOAT_EQ(inizio ? b.ConFi : b.ConIn, lontano);
    }
    // Kept: the brace's group as laid out, with the model and without.
    for (const TUdf_Dati* modello : {static_cast<const TUdf_Dati*>(d_.get()), static_cast<const TUdf_Dati*>(nullptr)}) {
        TFinestraUnioniLegno g(dir_, modello, 0.8, prg::GammaMUnioniNtc);
        ASSERT_TRUE(g.DaDatiConservati());
        const int k = riga(g);
        ASSERT_GE(k, 0);
        const auto& r = g.Righe()[k];
        ASSERT_EQ(r.Controventi.size(), 1u);
        EXPECT_EQ(r.Controventi[0].Dati.Controvento, c);
        EXPECT_TRUE(r.Controventi[0].Calcolato);
        EXPECT_EQ(r.Controventi[0].Dati.Righe, 2);
        EXPECT_NEAR(r.Controventi[0].Esito.FRd, 19869.86, 0.01);
        EXPECT_NEAR(r.Supporto.QuotaF, 1.75, 1e-12);
        EXPECT_TRUE(r.Verificata());
    }
    // On a concrete column the plate on its face carries the brace alike;
    // its fixing, left to the engineer, is said with the brace's force.
    fs::remove_all(prg::CartellaProgettistaLegno(dir_));
    auto cls = d_->Tipo(d_->Asta(p->Supporto).Tip);
    cls.Mater = 0;
    d_->Tipi.push_back(cls);
    d_->Asta(p->Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    TFinestraUnioniLegno h(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    const int k = riga(h);
    ASSERT_GE(k, 0);
    EXPECT_EQ(h.Righe()[k].Dati.TipoUnione, UNI_UdfLE_16);
    h.Seleziona(k);
    h.Progetta();
    const auto& r = h.Righe()[k];
    ASSERT_EQ(r.Controventi.size(), 1u);
    EXPECT_TRUE(r.Controventi[0].Esito.Verificato()) << r.Controventi[0].Esito.Messaggio;
    EXPECT_NEAR(r.Controventi[0].Dati.DistanzaForza, 299.71, 0.01);
    EXPECT_FALSE(r.ConSupporto);
    EXPECT_EQ(r.SupportoMancante,
              "Lato del supporto non progettato: il fissaggio della piastra alla colonna in calcestruzzo " +
                  std::to_string(p->Supporto) +
                  " (ancoranti) e le verifiche locali della colonna sono da eseguire a parte, con la forza del " +
                  nome + " (15.00 kN)");
    EXPECT_EQ(h.Tabella()->item(k, 5)->text().toStdString().rfind("verificata in parte (lato della trave)", 0), 0u)
        << h.Tabella()->item(k, 5)->text().toStdString();
}

// On a steel column the beam's plate welded to its face carries the
// brace's group as the plate through a timber column does: designed with
// the beam, its fillets under the brace's forces too (figures of
// ../riferimenti/controvento_piastra_saldata.py), the column's local
// checks left to the engineer with the brace's force, the brace's sheet
// through the DXF check, the report's weld line naming the braces' share,
// kept and found again with it.
// The extents (x min, x max, y min, y max) of each light polyline a DXF
// file puts on `layer`, read from its group codes.
static std::vector<std::array<double, 4>> PoliLineeDelLayer(const fs::path& file, const std::string& layer)
{
    std::ifstream in(file);
    const auto pulisci = [](std::string t) {
        while (!t.empty() && (t.back() == '\r' || t.back() == ' '))
            t.pop_back();
        const auto i = t.find_first_not_of(' ');
        return i == std::string::npos ? std::string() : t.substr(i);
    };
    std::vector<std::pair<int, std::string>> g;
    for (std::string c, v; std::getline(in, c) && std::getline(in, v);)
        g.emplace_back(std::stoi(c), pulisci(v));
    std::vector<std::array<double, 4>> r;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i].first != 0 || g[i].second != "LWPOLYLINE")
            continue;
        bool sua = false;
        std::array<double, 4> e{1e30, -1e30, 1e30, -1e30};
        for (std::size_t j = i + 1; j < g.size() && g[j].first != 0; ++j) {
            const int k = g[j].first;
            if (k == 8)
                sua = g[j].second == layer;
            else if (k == 10 || k == 20) {
                const double x = std::stod(g[j].second);
                auto& a = k == 10 ? e[0] : e[2];
                auto& b = k == 10 ? e[1] : e[3];
                a = std::min(a, x), b = std::max(b, x);
            }
        }
        if (sua)
            r.push_back(e);
    }
    return r;
}

TEST_F(FinestraUnioniLegno, ControventoSullaPiastraSaldataAllaColonnaInAcciaio)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_01) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    {
        auto& tr = d_->Asta(p->Asta);
        auto& st = tr.Noi == p->Nodo ? tr.NiSoll : tr.NfSoll;
        st = {};
        st.p.T13 = 2000;
    }
    auto acciaio = d_->Tipo(d_->Asta(p->Supporto).Tip);
    acciaio.Mater = 2;
    acciaio.Prof.Forma = 2;
    d_->Tipi.push_back(acciaio);
    d_->Asta(p->Supporto).Tip = static_cast<int16_t>(d_->Tipi.size() - 1);
    int32_t c = 0;
    for (int32_t i = 1; i <= d_->NumAste && !c; ++i) {
        const auto& a = d_->Asta(i);
        if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
            i != p->Opposta)
            c = i;
    }
    ASSERT_GT(c, 0);
    auto& b = d_->Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s = {};
    s.p.N = 1500;
    s.n.N = -800;
    {
        auto& n = d_->Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
        const auto& o = d_->Nodo(p->Nodo);
        const auto& tr = d_->Asta(p->Asta);
        const auto& altro = d_->Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
        const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
        n.x = o.x + ux / l * 300, n.Y = o.Y + uy / l * 300, n.z = o.z + 300;
    }
    const std::string nome = "controvento " + std::to_string(c);
    const auto riga = [&](const TFinestraUnioniLegno& f) {
        for (int i = 0; i < static_cast<int>(f.Righe().size()); ++i)
            if (f.Righe()[i].Posizione.Identificativo == p->Identificativo)
                return i;
        return -1;
    };
    const std::string saldatura = "Saldatura della piastra al supporto in acciaio: 0.304 / 1.00 = 0.304  verificata";
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        const int k = riga(f);
        ASSERT_GE(k, 0);
        ASSERT_EQ(f.Righe()[k].Dati.TipoUnione, UNI_UdfLE_25);
        ASSERT_EQ(f.Righe()[k].Controventi.size(), 1u);
        f.Seleziona(k);
        f.Progetta();
        const auto& r = f.Righe()[k];
        ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
        ASSERT_TRUE(r.Controventi[0].Calcolato);
        EXPECT_TRUE(r.Controventi[0].Esito.Verificato()) << r.Controventi[0].Esito.Messaggio;
        EXPECT_NEAR(r.Controventi[0].Esito.FRd, 19869.86, 0.01);
        EXPECT_NEAR(r.Esito.fwEd, 355.54, 0.01);
        EXPECT_FALSE(r.ConSupporto);
        EXPECT_EQ(r.SupportoMancante, "Lato del supporto non progettato: le verifiche locali della colonna in acciaio " +
                                          std::to_string(p->Supporto) +
                                          " sotto la piastra saldata sono da eseguire a parte, con la forza del " +
                                          nome + " (15.00 kN)");
        EXPECT_EQ(f.Tabella()->item(k, 5)->text().toStdString().rfind("verificata in parte (lato della trave)", 0),
                  0u)
            << f.Tabella()->item(k, 5)->text().toStdString();
        const auto dettaglio = f.Dettaglio()->toPlainText().toStdString();
        // The plate's rows with the brace's forces added to the beam's.
        for (const std::string t : {saldatura, "CONTROVENTO " + std::to_string(c) + " (gruppo proprio sulla piastra",
                                    std::string("Taglio della piastra tra i gruppi: 30.61 kN / 205.65 kN = 0.149"),
                                    std::string("Flessione della piastra tra i gruppi (con taglio e sforzo normale): "
                                                "0.231 / 1.00 = 0.231")})
            EXPECT_NE(dettaglio.find(t), std::string::npos) << t << "\n" << dettaglio;
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        auto base = dxf.stem().string();
        base = base.substr(0, base.rfind('_'));
        const auto foglio = dxf.parent_path() / (base + "_controvento_" + std::to_string(c) + "_01.dxf");
        ASSERT_TRUE(fs::exists(foglio)) << foglio;
        // The node seen in the plate's plane, every group on it.
        const auto nodo = dxf.parent_path() / (base + "_nodo_01.dxf");
        ASSERT_TRUE(fs::exists(nodo)) << nodo;
        EXPECT_TRUE(script_->HaMostrato("; nodo in prospetto: " + nodo.string()));
        // The weld on the beam's sheet and on the node's.
        for (const auto& [x, t] :
             {std::pair{dxf, std::string("Saldatura alla faccia in acciaio: 2 cordoni d'angolo a = 5 mm, L = 186 mm")},
              std::pair{nodo, std::string("Piastra saldata alla faccia della colonna: 2 cordoni d'angolo a = 5 mm, L = "
                                          "186 mm")}}) {
            std::ifstream in(x, std::ios::binary);
            const std::string testo{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(testo.find(t), std::string::npos) << x << ": " << t;
        }
        // The fillets drawn as long as they are checked (186 mm, the plate
        // through the brace's group taller), a throat wide: paper mm, the
        // beam's sheet at 1:5, the node's at 1:10.
        for (const auto& [x, lungo, largo] : {std::tuple{dxf, 37.2, 1.0}, std::tuple{nodo, 18.6, 0.5}}) {
            const auto q = PoliLineeDelLayer(x, "SALDATURE");
            ASSERT_EQ(q.size(), 1u) << x;
            EXPECT_NEAR(q[0][3] - q[0][2], lungo, 1e-4) << x;
            EXPECT_NEAR(q[0][1] - q[0][0], largo, 1e-4) << x;
        }
        for (const auto& x : {dxf, foglio, nodo}) {
            const auto esito = controllo_dxf::Controlla(x);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << x << "\n" << esito.log;
            }
        }
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        for (const std::string x :
             {std::string("con le forze dei controventi sulla piastra, applicate nel nodo: 10,61 kN ortogonali alla "
                          "faccia, 10,61 kN lungo la faccia, a 60 mm dalla faccia e 6 mm dal centro dei cordoni: "
                          "momento aggiunto 0,700 kNm"),
              std::string("; con le forze dei controventi sulla piastra: VEd = 30,61 kN, NEd = 10,61 kN, MEd = "
                          "3,660 kNm"),
              "Controvento " + std::to_string(c) + " (gruppo proprio sulla piastra della trave)",
              "CONTROVENTO " + std::to_string(c) + " VERIFICATO"})
            EXPECT_NE(t.find(x), std::string::npos) << x;
        EXPECT_TRUE(f.Salva());
    }
    // Kept with the braces' share on its fillets, with the model and
    // without.
    for (const TUdf_Dati* modello : {static_cast<const TUdf_Dati*>(d_.get()), static_cast<const TUdf_Dati*>(nullptr)}) {
        TFinestraUnioniLegno g(dir_, modello, 0.8, prg::GammaMUnioniNtc);
        ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
        const int k = riga(g);
        ASSERT_GE(k, 0);
        const auto& r = g.Righe()[k];
        EXPECT_NEAR(r.Dati.NSaldaturaControventi, 10606.60, 0.01);
        EXPECT_NEAR(r.Dati.VSaldaturaControventi, 10606.60, 0.01);
        EXPECT_DOUBLE_EQ(r.Dati.FacciaSaldatura, 60);
        EXPECT_NEAR(r.Esito.fwEd, 355.54, 0.01);
        ASSERT_EQ(r.Controventi.size(), 1u);
        EXPECT_TRUE(r.Controventi[0].Calcolato);
        g.Seleziona(k);
        EXPECT_NE(g.Dettaglio()->toPlainText().toStdString().find(saldatura), std::string::npos);
    }
}

// A brace rising from a timber column's foot on a timber beam, in the
// plane of the column's slotted plate (17): its group designed with the
// column's, the plate's fixing into the beam said with the brace's
// force, the brace's sheet through the DXF check, reported on the
// column's plate, kept and found again.
TEST_F(FinestraUnioniLegno, ControventoAlPiedeDellaColonnaSuTrave)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    int32_t c = 0;
    const auto p = std::find_if(pos.begin(), pos.end(), [&](const auto& x) {
        if (!x.Base || x.Tipi.empty() || x.Tipi.front() != UNI_UdfLE_17)
            return false;
        const auto& t = d_->Asta(x.Supporto);
        const double tx = d_->Nodo(t.Nof).x - d_->Nodo(t.Noi).x, ty = d_->Nodo(t.Nof).Y - d_->Nodo(t.Noi).Y;
        for (int32_t i = 1; i <= d_->NumAste; ++i) {
            const auto& a = d_->Asta(i);
            const double ax = d_->Nodo(a.Nof).x - d_->Nodo(a.Noi).x, ay = d_->Nodo(a.Nof).Y - d_->Nodo(a.Noi).Y;
            if (a.ElemTrave && (a.Noi == x.Nodo || a.Nof == x.Nodo) && std::abs(ax * tx + ay * ty) < 1e-6) {
                c = i;
                return true;
            }
        }
        return false;
    });
    ASSERT_NE(p, pos.end());
    {
        auto& col = d_->Asta(p->Asta);
        auto& st = col.Noi == p->Nodo ? col.NiSoll : col.NfSoll;
        st = {};
        st.p.T13 = 500;
        st.n.N = -3000;
    }
    auto& b = d_->Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s = {};
    s.p.N = 1500;
    s.n.N = -800;
    {
        const double fi = d_->CopiaDatiAsta(p->Nodo, p->Asta, false).RotAsse * 3.14159265358979323846 / 180;
        auto& n = d_->Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
        const auto& o = d_->Nodo(p->Nodo);
        n.x = o.x + std::cos(fi) * 300, n.Y = o.Y + std::sin(fi) * 300, n.z = o.z + 300;
    }
    const std::string nome = "controvento " + std::to_string(c);
    const auto riga = [&](const TFinestraUnioniLegno& f) {
        for (int i = 0; i < static_cast<int>(f.Righe().size()); ++i)
            if (f.Righe()[i].Posizione.Identificativo == p->Identificativo)
                return i;
        return -1;
    };
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        const int k = riga(f);
        ASSERT_GE(k, 0);
        ASSERT_EQ(f.Righe()[k].Dati.TipoUnione, UNI_UdfLE_17);
        ASSERT_EQ(f.Righe()[k].Controventi.size(), 1u);
        f.Seleziona(k);
        f.Progetta();
        const auto& r = f.Righe()[k];
        ASSERT_TRUE(r.Esito.Verificato()) << r.Esito.Messaggio;
        ASSERT_TRUE(r.Controventi[0].Calcolato);
        EXPECT_TRUE(r.Controventi[0].Esito.Verificato()) << r.Controventi[0].Esito.Messaggio;
        EXPECT_NEAR(r.Controventi[0].Dati.DistanzaForza, 299.71, 0.01);
        EXPECT_NEAR(r.Controventi[0].Esito.FRd, 19869.86, 0.01);
        EXPECT_EQ(r.SupportoMancante, "Lato del supporto non progettato: il fissaggio della piastra alla trave in legno " +
                                          std::to_string(p->Supporto) +
                                          " sotto la colonna e le verifiche locali della trave sono da eseguire a "
                                          "parte, con la forza del " +
                                          nome + " (15.00 kN)");
        const auto dxf = f.ScriviDisegno();
        ASSERT_FALSE(dxf.empty());
        auto base = dxf.stem().string();
        base = base.substr(0, base.rfind('_'));
        const auto foglio = dxf.parent_path() / (base + "_controvento_" + std::to_string(c) + "_01.dxf");
        ASSERT_TRUE(fs::exists(foglio)) << foglio;
        // The node seen in the plate's plane, every group on it.
        const auto nodo = dxf.parent_path() / (base + "_nodo_01.dxf");
        ASSERT_TRUE(fs::exists(nodo)) << nodo;
        EXPECT_TRUE(script_->HaMostrato("; nodo in prospetto: " + nodo.string()));
        for (const auto& x : {dxf, foglio, nodo}) {
            const auto esito = controllo_dxf::Controlla(x);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << x << "\n" << esito.log;
            }
        }
        const auto rtf = f.ScriviRelazione();
        ASSERT_FALSE(rtf.empty());
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        for (const std::string x : {"Controvento " + std::to_string(c) + " (gruppo proprio sulla piastra della colonna)",
                                    "CONTROVENTO " + std::to_string(c) + " VERIFICATO"})
            EXPECT_NE(t.find(x), std::string::npos) << x;
        EXPECT_TRUE(f.Salva());
    }
    TFinestraUnioniLegno g(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(g.DaDatiConservati()) << g.Errore();
    const int k = riga(g);
    ASSERT_GE(k, 0);
    const auto& r = g.Righe()[k];
    ASSERT_EQ(r.Controventi.size(), 1u);
    EXPECT_TRUE(r.Controventi[0].Calcolato);
    EXPECT_EQ(r.Controventi[0].Dati.Controvento, c);
    EXPECT_NEAR(r.Controventi[0].Esito.FRd, 19869.86, 0.01);
}

} // namespace udf_ui_controvento

// The members' ends a timber joint trims go back to the joint model and
// into the project's joints' file with the steel joints' (end pieces in cm,
// cuts in degrees): the beam on the plate of a GL24h 12 x 24 column ends at
// the column's face, 120 / 2 mm from the node, 10 mm clear: 7 cm; a beam
// rising 50 cm over its 500 cm span is cut square to the floor at its
// slope, 5.71 degrees, 6 in the joint model's whole degrees
// (estremi_unioni_legno.py); a fresh joint model loaded from the file
// finds every member as written; a bearing trims nothing, the model's end
// back where the plate had cut it.
TEST_F(FinestraUnioniLegno, EstremiDelleAsteNelFileDelleUnioni)
{
    auto d = std::make_unique<TUdf_Dati>(fs::path{}, dir_ / "prova", &m_, nullptr, nullptr);
    d->ImportaSezioni();
    d->LeggeArchivio(true);
    auto pos = PosizioniUnioniLegno(*d);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0, static_cast<int>(pos.size()));
    const int32_t b = pos[k0].Asta, n = pos[k0].Nodo;
    const auto& a = d->Asta(b);
    const bool inizio = a.Noi == n;
    const auto estremo = [&](const TUdf_Dati_Asta& x) { return inizio ? x.ConIn : x.ConFi; };
    const auto taglio = [&](const TUdf_Dati_Asta& x) { return inizio ? x.TagliaInV : x.TagliaFiV; };
    const float modello = estremo(a);
    // The beam's far end raised 50 cm: a sloping beam.
    const int32_t lontano = inizio ? a.Nof : a.Noi;
    const double L = std::hypot(d->Nodo(lontano).x - d->Nodo(n).x, d->Nodo(lontano).Y - d->Nodo(n).Y);
    std::cout << "[ estremi ] beam " << b << " at node " << n << (inizio ? " (start)" : " (end)") << ", span " << L
              << " cm, model end " << modello << "\n";
    d->Nodo(lontano).z += 50;
    pos = PosizioniUnioniLegno(*d);
    ASSERT_EQ(pos[k0].Asta, b);
    const fs::path file = PercorsoFileUnioni(d->NomeFileTmp);
    {
        TFinestraUnioniLegno f(dir_, d.get(), 0.8, prg::GammaMUnioniNtc);
        f.AggiornaModello(d.get(), file);
        f.Seleziona(k0);
        ASSERT_EQ(f.Tipo()->itemData(0).toInt(), UNI_UdfLE_01);
        f.Progetta();
        ASSERT_TRUE(f.Righe()[k0].Calcolata);
        ASSERT_TRUE(f.Salva()) << f.Errore();
    }
    EXPECT_FLOAT_EQ(estremo(d->Asta(b)), 7.0f);
    // The slope 5.71 degrees, the joint model's angles in whole degrees.
    ASSERT_DOUBLE_EQ(L, 500.0);
    EXPECT_NEAR(std::atan2(50.0, L) * 180 / 3.14159265358979323846, 5.7106, 5e-5);
    EXPECT_FLOAT_EQ(taglio(d->Asta(b)), inizio ? 6.0f : -6.0f);
    // The node seen close: the beam's solid from its end piece, its cut
    // end face outlined (a rectangle).
    const auto vista = [&](const TUdf_Dati& x, std::size_t& tagli) {
        const auto sc = ScenaUnioniNodo(x, n);
        float xi, yi, zi, xf, yf, zf;
        x.CoordinateNodo(n, xi, yi, zi);
        x.CoordinateNodo(lontano, xf, yf, zf);
        const double ux = xf - xi, uy = yf - yi, uz = zf - zi, lu = std::hypot(ux, uy, uz);
        double minimo = 1e9;
        tagli = 0;
        for (const auto& o : sc.Oggetti) {
            if (o.Forma == corlin::TFormaOggettoPanel3D::Linea && o.Colore == kColoreTaglioAsta)
                ++tagli;
            if (o.Codice == b && o.Forma != corlin::TFormaOggettoPanel3D::Linea)
                for (const auto& q : o.P)
                    minimo = std::min(minimo, ((q[0] - xi) * ux + (q[1] - yi) * uy + (q[2] - zi) * uz) / lu);
        }
        return minimo;
    };
    std::size_t tagli = 0;
    EXPECT_NEAR(vista(*d, tagli), 7.0, 1e-3);
    EXPECT_EQ(tagli, 4u);
    // Kept in the joints' file, read back whole into a fresh joint model.
    ASSERT_TRUE(fs::exists(file));
    const auto letto = LeggiFileUnioni(file);
    ASSERT_GT(static_cast<int32_t>(letto.Aste.size()), b);
    EXPECT_FLOAT_EQ(estremo(letto.Aste[static_cast<std::size_t>(b)]), 7.0f);
    auto e = std::make_unique<TUdf_Dati>(fs::path{}, dir_ / "prova", &m_, nullptr, nullptr);
    e->ImportaSezioni();
    e->LeggeArchivio(true);
    ASSERT_TRUE(CaricaUnioniProgetto(*e));
    ASSERT_EQ(e->NumAste, d->NumAste);
    for (int32_t i = 1; i <= d->NumAste; ++i)
        EXPECT_TRUE(e->Asta(i) == d->Asta(i)) << i;
    // A bearing on the column: the model's end again, uncut.
    {
        TFinestraUnioniLegno f(dir_ / "appoggio", e.get(), 0.8, prg::GammaMUnioniNtc);
        f.AggiornaModello(e.get(), file);
        f.Seleziona(k0);
        const int i = f.Tipo()->findData(static_cast<int>(UNI_UdfLE_06));
        ASSERT_GE(i, 0);
        f.Tipo()->setCurrentIndex(i);
        f.Progetta();
        ASSERT_TRUE(f.Salva()) << f.Errore();
    }
    EXPECT_FLOAT_EQ(estremo(e->Asta(b)), modello);
    EXPECT_FLOAT_EQ(taglio(e->Asta(b)), 0.0f);
    EXPECT_NEAR(vista(*e, tagli), modello, 1e-3);
    EXPECT_EQ(tagli, 0u);
    EXPECT_FLOAT_EQ(estremo(LeggiFileUnioni(file).Aste[static_cast<std::size_t>(b)]), modello);
}

namespace udf_ui_estremi_conservati {

std::string Byte(const fs::path& f)
{
    std::ifstream s(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(s), std::istreambuf_iterator<char>()};
}

// The members' ends the timber joints trim, kept as the engineer left them
// (the beam on the plate of a GL24h 12 x 24 column 7 cm from the node,
// estremi_unioni_legno.py): written on closing the window, left as they
// are by a second opening on the designer's kept data alone (the timber
// action then builds no joint model) and by a save with nothing changed,
// the joints' file byte for byte; carried by the project's archive (its
// working folder packed and unpacked) with the designer's data. A beam
// designed at both ends keeps both pieces (the second end written set the
// first back to the model's 0). A joint listed again and not designed (its
// kept data lost) trims nothing, the model's end back in the file.
TEST_F(FinestraUnioniLegno, EstremiConservatiTraLeAperture)
{
    const fs::path lavoro = dir_ / "lavoro";
    fs::create_directories(lavoro);
    const auto modello = [&](const fs::path& cartella) {
        auto d = std::make_unique<TUdf_Dati>(fs::path{}, cartella / "prova", &m_, nullptr, nullptr);
        d->ImportaSezioni();
        d->LeggeArchivio(true);
        return d;
    };
    auto d = modello(lavoro);
    const auto pos = PosizioniUnioniLegno(*d);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0, static_cast<int>(pos.size()));
    const int32_t b = pos[k0].Asta;
    const bool inizio = d->Asta(b).Noi == pos[k0].Nodo;
    const auto estremo = [&](const TUdf_Dati_Asta& x) { return inizio ? x.ConIn : x.ConFi; };
    const float delModello = estremo(d->Asta(b));
    ASSERT_NE(delModello, 7.0f);
    const fs::path file = PercorsoFileUnioni(d->NomeFileTmp);
    // First opening: every joint designed, kept on closing.
    {
        TFinestraUnioniLegno f(lavoro, d.get(), 0.8, prg::GammaMUnioniNtc);
        f.AggiornaModello(d.get(), file);
        f.ProgettaTutte();
        ASSERT_TRUE(f.Righe()[k0].Calcolata);
        f.accept();
        EXPECT_TRUE(f.Errore().empty()) << f.Errore();
    }
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FLOAT_EQ(estremo(d->Asta(b)), 7.0f);
    EXPECT_FLOAT_EQ(estremo(LeggiFileUnioni(file).Aste[static_cast<std::size_t>(b)]), 7.0f);
    // Its far end on the next column, of the same turn, by its own joint:
    // kept when that joint is written after this one.
    const auto lontano = [&](const TUdf_Dati_Asta& x) { return inizio ? x.ConFi : x.ConIn; };
    EXPECT_FLOAT_EQ(lontano(d->Asta(b)), 7.0f);
    EXPECT_FLOAT_EQ(lontano(LeggiFileUnioni(file).Aste[static_cast<std::size_t>(b)]), 7.0f);
    const std::string scritto = Byte(file);
    // Read into a fresh joint model and written again: the same bytes.
    {
        auto e = modello(lavoro);
        ASSERT_TRUE(CaricaUnioniProgetto(*e));
        EXPECT_FLOAT_EQ(estremo(e->Asta(b)), 7.0f);
        const fs::path copia = dir_ / "copia.UnioniDiForza";
        ASSERT_TRUE(SalvaUnioni(*e, copia));
        EXPECT_TRUE(Byte(copia) == scritto);
        // The window on it and on the kept data, saved with nothing
        // changed: the file as it was.
        TFinestraUnioniLegno f(lavoro, e.get(), 0.8, prg::GammaMUnioniNtc);
        ASSERT_TRUE(f.DaDatiConservati());
        f.AggiornaModello(e.get(), file);
        ASSERT_TRUE(f.Salva()) << f.Errore();
        EXPECT_TRUE(Byte(file) == scritto);
    }
    // Second opening as the action makes it: the kept data alone, a joint
    // checked again and the window closed; the trimmed ends stay.
    {
        TFinestraUnioniLegno f(lavoro, nullptr, 0.8, prg::GammaMUnioniNtc);
        ASSERT_TRUE(f.DaDatiConservati());
        ASSERT_EQ(f.Righe().size(), pos.size());
        f.Seleziona(k0);
        f.Verifica();
        EXPECT_TRUE(f.Modificato());
        f.accept();
    }
    EXPECT_TRUE(Byte(file) == scritto);
    // The project saved and opened again: its working folder in the archive.
    const fs::path archivio = dir_ / "progetto.mvq", riaperto = dir_ / "riaperto";
    vantor::ZipCreaDaCartella(archivio, lavoro, {});
    fs::create_directories(riaperto);
    vantor::ZipEstrai(archivio, riaperto, {});
    auto r = modello(riaperto);
    const fs::path fileRiaperto = PercorsoFileUnioni(r->NomeFileTmp);
    EXPECT_TRUE(Byte(fileRiaperto) == scritto);
    ASSERT_TRUE(CaricaUnioniProgetto(*r));
    EXPECT_FLOAT_EQ(estremo(r->Asta(b)), 7.0f);
    {
        TFinestraUnioniLegno f(riaperto, nullptr, 0.8, prg::GammaMUnioniNtc);
        ASSERT_TRUE(f.DaDatiConservati());
        EXPECT_TRUE(f.Righe()[k0].Calcolata);
        EXPECT_EQ(f.Righe()[k0].Dati.TipoUnione, UNI_UdfLE_01);
    }
    // The designer's data lost: the joints listed afresh from the model,
    // none designed; saved, no member stays trimmed by a joint it no
    // longer has.
    fs::remove_all(prg::CartellaProgettistaLegno(riaperto));
    {
        TFinestraUnioniLegno f(riaperto, r.get(), 0.8, prg::GammaMUnioniNtc);
        ASSERT_FALSE(f.DaDatiConservati());
        f.AggiornaModello(r.get(), fileRiaperto);
        ASSERT_FALSE(f.Righe()[k0].Calcolata);
        ASSERT_TRUE(f.Salva()) << f.Errore();
    }
    EXPECT_FLOAT_EQ(estremo(r->Asta(b)), delModello);
    EXPECT_FLOAT_EQ(estremo(LeggiFileUnioni(fileRiaperto).Aste[static_cast<std::size_t>(b)]), delModello);
    const auto pulito = modello(riaperto);
    ASSERT_EQ(pulito->NumAste, r->NumAste);
    for (int32_t i = 1; i <= r->NumAste; ++i) {
        const auto &x = r->Asta(i), &y = pulito->Asta(i);
        EXPECT_TRUE(x.ConIn == y.ConIn && x.ConFi == y.ConFi && x.TagliaInV == y.TagliaInV &&
                    x.TagliaFiV == y.TagliaFiV)
            << i;
    }
}

// A spacing or distance kept with a fraction of a mm (a layout or an
// engineer's figure) shows as it is, 0.5 mm more at the top edge and less
// at the bottom one than laid out, and a check reads it back unchanged:
// the whole-mm field showed 0.5 mm more at the bottom edge than there is
// and checked with it.
TEST_F(FinestraUnioniLegno, DistanzeConservateComeProgettate)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0, static_cast<int>(pos.size()));
    prg::TDatiUnioneLegno u;
    {
        TFinestraUnioniLegno f(dir_ / "progetto", d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(k0);
        f.Progetta();
        ASSERT_TRUE(f.Righe()[k0].Esito.Progettato);
        u = f.Righe()[k0].Dati;
    }
    const double a4t = u.Distanze.a4t, a4c = u.Distanze.a4c;
    ASSERT_EQ(a4t, std::round(a4t));
    ASSERT_EQ(a4c, std::round(a4c));
    u.Distanze.a4t += 0.5;
    u.Distanze.a4c -= 0.5;
    u.he1 += 0.5;
    ASSERT_TRUE(prg::SalvaUnioniLegno(dir_ / "conservati", {u}).empty());
    TFinestraUnioniLegno f(dir_ / "conservati", nullptr, 0.8, prg::GammaMUnioniNtc);
    ASSERT_TRUE(f.DaDatiConservati());
    ASSERT_EQ(f.Righe().size(), 1u);
    f.Seleziona(0);
    const auto testo = [](double v) { return std::to_string(static_cast<int>(v)) + ".5 mm"; };
    EXPECT_EQ(f.A4t()->text().toStdString(), testo(a4t));
    EXPECT_EQ(f.A4c()->text().toStdString(), testo(a4c - 1));
    f.Verifica();
    EXPECT_EQ(f.Righe()[0].Dati.Distanze.a4t, a4t + 0.5);
    EXPECT_EQ(f.Righe()[0].Dati.Distanze.a4c, a4c - 0.5);
    EXPECT_EQ(f.Righe()[0].Dati.he1, u.he1);
}


// The project's joints' file written by a newer program: never
// overwritten (said), the joints kept in the designer's data, and the
// window closes (a save refused at every close held it open for good).
TEST_F(FinestraUnioniLegno, FileDelleUnioniDiUnaVersionePiuRecente)
{
    const fs::path lavoro = dir_ / "lavoro";
    fs::create_directories(lavoro);
    auto d = std::make_unique<TUdf_Dati>(fs::path{}, lavoro / "prova", &m_, nullptr, nullptr);
    d->ImportaSezioni();
    d->LeggeArchivio(true);
    const fs::path file = PercorsoFileUnioni(d->NomeFileTmp);
    {
        std::ofstream o(file, std::ios::binary);
        const int32_t versione = VersioneFileUnioni + 1;
        o.write(reinterpret_cast<const char*>(&versione), sizeof versione);
        o << std::string(60, '\0');
    }
    const std::string prima = Byte(file);
    TFinestraUnioniLegno f(lavoro, d.get(), 0.8, prg::GammaMUnioniNtc);
    f.AggiornaModello(d.get(), file);
    f.ProgettaTutte();
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(script_->HaMostrato("versione più recente del programma"));
    EXPECT_NE(f.Errore().find("File delle unioni di forza non scritto"), std::string::npos) << f.Errore();
    EXPECT_TRUE(Byte(file) == prima);
    std::vector<prg::TDatiUnioneLegno> conservate;
    std::string errore;
    ASSERT_TRUE(prg::LeggiUnioniLegno(lavoro, conservate, errore)) << errore;
    EXPECT_FALSE(conservate.empty());
}


// The steel joints' window on a joint model whose members' ends are not
// the file's: the timber joints kept by their designer trim their members
// there too (the beam 7 cm at both ends, estremi_unioni_legno.py). Its
// file deleted (a change of the model deletes it), and its steel joints
// reset: before, both left the beam at the model's 0.
TEST_F(FinestraUnioniLegno, EstremiDelLegnoNellaFinestraDellAcciaio)
{
    const fs::path lavoro = dir_ / "lavoro";
    fs::create_directories(lavoro);
    const auto modello = [&] {
        auto d = std::make_unique<TUdf_Dati>(fs::path{}, lavoro / "prova", &m_, nullptr, nullptr);
        d->ImportaSezioni();
        d->LeggeArchivio(true);
        return d;
    };
    auto d = modello();
    const auto pos = PosizioniUnioniLegno(*d);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0, static_cast<int>(pos.size()));
    const int32_t b = pos[k0].Asta;
    const float modelloIn = d->Asta(b).ConIn, modelloFi = d->Asta(b).ConFi;
    ASSERT_NE(modelloIn, 7.0f);
    ASSERT_NE(modelloFi, 7.0f);
    const fs::path file = PercorsoFileUnioni(d->NomeFileTmp);
    {
        TFinestraUnioniLegno f(lavoro, d.get(), 0.8, prg::GammaMUnioniNtc);
        f.AggiornaModello(d.get(), file);
        f.ProgettaTutte();
        ASSERT_TRUE(f.Salva()) << f.Errore();
    }
    ASSERT_TRUE(fs::exists(file));
    // The steel joints reset: the timber trims stay.
    {
        auto e = modello();
        TUDFMainForm g(*e);
        ASSERT_TRUE(g.DaFileConservato());
        EXPECT_FLOAT_EQ(e->Asta(b).ConIn, 7.0f);
        g.Mn_AzzeraUnioniClick();
        EXPECT_FLOAT_EQ(e->Asta(b).ConIn, 7.0f);
        EXPECT_FLOAT_EQ(e->Asta(b).ConFi, 7.0f);
    }
    // The file gone: the kept timber joints trim the rebuilt model.
    fs::remove(file);
    auto e = modello();
    EXPECT_FLOAT_EQ(e->Asta(b).ConIn, modelloIn);
    TUDFMainForm g(*e);
    EXPECT_FALSE(g.DaFileConservato());
    EXPECT_FLOAT_EQ(e->Asta(b).ConIn, 7.0f);
    EXPECT_FLOAT_EQ(e->Asta(b).ConFi, 7.0f);
    EXPECT_FALSE(g.Modificato());
    // Without the designer's data nothing is trimmed.
    fs::remove_all(prg::CartellaProgettistaLegno(lavoro));
    auto r = modello();
    TUDFMainForm h(*r);
    EXPECT_FLOAT_EQ(r->Asta(b).ConIn, modelloIn);
    EXPECT_FLOAT_EQ(r->Asta(b).ConFi, modelloFi);
}

} // namespace udf_ui_estremi_conservati

// Rows kept by the window come back with the outcome they were left with:
// one designed and passing, one designed and then checked under a force
// it does not carry, one listed and never designed. The last comes back
// to be designed ("da progettare"), never checked on the model's first
// guess at its layout (one bolt), after the window is closed and opened
// again on its kept data alone and after the project is saved and opened
// again; a save of the reopened window keeps each as it was.
TEST_F(FinestraUnioniLegno, RigheNonProgettateConservate)
{
    const fs::path lavoro = dir_ / "lavoro";
    fs::create_directories(lavoro);
    const auto pos = PosizioniUnioniLegno(*d_);
    std::vector<int> su;
    for (int k = 0; k < static_cast<int>(pos.size()); ++k)
        if (pos[k].SuColonna)
            su.push_back(k);
    ASSERT_GE(su.size(), 3u);
    const int buona = su[0], cattiva = su[1], mai = su[2];
    for (int k : su) {
        auto& a = d_->Asta(pos[k].Asta);
        (a.Noi == pos[k].Nodo ? a.NiSoll : a.NfSoll).p.T13 = 2000;
    }
    struct TCaso {
        int Riga;
        bool Calcolata, Verificata;
        std::string Esito;
    };
    std::vector<TCaso> casi;
    {
        TFinestraUnioniLegno f(lavoro, d_.get(), 0.8, prg::GammaMUnioniNtc);
        ASSERT_FALSE(f.DaDatiConservati());
        f.Seleziona(buona);
        f.Progetta();
        ASSERT_TRUE(f.Righe()[buona].Verificata()) << f.Righe()[buona].Esito.Messaggio;
        // Designed for 20 kN, then checked as laid out under 200 kN.
        f.Seleziona(cattiva);
        f.Progetta();
        ASSERT_TRUE(f.Righe()[cattiva].Calcolata);
        f.Forza()->setValue(200);
        f.Verifica();
        ASSERT_TRUE(f.Righe()[cattiva].Calcolata);
        ASSERT_FALSE(f.Righe()[cattiva].Verificata());
        ASSERT_FALSE(f.Righe()[mai].Calcolata);
        for (int k : {buona, cattiva, mai})
            casi.push_back({k, f.Righe()[k].Calcolata, f.Righe()[k].Verificata(),
                            f.Tabella()->item(k, 5)->text().toStdString()});
        EXPECT_EQ(casi[2].Esito, "da progettare");
        EXPECT_EQ(casi[1].Esito.rfind("non verificata", 0), 0u) << casi[1].Esito;
        f.accept();
        EXPECT_TRUE(f.Errore().empty()) << f.Errore();
    }
    const auto controlla = [&](const fs::path& cartella, const char* quando) {
        TFinestraUnioniLegno f(cartella, nullptr, 0.8, prg::GammaMUnioniNtc);
        EXPECT_TRUE(f.DaDatiConservati()) << quando;
        EXPECT_TRUE(f.Errore().empty()) << f.Errore();
        EXPECT_EQ(f.Righe().size(), pos.size()) << quando;
        if (f.Righe().size() != pos.size())
            return;
        for (const auto& c : casi) {
            const auto& r = f.Righe()[c.Riga];
            EXPECT_EQ(r.Calcolata, c.Calcolata) << quando << " " << c.Riga;
            EXPECT_EQ(r.Verificata(), c.Verificata) << quando << " " << c.Riga;
            EXPECT_EQ(f.Tabella()->item(c.Riga, 5)->text().toStdString(), c.Esito) << quando << " " << c.Riga;
        }
        // The window's own outcome of the row never designed.
        f.Seleziona(casi[2].Riga);
        EXPECT_EQ(f.Esito()->text().toStdString(), "Unione da progettare") << quando;
        // Saved again with nothing designed: the same outcomes next time.
        EXPECT_TRUE(f.Salva()) << f.Errore();
    };
    controlla(lavoro, "riaperta");
    controlla(lavoro, "salvata di nuovo");
    const fs::path archivio = dir_ / "progetto.mvq", riaperto = dir_ / "riaperto";
    vantor::ZipCreaDaCartella(archivio, lavoro, {});
    fs::create_directories(riaperto);
    vantor::ZipEstrai(archivio, riaperto, {});
    controlla(riaperto, "progetto riaperto");
}

// A file of the thirteenth layout does not say whether a joint was
// designed or only listed: every row reads "da verificare", is never
// counted as checked and gives no report; a row checked or designed again
// reads its outcome, the others stay to be checked after save and reopen.
TEST_F(FinestraUnioniLegno, RigheDiUnaVersionePrecedenteDaVerificare)
{
    const auto pos = PosizioniUnioniLegno(*d_);
    std::vector<int> su;
    for (int k = 0; k < static_cast<int>(pos.size()); ++k)
        if (pos[k].SuColonna)
            su.push_back(k);
    ASSERT_GE(su.size(), 2u);
    const int progettata = su[0], elencata = su[1];
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        f.Seleziona(progettata);
        f.Progetta();
        ASSERT_TRUE(f.Righe()[progettata].Verificata());
        ASSERT_FALSE(f.Righe()[elencata].Calcolata);
        ASSERT_TRUE(f.Salva()) << f.Errore();
    }
    // The same file as the thirteenth layout wrote it: no flag at the end
    // of a joint's first line (the only lines of more than forty numbers)
    // nor of a shoe's.
    std::string t;
    {
        std::ifstream in(prg::FileDatiProgettistaLegno(dir_), std::ios::binary);
        t.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string v13;
    {
        std::istringstream righe(t);
        for (std::string r; std::getline(righe, r);) {
            if (std::count(r.begin(), r.end(), ' ') > 20)
                r.erase(r.rfind(' '));
            v13 += r + "\n";
        }
    }
    v13.replace(0, v13.find('\n'), "MOVRA UNIONI LEGNO 13");
    std::ofstream(prg::FileDatiProgettistaLegno(dir_), std::ios::binary) << v13;
    const auto daVerificare = [&](TFinestraUnioniLegno& f, int k, const char* quando) {
        const auto& r = f.Righe()[k];
        EXPECT_TRUE(r.DaVerificare) << quando << " " << k;
        EXPECT_FALSE(r.Verificata()) << quando << " " << k;
        EXPECT_EQ(f.Tabella()->item(k, 5)->text().toStdString(), "da verificare") << quando << " " << k;
        EXPECT_EQ(f.Tabella()->item(k, 4)->text().toStdString(), "-") << quando << " " << k;
        f.Seleziona(k);
        EXPECT_EQ(f.Esito()->text().toStdString(), TestoUnioneDaVerificare) << quando << " " << k;
        EXPECT_TRUE(f.ScriviRelazione().empty()) << quando << " " << k;
    };
    {
        TFinestraUnioniLegno f(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
        ASSERT_TRUE(f.DaDatiConservati()) << f.Errore();
        ASSERT_EQ(f.Righe().size(), pos.size());
        for (int k = 0; k < static_cast<int>(f.Righe().size()); ++k)
            if (f.Righe()[k].Appoggio || f.Righe()[k].Dati.TipoUnione > 0)
                daVerificare(f, k, "aperta");
        EXPECT_TRUE(script_->HaMostrato(std::string(TestoUnioneDaVerificare) + ", prima della relazione"));
        // Checked as kept: its outcome again, its report written.
        f.Seleziona(progettata);
        f.Verifica();
        EXPECT_FALSE(f.Righe()[progettata].DaVerificare);
        EXPECT_TRUE(f.Righe()[progettata].Verificata());
        EXPECT_EQ(f.Tabella()->item(progettata, 5)->text().toStdString().rfind("verificata", 0), 0u);
        EXPECT_FALSE(f.ScriviRelazione().empty());
        ASSERT_TRUE(f.Salva()) << f.Errore();
    }
    TFinestraUnioniLegno g(dir_, d_.get(), 0.8, prg::GammaMUnioniNtc);
    ASSERT_EQ(g.Righe().size(), pos.size());
    EXPECT_FALSE(g.Righe()[progettata].DaVerificare);
    EXPECT_TRUE(g.Righe()[progettata].Verificata());
    daVerificare(g, elencata, "salvata e riaperta");
    // Designed: to be checked no more.
    g.Seleziona(elencata);
    g.Progetta();
    EXPECT_FALSE(g.Righe()[elencata].DaVerificare);
    EXPECT_NE(g.Tabella()->item(elencata, 5)->text().toStdString(), "da verificare");
}

// A change of the model that deletes the joints' file drops the timber
// designs made on the old geometry with it: the members' ends trimmed by
// them (7 cm, estremi_unioni_legno.py) are not applied again to a joint
// model rebuilt without the file; the window says so on opening, lists
// every joint from the model, none designed; once it has saved the
// joints designed again it says nothing more.
TEST_F(FinestraUnioniLegno, ModificaDelModelloAnnullaLeUnioni)
{
    const fs::path lavoro = dir_ / "lavoro";
    fs::create_directories(lavoro);
    const auto modello = [&] {
        auto d = std::make_unique<TUdf_Dati>(fs::path{}, lavoro / "prova", &m_, nullptr, nullptr);
        d->ImportaSezioni();
        d->LeggeArchivio(true);
        return d;
    };
    auto d = modello();
    const auto pos = PosizioniUnioniLegno(*d);
    int k0 = 0;
    while (k0 < static_cast<int>(pos.size()) && !pos[k0].SuColonna)
        ++k0;
    ASSERT_LT(k0, static_cast<int>(pos.size()));
    const int32_t b = pos[k0].Asta;
    const bool inizio = d->Asta(b).Noi == pos[k0].Nodo;
    const auto estremo = [&](const TUdf_Dati_Asta& x) { return inizio ? x.ConIn : x.ConFi; };
    const float delModello = estremo(d->Asta(b));
    const fs::path file = PercorsoFileUnioni(d->NomeFileTmp);
    EXPECT_EQ(nubrel::FileDatiUnioniLegno(lavoro), prg::FileDatiProgettistaLegno(lavoro));
    {
        TFinestraUnioniLegno f(lavoro, d.get(), 0.8, prg::GammaMUnioniNtc);
        EXPECT_FALSE(f.DaUnioniAnnullate());
        f.AggiornaModello(d.get(), file);
        f.ProgettaTutte();
        f.accept();
        ASSERT_TRUE(f.Errore().empty()) << f.Errore();
    }
    ASSERT_TRUE(fs::exists(file));
    ASSERT_FLOAT_EQ(estremo(d->Asta(b)), 7.0f);
    // Before the change the kept trims are applied to a rebuilt model.
    {
        auto e = modello();
        EXPECT_TRUE(AssegnaEstremiUnioniLegnoConservate(*e, lavoro));
        EXPECT_FLOAT_EQ(estremo(e->Asta(b)), 7.0f);
    }
    // The model's change clears the joints: their files deleted.
    nubrel::EliminaFileUnioniDiForza(lavoro / "prova");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(prg::FileDatiProgettistaLegno(lavoro)));
    ASSERT_TRUE(fs::exists(nubrel::FileUnioniLegnoAnnullate(lavoro)));
    auto e = modello();
    EXPECT_FALSE(AssegnaEstremiUnioniLegnoConservate(*e, lavoro));
    EXPECT_FLOAT_EQ(estremo(e->Asta(b)), delModello);
    const auto avvisi = [&] {
        return std::count_if(script_->mostrati.begin(), script_->mostrati.end(), [](const auto& m) {
            return m.testo == TestoUnioniAnnullate && m.tipo == vantor::TTipoMessaggio::Avviso;
        });
    };
    // Opened and closed with nothing designed: said again the next time.
    for (int volta = 1; volta <= 2; ++volta) {
        TFinestraUnioniLegno f(lavoro, e.get(), 0.8, prg::GammaMUnioniNtc);
        EXPECT_TRUE(f.DaUnioniAnnullate());
        EXPECT_FALSE(f.DaDatiConservati());
        EXPECT_EQ(avvisi(), volta);
        ASSERT_EQ(f.Righe().size(), pos.size());
        for (std::size_t i = 0; i < pos.size(); ++i)
            EXPECT_FALSE(f.Righe()[i].Calcolata) << i;
        EXPECT_EQ(f.Tabella()->item(k0, 5)->text().toStdString(), "da progettare");
        f.accept();
    }
    // Designed again on the model as it is and saved: no more word of it.
    {
        TFinestraUnioniLegno f(lavoro, e.get(), 0.8, prg::GammaMUnioniNtc);
        EXPECT_EQ(avvisi(), 3);
        f.AggiornaModello(e.get(), file);
        f.Seleziona(k0);
        f.Progetta();
        f.accept();
        ASSERT_TRUE(f.Errore().empty()) << f.Errore();
    }
    EXPECT_FALSE(fs::exists(nubrel::FileUnioniLegnoAnnullate(lavoro)));
    EXPECT_FLOAT_EQ(estremo(e->Asta(b)), 7.0f);
    {
        TFinestraUnioniLegno f(lavoro, nullptr, 0.8, prg::GammaMUnioniNtc);
        EXPECT_FALSE(f.DaUnioniAnnullate());
        EXPECT_TRUE(f.DaDatiConservati());
        EXPECT_EQ(avvisi(), 3);
        EXPECT_TRUE(f.Righe()[k0].Calcolata);
    }
}
