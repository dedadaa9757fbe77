// The steel joints' window on a steel portal over the example building's
// materials (two HE 200 B columns on plinths, an IPE 300 beam joined at
// mid-span): the nodes with the kinds each admits, one node designed with
// the tool, every node with "Elabora tutti", the groups, the report in one
// file and in a file per group, the drawings (each through the DXF check),
// the file chooser; on closing the joints kept in the project's file and
// found there by the next opening; a joint deleted, all joints cleared; a
// damaged file said and the rebuilt model shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <thread>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/esempio_calcolato.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_DisegnaUnioni.h"
#include "modules/udf/UDF_DistintaAste.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "modules/udf/UDF_SimboliUnioni.h"
#include "modules/udf/ui/UDF_FormSceltaRtf.h"
#include "modules/udf/ui/UDF_MainForm.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "support/ControlloDxf.h"

namespace fs = std::filesystem;
using namespace udf;

namespace {

TUdf_Dati_DimenTipo ProfiloI(const char* nome, float h, float b, float tw, float tf, float r)
{
    TUdf_Dati_DimenTipo t;
    t.Forma = 'I', t.Mater = 2, t.NumMat = 1, t.Nome = nome, t.B = b / 10, t.H = h / 10;
    t.Prof.Forma = 2, t.Prof.Nome = nome, t.Prof.H = h, t.Prof.b = b, t.Prof.tw = tw, t.Prof.tf = tf, t.Prof.r = r;
    return t;
}

std::string Testo(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Conta(const std::string& t, const std::string& s)
{
    int n = 0;
    for (auto p = t.find(s); p != std::string::npos; p = t.find(s, p + s.size()))
        ++n;
    return n;
}

// Nodes 1 and 3 the feet (lines 1 and 2, plinths 120 x 120 x 100), 2 and 4
// the heads, 5 mid-span; members 1, 2 the columns, 3, 4 the beams.
struct TPortale {
    nubrel::TInputMovra m;
    std::unique_ptr<TUdf_Dati> d;
    explicit TPortale(const fs::path& nomeFileTmp)
    {
        nubrel::CreaEdificioEsempio(m);
        auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        acc.Nome = "S275", acc.fk = 2750, acc.fk2 = 4300;
        m.EditorMateriali.Cls(1).Rck = 300;
        m.EditorMateriali.Cls(1).fck = 250;
        m.GestioneNodi.MutElem(0, 1).TipoPlinto = 1;
        m.GestioneNodi.MutElem(0, 2).TipoPlinto = 1;
        d = std::make_unique<TUdf_Dati>(fs::path{}, nomeFileTmp, &m, nullptr, nullptr);
        d->Tipi = {{}, ProfiloI("HE 200 B", 200, 200, 9, 15, 18), ProfiloI("IPE 300", 300, 150, 7.1f, 10.7f, 15)};
        TUdf_Dati_DimenTipoPlinto p;
        p.Tipo = 1, p.Bx = 120, p.By = 120, p.H = 100, p.NumMatCls = 1, p.NumMatAcc = 1;
        d->TipiPlinti = {{}, p};
        const auto nodo = [&](float x, float z, int16_t filo) {
            TUdf_Dati_Nodo n;
            n.x = x, n.z = z, n.TipoF = 5, n.Num_Filo = filo, n.Num_NodoGlo = filo;
            const int32_t k = d->AggiungiNodo(n);
            d->AzzeraUnioneNodo(k);
            return k;
        };
        const auto asta = [&](int32_t i, int32_t f, int32_t tip, bool trave) {
            TUdf_Dati_Asta a;
            a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave;
            return d->AggiungiAsta(a);
        };
        const int32_t pA = nodo(0, 0, 1), tA = nodo(0, 400, 0), pB = nodo(600, 0, 2), tB = nodo(600, 400, 0);
        const int32_t mezzo = nodo(300, 400, 0);
        for (const auto& [a, b] : {std::pair{pA, tA}, std::pair{pB, tB}}) {
            const int32_t c = asta(a, b, 1, false);
            for (auto* s : {&d->Asta(c).NiSoll.p, &d->Asta(c).NiSoll.n})
                s->N = -15000, s->T12 = 2000;
        }
        for (const auto& [a, b] : {std::pair{tA, mezzo}, std::pair{mezzo, tB}}) {
            auto& e = d->Asta(asta(a, b, 2, true));
            auto& colonna = a == mezzo ? e.NfSoll : e.NiSoll;
            auto& centro = a == mezzo ? e.NiSoll : e.NfSoll;
            for (auto* s : {&colonna.p, &colonna.n})
                s->T13 = 8000;
            for (auto* s : {&centro.p, &centro.n})
                s->T13 = 2000, s->M13 = 500000;
        }
        d->MarcaNodiConUnioniPossibili();
    }
};

class FinestraUnioniAcciaio : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        script_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
        dir_ = fs::path(MOVRA_TEST_TMP) / "udf_acciaio_ui" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        base_ = dir_ / "portale";
    }
    void TearDown() override { vantor::InstallaDialoghi(std::move(vecchi_)); }
    std::unique_ptr<vantor::Dialoghi> vecchi_;
    vantor::TDialoghiScriptati* script_ = nullptr;
    fs::path dir_, base_;
};

} // namespace

TEST_F(FinestraUnioniAcciaio, ProgettaRelazioneDisegniEConserva)
{
    TPortale p(base_);
    auto& d = *p.d;
    std::vector<fs::path> dxf;
    {
        TUDFMainForm f(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Movra - Unioni di Forza"));
        EXPECT_FALSE(f.DaFileConservato());
        ASSERT_EQ(f.Nodi()->rowCount(), 5);
        // The kinds each node admits: bases on plinths, beams on a
        // column's web, the two beams in line at mid-span (cover plates,
        // end plates or butt welds).
        const auto ammesse = [&](int32_t n) { return f.Nodi()->item(f.RigaNodo(n), 6)->text().toStdString(); };
        EXPECT_EQ(ammesse(1), "TM 2");
        EXPECT_EQ(ammesse(5), "TM 6, TM 7, CE 2");
        EXPECT_NE(ammesse(2).find("TM 29"), std::string::npos);

        // One node with the tool: its base designed and registered.
        f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
        EXPECT_EQ(f.BarraStato()->currentMessage(), QStringLiteral("Selezionare il nodo da elaborare"));
        f.SelezionaNodo(1);
        ASSERT_TRUE(d.SeNodoConUnione(1));
        EXPECT_EQ(d.Unione(d.Nodo(1).VetUnioni[0].Ind).EnumUnione, UNI_UdfTM_02);
        EXPECT_EQ(f.Nodi()->item(f.RigaNodo(1), 5)->text(), QStringLiteral("verificato"));
        EXPECT_TRUE(f.Dettaglio()->toPlainText().contains(QStringLiteral("Esito: verificato")));
        EXPECT_TRUE(f.Modificato());

        f.ElaboraTutti();
        for (int32_t n = 1; n <= 5; ++n)
            EXPECT_EQ(f.Nodi()->item(f.RigaNodo(n), 5)->text(), QStringLiteral("verificato")) << n;
        f.ImpostaStrumento(TUDFMainForm::TStrumento::VisualizzaCopie);
        EXPECT_FALSE(f.RiquadroGruppi()->isHidden());
        ASSERT_EQ(f.Gruppi()->count(), 5);
        EXPECT_EQ(f.Gruppi()->item(0)->text(), QStringLiteral("Unione    1 TM2 Nodo 1"));

        // "Tabella Aste": the two beams spliced at mid-span are two pieces
        // (a splice is no pair the joint keeps running on), each cut
        // short of the node; the columns one run each; the bill written
        // beside the working files.
        {
            const auto righe = RigheDistintaAste(d);
            ASSERT_EQ(righe.size(), 4u);
            const std::pair<TBloccoDistinta, std::string> attese[] = {{TBloccoDistinta::Travi, "2,5"},
                                                                      {TBloccoDistinta::Travi, "5,4"},
                                                                      {TBloccoDistinta::Pilastri, "1,2"},
                                                                      {TBloccoDistinta::Pilastri, "3,4"}};
            for (std::size_t i = 0; i < righe.size(); ++i) {
                EXPECT_EQ(righe[i].Blocco, attese[i].first) << i;
                EXPECT_EQ(righe[i].Nodi, attese[i].second) << i;
            }
            EXPECT_EQ(righe[0].Fili, "A,A");
            EXPECT_LT(righe[0].Luce, 300);
            // Every joint designed gives the bill its plates, bolts and welds.
            const auto parti = PartiUnioniDistinta(d);
            EXPECT_EQ(parti.Unioni, 5);
            EXPECT_TRUE(parti.NonComputate.empty()) << parti.NonComputate.front();
            EXPECT_FALSE(parti.Piastre.empty());
            EXPECT_FALSE(parti.Bulloni.empty());
            EXPECT_FALSE(parti.Saldature.empty());
            vantor::TApriConProgramma prima = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
            const fs::path tabella = f.DistintaAste(false);
            vantor::InstallaApriConProgramma(std::move(prima));
            EXPECT_EQ(tabella, fs::path(base_.string() + ".Contabilita Acciaio-Legno.rtf"));
            EXPECT_TRUE(fs::exists(tabella));
            if (!std::getenv("MOVRA_TIENI_PROVE"))
                fs::remove(tabella);
        }

        // The report, a file per group, then one file: the first
        // generation's files are gone.
        const auto separati = f.CreaRelazioneRtf(false);
        ASSERT_EQ(separati.size(), 5u);
        EXPECT_EQ(separati[0], fs::path(base_.string() + ".Unione    1 TM2 Nodo 1.rtf"));
        EXPECT_NE(Testo(separati[0]).find("Piastra di base su calcestruzzo"), std::string::npos);
        const auto unico = f.CreaRelazioneRtf(true);
        ASSERT_EQ(unico.size(), 1u);
        EXPECT_EQ(FileUnioni(base_, ".rtf"), unico);
        const std::string t = Testo(unico[0]);
        EXPECT_EQ(Conta(t, "Piastra di base su calcestruzzo"), 2);
        EXPECT_EQ(Conta(t, "Unione trave-colonna con piastra d'anima bullonata"), 2);
        EXPECT_EQ(Conta(t, "Giunto con coprigiunti bullonati d'ala e d'anima"), 1);
        EXPECT_EQ(Conta(t, "UNIONE NON VERIFICATA"), 0);
        EXPECT_FALSE(script_->HaMostrato("Relazione non disponibile"));

        // The drawings, one sheet a group.
        script_->mostrati.clear();
        dxf = f.Mn_Crea_DXFClick();
        ASSERT_EQ(dxf.size(), 5u);
        EXPECT_EQ(FileUnioni(base_, ".dxf"), dxf);
        EXPECT_EQ(dxf[1].filename(), "portale.Unione    2 TM29 Nodo 2_01.dxf");
        EXPECT_TRUE(script_->mostrati.empty());
        TFormSceltaRtf scelta(base_, ".dxf");
        EXPECT_EQ(scelta.windowTitle(), QStringLiteral("Scelta Dxf"));
        ASSERT_EQ(scelta.Albero()->topLevelItemCount(), 5);
        EXPECT_EQ(scelta.Albero()->topLevelItem(0)->text(0), QStringLiteral("Unione    1 TM2 Nodo 1_01"));
        // Copied into a folder that holds one of them already: that one kept.
        const fs::path copia = dir_ / "copia";
        fs::create_directories(copia);
        { std::ofstream(copia / dxf[0].filename()) << "mio"; }
        scelta.SalvaTuttoIn(copia);
        EXPECT_EQ(Testo(copia / dxf[0].filename()), "mio");
        EXPECT_TRUE(fs::exists(copia / dxf[4].filename()));

        // Closing: asked, kept.
        script_->risposte = {vantor::TRisposta::Si};
        f.accept();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(script_->HaMostrato("Vuoi salvare le modifiche fatte?"));
    }
    for (const auto& x : dxf) {
        const auto esito = controllo_dxf::Controlla(x);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << x << "\n" << esito.log;
        }
    }
    const auto l = LeggiFileUnioni(PercorsoFileUnioni(base_));
    EXPECT_EQ(l.Unioni.size(), 5u);

    // The next opening finds the joints in the project's file; closing
    // with nothing changed asks nothing.
    TPortale q(base_);
    script_->mostrati.clear();
    // The model's member ends, which the file does not keep, stay those of
    // the rebuilt model (a deleted joint gives them back).
    q.d->EstremiModello[3].Ls = 7;
    TUDFMainForm g(*q.d);
    EXPECT_TRUE(g.DaFileConservato());
    EXPECT_FLOAT_EQ(q.d->EstremiModello[3].Ls, 7);
    EXPECT_TRUE(q.d->SeNodoConUnione(1));
    EXPECT_EQ(g.Nodi()->item(g.RigaNodo(5), 4)->text(), QStringLiteral("TM 6"));
    EXPECT_EQ(g.Nodi()->item(g.RigaNodo(5), 5)->text(), QStringLiteral("verificato"));
    g.accept();
    EXPECT_FALSE(script_->HaMostrato("Vuoi salvare"));
    EXPECT_FALSE(g.Modificato());
}

TEST_F(FinestraUnioniAcciaio, EliminaAzzeraEFileDanneggiato)
{
    TPortale p(base_);
    auto& d = *p.d;
    TUDFMainForm f(d);
    f.ElaboraTutti();
    ASSERT_TRUE(d.SeNodoConUnione(1));
    const float piede = d.Asta(1).ConIn;
    EXPECT_GT(piede, 0);
    f.ImpostaStrumento(TUDFMainForm::TStrumento::CancellaUnione);
    EXPECT_EQ(f.BarraStato()->currentMessage(), QStringLiteral("Selezionare il nodo con l'unione da cancellate"));
    f.SelezionaNodo(1);
    EXPECT_FALSE(d.SeNodoConUnione(1));
    // The column's end piece back to the model's.
    EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 0);
    EXPECT_TRUE(d.SeNodoConUnione(5));
    // A group deleted from the list.
    f.ImpostaStrumento(TUDFMainForm::TStrumento::VisualizzaCopie);
    const int gruppi = f.Gruppi()->count();
    f.CancellaGruppo(gruppi - 1);
    EXPECT_EQ(f.Gruppi()->count(), gruppi - 1);
    // "Rileggi Originale" not confirmed: nothing changes.
    script_->risposte = {vantor::TRisposta::No};
    const auto unioni = d.Unioni.size();
    f.Mn_RileggiOriginaleClick();
    EXPECT_TRUE(script_->HaMostrato("Con questa operazione si perderanno tutte le modifiche eventualmente fatte. Procedo?"));
    EXPECT_EQ(d.Unioni.size(), unioni);
    EXPECT_TRUE(d.SeNodoConUnione(3));
    f.Mn_AzzeraUnioniClick();
    for (int32_t n = 1; n <= d.NumNodi; ++n)
        EXPECT_FALSE(d.SeNodoConUnione(n));
    EXPECT_EQ(d.NumGruppoUnione, -1);
    EXPECT_EQ(f.Gruppi()->count(), 0);
    // "Annulla" keeps the window open and writes nothing.
    script_->risposte = {vantor::TRisposta::Annulla};
    f.accept();
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(PercorsoFileUnioni(base_)));
    // "No": closed, nothing written, the project still marked modified.
    script_->risposte = {vantor::TRisposta::No};
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.Modificato());
    EXPECT_FALSE(fs::exists(PercorsoFileUnioni(base_)));

    // A damaged file: said, the rebuilt model shown, the file left.
    { std::ofstream(PercorsoFileUnioni(base_), std::ios::binary) << "x"; }
    TPortale q(base_);
    TUDFMainForm g(*q.d);
    EXPECT_FALSE(g.DaFileConservato());
    EXPECT_EQ(g.Nodi()->rowCount(), 5);
    bool errore = false;
    for (const auto& m : script_->mostrati)
        errore = errore || (m.tipo == vantor::TTipoMessaggio::Errore && m.testo.find("UnioniDiForza") != std::string::npos);
    EXPECT_TRUE(errore);
    EXPECT_EQ(fs::file_size(PercorsoFileUnioni(base_)), 1u);
}

// On the example building calculated with its top storey's columns of
// lines 1 and 3 and its beam 1-2 of steel: the joint model rebuilt from the
// building and its envelopes lists the steel members' three nodes; the
// beam on the steel column's web brings the envelopes' end moment of
// 23.61 kNm, which a fin plate does not carry: its end plate on the web
// (11) is designed and verified; the column's foot on the concrete column below (a
// moment about its weak axis no base plate of ours takes)
// and the beam on the concrete column of line 2 (its end plate on the
// column's face, where the beam's axis at the roof node puts its upper
// flange 150 mm above the column's top) say why not. The beams' end
// shears read as the reaction on their supports press them down.
TEST_F(FinestraUnioniAcciaio, EdificioCalcolato)
{
    const auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "udf_acciaio_calcolato", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        nubrel::AcciaioLegnoUltimoPianoEsempio(m);
    });
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo definizioni;
    e->Modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inviluppi;
    inviluppi.inizializza(definizioni, &e->Calcolo);
    TUdf_Dati d(fs::path{}, e->Base, &e->Modello, &e->Calcolo, &inviluppi);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    TUDFMainForm f(d);
    ASSERT_EQ(f.Nodi()->rowCount(), 3);
    f.ElaboraTutti();
    int progettati = 0, piastraAnima = 0;
    for (int r = 0; r < f.Nodi()->rowCount(); ++r) {
        const std::string esito = f.Nodi()->item(r, 5)->text().toStdString();
        const std::string unioni = f.Nodi()->item(r, 4)->text().toStdString();
        if (!unioni.empty()) {
            EXPECT_EQ(esito, "verificato") << r;
            EXPECT_EQ(unioni, "TM 11") << r;
            ++progettati;
        } else if (f.Nodi()->item(r, 0)->text() == QStringLiteral("29")) {
            EXPECT_EQ(esito, "lato Sinistra: non verificato: Flangia su colonna in calcestruzzo: l'ala superiore della "
                             "trave esce di 150 mm oltre la testa della colonna, dove la flangia e i tirafondi non "
                             "hanno calcestruzzo: spostare la trave nel nodo (scostamento verticale) o appoggiarla in "
                             "testa alla colonna");
        } else if (esito.find("Piastra d'anima: la trave porta all'unione un momento di ") != std::string::npos) {
            EXPECT_EQ(esito, "lato Destra: non verificato: Piastra d'anima: la trave porta all'unione un momento di "
                             "23,61 kNm, che la piastra non trasmette (coprigiunti delle ali non progettati)");
            ++piastraAnima;
        } else {
            EXPECT_TRUE(esito.rfind("non verificato: ", 0) == 0 || esito == "nessun progettista per le unioni possibili")
                << esito;
        }
    }
    EXPECT_EQ(progettati, 1);
    EXPECT_EQ(piastraAnima, 0);
    // The end plates on the concrete column, which our designers cover,
    // offered there.
    f.SelezionaNodo(29);
    QStringList offerte;
    for (int i = 0; i < f.SceltaTipo()->count(); ++i)
        offerte << f.SceltaTipo()->itemText(i);
    EXPECT_EQ(offerte, (QStringList{QStringLiteral("La prima progettabile di ogni lato"),
                                    QStringLiteral("Sinistra: TM 33 - Colonna CA Trave Flangia"),
                                    QStringLiteral("Sinistra: TM 34 - Colonna CA Trave Flangia e Innesto"),
                                    QStringLiteral("Sinistra: TM 37 - Colonna CA Trave Doppia Flangia")}));
    const auto rel = f.CreaRelazioneRtf(true);
    ASSERT_EQ(rel.size(), 1u);
    EXPECT_EQ(Testo(rel[0]).find("Relazione non disponibile"), std::string::npos);
    f.reject();
    // The reaction of a level beam on what bears it, read from its end
    // shear as a beam on a wall's head takes it: the solver's shear is the
    // sagging moment's rate from the member's start, so a beam presses down
    // by its shear at its start and by its shear's opposite at its end.
    // Under the floors' weight every beam of the building presses down on
    // both its ends more than any combination lifts it.
    int lette = 0;
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (!a.ElemTrave || a.Tip < 1 || d.Nodo(a.Noi).z != d.Nodo(a.Nof).z || a.NiPosZ != a.NfPosZ)
            continue;
        for (const bool inizio : {true, false}) {
            const auto& s = inizio ? a.NiSoll : a.NfSoll;
            const float segno = inizio ? 1.0f : -1.0f;
            const float giu = std::max(segno * s.p.T13, segno * s.n.T13), su = std::min(segno * s.p.T13, segno * s.n.T13);
            EXPECT_GT(giu, 0) << i << " " << inizio;
            EXPECT_GT(giu, -su) << i << " " << inizio;
            ++lette;
        }
    }
    EXPECT_GT(lette, 10);
}

// The stored joints of the calculated steel storey checked at the steps of
// an assessment as the node checker asks for them, node after node, at two
// limit states and two multipliers, on one thread and on four: with the
// run's memory the joint model is built once and read by every node, and
// each outcome equals, to the bit, that of the joint model built afresh for
// the node (its file put in, the node's members' envelopes of the step).
// A joints' file written again during the run is read again.
TEST_F(FinestraUnioniAcciaio, NodiDellaValutazioneSuUnSoloModello)
{
    const auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "udf_acciaio_valutazione", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        nubrel::AcciaioLegnoUltimoPianoEsempio(m);
    });
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo definizioni;
    e->Modello.DatiGenModello.getDatiInviluppi(definizioni);
    // Each multiplier's envelope, as a step's worker opens it.
    std::vector<std::unique_ptr<corlin::TPreparaDatiInviluppo>> inviluppi;
    for (const double lamda : {0.5, 1.5}) {
        auto def = definizioni;
        checks::ScalaAzioniSismiche(def, *e->Calcolo.GetPSefInput(), lamda);
        inviluppi.push_back(std::make_unique<corlin::TPreparaDatiInviluppo>());
        inviluppi.back()->inizializza(def, &e->Calcolo);
    }
    std::vector<int32_t> sef;
    {
        TUdf_Dati d(fs::path{}, e->Base, &e->Modello, &e->Calcolo, inviluppi.back().get());
        d.ImportaSezioni();
        d.LeggeArchivio(true);
        TUDFMainForm f(d);
        f.ElaboraTutti();
        script_->risposte = {vantor::TRisposta::Si};
        f.accept();
        for (int32_t k = 1; k <= d.NumNodi; ++k)
            if (d.SeNodoConUnione(k))
                sef.push_back(d.Nodo(k).Num_NodoSef);
    }
    ASSERT_TRUE(fs::exists(PercorsoFileUnioni(e->Base)));
    ASSERT_FALSE(sef.empty());
    // A node of the model with no joint, and one the joint model lacks.
    sef.push_back(1);
    sef.push_back(999999);
    const auto& m = e->Modello;
    const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    // The joint model built for the node alone, as the check built it
    // before it kept one for the run.
    const auto afresh = [&](int32_t s, corlin::TPreparaDatiInviluppo& inv, corlin::TTipoVerifica sl, double lamda) {
        checks::TEsitoUnioniNodoPGA v;
        TUdf_Dati d({}, e->Base, &e->Modello, &e->Calcolo, &inv);
        d.TipoInviluppo = sl;
        d.ImportaSezioni();
        d.LeggeArchivio(true);
        if (!CaricaUnioniProgetto(d))
            return v;
        int32_t nodo = 0;
        for (int32_t k = 1; k <= d.NumNodi && nodo == 0; ++k)
            if (d.Nodo(k).Num_NodoSef == s)
                nodo = k;
        if (nodo == 0)
            return v;
        d.CercAsteNodo_ElaboraSollecitazioni(nodo, true);
        return VerificaUnioniNodoPGA(d, nodo, FCBulloniUnione(m, 1), norma, lamda,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::quiet_NaN());
    };
    const auto uguali = [](const checks::TEsitoUnioniNodoPGA& a, const checks::TEsitoUnioniNodoPGA& b) {
        if (a.Presenti != b.Presenti || a.Unioni.size() != b.Unioni.size())
            return false;
        for (std::size_t i = 0; i < a.Unioni.size(); ++i) {
            const auto &x = a.Unioni[i], &y = b.Unioni[i];
            if (x.Tipo != y.Tipo || x.Descrizione != y.Descrizione || x.Calcolata != y.Calcolata ||
                std::memcmp(&x.Rapporto, &y.Rapporto, sizeof(double)) != 0 || x.Governante != y.Governante ||
                x.Motivo != y.Motivo)
                return false;
        }
        return std::memcmp(&a.LamdaCapacita, &b.LamdaCapacita, sizeof(double)) == 0;
    };
    struct TCaso {
        int32_t sef;
        std::size_t inv;
        corlin::TTipoVerifica sl;
    };
    std::vector<TCaso> casi;
    for (const auto sl : {corlin::TV_SLV, corlin::TV_SLD})
        for (std::size_t i = 0; i < inviluppi.size(); ++i)
            for (const int32_t s : sef)
                casi.push_back({s, i, sl});
    std::vector<checks::TEsitoUnioniNodoPGA> attesi;
    int calcolate = 0;
    double massimo = 0;
    for (const auto& c : casi) {
        attesi.push_back(afresh(c.sef, *inviluppi[c.inv], c.sl, c.inv == 0 ? 0.5 : 1.5));
        for (const auto& u : attesi.back().Unioni)
            if (u.Calcolata)
                ++calcolate, massimo = std::max(massimo, u.Rapporto);
    }
    // The joints are checked, under forces that grow with the action.
    EXPECT_GT(calcolate, 0);
    EXPECT_GT(massimo, 0);

    checkdata::TNodoStru nodo;
    nodo.GerRes.NumMater = 1;
    const auto richiesta = [&](const TCaso& c, checkdata::TNodoStru& n, checks::TMemoriaUnioniPGA* mem) {
        checks::TRichiestaUnioniNodoPGA q;
        q.Modello = &e->Modello;
        q.Base = e->Base;
        n.IndSef = c.sef;
        q.Nodo = &n;
        q.Calcolo = &e->Calcolo;
        q.Inviluppo = inviluppi[c.inv].get();
        q.StatoLimite = c.sl;
        q.Lamda = c.inv == 0 ? 0.5 : 1.5;
        q.Memoria = mem;
        return q;
    };
    checks::TMemoriaUnioniPGA memoria;
    std::shared_ptr<const checks::TMemoriaUnioniPGA::TContenuto> primo;
    for (std::size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(uguali(VerificaUnioniAcciaioPGA(richiesta(casi[i], nodo, &memoria)), attesi[i]));
        // Without the run's memory, the model of the node alone.
        EXPECT_TRUE(uguali(VerificaUnioniAcciaioPGA(richiesta(casi[i], nodo, nullptr)), attesi[i]));
        if (i == 0)
            primo = memoria.Contenuto;
        EXPECT_EQ(memoria.Contenuto, primo);
    }
    ASSERT_NE(primo, nullptr);

    // Four workers on one memory, each with its own envelopes' objects as a
    // run's workers have them.
    std::vector<std::vector<checks::TEsitoUnioniNodoPGA>> presi(4);
    {
        checks::TMemoriaUnioniPGA comune;
        std::vector<std::thread> fili;
        for (int t = 0; t < 4; ++t)
            fili.emplace_back([&, t] {
                checkdata::TNodoStru n;
                n.GerRes.NumMater = 1;
                for (int giro = 0; giro < 2; ++giro)
                    for (std::size_t i = static_cast<std::size_t>(t); i < casi.size(); i += 4)
                        presi[static_cast<std::size_t>(t)].push_back(
                            VerificaUnioniAcciaioPGA(richiesta(casi[i], n, &comune)));
            });
        for (auto& f : fili)
            f.join();
    }
    for (int t = 0; t < 4; ++t) {
        std::size_t j = 0;
        for (int giro = 0; giro < 2; ++giro)
            for (std::size_t i = static_cast<std::size_t>(t); i < casi.size(); i += 4, ++j) {
                SCOPED_TRACE(std::to_string(t) + " " + std::to_string(i));
                ASSERT_LT(j, presi[static_cast<std::size_t>(t)].size());
                EXPECT_TRUE(uguali(presi[static_cast<std::size_t>(t)][j], attesi[i]));
            }
    }

    // The joints' file written again, with no joint: the next node reads it.
    {
        TUdf_Dati d(fs::path{}, e->Base, &e->Modello, &e->Calcolo, nullptr);
        d.ImportaSezioni();
        d.LeggeArchivio(true);
        ASSERT_TRUE(CaricaUnioniProgetto(d));
        for (int32_t k = 1; k <= d.NumNodi; ++k)
            if (d.SeNodoConUnione(k))
                d.CancellaUnioneNodo(k, true);
        ScriviFileUnioni(d, PercorsoFileUnioni(e->Base));
    }
    const auto dopo = VerificaUnioniAcciaioPGA(richiesta(casi[0], nodo, &memoria));
    EXPECT_FALSE(dopo.Presenti);
    EXPECT_NE(memoria.Contenuto, primo);
    EXPECT_TRUE(uguali(dopo, afresh(casi[0].sef, *inviluppi[casi[0].inv], casi[0].sl, 0.5)));
}

// The kind picked at a node among those it admits: the two beams in line at
// mid-span joined by extended end plates in place of the cover plates, the
// plates' sheet through the DXF check.
TEST_F(FinestraUnioniAcciaio, SceltaDelTipo)
{
    TPortale p(base_);
    auto& d = *p.d;
    TUDFMainForm f(d);
    f.SelezionaNodo(5);
    auto* scelta = f.SceltaTipo();
    ASSERT_EQ(scelta->count(), 4);
    EXPECT_EQ(scelta->itemText(2), QStringLiteral("TM 7 - Trave Trave Flangia"));
    EXPECT_EQ(scelta->itemText(3), QStringLiteral("CE 2 - Trave Trave Saldatura di testa"));
    scelta->setCurrentIndex(2);
    f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
    f.SelezionaNodo(5);
    ASSERT_TRUE(d.SeNodoConUnione(5));
    EXPECT_EQ(d.Unione(d.Nodo(5).VetUnioni[d.PrimaUnione(5)].Ind).EnumUnione, UNI_UdfTM_07);
    // Shown again, the node keeps its pick.
    EXPECT_EQ(f.SceltaTipo()->currentIndex(), 2);
    const auto dxf = f.Mn_Crea_DXFClick();
    ASSERT_EQ(dxf.size(), 1u);
    EXPECT_EQ(dxf[0].filename(), "portale.Unione    1 TM7 Nodo 5_01.dxf");
    const auto esito = controllo_dxf::Controlla(dxf[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    const auto rel = f.CreaRelazioneRtf(true);
    ASSERT_EQ(rel.size(), 1u);
    EXPECT_NE(Testo(rel[0]).find("Giunto trave-trave con flangia estesa"), std::string::npos);
    f.reject();
}

// The two beams in line at mid-span butt-welded: picked in the window,
// designed and registered in slot 1, its outcome in the node's frame, its
// sheet through the DXF check and its section in the report.
TEST_F(FinestraUnioniAcciaio, GiuntoSaldatoDiTesta)
{
    TPortale p(base_);
    auto& d = *p.d;
    TUDFMainForm f(d);
    f.SelezionaNodo(5);
    f.SceltaTipo()->setCurrentIndex(3);
    f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
    f.SelezionaNodo(5);
    ASSERT_TRUE(d.SeNodoConUnione(5));
    const auto& u = d.Unione(d.Nodo(5).VetUnioni[1].Ind);
    EXPECT_EQ(u.EnumUnione, UNI_UdfCE_02);
    ASSERT_EQ(d.UnioniUce.size(), 1u);
    const auto dxf = f.Mn_Crea_DXFClick();
    ASSERT_EQ(dxf.size(), 1u);
    EXPECT_EQ(dxf[0].filename(), "portale.Unione    1 CE2 Nodo 5_01.dxf");
    const auto esito = controllo_dxf::Controlla(dxf[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    const auto rel = f.CreaRelazioneRtf(true);
    ASSERT_EQ(rel.size(), 1u);
    const std::string t = Testo(rel[0]);
    EXPECT_NE(t.find("Giunto saldato di testa fra due travi"), std::string::npos);
    EXPECT_NE(t.find("UNIONE VERIFICATA"), std::string::npos);
    f.reject();
}

// The portal's IPE 300 on the HEB 200 column's web side at its head
// (node 2): the butt weld on the column is offered after the side's own
// kinds and tried when chosen; the beam's 150 mm flanges do not fit
// between the column's flanges (134 mm clear), so it is refused in those
// words and nothing is registered.
TEST_F(FinestraUnioniAcciaio, TraveSaldataSullaColonna)
{
    TPortale p(base_);
    auto& d = *p.d;
    TUDFMainForm f(d);
    f.SelezionaNodo(2);
    const int i = f.SceltaTipo()->findText(QStringLiteral("Destra: CE 4 - Colonna Trave Saldatura di testa"));
    ASSERT_GT(i, 0);
    f.SceltaTipo()->setCurrentIndex(i);
    f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
    f.SelezionaNodo(2);
    EXPECT_FALSE(d.SeNodoConUnione(2));
    EXPECT_TRUE(d.UnioniUce.empty());
    const std::string t = f.Dettaglio()->toPlainText().toStdString();
    EXPECT_NE(t.find("la trave (ali larghe 150 mm) non entra fra le ali della colonna (134 mm liberi fra i raccordi)"),
              std::string::npos)
        << t;
    f.reject();
}

namespace {

// The portal's beam made timber (GL24h 12 x 24) on its steel columns: the
// joint model admits the timber plate welded to the column there, which
// the timber joints' window designs; the steel window lists, offers and
// describes steel kinds only.
TEST_F(FinestraUnioniAcciaio, SoloTipiInAcciaio)
{
    TPortale p(base_);
    auto& d = *p.d;
    TUdf_Dati_DimenTipo legno;
    legno.Forma = 'R', legno.Mater = 3, legno.NumMat = 1, legno.Nome = "Legno 12x24", legno.B = 12, legno.H = 24;
    d.Tipi.push_back(legno);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        if (d.Asta(i).ElemTrave)
            d.Asta(i).Tip = static_cast<int32_t>(d.Tipi.size() - 1);
    d.MarcaNodiConUnioniPossibili();
    TUDFMainForm f(d);
    ASSERT_GT(f.Nodi()->rowCount(), 0);
    for (int r = 0; r < f.Nodi()->rowCount(); ++r) {
        const auto ammesse = f.Nodi()->item(r, 6)->text().toStdString();
        EXPECT_EQ(ammesse.find("LE "), std::string::npos) << ammesse;
    }
    for (int32_t n = 1; n <= d.NumNodi; ++n) {
        f.SelezionaNodo(n);
        const auto t = f.Dettaglio()->toPlainText().toStdString();
        EXPECT_EQ(t.find("LE "), std::string::npos) << t;
        for (int i = 0; i < f.SceltaTipo()->count(); ++i)
            EXPECT_FALSE(f.SceltaTipo()->itemText(i).startsWith(QStringLiteral("LE "))) << n;
    }
    // The column's feet keep their steel kinds.
    f.SelezionaNodo(1);
    EXPECT_NE(f.Dettaglio()->toPlainText().toStdString().find("TM "), std::string::npos);
    f.reject();
}

// The same timber-beamed portal, marked again: at the heads (a timber beam
// on a steel column) only timber joints go, so in the steel window they
// are nodes where no steel joint is possible (red, as a node where nothing
// is possible), neither tried nor refused by "Elabora tutti", and the
// status line says how many were left to the timber joints' window; the
// two timber beams at mid-span, with no steel member, are discarded, as in
// a model built timber-beamed; the feet are designed.
TEST_F(FinestraUnioniAcciaio, NodiDelLegnoLasciatiAllaFinestraDelLegno)
{
    TPortale p(base_);
    auto& d = *p.d;
    TUdf_Dati_DimenTipo legno;
    legno.Forma = 'R', legno.Mater = 3, legno.NumMat = 1, legno.Nome = "Legno 12x24", legno.B = 12, legno.H = 24;
    d.Tipi.push_back(legno);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        if (d.Asta(i).ElemTrave)
            d.Asta(i).Tip = static_cast<int32_t>(d.Tipi.size() - 1);
    d.MarcaNodiConUnioniPossibili();
    // Marked possible while the portal was steel: marked again, none of
    // them is possible for the steel recognition, the mid-span discarded;
    // the heads are the timber window's beam ends on a steel column.
    for (int32_t n : {2, 4, 5})
        EXPECT_FALSE(d.Nodo(n).NodoPoss) << n;
    EXPECT_TRUE(d.Nodo(5).NodoScar);
    EXPECT_EQ(NodiSoloLegno(d), (std::vector<int32_t>{2, 4}));
    TUDFMainForm f(d);
    const auto rosso = [&](int32_t n) { return f.Nodi()->item(f.RigaNodo(n), 0)->foreground().color() == QColor(255, 0, 0); };
    const auto ammesse = [&](int32_t n) { return f.Nodi()->item(f.RigaNodo(n), 6)->text(); };
    EXPECT_EQ(f.RigaNodo(5), -1);
    for (int32_t n : {2, 4}) {
        EXPECT_TRUE(rosso(n)) << n;
        EXPECT_EQ(ammesse(n), QStringLiteral("nessuna in acciaio (unioni in legno)")) << n;
    }
    EXPECT_FALSE(rosso(1));
    EXPECT_EQ(ammesse(1), QStringLiteral("TM 2"));
    f.SelezionaNodo(4);
    EXPECT_TRUE(f.Dettaglio()->toPlainText().contains(QStringLiteral("Nessuna unione in acciaio possibile")));

    // With the tool: said, nothing designed.
    f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
    f.SelezionaNodo(2);
    EXPECT_FALSE(d.SeNodoConUnione(2));
    EXPECT_TRUE(f.BarraStato()->currentMessage().startsWith(
        QStringLiteral("Nodo 2: nessuna unione in acciaio possibile al nodo: le unioni in legno si progettano da")));

    f.ElaboraTutti();
    EXPECT_EQ(f.BarraStato()->currentMessage(),
              QStringLiteral("Nodi progettati: 2, non progettati o progettati in parte: 0, lasciati alle unioni in legno: 2"));
    for (int32_t n : {1, 3})
        EXPECT_TRUE(d.SeNodoConUnione(n)) << n;
    EXPECT_FALSE(d.SeNodoConUnione(5));
    for (int32_t n : {2, 4}) {
        EXPECT_FALSE(d.SeNodoConUnione(n)) << n;
        EXPECT_TRUE(rosso(n)) << n;
    }
    // The batch says nothing at them: node 2 keeps what the tool said.
    EXPECT_EQ(f.Nodi()->item(f.RigaNodo(4), 5)->text(), QString());
    EXPECT_TRUE(f.Nodi()->item(f.RigaNodo(2), 5)->text().startsWith(QStringLiteral("nessuna unione in acciaio possibile")));
    const auto e = UDF_Elaborazione(d);
    EXPECT_EQ(e.Progettati + e.Rifiutati, 0);
    EXPECT_EQ(e.Legno, 2);
    f.reject();
}

} // namespace

// A purlin (IPE 120) lapped over the portal's beam at its middle node: the
// node is reached, the lapped kinds are offered, the bolted one designed
// when chosen, verified in part.
// The portal's middle node (5) with an IPE 120 purlin over the beam, 3 m
// long, 5 kN along it and 8 kN of shear.
static int32_t ArcareccioAlCentro(TUdf_Dati& d)
{
    d.Tipi.push_back(ProfiloI("IPE 120", 120, 64, 4.4f, 6.3f, 7));
    const int32_t mezzo = 5;
    TUdf_Dati_Nodo fuori = d.Nodo(mezzo);
    fuori.Y = 300, fuori.Num_Filo = 1, fuori.Num_NodoGlo = 1;
    const int32_t k = d.AggiungiNodo(fuori);
    d.AzzeraUnioneNodo(k);
    TUdf_Dati_Asta a;
    a.Noi = mezzo, a.Nof = k, a.Tip = 3, a.ElemTrave = true, a.TipoElemMetallico = 1;
    auto& arc = d.Asta(d.AggiungiAsta(a));
    for (auto* s : {&arc.NiSoll.p, &arc.NiSoll.n})
        s->N = 500, s->T13 = 800;
    d.MarcaNodiConUnioniPossibili();
    return mezzo;
}

TEST_F(FinestraUnioniAcciaio, ArcareccioSullaTrave)
{
    TPortale p(base_);
    auto& d = *p.d;
    const int32_t mezzo = ArcareccioAlCentro(d);
    // The recognition names no kind there: the node is reached by the kinds it admits.
    ASSERT_FALSE(d.Nodo(mezzo).NodoPoss);
    TUDFMainForm f(d);
    const auto riga = [&] {
        for (int r = 0; r < f.Nodi()->rowCount(); ++r)
            if (f.Nodi()->item(r, 0)->text() == QString::number(mezzo))
                return r;
        return -1;
    };
    ASSERT_GE(riga(), 0);
    EXPECT_NE(f.Nodi()->item(riga(), 0)->foreground().color(), QColor(255, 0, 0));
    f.SelezionaNodo(mezzo);
    for (const char* tipo : {"CE 6 - Arcareccio Saldatura per sovrapposizione",
                             "CE 8 - Arcareccio Bullonatura per sovrapposizione"})
        EXPECT_GT(f.SceltaTipo()->findText(QString::fromUtf8(tipo)), 0) << tipo;
    // The node's view: its four members, no joint yet; the bolts once designed.
    const auto bulloni = [&] {
        int b = 0, m = 0;
        for (const auto& g : f.Vista()->Scena().Segmenti) {
            b += g.colore == kColoreBulloni;
            m += g.colore == kColoreAste;
        }
        return std::pair{b, m};
    };
    EXPECT_EQ(bulloni(), std::pair(0, 3));
    f.SceltaTipo()->setCurrentIndex(
        f.SceltaTipo()->findText(QStringLiteral("CE 8 - Arcareccio Bullonatura per sovrapposizione")));
    f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
    f.SelezionaNodo(mezzo);
    EXPECT_EQ(bulloni(), std::pair(4, 3));
    const std::string t = f.Dettaglio()->toPlainText().toStdString();
    EXPECT_TRUE(d.SeNodoConUnione(mezzo)) << t;
    ASSERT_EQ(d.UnioniUce.size(), 1u);
    EXPECT_EQ(LeggiRecordUce(d.UnioniUce[0].Dati).Bulloni.size(), 4u);
    EXPECT_EQ(t.find("nessuna unione possibile"), std::string::npos) << t;
    // The flanges the bolts pull apart checked with the rest: verified whole.
    EXPECT_NE(t.find("Flessione dell'ala della trave d'appoggio tirata dai bulloni (effetto leva): 0.210  verificata"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Esito: verificato\n"), std::string::npos) << t;
    f.reject();
}

// "Elabora tutti" designs the purlin's node too, with the bolted lap, and
// says its outcome under it, the portal's other nodes as before; so does
// "Elabora" on the node with the kind left to the window's first choice.
TEST_F(FinestraUnioniAcciaio, ArcareccioElaboraTutti)
{
    for (const bool tutti : {true, false}) {
        SCOPED_TRACE(tutti);
        TPortale p(base_);
        auto& d = *p.d;
        const int32_t mezzo = ArcareccioAlCentro(d);
        ASSERT_FALSE(d.Nodo(mezzo).NodoPoss);
        TUDFMainForm f(d);
        if (tutti) {
            f.ElaboraTutti();
        } else {
            f.SelezionaNodo(mezzo);
            ASSERT_EQ(f.SceltaTipo()->currentText(), QStringLiteral("La prima progettabile di ogni lato"));
            f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
        }
        f.SelezionaNodo(mezzo);
        ASSERT_TRUE(d.SeNodoConUnione(mezzo));
        EXPECT_EQ(d.Unione(d.Nodo(mezzo).VetUnioni[1].Ind).EnumUnione, UNI_UdfCE_08);
        const std::string t = f.Dettaglio()->toPlainText().toStdString();
        EXPECT_NE(t.find("CE 8 - Arcareccio Bullonatura per sovrapposizione"), std::string::npos) << t;
        EXPECT_NE(t.find("Esito: verificato\n"), std::string::npos) << t;
        int bulloni = 0;
        for (const auto& g : f.Vista()->Scena().Segmenti)
            bulloni += g.colore == kColoreBulloni;
        EXPECT_EQ(bulloni, 4);
        for (const int32_t n : {1, 2, 3, 4})
            EXPECT_EQ(d.SeNodoConUnione(n), tutti) << n;
        // The row says the node's state, verified whole, as the node
        // designed again one by one says it.
        const auto esito = [&] { return f.Nodi()->item(f.RigaNodo(mezzo), 5)->text().toStdString(); };
        const std::string riga = esito();
        EXPECT_EQ(riga, "verificato");
        f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
        f.SelezionaNodo(mezzo);
        EXPECT_EQ(esito(), riga);
        f.reject();
    }
}

// A column's foot on line 0, which the model's numbering (from 1) does not
// hold: listed, recognised and refused by "Elabora tutti" and one by one
// as a foot on a line of the model with no restraint and no plinth; the
// other foot, on its plinth, designed as before.
TEST_F(FinestraUnioniAcciaio, PiedeSulFiloZero)
{
    for (const int16_t filo : {0, 3}) {
        SCOPED_TRACE(filo);
        TPortale p(base_);
        auto& d = *p.d;
        p.m.GestioneNodi.MutElem(0, 3).Vincoli = 0;
        d.Nodo(1).Num_Filo = filo, d.Nodo(1).Num_NodoGlo = filo;
        d.MarcaNodiConUnioniPossibili();
        TUDFMainForm f(d);
        ASSERT_GE(f.RigaNodo(1), 0);
        EXPECT_EQ(f.Nodi()->item(f.RigaNodo(1), 6)->text(), QStringLiteral("TM 2"));
        f.ElaboraTutti();
        const std::string riga = f.Nodi()->item(f.RigaNodo(1), 5)->text().toStdString();
        EXPECT_EQ(riga, "non verificato: Unione non Applicabile - Spazio necessario per la piastra non disponibile");
        EXPECT_FALSE(d.SeNodoConUnione(1));
        EXPECT_TRUE(d.SeNodoConUnione(3));
        f.ImpostaStrumento(TUDFMainForm::TStrumento::UnionePr);
        f.SelezionaNodo(1);
        EXPECT_EQ(f.Nodi()->item(f.RigaNodo(1), 5)->text().toStdString(), riga);
        f.reject();
    }
}
